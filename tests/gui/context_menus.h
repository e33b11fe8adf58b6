// What a right click offers in the widgets a user meets.
#pragma once

#include <QStringList>
#include <QWidget>

namespace guitest {

// Right-clicks every showing widget in top (top too), and presses the menu key on it,
// as a user may; gives the entries of every menu that opened (each closed again).
QStringList contextMenus(QWidget* top);

}  // namespace guitest
