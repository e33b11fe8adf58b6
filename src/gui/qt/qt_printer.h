// The program's printer: lays each job out with the platform printer's fixed
// metric model and renders it with Qt, page by page, at the recorded positions.
// A job goes to the system's default printer when one is configured; otherwise the
// jobs of one user action become one PDF file in the folder "打印输出" in the
// current directory (beside the data folder), and the user is told once where the
// file went (plat::SpoolingPrinter).
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/printer.h"

class QPagedPaintDevice;
class QPainter;

namespace gui {

class QtPrinter : public plat::SpoolingPrinter {
 public:
  // The dialogs tell the user where a PDF went (or that it could not be written).
  explicit QtPrinter(plat::Dialogs* dialogs = nullptr) : SpoolingPrinter(dialogs) {}

  // Never use a system printer, always write PDF files (tests).
  void setPdfOnly(bool b) { pdfOnly_ = b; }
  // The folder PDF files are written to; "打印输出" in the current directory by default.
  void setOutputFolder(const QString& dir) { outputFolder_ = dir; }

  // The PDF file written last ("" when the last job went to a printer or the file failed).
  const QString& lastPdf() const { return lastPdf_; }
  // The printer the last job went to ("" when it became a PDF).
  const QString& lastPrinter() const { return lastPrinter_; }

  // A file name made from a job title: no path separators, no "..", no characters
  // that file systems refuse; "打印" when nothing is left.
  static QString safeFileName(const std::string& title);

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
  struct Item {
    bool isText;
    double x1, y1, x2, y2;
    plat::PrintFont font;
    std::string text;
    int width;
  };
  using Page = std::vector<Item>;

  QString nextPdfPath(const std::string& name) const;
  static void render(QPainter& painter, QPagedPaintDevice& device, double dpi, const std::vector<Page>& pages);

  bool pdfOnly_ = false;
  QString outputFolder_;
  std::string title_;
  std::vector<Page> pages_;     // the job in progress
  std::vector<Page> gathered_;  // the jobs that wait for the PDF file, in order
  QString lastPdf_, lastPrinter_;
};

}  // namespace gui
