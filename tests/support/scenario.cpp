// Scenario language. One command a line; "#" starts a comment; texts in double
// quotes with \" and \\ as escapes (any other backslash stays as it is, so
// "财务数据库\lbfs" is a path). A control is named window.control or
// window.control(index); W is a window name; FILE a path relative to the scenario's
// directory of work ("\" or "/" as separator).
//
//   start                      start the program (the login window loads)
//   restart                    end the run as the process would end (no exit command
//                              runs: the files close, the folder lock goes) and start
//                              a fresh program in the same directory; the printed
//                              pages not yet read and the queued answers carry over
//   click C | dblclick C       a click, a double click
//   mousedown C|W | mouseup C | mousemove C|W     W: the window background
//   focus C                    move the focus there as a click would (a text box
//                              keeps its caret; Tab or Enter would select its value)
//   type C "text"              focus C (as `focus` does, when it does not hold the
//                              keys) and type the text key by key
//   key C CODE [shift] [ctrl] [alt]   focus C so and press a key: a number (13, 38, 40)
//                              or enter, tab, escape, backspace, space, pageup,
//                              pagedown, home, end, left, up, right, down, delete, f1,
//                              or a letter; modifiers also as a chord: shift+end, ctrl+a
//   select C START LEN         select LEN characters of a text box from START (from 0),
//                              as a drag of the mouse over them does
//   menu W.entry               click a menu entry
//   pick C N                   click entry N (from 0) of a list box
//   scroll C N                 move a scroll bar to N
//   close W                    close a window through its frame
//   answer yes|no|ok|cancel    the answer to the next message box
//   input "text" | input cancel   the answer to the next input box
//       (answers are queued before the command that raises the dialog; a dialog
//        with no answer queued fails that command, an answer left over fails the
//        scenario at the line that queued it)
//   expect visible W|C         expect hidden W|C
//   expect caption C|W "text"  expect text C "text"    (a list box: its selected entry)
//   expect value C N           scroll bar value, check box value, option 1/0, list index
//   expect listcount C N       expect list C N "text"
//   expect msgbox "text"       the prompt of the last message box shown
//   expect focus C             expect enabled C         expect disabled C
//   expect bold C              expect regular C         (the font weight)
//   expect ended               the program has ended
//   expect exists FILE         expect missing FILE      expect size FILE BYTES
//   expect record FILE N LEN OFFSET "hex"   bytes of record N (record length LEN)
//                              from OFFSET (0-based) are these (blanks in hex ignored)
//   expect field FILE N LEN OFFSET "text"   the same bytes hold this text in code
//                              page 936
//   expect pages "FILE"        the pages printed since the last `pages` equal the
//                              recorded dump in FILE (relative to the scenario file),
//                              and are forgotten
//   expect pagecount N         N pages were printed since the last `pages` (all jobs)
//   expect printed "text"      one of those pages holds a text item of exactly this text
//   show W                     print every control of the window, each line ending in
//                              its geometry " @LEFT,TOP WIDTHxHEIGHT" (twips, relative
//                              to its container) and " in FRAME" when inside a frame;
//                              the window line ends in its client area the same way
//   pages                      print the pages printed since the last `pages`
//   record FILE N LEN          print record N as hex and code page 936 text
//   files                      list the data folder with file sizes
//
// Fixtures. These write straight into a file, as another program would, at any
// time: before `start`, between runs or while the program runs. The file (and its
// folder) is made when missing and grows with zero records to hold record N; the
// rest of the record stays. A running program sees the bytes at its next read of
// the record, but what it loaded into memory before (counters, settings) stays.
//   put FILE N LEN OFFSET "hex"             these bytes into record N (record length
//                              LEN) from OFFSET (0-based)
//   putint FILE N LEN OFFSET V...           int16 values, little-endian, one after
//                              the other from OFFSET
//   putfield FILE N LEN OFFSET WIDTH "text" the text in code page 936 into a field
//                              of WIDTH bytes, blank-padded (cut before a character
//                              that would not fit)
#include "support/scenario.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <vector>

#include "platform/files.h"
#include "platform/forms/input.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "program.h"
#include "shell/failure_message.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"
#include "support/user_driver.h"

namespace fs = std::filesystem;

std::string ScenarioResult::message() const {
  if (ok) return "";
  return "line " + std::to_string(line) + ": " + command + ": " + error;
}

