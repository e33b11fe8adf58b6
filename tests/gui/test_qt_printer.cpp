// The Qt printer renders a job page by page at the layout's positions and, with no
// printer configured, writes it as a PDF into "打印输出" and says where it went; with
// one, everything an action prints goes to it as one job.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include <cups/cups.h>

#include "gui/ledger_list.h"
#include "gui/qt/qt_printer.h"
#include "gui/qt_test_app.h"
#include "gui/widest_books.h"
#include "platform/files.h"
#include "platform/forms/forms.h"
#include "program.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/time_limit.h"
#include "support/user_driver.h"

namespace {

// Pages of a PDF as Qt writes it (uncompressed object headers): one "/Type /Page"
// object per page, besides the one "/Type /Pages" tree.
int countPdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  const QByteArray data = f.readAll();
  static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
  return static_cast<int>(QString::fromLatin1(data).count(page));
}

// The words of one page with their boxes in points, from poppler's pdftotext.
struct Word {
  QString text;
  double xMin, yMin, xMax, yMax;
};
std::vector<Word> wordsOf(const QString& pdf, int page) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                                        QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
  std::vector<Word> words;
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext failed (poppler-utils is installed by scripts/setup.sh)";
    return words;
  }
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  static const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" yMax=\"([\\d.]+)\">([^<]*)</word>"));
  for (auto it = word.globalMatch(html); it.hasNext();) {
    auto m = it.next();
    words.push_back({m.captured(5), m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                     m.captured(4).toDouble()});
  }
  return words;
}

// The plain text of one page, without blanks and line ends.
QString pageText(const QString& pdf, int page) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                        QString::number(page), pdf, QStringLiteral("-")});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    ADD_FAILURE() << "pdftotext failed (poppler-utils is installed by scripts/setup.sh)";
    return {};
  }
  QString text = QString::fromUtf8(p.readAllStandardOutput());
  text.remove(QRegularExpression(QStringLiteral("\\s")));
  return text;
}

// Whether a page's text holds s. The face names some ideographs by the code point
// of a radical of the same shape (户 comes out as ⼾): such a stand-in matches any
// character.
bool holds(const QString& text, const QString& s) {
  for (qsizetype i = 0; i + s.size() <= text.size(); ++i) {
    qsizetype j = 0;
    while (j < s.size() && (text[i + j] == s[j] || text[i + j].decompositionTag() == QChar::Compat)) ++j;
    if (j == s.size()) return true;
  }
  return false;
}

const Word* find(const std::vector<Word>& words, const QString& text) {
  for (const Word& w : words)
    if (w.text == text) return &w;
  return nullptr;
}

std::string describe(const std::vector<Word>& words) {
  std::string s;
  for (const Word& w : words)
    s += w.text.toStdString() + " @" + std::to_string(w.xMin) + "," + std::to_string(w.yMin) + "-" +
         std::to_string(w.xMax) + "," + std::to_string(w.yMax) + "\n";
  return s;
}

// A word's box reaches from the face's ascent to its descent, which stand out a
// little beyond the em box the layout places (its top at `top`).
void expectTop(const Word& w, double top, double size) {
  EXPECT_GE(w.yMin, top - 0.35 * size) << w.text.toStdString();
  EXPECT_LE(w.yMin, top + 0.05 * size) << w.text.toStdString();
  EXPECT_GE(w.yMax, top + size) << w.text.toStdString();
  EXPECT_LE(w.yMax, top + 1.5 * size) << w.text.toStdString();
}

class QtPrinterTest : public TempDirTest {
 protected:
  QtPrinterTest() {
    guitest::qtApp();
    // Where no printer is configured (as on the test machines) this is the printer's
    // own choice; a machine with one would otherwise get the test pages on paper.
    if (!gui::QtPrinter::defaultPrinter().empty()) printer.setPdfOnly(true);
  }
  QString folder() const { return QDir::current().filePath(QStringLiteral("打印输出")); }

  ScriptedDialogs dialogs;
  gui::QtPrinter printer{&dialogs};
};

