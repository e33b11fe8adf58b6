#include "platform/forms/forms.h"

#include <algorithm>
#include <cctype>

#include "platform/busy.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace plat {

namespace {

// Runs a handler through the application so that focus moves queued inside it are
// delivered after it. The handler is copied first: it may replace itself, or unload
// its own control, while it runs.
template <class Fn, class... Args>
void run(Application& app, const Fn& handler, Args&&... args) {
  if (!handler) return;
  Fn copy = handler;
  app.dispatch([&] { copy(std::forward<Args>(args)...); });
}

bool equalsNoCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

int charCount(const std::string& s) { return static_cast<int>(toU32(s).size()); }

}  // namespace

bool within(const Control* c, const Control* outer) {
  for (const Control* p = c; p; ) {
    if (p == outer) return true;
    if (p->kind() == Kind::Menu && static_cast<const Menu*>(p)->parent())
      p = static_cast<const Menu*>(p)->parent();
    else
      p = p->container();
  }
  return false;
}

const char* kindName(Kind k) {
  switch (k) {
    case Kind::Label: return "Label";
    case Kind::TextBox: return "TextBox";
    case Kind::CommandButton: return "CommandButton";
    case Kind::Frame: return "Frame";
    case Kind::ListBox: return "ListBox";
    case Kind::ScrollBar: return "ScrollBar";
    case Kind::CheckBox: return "CheckBox";
    case Kind::OptionButton: return "OptionButton";
    case Kind::Shape: return "Shape";
    case Kind::Line: return "Line";
    case Kind::Menu: return "Menu";
  }
  return "?";
}

// ---------------------------------------------------------------- Control

Control::Control(Form& form, std::string name, Kind kind, int index)
    : form_(form), name_(std::move(name)), kind_(kind), index_(index), tabIndex_(form.nextTabIndex()) {
  form_.registerControl(this);
}

Control::~Control() {
  form_.app().controlDestroyed(this);
  form_.unregisterControl(this);
}

Application& Control::app() const { return form_.app(); }

std::string Control::id() const {
  return index_ < 0 ? name_ : name_ + "(" + std::to_string(index_) + ")";
}

void Control::notify(Prop p) {
  if (view_) view_->changed(*this, p);
}

void Control::setContainer(Control* frame) {
  if (container_ == frame) return;
  container_ = frame;
  notify(Prop::Container);
}

void Control::setVisible(bool v) {
  if (visible_ == v) return;
  visible_ = v;
  notify(Prop::Visible);
  Control* f = app().focused();
  if (!v && f && within(f, this)) app().focusLost(*f);
}

bool Control::visibleInWindow() const {
  for (const Control* p = this; p; ) {
    if (!p->visible_) return false;
    if (p->kind_ == Kind::Menu && static_cast<const Menu*>(p)->parent())
      p = static_cast<const Menu*>(p)->parent();
    else
      p = p->container_;
  }
  return true;
}

bool Control::isShowing() const { return form_.visible() && visibleInWindow(); }

void Control::setEnabled(bool e) {
  if (enabled_ == e) return;
  enabled_ = e;
  notify(Prop::Enabled);
  Control* f = app().focused();
  if (!e && f && within(f, this)) app().focusLost(*f);
}

bool Control::isEnabledChain() const {
  for (const Control* p = this; p; ) {
    if (!p->enabled_) return false;
    if (p->kind_ == Kind::Menu && static_cast<const Menu*>(p)->parent())
      p = static_cast<const Menu*>(p)->parent();
    else
      p = p->container_;
  }
  return true;
}

void Control::setLeft(int v) { move(v, top_, width_, height_); }
void Control::setTop(int v) { move(left_, v, width_, height_); }
void Control::setWidth(int v) { move(left_, top_, v, height_); }
void Control::setHeight(int v) { move(left_, top_, width_, v); }

void Control::move(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  notify(Prop::Geometry);
}

void Control::setForeColor(Color c) {
  if (foreColor_ == c) return;
  foreColor_ = c;
  notify(Prop::Colors);
}

void Control::setBackColor(Color c) {
  if (backColor_ == c) return;
  backColor_ = c;
  notify(Prop::Colors);
}

void Control::setFontName(const std::string& n) {
  if (fontName_ == n) return;
  fontName_ = n;
  notify(Prop::Font);
}

void Control::setFontSize(double s) {
  if (fontSize_ == s) return;
  fontSize_ = s;
  notify(Prop::Font);
}

void Control::setFontBold(bool b) {
  if (fontBold_ == b) return;
  fontBold_ = b;
  notify(Prop::Font);
}

void Control::setToolTipText(const std::string& t) {
  if (toolTip_ == t) return;
  toolTip_ = t;
  notify(Prop::ToolTip);
}