namespace {

const char* const kDataFolder = "财务数据库";

struct Token {
  std::string text;
  bool quoted = false;
};

// Splits a line into words and quoted texts; false with the reason on a bad quote.
bool tokenize(const std::string& line, std::vector<Token>& out, std::string& err) {
  size_t i = 0;
  const size_t n = line.size();
  while (i < n) {
    const char ch = line[i];
    if (ch == ' ' || ch == '\t' || ch == '\r') {
      ++i;
      continue;
    }
    if (ch == '#') break;
    Token t;
    if (ch == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < n) {
        const char c = line[i];
        if (c == '\\' && i + 1 < n && (line[i + 1] == '"' || line[i + 1] == '\\')) {
          t.text += line[i + 1];
          i += 2;
        } else if (c == '"') {
          closed = true;
          ++i;
          break;
        } else {
          t.text += c;
          ++i;
        }
      }
      if (!closed) {
        err = "a text in quotes is not closed";
        return false;
      }
      if (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        err = "a text in quotes runs into the next word";
        return false;
      }
    } else {
      while (i < n && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        if (line[i] == '"') {
          err = "a quote inside a word";
          return false;
        }
        t.text += line[i++];
      }
    }
    out.push_back(std::move(t));
  }
  return true;
}

std::string quote(const std::string& s) {
  std::string q = "\"";
  for (char c : s) {
    switch (c) {
      case '"': q += "\\\""; break;
      case '\\': q += "\\\\"; break;
      case '\n': q += "\\n"; break;
      case '\r': q += "\\r"; break;
      case '\t': q += "\\t"; break;
      default: q += c;
    }
  }
  return q + "\"";
}

std::optional<long> number(const std::string& s) {
  if (s.empty() || s.size() > 12) return std::nullopt;
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  if (i == s.size()) return std::nullopt;
  for (size_t k = i; k < s.size(); ++k)
    if (s[k] < '0' || s[k] > '9') return std::nullopt;
  return std::stol(s);
}

std::string nativePath(const std::string& p) {
  std::string s = p;
  for (char& c : s)
    if (c == '\\') c = '/';
  return s;
}

std::string hexOf(const std::string& bytes) {
  static const char* digits = "0123456789abcdef";
  std::string h;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i) h += ' ';
    const auto b = static_cast<unsigned char>(bytes[i]);
    h += digits[b >> 4];
    h += digits[b & 15];
  }
  return h;
}

std::optional<std::string> parseHex(const std::string& text) {
  std::string digits;
  for (char c : text)
    if (c != ' ') digits += c;
  if (digits.size() % 2) return std::nullopt;
  std::string bytes;
  for (size_t i = 0; i < digits.size(); i += 2) {
    int v = 0;
    for (int k = 0; k < 2; ++k) {
      const char c = digits[i + static_cast<size_t>(k)];
      int d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
      else return std::nullopt;
      v = v * 16 + d;
    }
    bytes += static_cast<char>(v);
  }
  return bytes;
}

// The text column of a record dump: ASCII as it is, a valid two-byte code page 936
// character as itself (it is two columns wide, as its two bytes), anything else ".".
std::vector<std::string> textColumns(const std::string& bytes) {
  std::vector<std::string> cells(bytes.size());
  for (size_t i = 0; i < bytes.size(); ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= 0x20 && b < 0x7f) {
      cells[i] = std::string(1, static_cast<char>(b));
      continue;
    }
    if (b >= 0x81 && b <= 0xfe && i + 1 < bytes.size()) {
      const auto t = static_cast<unsigned char>(bytes[i + 1]);
      if (t >= 0x40 && t <= 0xfe && t != 0x7f) {
        std::string ch = plat::fromField(bytes.substr(i, 2));
        if (plat::len(ch) == 1 && ch != "?") {
          cells[i] = ch;
          cells[i + 1] = "";  // the character fills both columns
          ++i;
          continue;
        }
      }
    }
    cells[i] = ".";
  }
  return cells;
}

const std::map<std::string, int>& keyNames() {
  static const std::map<std::string, int> m = {
      {"enter", plat::kKeyReturn}, {"return", plat::kKeyReturn}, {"tab", plat::kKeyTab},
      {"escape", plat::kKeyEscape}, {"esc", plat::kKeyEscape}, {"backspace", plat::kKeyBack},
      {"space", plat::kKeySpace}, {"pageup", plat::kKeyPageUp}, {"pagedown", plat::kKeyPageDown},
      {"home", plat::kKeyHome}, {"end", plat::kKeyEnd}, {"left", plat::kKeyLeft}, {"up", plat::kKeyUp},
      {"right", plat::kKeyRight}, {"down", plat::kKeyDown}, {"delete", plat::kKeyDelete}, {"f1", plat::kKeyF1}};
  return m;
}

// Thrown by a command to stop the scenario with what it saw.
struct Failure {
  std::string what;
};

[[noreturn]] void fail(const std::string& what) { throw Failure{what}; }

class Session {
 public:
  Session(const ScenarioRunner::Setup& setup, std::string goldenDir) : setup_(setup), goldenDir_(std::move(goldenDir)) {
    dialogs_.setFailureHandler([this](const std::string& what) {
      if (dialogFailure_.empty()) dialogFailure_ = what;
    });
    newProgram();
  }
  ~Session() {
    // Leftovers were reported by run(); the dialogs must not report them again.
    dialogs_.setFailureHandler(nullptr);
  }

  ScenarioResult run(const std::string& text);

