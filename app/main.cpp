// The program with its Qt front end: the windows of the forms model as real Qt
// windows, Qt message boxes, and the Qt printer (system printer or PDF files).
#include <QApplication>
#include <QStyleFactory>
#include <cstdio>
#include <cstdlib>
#include <exception>

#include "gui/qt/qt_dialogs.h"
#include "gui/qt/qt_font.h"
#include "gui/qt/qt_printer.h"
#include "platform/heap.h"
#include "gui/qt/qt_view.h"
#include "program.h"
#include "shell/failure_message.h"

namespace {

bool haveDisplay() {
  for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* s = std::getenv(v);
    if (s && *s) return true;
  }
  return false;
}

// A data file that cannot be read or written (disk full, a file taken away, no
// permission) stops the operation that met it: the files are as before it, or its
// journal is complete and the next start writes it. The program tells the user which
// of the two it is and ends, rather than carry on from a half-done operation or let
// the exception tear the process down.
void reportFailure(const std::exception& e, FailedIn in = FailedIn::Action) {
  gui::showFailure(failureMessage(e, in));
}

class GuardedApplication : public QApplication {
 public:
  using QApplication::QApplication;
  bool notify(QObject* receiver, QEvent* event) override {
    try {
      return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
      if (!failed_) {
        failed_ = true;
        reportFailure(e);
        QCoreApplication::exit(1);
      }
      return true;
    }
  }

 private:
  bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  plat::keepFileBuffersOnTheHeap();
  if (!haveDisplay()) {
    std::fprintf(stderr, "ostrana: no display; set DISPLAY or QT_QPA_PLATFORM\n");
    return 2;
  }
  GuardedApplication qapp(argc, argv);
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

  try {
    program.start();
  } catch (const std::exception& e) {
    reportFailure(e, FailedIn::Start);
    return 1;
  }
  if (app.ended()) return 0;
  const int rc = QApplication::exec();
  app.setDialogs(nullptr);
  app.setPrinter(nullptr);
  return rc;
}
