// The program with its Qt front end: the windows of the forms model as real Qt
// windows, Qt message boxes, and the Qt printer (system printer or PDF files).
#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "gui/qt/qt_dialogs.h"
#include "gui/qt/qt_font.h"
#include "gui/qt/qt_printer.h"
#include "gui/qt/qt_view.h"
#include "program.h"

namespace {

bool haveDisplay() {
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* s = std::getenv(v);
    if (s && *s) return true;
  }
  return false;
}

// Shown when the login window cannot be opened, so that the front end still proves
// itself and the user sees why nothing else comes.
std::unique_ptr<QWidget> startupWindow(const QString& detail) {
  auto w = std::make_unique<QWidget>();
  w->setWindowTitle(QStringLiteral("ostrana"));
  auto* layout = new QVBoxLayout(w.get());
  auto* label = new QLabel(QStringLiteral("程序正在准备中，登录窗口尚不可用。\n") + detail, w.get());
  label->setTextFormat(Qt::PlainText);
  layout->addWidget(label);
  w->resize(420, 120);
  w->setAttribute(Qt::WA_QuitOnClose, true);
  return w;
}

}  // namespace

int main(int argc, char** argv) {
  if (!haveDisplay()) {
    std::fprintf(stderr, "ostrana: no display; set DISPLAY or QT_QPA_PLATFORM\n");
    return 2;
  }
  QApplication qapp(argc, argv);
  QApplication::setApplicationName(QStringLiteral("ostrana"));
  if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) QApplication::setStyle(fusion);
  // Dialogs and widgets write Chinese in the CJK face the windows use.
  QApplication::setFont(gui::screenFont("宋体", 9, false));
  // Windows are hidden and shown as the program switches between them; only the
  // program's exit commands end it.
  QApplication::setQuitOnLastWindowClosed(false);

  Program program;
  plat::Application& app = program.app();
  gui::QtView view(app);
  gui::QtDialogs dialogs([&view] { return view.visibleWindow(); });
  gui::QtPrinter printer(&dialogs);
  app.setDialogs(&dialogs);
  app.setPrinter(&printer);
  view.setOnEnded([] { QCoreApplication::exit(0); });

  std::unique_ptr<QWidget> fallback;
  if (!app.registered("qor1")) {
    QApplication::setQuitOnLastWindowClosed(true);
    fallback = startupWindow(QStringLiteral("(qor1)"));
    fallback->show();
  } else {
    try {
      program.start();
    } catch (const std::exception& e) {
      QApplication::setQuitOnLastWindowClosed(true);
      fallback = startupWindow(QString::fromStdString(e.what()));
      fallback->show();
    }
    if (app.ended()) return 0;
  }
  const int rc = QApplication::exec();
  app.setDialogs(nullptr);
  app.setPrinter(nullptr);
  return rc;
}