TEST_F(QtPrinterTest, JobBecomesPdfWithItsPagesAtTheirPositions) {
  printer.setDocumentName("总账");
  printer.setFontSize(16);
  printer.setFontBold(true);
  printer.setCurrentX(1440);
  printer.setCurrentY(1440);
  printer.print({std::string("总账明细")});
  printer.setFontSize(9);
  printer.setFontBold(false);
  printer.print({plat::Tab{11}, std::string("AB")}, false);
  printer.line(1440, 3000, 7200, 3000);
  printer.newPage();
  printer.setCurrentX(2880);
  printer.setCurrentY(720);
  printer.print({std::string("资产负债")});
  dialogs.answer(plat::vbOK);
  printer.endDoc();

  const QString pdf = QDir(folder()).filePath(QStringLiteral("总账-1.pdf"));
  ASSERT_TRUE(QFileInfo::exists(pdf));
  EXPECT_EQ(printer.lastPdf(), pdf);
  EXPECT_EQ(countPdfPages(pdf), 2);
  // The user is told where the file went.
  ASSERT_NE(dialogs.lastMsgBox(), nullptr);
  EXPECT_NE(dialogs.lastMsgBox()->prompt.find("总账-1.pdf"), std::string::npos);
  EXPECT_EQ(dialogs.lastMsgBox()->title, "总账");

  // Twips to points is 1/20, counted from the printable area a quarter inch (18
  // points) inside the paper's edges; a text is placed by the top of its em box.
  const double m = 18;
  std::vector<Word> one = wordsOf(pdf, 1);
  const Word* title = find(one, QStringLiteral("总账明细"));
  ASSERT_NE(title, nullptr) << describe(one);
  EXPECT_NEAR(title->xMin, m + 72, 0.5);
  EXPECT_NEAR(title->xMax, m + 72 + 4 * 16, 0.5);  // four full-width characters of 16 points
  expectTop(*title, m + 72, 16);
  const Word* ab = find(one, QStringLiteral("AB"));
  ASSERT_NE(ab, nullptr) << describe(one);
  // Tab(11): ten half-width columns of 4.5 points; each Latin letter half the size.
  EXPECT_NEAR(ab->xMin, m + 45, 0.5);
  EXPECT_NEAR(ab->xMax, m + 45 + 9, 0.5);
  expectTop(*ab, m + 72 + 16, 9);  // the line below the 16-point title
  EXPECT_EQ(find(one, QStringLiteral("资产负债")), nullptr);

  std::vector<Word> two = wordsOf(pdf, 2);
  const Word* second = find(two, QStringLiteral("资产负债"));
  ASSERT_NE(second, nullptr) << describe(two);
  EXPECT_NEAR(second->xMin, m + 144, 0.5);
  expectTop(*second, m + 36, 9);
}

TEST_F(QtPrinterTest, NothingPrintedAtTheOriginLiesCloserThanTheMarginToAnEdge) {
  // A report that starts at the top left corner, as the manual, the chart and the
  // pay slips do.
  printer.setDocumentName("工资条");
  printer.setCurrentX(0);
  printer.setCurrentY(0);
  printer.print({std::string("姓名 工资")});
  dialogs.answer(plat::vbOK);
  printer.endDoc();
  std::vector<Word> words = wordsOf(printer.lastPdf(), 1);
  ASSERT_FALSE(words.empty());
  // The first item sits at the corner of the printable area, not of the paper.
  EXPECT_NEAR(words.front().xMin, 18, 0.5) << describe(words);
  expectTop(words.front(), 18, 9);
  for (const Word& w : words) EXPECT_GE(w.xMin, 18 - 0.5) << describe(words);
}

// One page of a PDF rasterised by poppler's pdftoppm, grey, two pixels a point.
QImage pageImage(const QString& pdf, int page) {
  QTemporaryDir dir;
  const QString base = dir.filePath(QStringLiteral("page"));
  QProcess p;
  p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("144"),
                                       QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                       QString::number(page), QStringLiteral("-singlefile"), pdf, base});
  if (!p.waitForFinished(30000) || p.exitCode() != 0) {
    ADD_FAILURE() << "pdftoppm failed (poppler-utils is installed by scripts/setup.sh)";
    return {};
  }
  return QImage(base + QStringLiteral(".pgm"));
}

