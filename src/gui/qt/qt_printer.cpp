#include "gui/qt/qt_printer.h"

#include <QBuffer>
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
#include <QRawFont>
#include <cups/cups.h>
#include <algorithm>
#include <cerrno>
#include <iterator>
#include <map>
#include <utility>
#include <vector>

#include "gui/qt/qt_font.h"
#include "platform/busy.h"
#include "platform/files.h"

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

void QtPrinter::beginJob(const std::string&) { pages_.clear(); }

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

void QtPrinter::gather() {
  gathered_.insert(gathered_.end(), std::make_move_iterator(pages_.begin()), std::make_move_iterator(pages_.end()));
  pages_.clear();
  pdf_.clear();
}

void QtPrinter::forgetGathered() {
  gathered_.clear();
  pdf_.clear();
}

const QByteArray& QtPrinter::gatheredPdf(const std::string& name) {
  if (!pdf_.isEmpty()) return pdf_;
  QBuffer buffer(&pdf_);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  const int dpi = static_cast<int>(kTwipsPerInch);
  writer.setResolution(dpi);
  writer.setTitle(QString::fromStdString(name));
  writer.setCreator(QStringLiteral("ostrana"));
  // A printer counts its positions from its printable area, not from the paper's
  // edge: the PDF does the same, so that it prints as it would on paper.
  const double m = QtPrinter::kPrintableMargin / 20.0;  // points
  writer.setPageLayout(
      QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(m, m, m, m), QPageLayout::Point));
  QPainter painter;
  if (!painter.begin(&writer)) {
    pdf_.clear();
    return pdf_;
  }
  PageRenderer r(painter, dpi);
  for (size_t i = 0; i < gathered_.size(); ++i) {
    if (i > 0) writer.newPage();
    for (const Item& it : gathered_[i]) {
      plat::busy::stillWorking();
      if (it.isText)
        r.text(it.x1, it.y1, it.font, it.text);
      else
        r.line(it.x1, it.y1, it.x2, it.y2, it.width);
    }
    r.endPage();
  }
  painter.end();
  return pdf_;
}

std::string QtPrinter::defaultPrinter() {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (!dest) return "";
  std::string name = dest->name;
  cupsFreeDests(1, dest);
  return name;
}

namespace {

// Hands a PDF to CUPS as one job, the way `lp` does (the destination's options and
// the user's defaults), on the A4 paper it was laid out for. A job CUPS had begun to
// take and then failed is cancelled.
struct Submitted {
  int job = 0;          // CUPS's number of the job it took
  std::string failure;  // what CUPS said when it did not take it
};

std::string lastCupsError() {
  const char* e = cupsLastErrorString();
  return e && *e ? e : "CUPS: " + std::string(ippErrorString(cupsLastError()));
}

Submitted submit(const cups_dest_t& dest, const std::string& title, const QByteArray& pdf) {
  http_t* const http = CUPS_HTTP_DEFAULT;
  cups_option_t* options = nullptr;
  int count = 0;
  for (int i = 0; i < dest.num_options; ++i)
    count = cupsAddOption(dest.options[i].name, dest.options[i].value, count, &options);
  count = cupsAddOption("media", "A4", count, &options);
  Submitted s;
  s.job = cupsCreateJob(http, dest.name, title.c_str(), count, options);
  cupsFreeOptions(count, options);
  if (s.job == 0) {
    s.failure = lastCupsError();
    return s;
  }
  if (cupsStartDocument(http, dest.name, s.job, title.c_str(), CUPS_FORMAT_PDF, 1) != HTTP_STATUS_CONTINUE) {
    s.failure = lastCupsError();
  } else {
    constexpr qsizetype kChunk = 64 * 1024;
    for (qsizetype at = 0; at < pdf.size() && s.failure.empty(); at += kChunk) {
      plat::busy::stillWorking();
      const size_t n = static_cast<size_t>(std::min(kChunk, pdf.size() - at));
      if (cupsWriteRequestData(http, pdf.constData() + at, n) != HTTP_STATUS_CONTINUE) s.failure = lastCupsError();
    }
    const ipp_status_t status = cupsFinishDocument(http, dest.name);
    if (s.failure.empty() && status > IPP_STATUS_OK_EVENTS_COMPLETE) s.failure = lastCupsError();
  }
  if (!s.failure.empty()) {
    cupsCancelJob2(http, dest.name, s.job, 0);
    s.job = 0;
  }
  return s;
}

}  // namespace

plat::SpoolingPrinter::Sent QtPrinter::sendToPrinter(const std::string& name) {
  if (pdfOnly_) return {};
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (!dest) return {};
  Sent sent;
  sent.printer = dest->name;
  const QByteArray& pdf = gatheredPdf(name);
  const Submitted s = pdf.isEmpty() ? Submitted{0, "无法生成打印内容"} : submit(*dest, name, pdf);
  cupsFreeDests(1, dest);
  if (!s.failure.empty()) {
    sent.outcome = Sent::Refused;
    sent.reason = s.failure;
    return sent;
  }
  sent.outcome = Sent::Printed;
  forgetGathered();
  lastPdf_.clear();
  lastPrinter_ = QString::fromStdString(sent.printer);
  lastJob_ = s.job;
  return sent;
}

plat::SpoolingPrinter::Written QtPrinter::writeFile(const std::string& name) {
  lastPdf_.clear();
  lastPrinter_.clear();
  lastJob_ = 0;
  const QString path = nextPdfPath(name);
  const QString folder = QFileInfo(path).absolutePath();
  const QByteArray pdf = gatheredPdf(name);
  forgetGathered();
  if (!QDir().mkpath(folder)) return {"", "无法建立打印输出文件夹：" + QDir::toNativeSeparators(folder).toStdString()};
  const std::string shown = QDir::toNativeSeparators(path).toStdString();
  if (pdf.isEmpty()) return {"", "无法生成打印文件：" + shown};
  // Under a temporary name until it is whole on the disk: a kill never leaves a
  // printout under its final name that is empty or cut short.
  std::string inTheWay;
  if (!plat::writeFileNow(path.toStdString(), pdf.toStdString(), &inTheWay)) {
    const std::string why = plat::failureReason(plat::FileOp::Write, errno);
    // The entry that blocks the temporary name is what the user must take away.
    if (!inTheWay.empty())
      return {"", "无法写入打印文件“" + shown + "”：写入时所用的临时文件名已被“" +
                      QDir::toNativeSeparators(QString::fromStdString(inTheWay)).toStdString() + "”占用，无法移走：" +
                      why};
    return {"", "无法写入打印文件“" + shown + "”：" + why};
  }
  lastPdf_ = path;
  return {QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()).toStdString(), ""};
}

}  // namespace gui