bool Control::canFocus() const {
  switch (kind_) {
    case Kind::TextBox:
    case Kind::ListBox:
    case Kind::ScrollBar:
    case Kind::CheckBox:
    case Kind::OptionButton:
    case Kind::CommandButton:
      return true;
    default:
      return false;
  }
}

void Control::setFocus() { app().setFocus(*this); }

bool Control::hasFocus() const { return app().focused() == this; }

void Control::raise(const VoidEvent& e) { run(app(), e); }

// ---------------------------------------------------------------- Label

Label::Label(Form& f, std::string name, int index) : Control(f, std::move(name), Kind::Label, index) {
  setBackColor(f.backColor());
}

Label::Label(Form& f, std::string name, std::string caption) : Label(f, std::move(name)) {
  caption_ = std::move(caption);
}

void Label::setCaption(const std::string& c) {
  if (caption_ == c) return;
  caption_ = c;
  notify(Prop::Caption);
}

void Label::setAlignment(Align a) {
  if (align_ == a) return;
  align_ = a;
  notify(Prop::Alignment);
}

void Label::setBorderStyle(bool b) {
  if (border_ == b) return;
  border_ = b;
  notify(Prop::Colors);
}

void Label::setBackStyleOpaque(bool o) {
  if (opaque_ == o) return;
  opaque_ = o;
  notify(Prop::Colors);
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(Form& f, std::string name, int index) : Control(f, std::move(name), Kind::TextBox, index) {
  setBackColor(kWhite);
}

namespace {

// The blanks that end a text: a stored field's padding.
int trailingBlanks(const std::string& t) {
  const size_t last = t.find_last_not_of(' ');
  return static_cast<int>(last == std::string::npos ? t.size() : t.size() - last - 1);
}

// What a double click takes as one word.
int wordClass(char32_t c) {
  if (c == ' ' || c == '\t' || c == 0x3000) return 0;
  if (c < 0x80 && !std::isalnum(static_cast<int>(c)) && c != '_') return 1;
  if (c >= 0x3000 && c <= 0x303F) return 1;  // Chinese punctuation
  if (c >= 0xFF00 && c <= 0xFF0F) return 1;
  return 2;
}

}  // namespace

TextBox::TextBox(Form& f, std::string name, std::string text) : TextBox(f, std::move(name)) {
  text_ = std::move(text);
  padding_ = trailingBlanks(text_);
  anchor_ = caret_ = valueLength();
}

void TextBox::setText(const std::string& t) {
  if (text_ == t) return;
  text_ = t;
  padding_ = trailingBlanks(text_);
  // The caret goes to the end of the new value, as the front end's edit box puts it
  // at the end of its text.
  anchor_ = caret_ = valueLength();
  notify(Prop::Text);
  notify(Prop::Selection);
  raise(Change);
}

std::string TextBox::displayText() const {
  if (passwordChar_.empty()) return text_;
  std::string s;
  for (int i = charCount(text_); i > 0; --i) s += passwordChar_;
  return s;
}

void TextBox::setMaxLength(int n) {
  if (n < 0) n = 0;
  if (maxLength_ == n) return;
  maxLength_ = n;
  notify(Prop::MaxLength);
}

void TextBox::setMaxBytes(int n, bool outerBlanksFree) {
  if (n < 0) n = 0;
  outerBlanksFree_ = outerBlanksFree;
  if (maxBytes_ == n) return;
  maxBytes_ = n;
  notify(Prop::MaxLength);
}

void TextBox::setPasswordChar(const std::string& c) {
  // One character at most, as the toolkit keeps it.
  std::string one = plat::left(c, 1);
  if (passwordChar_ == one) return;
  passwordChar_ = one;
  notify(Prop::PasswordChar);
}

void TextBox::setLocked(bool l) {
  if (locked_ == l) return;
  locked_ = l;
  notify(Prop::Locked);
}

void TextBox::setOpensList(bool o) {
  if (o) setLocked(true);
  if (opensList_ == o) return;
  opensList_ = o;
  notify(Prop::OpensList);
}

void TextBox::setAlignment(Align a) {
  if (align_ == a) return;
  align_ = a;
  notify(Prop::Alignment);
}

void TextBox::setSelection(int anchor, int caret) {
  // The padding is no text to the caret: a selection ends at the value's end.
  const int n = valueLength();
  anchor = std::clamp(anchor, 0, n);
  caret = std::clamp(caret, 0, n);
  if (anchor == anchor_ && caret == caret_) return;
  anchor_ = anchor;
  caret_ = caret;
  notify(Prop::Selection);
}

void TextBox::setSelStart(int s) {
  codeSelection_ = app().actionSerial();
  setSelection(s, s);
}

void TextBox::setSelLength(int n) {
  codeSelection_ = app().actionSerial();
  const int start = selStart();
  setSelection(start, start + std::max(0, n));
}

std::string TextBox::selText() const {
  std::u32string u = toU32(text_);
  return fromU32(u.substr(static_cast<size_t>(selStart()), static_cast<size_t>(selLength())));
}

int TextBox::valueLength() const { return std::max(0, charCount(text_) - padding_); }

void TextBox::moveCaret(int to, bool extend) {
  setSelection(extend ? anchor_ : to, to);
  if (extend) offerSelection();
}

void TextBox::selectOnEntry() {
  // A box of several lines holds a text to read or write, not a value it proposes: the
  // keys arriving there leave the caret where it is, as in a document.
  if (multiLine_) return;
  // Not offered to the clipboard's selection: passing through a form by the keys
  // copies nothing.
  if (codeSelection_ != app().actionSerial()) setSelection(0, valueLength());
}

void TextBox::selectAll() {
  setSelection(0, valueLength());
  offerSelection();
}

void TextBox::offerSelection() {
  // A password box gives nothing away, as it copies nothing.
  if (!passwordChar_.empty() || selLength() == 0) return;
  app().clipboard().setSelectionText(selText());
}

void TextBox::selectWord(int at) {
  const std::u32string u = toU32(text_);
  // A double click on the padding takes the value's last word.
  const int n = valueLength();
  if (n == 0) return;
  // A password box gives no word away: it selects the whole.
  if (!passwordChar_.empty()) {
    selectAll();
    return;
  }
  at = std::clamp(at, 0, n - 1);
  const int cls = wordClass(u[static_cast<size_t>(at)]);
  int from = at, to = at + 1;
  while (from > 0 && wordClass(u[static_cast<size_t>(from - 1)]) == cls) --from;
  while (to < n && wordClass(u[static_cast<size_t>(to)]) == cls) ++to;
  setSelection(from, to);
  offerSelection();
}

void TextBox::edit(size_t start, size_t n, std::u32string add) {
  std::u32string u = toU32(text_);
  const size_t len = u.size();
  start = std::min(start, len);
  n = std::min(n, len - start);
  const size_t valueEnd = static_cast<size_t>(valueLength());
  const size_t requested = n;
  // An edit that reaches the end of the value works up to the end of the text: the
  // padding goes with it, and what was typed ends the text.
  if (start + n >= valueEnd && padding_ > 0) {
    start = std::min(start, valueEnd);
    n = len - start;
  }
  // The padding left behind the edit.
  const size_t end = start + n;
  const size_t padAfter = std::min(static_cast<size_t>(padding_), len - end);
  // What stays of the text, and where the typed characters go in it.
  std::u32string kept = u;
  kept.erase(start, n);
  // The text as the window will store it: without padding, and without outer blanks
  // where the window trims them.
  auto fits = [&](const std::u32string& candidate) {
    const std::u32string value = candidate.substr(0, candidate.size() - padAfter);
    std::string measured = fromU32(value);
    if (outerBlanksFree_) measured = trim(measured);
    if (maxLength_ > 0 && static_cast<int>(charCount(measured)) > maxLength_) return false;
    if (maxBytes_ > 0 && byteLength(measured) > static_cast<size_t>(maxBytes_)) return false;
    return true;
  };
  size_t fit = 0;
  if (maxLength_ > 0 || maxBytes_ > 0) {
    for (; fit < add.size(); ++fit) {
      std::u32string next = kept;
      next.insert(start, add, 0, fit + 1);
      if (!fits(next)) break;
    }
    add.resize(fit);
  }
  // Nothing typed fits: the box stays as it was, padding and all.
  if (add.empty() && requested == 0) return;
  kept.insert(start, add);
  const std::string before = text_;
  text_ = fromU32(kept);
  padding_ = static_cast<int>(padAfter);
  anchor_ = caret_ = static_cast<int>(start + add.size());
  notify(Prop::Selection);
  if (text_ == before) return;
  notify(Prop::Text);
  raise(Change);
}

void TextBox::typeText(const std::string& s) {
  if (locked_) return;
  std::u32string add;
  for (char32_t c : toU32(s)) {
    if (numeric_) c = halfWidthFigure(c);
    // Only what a stored field can hold: a character code page 936 cannot hold
    // would be shown here and stored as "?".
    if (!inCp936(c)) continue;
    if (c < 32 && !(multiLine_ && (c == '\r' || c == '\n'))) continue;
    add += c;
  }
  edit(static_cast<size_t>(selStart()), static_cast<size_t>(selLength()), std::move(add));
}

void TextBox::typeBackspace() {
  if (locked_) return;
  if (selLength() > 0) {
    edit(static_cast<size_t>(selStart()), static_cast<size_t>(selLength()), {});
    return;
  }
  if (caret_ == 0) return;
  edit(static_cast<size_t>(caret_ - 1), 1, {});
}

void TextBox::typeDelete() {
  if (locked_) return;
  if (selLength() > 0) {
    edit(static_cast<size_t>(selStart()), static_cast<size_t>(selLength()), {});
    return;
  }
  // After the value's end stands only its padding.
  if (caret_ >= valueLength()) return;
  edit(static_cast<size_t>(caret_), 1, {});
}

void TextBox::copy() {
  if (!passwordChar_.empty() || selLength() == 0) return;
  app().clipboard().setText(selText());
}

void TextBox::cut() {
  if (!passwordChar_.empty() || locked_ || selLength() == 0) return;
  app().clipboard().setText(selText());
  typeText("");
}

void TextBox::paste() {
  if (locked_) return;
  std::string clip = app().clipboard().text();
  if (!multiLine_) {
    clip = clip.substr(0, clip.find_first_of("\r\n"));
  } else {
    // One line break, CR LF, whichever way the other program wrote it.
    std::string lines;
    for (size_t i = 0; i < clip.size(); ++i) {
      if (clip[i] == '\r') continue;
      if (clip[i] == '\n') lines += "\r\n";
      else lines += clip[i];
    }
    clip = lines;
  }
  typeText(clip);
}

// ---------------------------------------------------------------- CommandButton, Frame

CommandButton::CommandButton(Form& f, std::string name, int index)
    : Control(f, std::move(name), Kind::CommandButton, index) {}

CommandButton::CommandButton(Form& f, std::string name, std::string caption) : CommandButton(f, std::move(name)) {
  caption_ = std::move(caption);
}

void CommandButton::setCaption(const std::string& c) {
  if (caption_ == c) return;
  caption_ = c;
  notify(Prop::Caption);
}

Frame::Frame(Form& f, std::string name, int index) : Control(f, std::move(name), Kind::Frame, index) {
  setBackColor(f.backColor());
}

Frame::Frame(Form& f, std::string name, std::string caption) : Frame(f, std::move(name)) {
  caption_ = std::move(caption);
}

void Frame::setCaption(const std::string& c) {
  if (caption_ == c) return;
  caption_ = c;
  notify(Prop::Caption);
}

// ---------------------------------------------------------------- ListBox

ListBox::ListBox(Form& f, std::string name, int index) : Control(f, std::move(name), Kind::ListBox, index) {
  setBackColor(kWhite);
}

void ListBox::tell(ListEdit e, int index) {
  if (view()) view()->listEdited(*this, e, index);
}

// The entries and the selection are set before the view hears of either, so that
// it never sees a selection that points past the change.
void ListBox::addItem(const std::string& item, int at) {
  if (at < 0 || at > listCount()) at = listCount();
  items_.insert(items_.begin() + at, item);
  const bool moved = listIndex_ >= at;
  if (moved) ++listIndex_;
  tell(ListEdit::Inserted, at);
  if (moved) notify(Prop::ListIndex);
}

void ListBox::removeItem(int i) {
  if (i < 0 || i >= listCount()) return;
  items_.erase(items_.begin() + i);
  const int before = listIndex_;
  if (listIndex_ == i) listIndex_ = -1;
  else if (listIndex_ > i) --listIndex_;
  if (topIndex_ >= listCount()) topIndex_ = std::max(0, listCount() - 1);
  tell(ListEdit::Removed, i);
  if (listIndex_ != before) notify(Prop::ListIndex);
}

void ListBox::clear() {
  if (items_.empty() && listIndex_ == -1) return;
  items_.clear();
  topIndex_ = 0;
  notify(Prop::List);
  if (listIndex_ != -1) {
    listIndex_ = -1;
    notify(Prop::ListIndex);
  }
}

const std::string& ListBox::list(int i) const {
  static const std::string empty;
  if (i < 0 || i >= listCount()) return empty;
  return items_[static_cast<size_t>(i)];
}

void ListBox::setList(int i, const std::string& s) {
  if (i < 0 || i >= listCount() || items_[static_cast<size_t>(i)] == s) return;
  items_[static_cast<size_t>(i)] = s;
  tell(ListEdit::Rewritten, i);
}

void ListBox::setListIndex(int i) {
  if (i < -1 || i >= listCount() || i == listIndex_) return;
  listIndex_ = i;
  notify(Prop::ListIndex);
  raise(Click);
}

void ListBox::moveByKey(int i) {
  if (chooseOnEnter_) {
    if (i < -1 || i >= listCount() || i == listIndex_) return;
    listIndex_ = i;
    notify(Prop::ListIndex);
    return;
  }
  // Restored however the handler leaves, a nested move included.
  struct Restore {
    bool& flag;
    bool was;
    ~Restore() { flag = was; }
  } restore{fromKeys_, fromKeys_};
  fromKeys_ = true;
  setListIndex(i);
}

// The sunken border takes a pixel (15 twips) on each side.
constexpr int kListBorder = 30;

int ListBox::rowHeight() const { return std::max(1, static_cast<int>(fontSize() * 20 * 1.5)); }

void ListBox::fitToEntries() { setHeight(std::max(1, listCount()) * rowHeight() + kListBorder); }

void ListBox::setTopIndex(int i) {
  i = std::clamp(i, 0, std::max(0, listCount() - 1));
  if (i == topIndex_) return;
  topIndex_ = i;
  notify(Prop::ListIndex);
}

std::string ListBox::text() const { return listIndex_ < 0 ? std::string() : items_[static_cast<size_t>(listIndex_)]; }

// ---------------------------------------------------------------- ScrollBar

ScrollBar::ScrollBar(Form& f, std::string name, int index, bool vertical)
    : Control(f, std::move(name), Kind::ScrollBar, index), vertical_(vertical) {}

int ScrollBar::clamp(int v) const { return std::clamp(v, std::min(min_, max_), std::max(min_, max_)); }

void ScrollBar::setMin(int v) {
  if (v == min_) return;
  min_ = v;
  notify(Prop::Range);
  setValue(clamp(value_));
}

void ScrollBar::setMax(int v) {
  if (v == max_) return;
  max_ = v;
  notify(Prop::Range);
  setValue(clamp(value_));
}

void ScrollBar::setValue(int v) {
  v = clamp(v);
  if (v == value_) return;
  value_ = v;
  notify(Prop::Value);
  raise(Change);
}

void ScrollBar::setSmallChange(int v) {
  if (v == small_) return;
  small_ = v;
  notify(Prop::Range);
}

void ScrollBar::setLargeChange(int v) {
  if (v == large_) return;
  large_ = v;
  notify(Prop::Range);
}

// ---------------------------------------------------------------- CheckBox, OptionButton

CheckBox::CheckBox(Form& f, std::string name, int index) : Control(f, std::move(name), Kind::CheckBox, index) {}

CheckBox::CheckBox(Form& f, std::string name, std::string caption) : CheckBox(f, std::move(name)) {
  caption_ = std::move(caption);
}

void CheckBox::setCaption(const std::string& c) {
  if (caption_ == c) return;
  caption_ = c;
  notify(Prop::Caption);
}

void CheckBox::setValue(int v) {
  v = std::clamp(v, 0, 2);
  if (v == value_) return;
  value_ = v;
  notify(Prop::Value);
  raise(Click);
}

OptionButton::OptionButton(Form& f, std::string name, int index)
    : Control(f, std::move(name), Kind::OptionButton, index) {}

OptionButton::OptionButton(Form& f, std::string name, std::string caption) : OptionButton(f, std::move(name)) {
  caption_ = std::move(caption);
}

void OptionButton::setCaption(const std::string& c) {
  if (caption_ == c) return;
  caption_ = c;
  notify(Prop::Caption);
}

void OptionButton::setValue(bool v) {
  if (v == value_) return;
  value_ = v;
  notify(Prop::Value);
  if (!v) return;
  // One option of a container is set: the others of the group clear without events.
  for (Control* c : form().controls()) {
    if (c == this || c->kind() != Kind::OptionButton || c->container() != container()) continue;
    auto* o = static_cast<OptionButton*>(c);
    if (o->value_) {
      o->value_ = false;
      o->notify(Prop::Value);
    }
  }
  raise(Click);
}

// ---------------------------------------------------------------- Shape, Line, Menu

Shape::Shape(Form& f, std::string name, int index) : Control(f, std::move(name), Kind::Shape, index) {}

void Shape::setShape(ShapeKind s) {
  if (shape_ == s) return;
  shape_ = s;
  notify(Prop::Shape);
}

void Shape::setFillColor(Color c) {
  if (fillColor_ == c) return;
  fillColor_ = c;
  notify(Prop::Shape);
}

void Shape::setFilled(bool f) {
  if (filled_ == f) return;
  filled_ = f;
  notify(Prop::Shape);
}

void Shape::setBorderColor(Color c) {
  if (borderColor_ == c) return;
  borderColor_ = c;
  notify(Prop::Shape);
}

LineControl::LineControl(Form& f, std::string name, int index) : Control(f, std::move(name), Kind::Line, index) {}

void LineControl::setCoords(int x1, int y1, int x2, int y2) {
  if (x1 == x1_ && y1 == y1_ && x2 == x2_ && y2 == y2_) return;
  x1_ = x1;
  y1_ = y1;
  x2_ = x2;
  y2_ = y2;
  notify(Prop::LineCoords);
}

void LineControl::setBorderWidth(int w) {
  if (w == borderWidth_) return;
  borderWidth_ = w;
  notify(Prop::LineCoords);
}

Menu::Menu(Form& f, std::string name, std::string caption, Menu* parent, int index)
    : Control(f, std::move(name), Kind::Menu, index), caption_(std::move(caption)), parent_(parent) {
  if (parent_) parent_->children_.push_back(this);
}

Menu::~Menu() {
  if (parent_) std::erase(parent_->children_, this);
  for (Menu* c : children_) c->parent_ = nullptr;
}

void Menu::setCaption(const std::string& c) {
  if (caption_ == c) return;
  caption_ = c;
  notify(Prop::Caption);
}

void Menu::setChecked(bool c) {
  if (checked_ == c) return;
  checked_ = c;
  notify(Prop::Checked);
}

// ---------------------------------------------------------------- Form

Form::Form(Application& app, std::string name, std::string caption)
    : app_(app), name_(std::move(name)), caption_(std::move(caption)) {}

Form::~Form() { app_.formDestroyed(this); }

void Form::setCaption(const std::string& c) {
  if (caption_ == c) return;
  caption_ = c;
  if (view_) view_->formChanged(*this, Prop::Caption);
}

void Form::move(int left, int top, int width, int height) {
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (view_) view_->formChanged(*this, Prop::Geometry);
}

void Form::setBackColor(Color c) {
  if (backColor_ == c) return;
  backColor_ = c;
  if (view_) view_->formChanged(*this, Prop::Colors);
}

bool Form::visible() const { return app_.visibleForm() == this; }
void Form::show() { app_.show(*this); }
void Form::hide() { app_.hide(*this); }

Control* Form::find(const std::string& name, int index) const {
  for (Control* c : controls_)
    if (c->index() == index && c->name() == name) return c;
  // Control names are not case-sensitive in the toolkit.
  for (Control* c : controls_)
    if (c->index() == index && equalsNoCase(c->name(), name)) return c;
  return nullptr;
}

std::vector<Menu*> Form::menuBar() const {
  std::vector<Menu*> v;
  for (Control* c : controls_)
    if (c->kind() == Kind::Menu && !static_cast<Menu*>(c)->parent()) v.push_back(static_cast<Menu*>(c));
  return v;
}

std::vector<Control*> Form::tabOrder() const {
  std::vector<Control*> v;
  for (Control* c : controls_)
    if (c->canFocus()) v.push_back(c);
  std::stable_sort(v.begin(), v.end(), [](Control* a, Control* b) { return a->tabIndex() < b->tabIndex(); });
  return v;
}

void Form::registerControl(Control* c) { controls_.push_back(c); }

void Form::unregisterControl(Control* c) {
  std::erase(controls_, c);
  if (lastFocus_ == c) lastFocus_ = nullptr;
}

// ---------------------------------------------------------------- Application

Application::Application() = default;

Application::~Application() {
  visible_ = nullptr;
  focused_ = nullptr;
  hasPendingFocus_ = false;
  pendingFocus_ = nullptr;
  // Windows go in the reverse order of their creation.
  while (!creationOrder_.empty()) {
    Form* f = creationOrder_.back();
    creationOrder_.pop_back();
    auto it = std::find_if(forms_.begin(), forms_.end(), [f](auto& e) { return e.second.get() == f; });
    if (it != forms_.end()) forms_.erase(it);
  }
  forms_.clear();
}

void Application::registerForm(const std::string& name, Factory f) { factories_[name] = std::move(f); }

Form& Application::form(const std::string& name) {
  auto it = forms_.find(name);
  if (it != forms_.end()) return *it->second;
  auto fit = factories_.find(name);
  if (fit == factories_.end()) throw std::out_of_range("no window named " + name);
  std::unique_ptr<Form> made = fit->second(*this);
  Form& f = *made;
  forms_.emplace(name, std::move(made));
  load(f);
  return f;
}

Form* Application::loadedForm(const std::string& name) const {
  auto it = forms_.find(name);
  if (it != forms_.end()) return it->second.get();
  for (Form* f : creationOrder_)
    if (f->name() == name) return f;
  return nullptr;
}

std::vector<Form*> Application::loadedForms() const { return creationOrder_; }

void Application::load(Form& f) {
  if (std::find(creationOrder_.begin(), creationOrder_.end(), &f) != creationOrder_.end()) return;
  creationOrder_.push_back(&f);
  if (view_) view_->formCreated(f);
  run(*this, f.Load);
}

void Application::show(Form& f) {
  if (ended_ || visible_ == &f) return;
  load(f);
  // Load may have ended the program, or shown this window itself.
  if (ended_ || visible_ == &f) return;
  enter();
  try {
    if (visible_) hideNow(*visible_);
    visible_ = &f;
    ++switches_;
    if (view_) view_->formShown(f);
    // The window opens with the focus where it was left, else on its first tab stop;
    // a handler (Activate, or the one that showed the window) may still move it.
    Control* target = f.lastFocus();
    if (!target || !focusable(*target)) target = nextTabStop(f, nullptr, nullptr);
    queueFocus(target, FocusBy::Keys);
    hasPendingFocus_ = target != nullptr;
    if (f.Activate && !ended_) {
      VoidEvent a = f.Activate;
      a();
    }
    // Activate sets the window's mode (which frames show): a focus it left on a
    // control that is now hidden or disabled, or no focus at all, goes to the first
    // tab stop that can take it, so that keys reach the window.
    if (!ended_ && visible_ == &f && (!pendingFocus_ || !focusable(*pendingFocus_))) {
      Control* first = nextTabStop(f, nullptr, nullptr);
      queueFocus(first, FocusBy::Keys);
      hasPendingFocus_ = first != nullptr;
    }
  } catch (...) {
    unwind();
    throw;
  }
  leave();
}

void Application::hide(Form& f) {
  if (visible_ != &f) return;
  enter();
  hideNow(f);
  leave();
}

void Application::hideNow(Form& f) {
  // Leaving a window raises no LostFocus; the window remembers its focus for the
  // next time it is shown.
  if (focused_ && &focused_->form() == &f) {
    f.setLastFocus(focused_);
    focused_ = nullptr;
    if (f.view()) f.view()->focusChanged(nullptr);
  }
  visible_ = nullptr;
  ++switches_;
  if (view_) view_->formHidden(f);
}

bool Application::focusable(const Control& c) const {
  return !ended_ && c.canFocus() && c.isShowing() && c.isEnabledChain();
}

Control* Application::nextTabStop(const Form& f, const Control* from, const Control* leaving) const {
  std::vector<Control*> order = f.tabOrder();
  if (order.empty()) return nullptr;
  size_t start = 0;
  if (from) {
    auto it = std::find(order.begin(), order.end(), from);
    if (it != order.end()) start = static_cast<size_t>(it - order.begin()) + 1;
  }
  // A tab stop first; failing that, any control that can take the focus.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t k = 0; k < order.size(); ++k) {
      Control* c = order[(start + k) % order.size()];
      if (c == from || (leaving && within(c, leaving))) continue;
      if ((pass == 1 || c->tabStop()) && focusable(*c)) return c;
    }
  }
  return nullptr;
}

