// A spooling printer without Qt, for tests of how print jobs reach the user: a
// system printer only when told (and refusing when told), and what it prints and
// the files it writes kept in memory as the texts of their pages. What it shows is
// the platform layer's grouping: which pages each delivery holds, where it went,
// and the message boxes.
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"

class MemorySpoolPrinter : public plat::SpoolingPrinter {
 public:
  using Pages = std::vector<std::vector<std::string>>;  // each page's texts, in the order printed
  struct File {
    std::string name;  // what the file was named after
    std::string path;  // as the user is told it
    Pages pages;
  };
  struct PrinterJob {
    std::string title;
    Pages pages;
  };

  using SpoolingPrinter::SpoolingPrinter;

  // Whether a system printer is there, named "打印机1".
  void setHasPrinter(bool b) { hasPrinter_ = b; }
  // The system printer refuses every job, for this reason ("": it takes them).
  void setRefusal(const std::string& reason) { refusal_ = reason; }
  // Writing a file fails with this message ("": it works).
  void setFileError(const std::string& error) { fileError_ = error; }

  const std::vector<File>& files() const { return files_; }
  // The jobs the system printer took, in order.
  const std::vector<PrinterJob>& printed() const { return printed_; }
  // How many times the gathered pages were offered to the system printer.
  int offers() const { return offers_; }

 protected:
  void beginJob(const std::string& title) override;
  void beginPage(int pageNumber) override;
  void drawText(double x, double y, const plat::PrintFont& font, const std::string& text) override;
  void drawLine(double x1, double y1, double x2, double y2, int width) override;
  void abortJob() override;
  void gather() override;
  Sent sendToPrinter(const std::string& name) override;
  Written writeFile(const std::string& name) override;

 private:
  bool hasPrinter_ = false;
  std::string refusal_, fileError_;
  Pages job_, gathered_;
  std::vector<File> files_;
  std::vector<PrinterJob> printed_;
  int offers_ = 0;
};
