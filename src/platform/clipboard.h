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
};

class MemoryClipboard : public Clipboard {
 public:
  std::string text() const override { return text_; }
  void setText(const std::string& t) override { text_ = t; }

 private:
  std::string text_;
};

}  // namespace plat