 private:
  const ScenarioRunner::Setup& setup_;
  void execute(const std::vector<Token>& t);
  void expect(const std::vector<Token>& t);

  void need(const std::vector<Token>& t, size_t n, const char* usage) const {
    if (t.size() != n) fail(std::string("expected: ") + usage);
  }
  long num(const Token& t, const char* what) const {
    auto v = number(t.text);
    if (!v || t.quoted) fail(std::string(what) + " must be a number, not " + quote(t.text));
    return *v;
  }
  plat::Application& app() { return program_->app(); }

  plat::Control& control(const Token& t) {
    std::string why;
    plat::Control* c = resolveControl(app(), t.text, why);
    if (!c) fail(why);
    return *c;
  }
  template <class T>
  T& controlOf(const Token& t, plat::Kind kind) {
    plat::Control& c = control(t);
    if (c.kind() != kind)
      fail(t.text + " is a " + plat::kindName(c.kind()) + ", not a " + plat::kindName(kind));
    return static_cast<T&>(c);
  }
  plat::Form& window(const std::string& name) {
    plat::Form* f = app().loadedForm(name);
    if (!f) fail(app().registered(name) ? "window " + name + " is not loaded yet" : "there is no window " + name);
    return *f;
  }
  // A control the user can act on now.
  plat::Control& reachable(const Token& t) {
    plat::Control& c = control(t);
    std::string why = unusableReason(c);
    if (!why.empty()) fail(why);
    return c;
  }
  plat::Form& shownWindow(const std::string& name) {
    if (app().ended()) fail("the program has ended");
    plat::Form& f = window(name);
    if (!f.visible()) fail("window " + name + " is not shown");
    return f;
  }

  std::string readRecord(const std::string& file, long n, long len);
  void writeInto(const std::string& file, long n, long len, long offset, const std::string& bytes);
  void newProgram();
  void show(plat::Form& f);
  void dumpRecord(const std::string& file, long n, long len);
  void listFiles();

  plat::RecordingPrinter printer_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<Program> program_;
  std::string goldenDir_;
  std::string dialogFailure_;
  std::ostringstream out_;
  bool started_ = false;
  int line_ = 0;
};

ScenarioResult Session::run(const std::string& text) {
  ScenarioResult r;
  std::vector<std::string> lines;
  {
    std::istringstream in(text);
    std::string l;
    while (std::getline(in, l)) lines.push_back(l);
  }
  auto stop = [&](int line, const std::string& what) {
    r.ok = false;
    r.line = line;
    r.command = line >= 1 && static_cast<size_t>(line) <= lines.size() ? plat::trim(lines[static_cast<size_t>(line) - 1]) : "";
    if (!r.command.empty() && r.command.back() == '\r') r.command.pop_back();
    r.error = what;
  };
  for (size_t i = 0; i < lines.size() && r.ok; ++i) {
    line_ = static_cast<int>(i) + 1;
    std::vector<Token> tokens;
    std::string err;
    if (!tokenize(lines[i], tokens, err)) {
      stop(line_, err);
      break;
    }
    if (tokens.empty()) continue;
    try {
      execute(tokens);
      if (!dialogFailure_.empty()) fail(dialogFailure_);
    } catch (const Failure& f) {
      stop(line_, f.what);
    } catch (const std::exception& e) {
      // Worded as the box the program ends with, so that a scenario tells a lost
      // action from one the next start completes.
      const bool start = tokens[0].text == "start" || tokens[0].text == "restart";
      stop(line_, "the program failed: " + failureMessage(e, start ? FailedIn::Start : FailedIn::Action));
    }
  }
  if (r.ok && !dialogs_.pending().empty()) {
    const ScriptedDialogs::Answer& a = dialogs_.pending().front();
    stop(a.line, "no dialog came for this answer");
  }
  r.output = out_.str();
  return r;
}

