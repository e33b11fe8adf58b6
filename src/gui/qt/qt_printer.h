// The program's printer: lays each job out with the platform printer's fixed
// metric model and renders it with Qt as PDF, page by page, at the recorded
// positions. Everything one user action prints goes to the system's default printer
// (CUPS) as one PDF job when one is configured; otherwise, or when the printer
// refuses the job or fails to take it, it becomes one PDF file in the folder
// "打印输出" in the current directory (beside the data folder), and the user is told
// once where the file went, and why when a printer refused it (plat::SpoolingPrinter).
// The job is handed to CUPS directly, not through QPrinter, which would drop a
// refusal without a word.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/printer.h"

namespace gui {

class QtPrinter : public plat::SpoolingPrinter {
 public:
  // The dialogs tell the user where a PDF went (or that it could not be written).
  explicit QtPrinter(plat::Dialogs* dialogs = nullptr) : SpoolingPrinter(dialogs) {}

  // Never use a system printer, always write PDF files (tests).
  void setPdfOnly(bool b) { pdfOnly_ = b; }
  // The folder PDF files are written to; "打印输出" in the current directory by default.
  void setOutputFolder(const QString& dir) { outputFolder_ = dir; }

  // The PDF file written last ("" when the last delivery went to a printer or the file failed).
  const QString& lastPdf() const { return lastPdf_; }
  // The printer that took the last delivery ("" when it became a PDF).
  const QString& lastPrinter() const { return lastPrinter_; }
  // The print system's number of the job that printer took (0 when none).
  int lastJob() const { return lastJob_; }

  // The name of the system's default printer, "" when there is none (or no print
  // system is running).
  static std::string defaultPrinter();

  // A file name made from a job title: no path separators, no "..", no characters
  // that file systems refuse; "打印" when nothing is left.
  static QString safeFileName(const std::string& title);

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
  struct Item {
    bool isText;
    double x1, y1, x2, y2;
    plat::PrintFont font;
    std::string text;
    int width;
  };
  using Page = std::vector<Item>;

  QString nextPdfPath(const std::string& name) const;
  // The gathered pages as a PDF titled `name`, made once for the printer and the file.
  const QByteArray& gatheredPdf(const std::string& name);
  void forgetGathered();

  bool pdfOnly_ = false;
  QString outputFolder_;
  std::vector<Page> pages_;     // the job in progress
  std::vector<Page> gathered_;  // the jobs that wait for the delivery, in order
  QByteArray pdf_;              // gathered_ rendered ("" until needed)
  QString lastPdf_, lastPrinter_;
  int lastJob_ = 0;
};

}  // namespace gui
