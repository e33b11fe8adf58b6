#include "bench/qt/bench_qt_view.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QListWidget>
#include <QStyleFactory>
#include <cstdio>

#include "gui/qt/qt_font.h"
#include "gui/qt/qt_printer.h"
#include "gui/qt/qt_view.h"

namespace bench {

namespace {

void makeApplication() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char name[] = "ostrana-bench";
  static char* argv[] = {name, nullptr};
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // The offscreen platform's notes on what it does not do (raise a window, size
  // hints) would bury the table.
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(text));
  });
  new QApplication(argc, argv);
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
  QApplication::setFont(gui::screenFont("宋体", 9, false));
  QApplication::setQuitOnLastWindowClosed(false);
}

gui::QtView* attached = nullptr;

// Everything the view queued: posted events, the lists' delayed layout, the windows'
// exposure and painting.
void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

bool shows(plat::Form& form, std::string& note) {
  gui::FormWindow* w = attached ? attached->window(form) : nullptr;
  if (!w || !w->isVisible()) {
    note = "the Qt window is not shown";
    return false;
  }
  for (plat::Control* c : form.controls()) {
    if (c->kind() != plat::Kind::ListBox) continue;
    const auto& l = static_cast<const plat::ListBox&>(*c);
    auto* lw = qobject_cast<QListWidget*>(attached->widget(*c));
    bool same = lw && lw->count() == l.listCount();
    for (int i = 0; same && i < l.listCount(); ++i) same = lw->item(i)->text() == QString::fromStdString(l.list(i));
    if (!same) {
      note = "the Qt list " + c->id() + " differs from the model's";
      return false;
    }
  }
  note = "the Qt lists show the model's entries";
  return true;
}

}  // namespace

const ViewUnderTest& qtView() {
  static const ViewUnderTest view{
      [](plat::Application& app) -> std::unique_ptr<plat::AppView> {
        makeApplication();
        auto v = std::make_unique<gui::QtView>(app);
        attached = v.get();
        return v;
      },
      settle, shows};
  return view;
}

namespace {

// The pages of a PDF file that QPdfWriter wrote: one "/Type /Page" object each.
int pdfPages(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return 0;
  const QByteArray all = f.readAll();
  int n = 0;
  for (qsizetype at = all.indexOf("/Type /Page"); at >= 0; at = all.indexOf("/Type /Page", at + 1))
    if (all.mid(at + 11, 1) != "s") ++n;
  return n;
}

}  // namespace

// The Qt printer, counting the pages the layout gave it.
class CountingPdfPrinter : public gui::QtPrinter {
 public:
  using QtPrinter::QtPrinter;
  int pages = 0;

 protected:
  void beginPage(int pageNumber) override {
    ++pages;
    QtPrinter::beginPage(pageNumber);
  }
};

Result inventoryDetailTableToPdf(const Month& month) {
  Result r;
  Session s(qtView().attach);
  CountingPdfPrinter pdf(&s.dialogs);
  pdf.setPdfOnly(true);
  s.program.app().setPrinter(&pdf);
  processInventory(s);
  s.menu("cd641");
  settle();
  s.user.answer(plat::vbYes);  // print?
  s.user.answer(plat::vbOK);   // where the file went
  r.seconds = timed([&] {
    s.user.click("qor14.dy3");
    settle();
  });
  // Every page laid out is in the file, and the table took a page for every few
  // dozen items at least.
  const int pages = pdfPages(pdf.lastPdf());
  r.ok = pages == pdf.pages && pages >= 1 + static_cast<int>(month.itemCodes.size() / 60);
  r.note = std::to_string(pages) + " pages of " + std::to_string(pdf.pages) + " in " + pdf.lastPdf().toStdString();
  s.program.app().setPrinter(&s.printer);
  return r;
}

}  // namespace bench