void Session::execute(const std::vector<Token>& t) {
  const std::string& cmd = t[0].text;
  if (t[0].quoted) fail("a command cannot be a quoted text");

  if (cmd == "start") {
    need(t, 1, "start");
    if (started_) fail("the program was started already");
    started_ = true;
    program_->start();
    return;
  }
  if (cmd == "restart") {
    need(t, 1, "restart");
    if (!started_) fail("the program was not started");
    // The old run goes first: its windows, its open files and its folder lock.
    program_.reset();
    newProgram();
    program_->start();
    return;
  }
  if (cmd == "put" || cmd == "putint" || cmd == "putfield") {
    std::string bytes;
    if (cmd == "put") {
      need(t, 6, "put FILE N LEN OFFSET \"hex\"");
      auto b = t[5].quoted ? parseHex(t[5].text) : std::nullopt;
      if (!b || b->empty()) fail(quote(t[5].text) + " is not hex bytes in quotes");
      bytes = *b;
    } else if (cmd == "putint") {
      if (t.size() < 6) fail("expected: putint FILE N LEN OFFSET V...");
      for (size_t k = 5; k < t.size(); ++k) {
        const long v = num(t[k], "an int16 value");
        if (v < -32768 || v > 32767) fail(t[k].text + " does not fit in an int16");
        const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
        bytes += static_cast<char>(u & 0xff);
        bytes += static_cast<char>(u >> 8);
      }
    } else {
      need(t, 7, "putfield FILE N LEN OFFSET WIDTH \"text\"");
      const long width = num(t[5], "the width");
      if (width < 1 || width > 65536) fail("the width must be between 1 and 65536");
      if (!t[6].quoted) fail("the text must be in quotes");
      bytes = plat::toField(t[6].text, static_cast<size_t>(width));
    }
    writeInto(t[1].text, num(t[2], "the record number"), num(t[3], "the record length"),
              num(t[4], "the offset"), bytes);
    return;
  }
  if (cmd == "expect") return expect(t);
  if (cmd == "answer") {
    need(t, 2, "answer yes|no|ok|cancel");
    static const std::map<std::string, int> buttons = {
        {"yes", plat::vbYes}, {"no", plat::vbNo}, {"ok", plat::vbOK}, {"cancel", plat::vbCancel}};
    auto it = buttons.find(t[1].text);
    if (it == buttons.end() || t[1].quoted) fail("the answer must be yes, no, ok or cancel");
    dialogs_.answer(it->second, line_);
    return;
  }
  if (cmd == "input") {
    need(t, 2, "input \"text\" | input cancel");
    if (!t[1].quoted && t[1].text == "cancel") dialogs_.cancelInput(line_);
    else if (t[1].quoted) dialogs_.input(t[1].text, line_);
    else fail("the input must be a quoted text or cancel");
    return;
  }
  if (cmd == "show") {
    need(t, 2, "show W");
    show(window(t[1].text));
    return;
  }
  if (cmd == "pages") {
    need(t, 1, "pages");
    const std::string d = printer_.dump();
    out_ << (printer_.jobs().empty() ? "pages: nothing printed\n" : d);
    if (!d.empty() && d.back() != '\n') out_ << '\n';
    printer_.clear();
    return;
  }
  if (cmd == "record") {
    need(t, 4, "record FILE N LEN");
    dumpRecord(t[1].text, num(t[2], "the record number"), num(t[3], "the record length"));
    return;
  }
  if (cmd == "files") {
    need(t, 1, "files");
    listFiles();
    return;
  }

  // The rest act as the user.
  plat::UserInput in(app());
  if (cmd == "click" || cmd == "dblclick" || cmd == "mouseup") {
    need(t, 2, (cmd + " C").c_str());
    plat::Control& c = reachable(t[1]);
    if (cmd == "click") in.click(c);
    else if (cmd == "dblclick") in.dblClick(c);
    else in.mouseUp(c);
    return;
  }
  if (cmd == "mousedown" || cmd == "mousemove") {
    need(t, 2, (cmd + " C|W").c_str());
    if (t[1].text.find('.') == std::string::npos) {
      plat::Form& f = shownWindow(t[1].text);
      if (cmd == "mousedown") in.formMouseDown(f);
      else in.formMouseMove(f);
      return;
    }
    plat::Control& c = reachable(t[1]);
    if (cmd == "mousedown") in.mouseDown(c);
    else in.mouseMove(c);
    return;
  }
  if (cmd == "focus" || cmd == "type" || cmd == "key") {
    plat::Control* c = nullptr;
    if (cmd == "focus") need(t, 2, "focus C");
    else if (cmd == "type") need(t, 3, "type C \"text\"");
    else if (t.size() < 3) fail("expected: key C CODE [shift] [ctrl] [alt]");
    c = &reachable(t[1]);
    if (!c->canFocus()) fail(t[1].text + " is a " + plat::kindName(c->kind()) + " and takes no focus");
    if (cmd == "focus") {
      in.focus(*c);
    } else if (cmd == "type") {
      in.type(*c, t[2].text);
    } else {
      int code = 0;
      int shift = 0;
      // A chord: modifiers joined to the key by "+" (shift+end, ctrl+a).
      std::string keyText = t[2].text;
      for (size_t plus; !t[2].quoted && keyText.size() > 1 && (plus = keyText.find('+')) != std::string::npos;) {
        const std::string mod = keyText.substr(0, plus);
        if (mod == "shift") shift |= plat::kShift;
        else if (mod == "ctrl") shift |= plat::kCtrl;
        else if (mod == "alt") shift |= plat::kAlt;
        else fail("unknown modifier " + quote(mod) + " (shift, ctrl, alt)");
        keyText = keyText.substr(plus + 1);
      }
      auto named = keyNames().find(keyText);
      if (named != keyNames().end() && !t[2].quoted) code = named->second;
      else if (!t[2].quoted && keyText.size() == 1 && std::isalpha(static_cast<unsigned char>(keyText[0])))
        code = std::toupper(static_cast<unsigned char>(keyText[0]));  // a letter key
      else if (keyText == t[2].text) code = static_cast<int>(num(t[2], "the key code"));
      else fail("unknown key " + quote(keyText));
      for (size_t k = 3; k < t.size(); ++k) {
        if (t[k].text == "shift") shift |= plat::kShift;
        else if (t[k].text == "ctrl") shift |= plat::kCtrl;
        else if (t[k].text == "alt") shift |= plat::kAlt;
        else fail("unknown modifier " + quote(t[k].text) + " (shift, ctrl, alt)");
      }
      in.key(*c, code, shift);
    }
    return;
  }
  if (cmd == "select") {
    need(t, 4, "select C START LEN");
    auto& box = controlOf<plat::TextBox>(t[1], plat::Kind::TextBox);
    std::string why = unusableReason(box);
    if (!why.empty()) fail(why);
    const long start = num(t[2], "the start"), length = num(t[3], "the length");
    const long chars = static_cast<long>(plat::len(box.text()));
    if (start < 0 || length < 0 || start + length > chars)
      fail(t[1].text + " holds " + std::to_string(chars) + " characters, no selection from " + std::to_string(start) +
           " of " + std::to_string(length));
    // As a drag over the characters does.
    in.pressAt(box, static_cast<int>(start));
    in.dragTo(box, static_cast<int>(start + length));
    in.release(box);
    return;
  }
  if (cmd == "menu") {
    need(t, 2, "menu W.entry");
    auto& m = controlOf<plat::Menu>(t[1], plat::Kind::Menu);
    std::string why = unusableReason(m);
    if (!why.empty()) fail(why);
    in.menu(m);
    return;
  }
  if (cmd == "pick") {
    need(t, 3, "pick C N");
    auto& l = controlOf<plat::ListBox>(t[1], plat::Kind::ListBox);
    const long n = num(t[2], "the entry");
    std::string why = unusableReason(l);
    if (!why.empty()) fail(why);
    if (n < 0 || n >= l.listCount())
      fail(t[1].text + " has " + std::to_string(l.listCount()) + " entries, no entry " + std::to_string(n));
    in.pick(l, static_cast<int>(n));
    return;
  }
  if (cmd == "scroll") {
    need(t, 3, "scroll C N");
    auto& s = controlOf<plat::ScrollBar>(t[1], plat::Kind::ScrollBar);
    const long v = num(t[2], "the value");
    std::string why = unusableReason(s);
    if (!why.empty()) fail(why);
    if (v < std::min(s.min(), s.max()) || v > std::max(s.min(), s.max()))
      fail(t[1].text + " runs from " + std::to_string(s.min()) + " to " + std::to_string(s.max()));
    in.scroll(s, static_cast<int>(v));
    return;
  }
  if (cmd == "close") {
    need(t, 2, "close W");
    in.close(shownWindow(t[1].text));
    return;
  }
  fail("unknown command " + quote(cmd));
}

