// Message boxes and the one-line input box as Qt dialogs, modal over the visible
// window.
#pragma once

#include <functional>
#include <string>

#include "platform/dialogs.h"

class QWidget;

namespace gui {

class QtDialogs : public plat::Dialogs {
 public:
  // parent() gives the window the dialogs centre on (the visible form's window).
  explicit QtDialogs(std::function<QWidget*()> parent = {}) : parent_(std::move(parent)) {}
  void setParentProvider(std::function<QWidget*()> p) { parent_ = std::move(p); }

  int msgBox(const std::string& prompt, int style, const std::string& title) override;
  std::string inputBox(const std::string& prompt, const std::string& title,
                       const std::string& defaultText, bool numeric = false) override;

 private:
  QWidget* parent() const;
  std::function<QWidget*()> parent_;
};

// The box that ends the program after a failure, over the active window: the message,
// 确定 and the program's title, as every other box of the program.
void showFailure(const std::string& message);

}  // namespace gui
