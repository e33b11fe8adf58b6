// The clipboard behind an interface: the program installs the system's (Qt), tests
// and the scenario runner keep the one in memory that the application starts with.
#pragma once

#include <string>

namespace plat {

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() const = 0;
  virtual void setText(const std::string& t) = 0;
  // The selection that a middle click pastes in another program (the X11 primary
  // selection), where the system has one: a text box offers there what a user
  // selects in it, as other programs' boxes do.
  virtual std::string selectionText() const = 0;
  virtual void setSelectionText(const std::string& t) = 0;
};

class MemoryClipboard : public Clipboard {
 public:
  std::string text() const override { return text_; }
  void setText(const std::string& t) override { text_ = t; }
  std::string selectionText() const override { return selection_; }
  void setSelectionText(const std::string& t) override { selection_ = t; }

 private:
  std::string text_;
  std::string selection_;
};

}  // namespace plat
