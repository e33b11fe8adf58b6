// The one QApplication of the gui tests, made on first use on the offscreen platform.
#pragma once

#include <QApplication>

namespace guitest {

QApplication& qtApp();
// Runs pending events (deferred deletes included).
void settle();

}  // namespace guitest
