// What every benchmark command shares: the program logged in on the books of the
// current directory, a clock around the command itself, and the small readers of
// what a window shows.
#pragma once

#include <chrono>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "program.h"
#include "support/scripted_dialogs.h"
#include "support/user_driver.h"

namespace bench {

// The program logged in on the books of the current directory, with a recording
// printer and dialogs answered from a queue; an unexpected dialog stops the run.
// A view (the Qt front end) can be attached before the start, as the program does;
// it goes before the program.
struct Session {
  using Attach = std::function<std::unique_ptr<plat::AppView>(plat::Application&)>;
  plat::RecordingPrinter printer;
  ScriptedDialogs dialogs;
  Program program;
  UserDriver user{program, &dialogs};
  std::unique_ptr<plat::AppView> view;

  explicit Session(const Attach& attach = nullptr) {
    dialogs.setFailureHandler([](const std::string& what) { throw std::runtime_error(what); });
    program.app().setPrinter(&printer);
    program.app().setDialogs(&dialogs);
    if (attach) view = attach(program.app());
    program.start();
    user.key("qor1.mm3", plat::kKeyReturn);
  }
  void menu(const std::string& entry) { user.menu("qor2." + entry); }
  std::string shown() {
    plat::Form* f = program.app().visibleForm();
    return f ? f->name() : "";
  }
  size_t pages() const {
    size_t n = 0;
    for (const auto& j : printer.jobs()) n += j.pages.size();
    return n;
  }
  // A shown amount without its padding and grouping, as cents.
  long long cents(const std::string& control) {
    std::string digits;
    for (char c : user.caption(control))
      if (c != ',' && c != ' ') digits += c;
    if (digits.empty()) return 0;
    return std::llround(std::stod(digits) * 100);
  }
};

template <class F>
double timed(F&& f) {
  const auto t0 = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

inline std::string fileContents(const std::string& storedPath) {
  std::ifstream in(plat::nativePath(storedPath), std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The entry of a list box whose text starts with the code.
inline int entryOf(UserDriver& user, const std::string& list, const std::string& code) {
  const auto items = user.get<plat::ListBox>(list).items();
  for (size_t i = 0; i < items.size(); ++i)
    if (plat::trim(items[i]).rfind(code, 0) == 0) return static_cast<int>(i);
  throw std::runtime_error(code + " is not listed in " + list);
}

}  // namespace bench