void Session::expect(const std::vector<Token>& t) {
  if (t.size() < 2) fail("expect what?");
  const std::string& what = t[1].text;
  auto mismatch = [](const std::string& name, const std::string& seen) { fail(name + " is " + seen); };

  if (what == "visible" || what == "hidden") {
    need(t, 3, ("expect " + what + " W|C").c_str());
    bool shown;
    if (t[2].text.find('.') == std::string::npos) {
      plat::Form* f = app().loadedForm(t[2].text);
      if (!f && !app().registered(t[2].text)) fail("there is no window " + t[2].text);
      shown = f && f->visible();
    } else {
      shown = control(t[2]).isShowing();
    }
    if (shown != (what == "visible")) {
      std::string seen = shown ? "visible" : "hidden";
      if (!shown && t[2].text.find('.') != std::string::npos) seen += " (" + unusableReason(control(t[2])) + ")";
      mismatch(t[2].text, seen);
    }
    return;
  }
  if (what == "caption" || what == "text") {
    need(t, 4, ("expect " + what + " C \"text\"").c_str());
    std::string seen;
    if (what == "caption" && t[2].text.find('.') == std::string::npos) {
      seen = window(t[2].text).caption();
    } else {
      UserDriver reader(app());
      try {
        seen = what == "caption" ? reader.caption(t[2].text) : reader.text(t[2].text);
      } catch (const std::invalid_argument& e) {
        fail(e.what());
      }
    }
    if (seen != t[3].text) mismatch("the " + what + " of " + t[2].text, quote(seen));
    return;
  }
  if (what == "value") {
    need(t, 4, "expect value C N");
    plat::Control& c = control(t[2]);
    long v;
    switch (c.kind()) {
      case plat::Kind::ScrollBar: v = static_cast<plat::ScrollBar&>(c).value(); break;
      case plat::Kind::CheckBox: v = static_cast<plat::CheckBox&>(c).value(); break;
      case plat::Kind::OptionButton: v = static_cast<plat::OptionButton&>(c).value() ? 1 : 0; break;
      case plat::Kind::ListBox: v = static_cast<plat::ListBox&>(c).listIndex(); break;
      default: fail(t[2].text + " is a " + plat::kindName(c.kind()) + " and has no value");
    }
    if (v != num(t[3], "the value")) mismatch("the value of " + t[2].text, std::to_string(v));
    return;
  }
  if (what == "listcount") {
    need(t, 4, "expect listcount C N");
    auto& l = controlOf<plat::ListBox>(t[2], plat::Kind::ListBox);
    if (l.listCount() != num(t[3], "the count")) mismatch("the entry count of " + t[2].text, std::to_string(l.listCount()));
    return;
  }
  if (what == "list") {
    need(t, 5, "expect list C N \"text\"");
    auto& l = controlOf<plat::ListBox>(t[2], plat::Kind::ListBox);
    const long n = num(t[3], "the entry");
    if (n < 0 || n >= l.listCount())
      fail(t[2].text + " has " + std::to_string(l.listCount()) + " entries, no entry " + std::to_string(n));
    if (l.list(static_cast<int>(n)) != t[4].text)
      mismatch("entry " + std::to_string(n) + " of " + t[2].text, quote(l.list(static_cast<int>(n))));
    return;
  }
  if (what == "msgbox") {
    need(t, 3, "expect msgbox \"text\"");
    const ScriptedDialogs::Shown* m = dialogs_.lastMsgBox();
    if (!m) fail("no message box was shown");
    if (m->prompt != t[2].text) mismatch("the last message box", quote(m->prompt));
    return;
  }
  if (what == "focus") {
    need(t, 3, "expect focus C");
    plat::Control& c = control(t[2]);
    if (!c.hasFocus()) mismatch("the focus", app().focused() ? "on " + refOf(*app().focused()) : "nowhere");
    return;
  }
  if (what == "enabled" || what == "disabled") {
    need(t, 3, ("expect " + what + " C").c_str());
    const bool on = control(t[2]).isEnabledChain();
    if (on != (what == "enabled")) mismatch(t[2].text, on ? "enabled" : "disabled");
    return;
  }
  if (what == "bold" || what == "regular") {
    need(t, 3, ("expect " + what + " C").c_str());
    const bool bold = control(t[2]).fontBold();
    if (bold != (what == "bold")) mismatch(t[2].text, bold ? "bold" : "regular");
    return;
  }
  if (what == "ended") {
    need(t, 2, "expect ended");
    if (!app().ended()) fail("the program is still running");
    return;
  }
  if (what == "exists" || what == "missing") {
    need(t, 3, ("expect " + what + " FILE").c_str());
    const bool there = fs::exists(nativePath(t[2].text));
    if (there != (what == "exists")) mismatch(t[2].text, there ? "there" : "missing");
    return;
  }
  if (what == "size") {
    need(t, 4, "expect size FILE BYTES");
    const std::string p = nativePath(t[2].text);
    if (!fs::is_regular_file(p)) fail("there is no file " + t[2].text);
    const auto size = static_cast<long>(fs::file_size(p));
    if (size != num(t[3], "the size")) mismatch("the size of " + t[2].text, std::to_string(size));
    return;
  }
  if (what == "record" || what == "field") {
    need(t, 7, ("expect " + what + " FILE N LEN OFFSET \"" + (what == "record" ? "hex" : "text") + "\"").c_str());
    const long len = num(t[4], "the record length");
    const long offset = num(t[5], "the offset");
    const std::string rec = readRecord(t[2].text, num(t[3], "the record number"), len);
    std::string want;
    if (what == "record") {
      auto bytes = parseHex(t[6].text);
      if (!bytes) fail(quote(t[6].text) + " is not hex bytes");
      want = *bytes;
    } else {
      want = plat::toField(t[6].text, plat::byteLength(t[6].text));
    }
    if (offset < 0 || offset + static_cast<long>(want.size()) > len)
      fail("bytes " + std::to_string(offset) + " to " + std::to_string(offset + static_cast<long>(want.size())) +
           " lie outside a record of " + std::to_string(len));
    const std::string got = rec.substr(static_cast<size_t>(offset), want.size());
    if (got != want) {
      std::string seen = hexOf(got);
      if (what == "field") seen = quote(plat::fromField(got)) + " (" + seen + ")";
      mismatch("record " + t[3].text + " at " + t[5].text, seen);
    }
    return;
  }
  if (what == "pagecount") {
    need(t, 3, "expect pagecount N");
    long pages = 0;
    for (const auto& job : printer_.jobs()) pages += static_cast<long>(job.pages.size());
    if (pages != num(t[2], "the page count")) mismatch("the count of pages printed", std::to_string(pages));
    return;
  }
  if (what == "printed") {
    need(t, 3, "expect printed \"text\"");
    for (const auto& job : printer_.jobs())
      for (const auto& page : job.pages)
        for (const auto& item : page.items)
          if (item.kind == plat::RecordingPrinter::Item::Text && item.text == t[2].text) return;
    fail("no page printed since the last `pages` holds the text " + quote(t[2].text));
  }
  if (what == "pages") {
    need(t, 3, "expect pages \"FILE\"");
    const fs::path golden = fs::path(goldenDir_) / t[2].text;
    std::ifstream in(golden, std::ios::binary);
    if (!in) fail("cannot read " + golden.string());
    std::string want((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string got = printer_.dump();
    printer_.clear();
    auto chomp = [](std::string& s) {
      while (!s.empty() && (s.back() == '\n' || s.back() == '\r')) s.pop_back();
    };
    chomp(want);
    chomp(got);
    if (got == want) return;
    std::istringstream a(want), b(got);
    std::string la, lb;
    for (int n = 1;; ++n) {
      const bool ha = static_cast<bool>(std::getline(a, la));
      const bool hb = static_cast<bool>(std::getline(b, lb));
      if (!ha && !hb) break;
      if (!ha || !hb || la != lb)
        fail("the pages differ from " + t[2].text + " at line " + std::to_string(n) + ": expected " +
             (ha ? quote(la) : "the end") + ", printed " + (hb ? quote(lb) : "the end"));
    }
    fail("the pages differ from " + t[2].text);
  }
  fail("unknown expectation " + quote(what));
}

std::string Session::readRecord(const std::string& file, long n, long len) {
  if (n < 1) fail("records are numbered from 1");
  if (len < 1 || len > 65536) fail("the record length must be between 1 and 65536");
  const std::string p = nativePath(file);
  std::ifstream in(p, std::ios::binary);
  if (!in) fail("there is no file " + file);
  std::string bytes(static_cast<size_t>(len), '\0');
  in.seekg(static_cast<std::streamoff>(n - 1) * len);
  if (in) in.read(bytes.data(), len);
  return bytes;  // past the end: zero bytes, as the program reads them
}

void Session::writeInto(const std::string& file, long n, long len, long offset, const std::string& bytes) {
  if (n < 1) fail("records are numbered from 1");
  if (len < 1 || len > 65536) fail("the record length must be between 1 and 65536");
  if (offset < 0 || offset + static_cast<long>(bytes.size()) > len)
    fail("bytes " + std::to_string(offset) + " to " + std::to_string(offset + static_cast<long>(bytes.size())) +
         " lie outside a record of " + std::to_string(len));
  const fs::path p = nativePath(file);
  std::error_code ec;
  if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
  if (fs::is_directory(p)) fail(file + " is a folder");
  // Through a file table of its own, as the program's file layer writes: whole
  // records, the gap up to record N filled with zero records.
  plat::FileTable table;
  try {
    table.open(1, file, static_cast<int>(len));
    std::string rec = table.read(1, n);
    rec.replace(static_cast<size_t>(offset), bytes.size(), bytes);
    table.write(1, n, rec);
    table.close(1);
  } catch (const plat::FileError& e) {
    fail(e.what());
  }
}

void Session::newProgram() {
  program_ = std::make_unique<Program>();
  program_->app().setPrinter(&printer_);
  program_->app().setDialogs(&dialogs_);
  if (setup_) setup_(*program_);
}

void Session::dumpRecord(const std::string& file, long n, long len) {
  const std::string rec = readRecord(file, n, len);
  const auto size = static_cast<long>(fs::file_size(nativePath(file)));
  out_ << "record " << file << " " << n << " " << len;
  if (n * len > size) out_ << " (past the end of " << size << " bytes)";
  out_ << "\n";
  const std::vector<std::string> cells = textColumns(rec);
  for (size_t row = 0; row < rec.size(); row += 16) {
    char offset[24];
    std::snprintf(offset, sizeof offset, "%04zx", row);
    const std::string chunk = rec.substr(row, 16);
    std::string hex = hexOf(chunk);
    hex.resize(16 * 3 - 1, ' ');
    std::string text;
    for (size_t k = row; k < row + chunk.size(); ++k) text += cells[k];
    // A two-byte character begun at the end of the previous row filled this column.
    if (row > 0 && cells[row].empty()) text = " " + text;
    out_ << "  " << offset << "  " << hex << "  |" << text << "|\n";
  }
}

// A file's size, or what else stands in the folder: an entry that is no regular file
// is listed, never a reason to stop.
std::string entryKind(const fs::directory_entry& e) {
  std::error_code ec;
  const fs::file_status target = e.status(ec);
  std::string kind;
  switch (target.type()) {
    case fs::file_type::regular: return std::to_string(e.file_size(ec));
    case fs::file_type::directory: kind = "folder"; break;
    case fs::file_type::fifo: kind = "FIFO"; break;
    case fs::file_type::socket: kind = "socket"; break;
    case fs::file_type::block:
    case fs::file_type::character: kind = "device"; break;
    case fs::file_type::not_found: kind = "nothing"; break;
    default: kind = "no regular file"; break;
  }
  if (fs::is_symlink(e.symlink_status(ec))) return "link to " + kind;
  return kind;
}

void Session::listFiles() {
  if (!fs::is_directory(kDataFolder)) {
    out_ << "files: no data folder\n";
    return;
  }
  std::vector<std::pair<std::string, std::string>> rows;
  for (const auto& e : fs::directory_iterator(kDataFolder)) {
    const std::string name = e.path().filename().string();
    rows.emplace_back(name, entryKind(e));
  }
  std::sort(rows.begin(), rows.end());
  out_ << "files " << kDataFolder << "\n";
  for (const auto& [name, size] : rows) out_ << "  " << name << " " << size << "\n";
}

// " @LEFT,TOP WIDTHxHEIGHT" in twips relative to the container (a line: the box its
// two ends span), then " in NAME" when the container is a frame.
std::string geometryOf(const plat::Control& c) {
  int left = c.left(), top = c.top(), width = c.width(), height = c.height();
  if (c.kind() == plat::Kind::Line) {
    const auto& l = static_cast<const plat::LineControl&>(c);
    left = std::min(l.x1(), l.x2());
    top = std::min(l.y1(), l.y2());
    width = std::abs(l.x2() - l.x1());
    height = std::abs(l.y2() - l.y1());
  }
  std::string s = " @" + std::to_string(left) + "," + std::to_string(top) + " " + std::to_string(width) + "x" +
                  std::to_string(height);
  if (c.container() && c.container()->kind() == plat::Kind::Frame) s += " in " + c.container()->id();
  return s;
}

void Session::show(plat::Form& f) {
  out_ << "window " << f.name() << " " << quote(f.caption()) << (f.visible() ? " shown" : " hidden") << " @"
       << f.left() << "," << f.top() << " " << f.width() << "x" << f.height() << "\n";
  for (plat::Control* c : f.controls()) {
    out_ << "  " << c->id() << " " << plat::kindName(c->kind()) << " "
         << (c->visibleInWindow() ? "visible" : "hidden") << " " << (c->isEnabledChain() ? "enabled" : "disabled");
    if (c->hasFocus()) out_ << " focus";
    if (c->fontBold()) out_ << " bold";
    switch (c->kind()) {
      case plat::Kind::Label: out_ << " caption " << quote(static_cast<plat::Label*>(c)->caption()); break;
      case plat::Kind::CommandButton: out_ << " caption " << quote(static_cast<plat::CommandButton*>(c)->caption()); break;
      case plat::Kind::Frame: out_ << " caption " << quote(static_cast<plat::Frame*>(c)->caption()); break;
      case plat::Kind::TextBox: {
        auto* b = static_cast<plat::TextBox*>(c);
        if (b->locked()) out_ << " locked";
        out_ << " text " << quote(b->displayText());
        break;
      }
      case plat::Kind::CheckBox: {
        auto* b = static_cast<plat::CheckBox*>(c);
        out_ << " value " << b->value() << " caption " << quote(b->caption());
        break;
      }
      case plat::Kind::OptionButton: {
        auto* b = static_cast<plat::OptionButton*>(c);
        out_ << " value " << (b->value() ? 1 : 0) << " caption " << quote(b->caption());
        break;
      }
      case plat::Kind::ScrollBar: {
        auto* s = static_cast<plat::ScrollBar*>(c);
        out_ << " value " << s->value() << " min " << s->min() << " max " << s->max();
        break;
      }
      case plat::Kind::ListBox: {
        auto* l = static_cast<plat::ListBox*>(c);
        out_ << " index " << l->listIndex() << " count " << l->listCount() << geometryOf(*c) << "\n";
        for (int i = 0; i < l->listCount(); ++i) out_ << "    " << i << " " << quote(l->list(i)) << "\n";
        continue;
      }
      case plat::Kind::Shape: {
        const plat::Color k = static_cast<plat::Shape*>(c)->fillColor();
        out_ << " fill " << (k & 255) << "," << ((k >> 8) & 255) << "," << ((k >> 16) & 255);
        break;
      }
      case plat::Kind::Menu: {
        auto* m = static_cast<plat::Menu*>(c);
        out_ << " caption " << quote(m->caption());
        if (m->checked()) out_ << " checked";
        if (m->parent()) out_ << " in " << m->parent()->id();
        break;
      }
      case plat::Kind::Line: break;
    }
    if (c->kind() != plat::Kind::Menu) out_ << geometryOf(*c);
    out_ << "\n";
  }
}

}  // namespace

ScenarioResult ScenarioRunner::run(const std::string& text) {
  Session s(setup_, goldenDir_.empty() ? fs::current_path().string() : goldenDir_);
  return s.run(text);
}

ScenarioResult ScenarioRunner::runIn(const std::string& text, const std::string& dir) {
  const std::string golden = goldenDir_.empty() ? fs::current_path().string() : fs::absolute(goldenDir_).string();
  CurrentDir cd(dir);
  Session s(setup_, golden);
  return s.run(text);
}