// The darkest pixel in a box of the page (its edges in points).
int darkestIn(const QImage& img, double left, double top, double right, double bottom) {
  int darkest = 255;
  for (int y = static_cast<int>(top * 2); y <= static_cast<int>(bottom * 2); ++y)
    for (int x = static_cast<int>(left * 2); x <= static_cast<int>(right * 2); ++x)
      if (x >= 0 && y >= 0 && x < img.width() && y < img.height()) darkest = std::min(darkest, qGray(img.pixel(x, y)));
  return darkest;
}

TEST_F(QtPrinterTest, RulesOfEachWidthAndMixedTextLieWhereTheLayoutPutThem) {
  printer.setDocumentName("明细表");
  printer.setCurrentX(1440);
  printer.setCurrentY(1440);
  printer.print({std::string("AB总账C")});
  printer.line(1440, 3000, 7200, 3000);  // a thin rule
  printer.setDrawWidth(3);
  printer.line(8640, 1440, 8640, 4320);  // a thick one
  printer.setDrawWidth(1);
  printer.setCurrentX(1440);
  printer.setCurrentY(3600);
  printer.print({std::string("合计12")});  // text after the rules
  printer.newPage();
  printer.line(1440, 1440, 7200, 1440);
  dialogs.answer(plat::vbOK);
  printer.endDoc();

  const double m = 18;  // the printable area's edge, in points
  const std::vector<Word> words = wordsOf(printer.lastPdf(), 1);
  // Each character in its cell: half the size for Latin, the full size for Chinese.
  const Word* mixed = find(words, QStringLiteral("AB总账C"));
  ASSERT_NE(mixed, nullptr) << describe(words);
  EXPECT_NEAR(mixed->xMin, m + 72, 0.5);
  EXPECT_NEAR(mixed->xMax, m + 72 + 3 * 4.5 + 2 * 9, 0.5);
  const Word* total = find(words, QStringLiteral("合计12"));
  ASSERT_NE(total, nullptr) << describe(words);
  EXPECT_NEAR(total->xMax, m + 72 + 2 * 9 + 2 * 4.5, 0.5);
  expectTop(*total, m + 180, 9);

  const QImage one = pageImage(printer.lastPdf(), 1);
  ASSERT_FALSE(one.isNull());
  // The thin rule at 150 points down, from 72 to 360 points across; nothing just
  // below it.
  for (double x : {m + 80, m + 200, m + 350}) {
    EXPECT_LT(darkestIn(one, x, m + 149, x, m + 151), 128) << x;
    EXPECT_EQ(darkestIn(one, x, m + 153, x, m + 170), 255) << x;
  }
  EXPECT_EQ(darkestIn(one, m + 365, m + 150, m + 420, m + 150), 255);
  // The thick rule (three half points) down from 72 to 216 points at 432 across.
  for (double y : {m + 80, m + 150, m + 210}) {
    EXPECT_LT(darkestIn(one, m + 431, y, m + 433, y), 64) << y;
    EXPECT_LT(darkestIn(one, m + 432.5, y, m + 432.5, y), 128) << y;
    EXPECT_EQ(darkestIn(one, m + 436, y, m + 460, y), 255) << y;
  }
  // The second page has its own rule and nothing of the first's.
  const QImage two = pageImage(printer.lastPdf(), 2);
  ASSERT_FALSE(two.isNull());
  EXPECT_LT(darkestIn(two, m + 200, m + 71, m + 200, m + 73), 128);
  EXPECT_EQ(darkestIn(two, m + 200, m + 140, m + 200, m + 160), 255);
  EXPECT_EQ(darkestIn(two, m + 425, m + 150, m + 440, m + 150), 255);
}