void Application::queueFocus(Control* to, FocusBy by) {
  pendingFocus_ = to;
  hasPendingFocus_ = true;
  pendingBy_ = by;
}

void Application::setFocus(Control& c, FocusBy by) {
  if (!focusable(c)) return;
  queueFocus(&c, by);
  if (depth_ == 0) {
    ++actionSerial_;
    deliverFocus();
  }
}

void Application::focusLost(Control& c) {
  if (!focused_ || !within(focused_, &c)) return;
  Control* next = nextTabStop(focused_->form(), focused_, &c);
  // A move already asked for by the running handler wins.
  if (depth_ > 0 && hasPendingFocus_) return;
  queueFocus(next, FocusBy::Keys);  // nullptr: nothing left to take the focus
  if (depth_ == 0) {
    ++actionSerial_;
    deliverFocus();
  }
}

Control* Application::nextFocus(const Control& from) const { return nextTabStop(from.form(), &from, nullptr); }

void Application::dispatch(const std::function<void()>& handler) {
  if (ended_ || !handler) return;
  enter();
  try {
    handler();
  } catch (...) {
    unwind();
    throw;
  }
  leave();
}

void Application::openAction() {
  if (actions_++ > 0) return;
  busy::actionBegan();
  if (scope_.begin) scope_.begin();
  if (printer_) printer_->beginAction();
}

