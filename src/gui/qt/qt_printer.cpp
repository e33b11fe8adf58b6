#include "gui/qt/qt_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <algorithm>
#include <iterator>

#include "gui/qt/qt_font.h"

namespace gui {

namespace {

constexpr double kTwipsPerInch = 1440;
// The share of the font size above the baseline: the layout places a text by the
// top of its em box, and CJK faces put the baseline at 88% of it.
constexpr double kAscent = 0.88;
// One unit of DrawWidth, in twips (half a point).
constexpr double kLineUnit = 10;

const char* const kOutputFolder = "打印输出";

// Draws the pages on a paint device whose resolution is dpi; the origin is the top
// left of the printable area.
class PageRenderer {
 public:
  PageRenderer(QPainter& p, double dpi) : p_(p), k_(dpi / kTwipsPerInch), dpi_(dpi) {}

  void text(double x, double y, const plat::PrintFont& pf, const std::string& s) {
    QFont f(familyFor(pf.name));
    double em = pf.size * dpi_ / 72;  // font size in device units
    f.setPixelSize(std::max(1, static_cast<int>(em + 0.5)));
    f.setBold(pf.bold);
    f.setItalic(pf.italic);
    f.setKerning(false);
    p_.setFont(f);
    p_.setPen(Qt::black);
    // Every character sits in the cell the metric model gave it (half the size for
    // ASCII, the full size otherwise), whatever the face's own advances are.
    double lineX = x * k_;
    double cx = lineX;
    double baseline = y * k_ + kAscent * em;
    const QString q = QString::fromStdString(s);
    for (auto it = q.begin(); it != q.end(); ++it) {
      char32_t cp = it->unicode();
      QString glyph(*it);
      if (it->isHighSurrogate() && it + 1 != q.end()) {
        cp = QChar::surrogateToUcs4(*it, *(it + 1));
        glyph += *(++it);
      }
      if (cp == '\n') {
        cx = lineX;
        baseline += em;
        continue;
      }
      if (cp == '\r') continue;
      double advance = cp < 0x80 ? em / 2 : em;
      if (cp > ' ') p_.drawText(QPointF(cx, baseline), glyph);
      cx += advance;
    }
  }

  void line(double x1, double y1, double x2, double y2, int width) {
    QPen pen(Qt::black);
    pen.setWidthF(std::max(1, width) * kLineUnit * k_);
    pen.setCapStyle(Qt::SquareCap);
    p_.setPen(pen);
    p_.drawLine(QPointF(x1 * k_, y1 * k_), QPointF(x2 * k_, y2 * k_));
  }

 private:
  QPainter& p_;
  double k_;
  double dpi_;
};

}  // namespace

QString QtPrinter::safeFileName(const std::string& title) {
  QString in = QString::fromStdString(title);
  QString out;
  for (QChar c : in) {
    if (c.unicode() < 0x20 || QStringLiteral("/\\:*?\"<>|").contains(c))
      out += QLatin1Char('_');
    else
      out += c;
  }
  while (out.contains(QStringLiteral(".."))) out.replace(QStringLiteral(".."), QStringLiteral("_"));
  // No leading or trailing blanks, dots or stand-ins (no hidden files, no "name.").
  auto trimmable = [](QChar c) { return c.isSpace() || c == QLatin1Char('.') || c == QLatin1Char('_'); };
  while (!out.isEmpty() && trimmable(out.front())) out.remove(0, 1);
  while (!out.isEmpty() && trimmable(out.back())) out.chop(1);
  if (out.size() > 80) out.truncate(80);
  if (out.isEmpty()) out = QStringLiteral("打印");
  return out;
}

QString QtPrinter::nextPdfPath(const std::string& name) const {
  QDir dir(outputFolder_.isEmpty() ? QDir::current().filePath(QString::fromUtf8(kOutputFolder)) : outputFolder_);
  QString base = safeFileName(name);
  for (int n = 1;; ++n) {
    QString path = dir.filePath(QStringLiteral("%1-%2.pdf").arg(base).arg(n));
    if (!QFileInfo::exists(path)) return path;
  }
}

void QtPrinter::beginJob(const std::string& title) {
  title_ = title;
  pages_.clear();
}

void QtPrinter::beginPage(int) { pages_.emplace_back(); }

void QtPrinter::drawText(double x, double y, const plat::PrintFont& font, const std::string& text) {
  if (pages_.empty()) pages_.emplace_back();
  pages_.back().push_back(Item{true, x, y, 0, 0, font, text, 0});
}

void QtPrinter::drawLine(double x1, double y1, double x2, double y2, int width) {
  if (pages_.empty()) pages_.emplace_back();
  pages_.back().push_back(Item{false, x1, y1, x2, y2, {}, {}, width});
}

void QtPrinter::abortJob() { pages_.clear(); }

void QtPrinter::render(QPainter& painter, QPagedPaintDevice& device, double dpi, const std::vector<Page>& pages) {
  PageRenderer r(painter, dpi);
  for (size_t i = 0; i < pages.size(); ++i) {
    if (i > 0) device.newPage();
    for (const Item& it : pages[i]) {
      if (it.isText)
        r.text(it.x1, it.y1, it.font, it.text);
      else
        r.line(it.x1, it.y1, it.x2, it.y2, it.width);
    }
  }
}

bool QtPrinter::sendToPrinter() {
  // A job without pages has nothing to deliver anywhere.
  if (pages_.empty()) return true;
  if (pdfOnly_) return false;
  QPrinterInfo info = QPrinterInfo::defaultPrinter();
  if (info.isNull()) return false;
  QPrinter printer(info, QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(title_));
  printer.setPageSize(QPageSize(QPageSize::A4));
  printer.setPageOrientation(QPageLayout::Portrait);
  QPainter painter;
  // The printer refused the job: its output goes to the PDF file instead.
  if (!painter.begin(&printer)) return false;
  render(painter, printer, printer.resolution(), pages_);
  painter.end();
  pages_.clear();
  lastPdf_.clear();
  lastPrinter_ = info.printerName();
  return true;
}

void QtPrinter::gatherForFile() {
  gathered_.insert(gathered_.end(), std::make_move_iterator(pages_.begin()), std::make_move_iterator(pages_.end()));
  pages_.clear();
}

plat::SpoolingPrinter::Written QtPrinter::writeFile(const std::string& name) {
  std::vector<Page> pages;
  pages.swap(gathered_);
  lastPdf_.clear();
  lastPrinter_.clear();

  QString path = nextPdfPath(name);
  QString folder = QFileInfo(path).absolutePath();
  if (!QDir().mkpath(folder)) return {"", "无法建立打印输出文件夹：" + QDir::toNativeSeparators(folder).toStdString()};
  QPdfWriter writer(path);
  const int dpi = static_cast<int>(kTwipsPerInch);
  writer.setResolution(dpi);
  writer.setTitle(QString::fromStdString(name));
  writer.setCreator(QStringLiteral("ostrana"));
  // A printer counts its positions from its printable area, not from the paper's
  // edge: the file does the same, so that it prints as it would on paper.
  const double m = QtPrinter::kPrintableMargin / 20.0;  // points
  writer.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(m, m, m, m), QPageLayout::Point));
  QPainter painter;
  if (!painter.begin(&writer)) return {"", "无法写入打印文件：" + QDir::toNativeSeparators(path).toStdString()};
  render(painter, writer, dpi, pages);
  painter.end();
  lastPdf_ = path;
  return {QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdString(), ""};
}

}  // namespace gui