TEST_F(QtPrinterTest, EachJobGetsTheNextNumberAndASafeName) {
  for (int i = 0; i < 2; ++i) {
    printer.setDocumentName("../明细账/一月\\a:b");
    printer.print({std::string("行")});
    dialogs.answer(plat::vbOK);
    printer.endDoc();
  }
  QStringList files = QDir(folder()).entryList(QDir::Files, QDir::Name);
  EXPECT_EQ(files, (QStringList{QStringLiteral("明细账_一月_a_b-1.pdf"), QStringLiteral("明细账_一月_a_b-2.pdf")}));
  // Nothing was written outside the output folder.
  EXPECT_EQ(QDir::current().entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{QStringLiteral("打印输出")});

  EXPECT_EQ(gui::QtPrinter::safeFileName(""), QStringLiteral("打印"));
  EXPECT_EQ(gui::QtPrinter::safeFileName(".."), QStringLiteral("打印"));
  EXPECT_EQ(gui::QtPrinter::safeFileName(" 资产负债表 "), QStringLiteral("资产负债表"));
}

TEST_F(QtPrinterTest, EmptyOrAbandonedJobWritesNothing) {
  printer.setDocumentName("空");
  printer.newPage();
  printer.endDoc();
  printer.print({std::string("作废")});
  printer.killDoc();
  EXPECT_FALSE(QFileInfo::exists(folder()));
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(QtPrinterTest, UnwritableFolderIsReported) {
  // A file where the folder should be.
  QFile blocker(folder());
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  printer.setDocumentName("凭证");
  printer.print({std::string("一")});
  dialogs.answer(plat::vbOK);
  printer.endDoc();
  EXPECT_TRUE(printer.lastPdf().isEmpty());
  ASSERT_NE(dialogs.lastMsgBox(), nullptr);
  EXPECT_NE(dialogs.lastMsgBox()->prompt.find("无法"), std::string::npos);
  EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbOKOnly + plat::vbExclamation);
}

// The PDF goes to the disk under a temporary name and gets its own name once it is
// whole: a write, flush, close or rename that fails leaves nothing in the folder, and
// the box gives the reason the system gave, with the warning icon.
TEST_F(QtPrinterTest, AFailedWriteLeavesNoFileAndSaysWhy) {
  struct Case {
    plat::FileCall call;
    int err;
    std::string reason;
  };
  const Case cases[] = {
      {plat::FileCall::Write, ENOSPC, "磁盘空间不足"},
      {plat::FileCall::Flush, EIO, "读写错误"},
      {plat::FileCall::Close, EDQUOT, "磁盘空间不足"},
      {plat::FileCall::Rename, EROFS, "磁盘只能读，不能写入"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    plat::setFileCallFaultHook([&c](plat::FileCall call, const std::string& native) {
      return call == c.call && native.find("打印输出") != std::string::npos ? c.err : 0;
    });
    printer.setDocumentName("凭证");
    printer.print({std::string("一")});
    dialogs.answer(plat::vbOK);
    printer.endDoc();
    plat::setFileCallFaultHook(nullptr);
    EXPECT_TRUE(printer.lastPdf().isEmpty());
    ASSERT_NE(dialogs.lastMsgBox(), nullptr);
    EXPECT_EQ(dialogs.lastMsgBox()->prompt, "无法写入打印文件“" +
                                                QDir::toNativeSeparators(folder()).toStdString() +
                                                "/凭证-1.pdf”：" + c.reason);
    EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbOKOnly + plat::vbExclamation);
    EXPECT_EQ(QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden), QStringList{});
  }
}