void Application::closeAction(bool ok) {
  if (--actions_ > 0) return;
  // However it ends, the action no longer shows that it is working.
  struct Ended {
    ~Ended() { busy::actionEnded(); }
  } ended;
  if (ok) {
    if (scope_.commit) scope_.commit();
  } else if (scope_.abandon) {
    scope_.abandon();
  }
  // The action's print jobs go out after its files are safe, and after a handler
  // that threw as well: what it printed was printed.
  if (printer_) printer_->endAction();
}

void Application::enter() {
  if (depth_ == 0) ++actionSerial_;
  ++depth_;
  openAction();
}

void Application::leave() {
  --depth_;
  try {
    if (depth_ == 0) deliverFocus();
  } catch (...) {
    closeAction(false);
    throw;
  }
  closeAction(true);
}

// A handler threw: nothing it queued is delivered.
void Application::unwind() {
  --depth_;
  if (depth_ == 0) {
    hasPendingFocus_ = false;
    pendingFocus_ = nullptr;
  }
  closeAction(false);
}

void Application::deliverFocus() {
  if (delivering_) return;
  delivering_ = true;
  openAction();
  try {
    // A GotFocus or LostFocus handler may queue another move: keep going until none.
    // A control that refuses the keys as they arrive (its GotFocus hides it) is
    // given a few tries, never an endless loop.
    for (int homing = 0;; ++homing) {
      while (hasPendingFocus_ && !ended_) {
        Control* to = pendingFocus_;
        const FocusBy by = pendingBy_;
        hasPendingFocus_ = false;
        pendingFocus_ = nullptr;
        if (to && (!focusable(*to) || to == focused_)) continue;
        if (!to && !focused_) continue;
        moveFocusNow(to, by);
      }
      // The keys are never left nowhere while the window shows a control that can
      // take them: a window switching frames or modes would otherwise ignore Tab,
      // Enter and Esc until the mouse chose a control.
      Control* first = keysHome();
      if (!first || homing == 3) break;
      queueFocus(first, FocusBy::Keys);
    }
  } catch (...) {
    delivering_ = false;
    closeAction(false);
    throw;
  }
  delivering_ = false;
  closeAction(true);
}

