// A spooling printer without Qt, for tests of how print jobs reach the user: a
// system printer only when told, and the files it writes kept in memory as the
// texts of their pages. What it shows is the platform layer's grouping: which jobs
// go to the printer, which file each action's jobs become, and the message boxes.
#pragma once

#include <string>
#include <vector>

#include "platform/printer.h"

class MemorySpoolPrinter : public plat::SpoolingPrinter {
 public:
  struct File {
    std::string name;                              // what the file was named after
    std::string path;                              // as the user is told it
    std::vector<std::vector<std::string>> pages;  // each page's texts, in the order printed
  };

  using SpoolingPrinter::SpoolingPrinter;

  // Whether a system printer takes the jobs.
  void setHasPrinter(bool b) { hasPrinter_ = b; }
  const std::vector<File>& files() const { return files_; }
  // The titles of the jobs the system printer took, in order.
  const std::vector<std::string>& printed() const { return printed_; }

 protected:
  void beginJob(const std::string& title) override;
  void beginPage(int pageNumber) override;
  void drawText(double x, double y, const plat::PrintFont& font, const std::string& text) override;
  void drawLine(double x1, double y1, double x2, double y2, int width) override;
  void abortJob() override;
  bool sendToPrinter() override;
  void gatherForFile() override;
  Written writeFile(const std::string& name) override;

 private:
  using Pages = std::vector<std::vector<std::string>>;
  bool hasPrinter_ = false;
  std::string title_;
  Pages job_, gathered_;
  std::vector<File> files_;
  std::vector<std::string> printed_;
};