// Whatever stands under the PDF's temporary name in 打印输出 (a file a kill left, a
// FIFO, a link to a file elsewhere or to nothing, an empty folder) goes first: the
// print neither waits on it nor writes through it, the PDF is a new file of its own,
// whole, the box says where it went, and nothing outside 打印输出 changes. A folder
// that holds a file stays, and the box names it as what is in the way.
TEST_F(QtPrinterTest, WhateverStandsUnderTheTemporaryNameMakesWayForANewFile) {
  const std::string elsewhere = "elsewhere.pdf";  // beside 打印输出
  const std::string outside = "a file outside 打印输出";
  struct Case {
    std::string what;
    std::function<void(const std::string&)> make;
  };
  const Case cases[] = {
      {"a file a kill left", [](const std::string& p) { std::ofstream(p) << "%PDF-1.4 cut short"; }},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); }},
      {"a link to a file elsewhere",
       [&elsewhere](const std::string& p) { std::filesystem::create_symlink("../" + elsewhere, p); }},
      {"a link to nothing", [](const std::string& p) { std::filesystem::create_symlink("missing.pdf", p); }},
      {"an empty folder", [](const std::string& p) { std::filesystem::create_directory(p); }},
  };
  const std::string pdf = QDir(folder()).filePath(QStringLiteral("凭证-1.pdf")).toStdString();
  const std::string temp = pdf + ".tmp~";
  // The print in a child process that is killed when it hangs: the box it showed.
  auto print = [this] {
    return withinSeconds(60, [this] {
      dialogs.answer(plat::vbOK);
      printer.setDocumentName("凭证");
      printer.print({std::string("一")});
      printer.endDoc();
      const ScriptedDialogs::Shown* box = dialogs.lastMsgBox();
      return box ? box->prompt + "|" + std::to_string(box->style) : std::string("no box");
    });
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(folder()).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(folder()));
    std::ofstream(elsewhere, std::ios::trunc) << outside;
    c.make(temp);
    const auto box = print();
    ASSERT_TRUE(box) << "the print hung";
    EXPECT_EQ(*box, "没有设置默认打印机，打印内容已保存为文件：\n" + pdf + "|" +
                        std::to_string(plat::vbOKOnly + plat::vbInformation));
    EXPECT_EQ(QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
              QStringList{QStringLiteral("凭证-1.pdf")});
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(pdf)));
    EXPECT_EQ(countPdfPages(QString::fromStdString(pdf)), 1);
    std::ifstream in(elsewhere);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), outside);
  }

  SCOPED_TRACE("a folder that holds a file");
  QDir(folder()).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(folder()));
  std::filesystem::create_directory(temp);
  std::ofstream(temp + "/inside") << "kept";
  const auto box = print();
  ASSERT_TRUE(box) << "the print hung";
  EXPECT_EQ(*box, "无法写入打印文件“" + pdf + "”：写入时所用的临时文件名已被“" + temp + "”占用，无法移走：这是一个文件夹|" +
                      std::to_string(plat::vbOKOnly + plat::vbExclamation));
  EXPECT_EQ(QDir(folder()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden | QDir::System),
            QStringList{QStringLiteral("凭证-1.pdf.tmp~")});
  std::ifstream in(temp + "/inside");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "kept");
}

// A kill at any change to the disk while the PDF is written never leaves a file
// under its name; once written it is whole.
TEST_F(QtPrinterTest, AKilledWriteLeavesNoPartialPdf) {
  auto printOne = [this] {
    printer.setDocumentName("凭证");
    printer.print({std::string("一")});
    printer.endDoc();
  };
  plat::setKillPoint(0);
  dialogs.answer(plat::vbOK);
  printOne();
  const long changes = plat::diskChangeCount();
  ASSERT_GE(changes, 2) << "a write and the rename";
  ASSERT_EQ(countPdfPages(printer.lastPdf()), 1);
  QFile::remove(printer.lastPdf());
  for (long n = 1; n <= changes; ++n) {
    SCOPED_TRACE("killed at change " + std::to_string(n));
    plat::setKillPoint(n);
    EXPECT_THROW(printOne(), plat::Killed);
    plat::setKillPoint(0);
    EXPECT_EQ(QDir(folder()).entryList({QStringLiteral("*.pdf")}, QDir::AllEntries), QStringList{});
  }
}