Control* Application::keysHome() const {
  if (ended_ || !visible_) return nullptr;
  if (focused_ && &focused_->form() == visible_ && focusable(*focused_)) return nullptr;
  return nextTabStop(*visible_, nullptr, nullptr);
}

void Application::moveFocusNow(Control* to, FocusBy by) {
  Control* old = focused_;
  Control* const oldCameFrom = cameFrom_;
  const unsigned oldTakenIn = takenIn_;
  turnedAway_ = nullptr;
  focused_ = to;
  cameFrom_ = old;
  takenIn_ = actionSerial_;
  if (to) to->form().setLastFocus(to);
  if (old && old->form().view() && (!to || &old->form() != &to->form())) old->form().view()->focusChanged(nullptr);
  if (to && to->form().view()) to->form().view()->focusChanged(to);
  // Run at depth one so that a move asked for inside them is queued behind this one.
  auto raiseHere = [this](const VoidEvent& e) {
    if (!e || ended_) return;
    VoidEvent h = e;
    ++depth_;
    try {
      h();
    } catch (...) {
      --depth_;
      hasPendingFocus_ = false;
      throw;
    }
    --depth_;
  };
  if (old) raiseHere(old->LostFocus);
  if (by == FocusBy::Mouse && old && to && focused_ == to && hasPendingFocus_ && pendingFocus_) {
    // A leave rule that keeps the keys in the box being left (its value is refused)
    // ends the click as it ends Tab: the clicked control never gets the keys, so
    // neither its GotFocus nor its own leave rule undoes what the refusal left.
    if (pendingFocus_ == old && focusable(*old)) {
      hasPendingFocus_ = false;
      pendingFocus_ = nullptr;
      turnedAway_ = to;
      focused_ = old;
      cameFrom_ = oldCameFrom;
      takenIn_ = oldTakenIn;
      old->form().setLastFocus(old);
      if (old->form().view()) old->form().view()->focusChanged(old);
      raiseHere(old->GotFocus);
      if (focused_ == old && old->kind() == Kind::TextBox) static_cast<TextBox*>(old)->selectOnEntry();
      return;
    }
    // A click chooses where the keys go: a leave rule does not send them on to a
    // third control, whose value typing would then replace.
    if (focusable(*to)) {
      hasPendingFocus_ = false;
      pendingFocus_ = nullptr;
    }
  }
  // The LostFocus handler may have unloaded the new control or ended the program.
  if (to && focused_ == to) raiseHere(to->GotFocus);
  // After GotFocus, so that a value it sets is what gets selected; a selection it
  // sets stands.
  if (to && focused_ == to && by == FocusBy::Keys && to->kind() == Kind::TextBox)
    static_cast<TextBox*>(to)->selectOnEntry();
}

void Application::controlDestroyed(Control* c) {
  if (focused_ == c) focused_ = nullptr;
  if (cameFrom_ == c) cameFrom_ = nullptr;
  if (turnedAway_ == c) turnedAway_ = nullptr;
  if (pendingFocus_ == c) {
    pendingFocus_ = nullptr;
    hasPendingFocus_ = false;
  }
}

void Application::formDestroyed(Form* f) {
  std::erase(creationOrder_, f);
  if (visible_ == f) visible_ = nullptr;
}

Dialogs& Application::dialogs() {
  if (!dialogs_) throw std::logic_error("no dialogs installed");
  return *dialogs_;
}

Printer& Application::printer() {
  if (!printer_) throw std::logic_error("no printer installed");
  return *printer_;
}

void Application::end() {
  if (ended_) return;
  ended_ = true;
  hasPendingFocus_ = false;
  pendingFocus_ = nullptr;
  if (visible_) {
    Form* f = visible_;
    visible_ = nullptr;
    focused_ = nullptr;
    ++switches_;
    if (view_) view_->formHidden(*f);
  }
  if (view_) view_->ended();
}

}  // namespace plat
