/*
 * Makes the one offscreen QApplication the tests share, and lets them flush pending events.
 */
#include "gui/qt_test_app.h"

#include <QCoreApplication>
#include <QEvent>

#include "gui/qt/qt_font.h"

namespace guitest {

QApplication& qtApp() {
  // Kept static because QApplication holds on to argc and argv for its whole life.
  static int argc = 1;
  static char name[] = "gui_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* app = [] {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    auto* a = new QApplication(argc, argv);
    QApplication::setFont(gui::screenFont("宋体", 9, false));
    QApplication::setQuitOnLastWindowClosed(false);
    return a;
  }();
  return *app;
}

void settle() {
  QCoreApplication::processEvents();
  // Deferred deletes are sent on their own, then events they posted are processed.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

}  // namespace guitest