// 明细分类账 打印全部 with no printer: the ledgers of every listed account, one job
// each, become one PDF with their pages in order, and one box names it.
TEST_F(QtPrinterTest, PrintAllWithoutAPrinterWritesOnePdfAndShowsOneBox) {
  guitour::writeWidestBooks();
  plat::RecordingPrinter recorded;
  guitest::DetailLedgerList list(recorded, dialogs);
  ASSERT_TRUE(list.shown());
  Program& program = list.program;
  UserDriver& user = list.user;

  // What the jobs are, from the recording printer: each page's title line.
  user.answer(plat::vbYes);
  user.click("qor5.dy2");
  std::vector<QString> titles;
  for (size_t j = 0; j < recorded.jobs().size(); ++j)
    for (size_t g = 0; g < recorded.jobs()[j].pages.size(); ++g)
      titles.push_back(QString::fromStdString(recorded.pageTexts(j, g).at(0)).remove(QLatin1Char(' ')));
  ASSERT_GE(recorded.jobs().size(), 3u);

  program.app().setPrinter(&printer);
  user.answer(plat::vbYes);
  user.answer(plat::vbOK);
  const size_t before = dialogs.shown().size();
  user.click("qor5.dy2");
  program.app().setPrinter(nullptr);

  const QStringList files = QDir(folder()).entryList(QDir::Files);
  ASSERT_EQ(files, QStringList{QStringLiteral("明细账-1.pdf")});
  const QString pdf = QDir(folder()).filePath(files[0]);
  ASSERT_EQ(dialogs.shown().size(), before + 2);  // the question, then one box
  const ScriptedDialogs::Shown& box = dialogs.shown().back();
  EXPECT_EQ(box.prompt, "没有设置默认打印机，打印内容已保存为文件：\n" +
                            QDir::toNativeSeparators(QFileInfo(pdf).absoluteFilePath()).toStdString());
  EXPECT_EQ(box.title, "明细账");

  ASSERT_EQ(countPdfPages(pdf), static_cast<int>(titles.size()));
  for (size_t k = 0; k < titles.size(); ++k) {
    const QString text = pageText(pdf, static_cast<int>(k + 1));
    EXPECT_TRUE(holds(text, titles[k])) << "page " << k + 1 << ": " << titles[k].toStdString() << " in "
                                        << text.toStdString();
  }
}

// The highest job number the print system knows on a queue, finished jobs as well.
int lastJobOn(const std::string& queue) {
  cups_job_t* jobs = nullptr;
  const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
  int last = 0;
  for (int i = 0; i < n; ++i) last = std::max(last, jobs[i].id);
  cupsFreeJobs(n, jobs);
  return last;
}

// 明细分类账 打印全部 of more than a thousand ledgers with a default system printer (a
// busy one, whose queue holds the jobs, refuses them past its limit): one user
// action, one job, which the print system took; no box, no file. Skipped where no
// printer is configured.
TEST_F(QtPrinterTest, PrintQueueTakesPrintAllOfEveryLedgerAsOneJob) {
  const std::string queue = gui::QtPrinter::defaultPrinter();
  if (queue.empty()) GTEST_SKIP() << "no default printer";
  printer.setPdfOnly(false);
  ASSERT_GE(guitest::writeManyAccountBooks(), 600u);
  guitest::DetailLedgerList list(printer, dialogs);
  ASSERT_TRUE(list.shown());
  UserDriver& user = list.user;
  ASSERT_GE(user.get<plat::ListBox>("qor5.bk").items().size(), 600u);
  const int lastBefore = lastJobOn(queue);

  user.answer(plat::vbYes);
  const size_t before = dialogs.shown().size();
  user.click("qor5.dy2");

  EXPECT_EQ(dialogs.shown().size(), before + 1);  // the question only
  EXPECT_EQ(printer.lastPrinter().toStdString(), queue);
  EXPECT_TRUE(printer.lastPdf().isEmpty());
  EXPECT_FALSE(QFileInfo::exists(folder()));
  ASSERT_GT(printer.lastJob(), lastBefore);
  cups_job_t* jobs = nullptr;
  const int n = cupsGetJobs2(CUPS_HTTP_DEFAULT, &jobs, queue.c_str(), 0, CUPS_WHICHJOBS_ALL);
  std::vector<std::string> added;
  for (int i = 0; i < n; ++i)
    if (jobs[i].id > lastBefore) added.push_back(std::to_string(jobs[i].id) + " " + jobs[i].title);
  cupsFreeJobs(n, jobs);
  EXPECT_EQ(added, std::vector<std::string>{std::to_string(printer.lastJob()) + " 明细账"});
}

}  // namespace
