#include "gui/qt/qt_printer.h"

#include <QDir>
#include <QFileInfo>
#include <QFont>
#include <QGlyphRun>
#include <QLineF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRawFont>
#include <algorithm>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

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
  PageRenderer(QPainter& p, double dpi) : p_(p), k_(dpi / kTwipsPerInch), dpi_(dpi) { p_.setPen(Qt::black); }

  void text(double x, double y, const plat::PrintFont& pf, const std::string& s) {
    const Face& face = faceOf(pf);
    const double em = face.em;
    // Every character sits in the cell the metric model gave it (half the size for
    // ASCII, the full size otherwise), whatever the face's own advances are. The
    // glyphs the face holds go out as one run at their cells' positions, with no
    // shaping of each character on its own; a character the face lacks is drawn as
    // text, so that a fallback face shows it.
    const double lineX = x * k_;
    double cx = lineX;
    double baseline = y * k_ + kAscent * em;
    const QString q = QString::fromStdString(s);
    glyphs_.resize(q.size());
    int found = static_cast<int>(glyphs_.size());
    if (!face.raw.glyphIndexesForChars(q.constData(), static_cast<int>(q.size()), glyphs_.data(), &found)) found = 0;
    runGlyphs_.clear();
    runPositions_.clear();
    int g = 0;  // the glyph of the character at `it`: one a code point
    for (auto it = q.begin(); it != q.end(); ++it, ++g) {
      const auto first = it;
      char32_t cp = it->unicode();
      if (it->isHighSurrogate() && it + 1 != q.end()) {
        cp = QChar::surrogateToUcs4(*it, *(it + 1));
        ++it;
      }
      if (cp == '\n') {
        cx = lineX;
        baseline += em;
        continue;
      }
      if (cp == '\r') continue;
      const double advance = cp < 0x80 ? em / 2 : em;
      if (cp > ' ') {
        const quint32 index = g < found ? glyphs_[static_cast<size_t>(g)] : 0;
        if (index != 0) {
          runGlyphs_.push_back(index);
          runPositions_.push_back(QPointF(cx, baseline));
        } else {
          p_.setFont(face.font);
          p_.drawText(QPointF(cx, baseline), QString(first, it - first + 1));
        }
      }
      cx += advance;
    }
    if (runGlyphs_.isEmpty()) return;
    QGlyphRun run;
    run.setRawFont(face.raw);
    run.setGlyphIndexes(runGlyphs_);
    run.setPositions(runPositions_);
    p_.drawGlyphRun(QPointF(0, 0), run);
  }

  // Lines are gathered and drawn at the end of the page, those of one width as one
  // path: all is black, so the order of drawing shows nowhere.
  void line(double x1, double y1, double x2, double y2, int width) {
    lines_[std::max(1, width)].push_back(QLineF(x1 * k_, y1 * k_, x2 * k_, y2 * k_));
  }

  void endPage() {
    for (auto& [width, lines] : lines_) {
      if (lines.isEmpty()) continue;
      QPen pen(Qt::black);
      pen.setWidthF(width * kLineUnit * k_);
      pen.setCapStyle(Qt::SquareCap);
      p_.setPen(pen);
      p_.drawLines(lines);
      lines.clear();
    }
    p_.setPen(Qt::black);
  }

 private:
  // A print font as the device draws it: the font for text, its face for glyph runs.
  struct Face {
    QFont font;
    QRawFont raw;
    double em = 0;  // font size in device units
  };

  const Face& faceOf(const plat::PrintFont& pf) {
    for (const auto& [known, face] : faces_)
      if (known == pf) return face;
    Face face;
    face.em = pf.size * dpi_ / 72;
    face.font = QFont(familyFor(pf.name));
    face.font.setPixelSize(std::max(1, static_cast<int>(face.em + 0.5)));
    face.font.setBold(pf.bold);
    face.font.setItalic(pf.italic);
    face.font.setKerning(false);
    face.raw = QRawFont::fromFont(face.font);
    faces_.emplace_back(pf, face);
    return faces_.back().second;
  }

  QPainter& p_;
  double k_;
  double dpi_;
  std::vector<std::pair<plat::PrintFont, Face>> faces_;
  std::vector<quint32> glyphs_;
  QList<quint32> runGlyphs_;
  QList<QPointF> runPositions_;
  std::map<int, QList<QLineF>> lines_;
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
    r.endPage();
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
