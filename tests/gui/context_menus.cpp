/*
 * Collects the entries of every context menu that the widgets of a window open. It right-clicks
 * each visible widget and then sends it a keyboard context-menu event, closing every pop-up
 * straight after it appears.
 */
#include "gui/context_menus.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QTimer>

namespace guitest {

QStringList contextMenus(QWidget* top) {
  QStringList entries;
  auto closeMenus = [&entries] {
    // Loops until no pop-up is active, so pop-ups that open inside others are closed too.
    while (QWidget* popUp = QApplication::activePopupWidget()) {
      if (auto* menu = qobject_cast<QMenu*>(popUp))
        for (QAction* a : menu->actions())
          if (!a->isSeparator()) entries << a->text();
      popUp->close();
    }
  };
  // Some widgets run their menu in a loop of its own: the timer closes it there.
  QTimer closer;
  closer.setInterval(10);
  QObject::connect(&closer, &QTimer::timeout, closeMenus);
  closer.start();
  QList<QWidget*> widgets = top->findChildren<QWidget*>();
  widgets.prepend(top);
  for (QWidget* w : widgets) {
    if (!w->isVisible()) continue;
    const QPoint at = w->rect().center();
    QTest::mouseClick(w, Qt::RightButton, Qt::NoModifier, at);
    closeMenus();
    // The keyboard event gives the same centre point in local and global coordinates, like a press
    // of the menu key.
    QContextMenuEvent key(QContextMenuEvent::Keyboard, at, w->mapToGlobal(at));
    QApplication::sendEvent(w, &key);
    closeMenus();
  }
  return entries;
}

}  // namespace guitest
