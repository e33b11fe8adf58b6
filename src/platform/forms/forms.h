// The forms layer: controls, control arrays, windows, menus and the application
// object, with the event semantics of a classic forms toolkit. No Qt here: a view
// (the Qt front end) attaches to the model and is told about every property change;
// user input, from a real widget or from the test driver, enters through UserInput
// (input.h) so that both raise the same events in the same order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clipboard.h"

namespace plat {

class Application;
class Form;
class Control;
class Printer;
class Dialogs;

// Colours are kept as the toolkit keeps them: red + green*256 + blue*65536.
using Color = std::int32_t;
constexpr Color rgb(int r, int g, int b) { return r + g * 256 + b * 65536; }
constexpr Color kBlack = rgb(0, 0, 0);
constexpr Color kWhite = rgb(255, 255, 255);
constexpr Color kLightGrey = rgb(192, 192, 192);
constexpr Color kRed = rgb(255, 0, 0);
constexpr Color kBlue = rgb(0, 0, 255);
constexpr Color kButtonFace = rgb(212, 208, 200);

// Key codes used by the windows.
enum KeyCode : int {
  kKeyBack = 8, kKeyTab = 9, kKeyReturn = 13, kKeyEscape = 27, kKeySpace = 32,
  kKeyPageUp = 33, kKeyPageDown = 34, kKeyEnd = 35, kKeyHome = 36,
  kKeyLeft = 37, kKeyUp = 38, kKeyRight = 39, kKeyDown = 40, kKeyInsert = 45, kKeyDelete = 46,
  kKeyF1 = 112,
  kKeyProcess = 229,  // a character that came through an input method (Chinese)
};
// Shift state bits of KeyDown and mouse events.
enum ShiftMask : int { kShift = 1, kCtrl = 2, kAlt = 4 };
enum MouseButton : int { kLeftButton = 1, kRightButton = 2 };

enum class Kind {
  Label, TextBox, CommandButton, Frame, ListBox, ScrollBar, CheckBox, OptionButton,
  Shape, Line, Menu
};
const char* kindName(Kind k);

// Property groups a view is told about when they change.
enum class Prop {
  Caption, Text, Visible, Enabled, Geometry, Colors, Font, ToolTip,
  List, ListIndex, Range, Value, Selection, MaxLength, PasswordChar, Locked, OpensList,
  Shape, LineCoords, Alignment, Container, Checked
};

// One entry of a list box that changed: inserted at the index, removed from it, or
// rewritten there.
enum class ListEdit { Inserted, Removed, Rewritten };

class ControlView {
 public:
  virtual ~ControlView() = default;
  virtual void changed(Control& c, Prop p) = 0;
  // A list told entry by entry, so that a view filled one AddItem at a time does the
  // work of one entry each time (Prop::List tells of a change of the whole list). A
  // view that does not follow single entries takes it as the whole list.
  virtual void listEdited(Control& c, ListEdit, int /*index*/) { changed(c, Prop::List); }
};

class FormView {
 public:
  virtual ~FormView() = default;
  virtual void formChanged(Form& f, Prop p) = 0;       // Caption, Geometry, Colors
  virtual void controlAdded(Control& c) = 0;           // a control array element was loaded
  virtual void controlRemoved(Control& c) = 0;         // unloaded (before it is destroyed)
  virtual void focusChanged(Control* c) = 0;           // the model's focus moved
};

// Event signatures. A key handler cancels a key by setting its code to 0.
using VoidEvent = std::function<void()>;
using KeyEvent = std::function<void(int& keyCode, int shift)>;
using KeyPressEvent = std::function<void(int& keyAscii)>;
using MouseEvent = std::function<void(int button, int shift, double x, double y)>;

enum class Align { Left, Right, Center };

class Control {
 public:
  Control(Form& form, std::string name, Kind kind, int index = -1);
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;
  virtual ~Control();

  Form& form() const { return form_; }
  Application& app() const;
  const std::string& name() const { return name_; }
  int index() const { return index_; }  // -1 outside a control array
  Kind kind() const { return kind_; }
  std::string id() const;                // "name" or "name(3)"

  // A control placed in a frame is positioned relative to it and hidden with it.
  Control* container() const { return container_; }
  void setContainer(Control* frame);

  bool visible() const { return visible_; }
  void setVisible(bool v);
  // Visible itself, inside visible containers, on the visible window.
  bool isShowing() const;
  // Visible itself and inside visible containers (or menu entries), whatever the window.
  bool visibleInWindow() const;
  bool enabled() const { return enabled_; }
  void setEnabled(bool e);
  bool isEnabledChain() const;  // enabled itself and every container enabled

  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void setLeft(int v);
  void setTop(int v);
  void setWidth(int v);
  void setHeight(int v);
  void move(int left, int top, int width, int height);

  Color foreColor() const { return foreColor_; }
  Color backColor() const { return backColor_; }
  void setForeColor(Color c);
  void setBackColor(Color c);

  const std::string& fontName() const { return fontName_; }
  double fontSize() const { return fontSize_; }
  bool fontBold() const { return fontBold_; }
  void setFontName(const std::string& n);
  void setFontSize(double s);
  void setFontBold(bool b);

  const std::string& toolTipText() const { return toolTip_; }
  void setToolTipText(const std::string& t);

  int tabIndex() const { return tabIndex_; }
  void setTabIndex(int i) { tabIndex_ = i; }
  bool tabStop() const { return tabStop_; }
  void setTabStop(bool t) { tabStop_ = t; }

  // True for the kinds that take the focus (text, list, scroll, check, option boxes,
  // command buttons); labels, frames, shapes, lines and menu entries never do.
  bool canFocus() const;
  // Asks the application to move the focus here. Inside an event handler the move is
  // queued and delivered after the outermost handler returns.
  void setFocus();
  bool hasFocus() const;

  // Events.
  VoidEvent Click, DblClick, Change, GotFocus, LostFocus;
  KeyEvent KeyDown, KeyUp;
  KeyPressEvent KeyPress;
  MouseEvent MouseDown, MouseUp, MouseMove;

  // Raising an event from the model (used by the control itself, UserInput and
  // ControlArray): runs the handler inside the application's dispatch, so queued
  // focus moves are delivered after it.
  void raise(const VoidEvent& e);

  ControlView* view() const { return view_; }
  void setView(ControlView* v) { view_ = v; }

 protected:
  void notify(Prop p);

 private:
  Form& form_;
  std::string name_;
  Kind kind_;
  int index_;
  Control* container_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;
  int left_ = 0, top_ = 0, width_ = 1200, height_ = 300;
  Color foreColor_ = kBlack;
  Color backColor_ = kButtonFace;
  std::string fontName_ = "宋体";
  double fontSize_ = 9;
  bool fontBold_ = false;
  std::string toolTip_;
  int tabIndex_;
  bool tabStop_ = true;
  ControlView* view_ = nullptr;
};

// Whether c is inside (or is) the control `outer`, through containers and, for
// menus, parent entries.
bool within(const Control* c, const Control* outer);

// A label: Caption keeps leading and trailing blanks. Labels are often used as
// buttons (with a Shape behind them); they take no focus.
class Label : public Control {
 public:
  Label(Form& f, std::string name, int index = -1);
  Label(Form& f, std::string name, std::string caption);
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  Align alignment() const { return align_; }
  void setAlignment(Align a);
  bool borderStyle() const { return border_; }
  void setBorderStyle(bool b);
  bool backStyleOpaque() const { return opaque_; }
  void setBackStyleOpaque(bool o);

 private:
  std::string caption_;
  Align align_ = Align::Left;
  bool border_ = false;
  bool opaque_ = false;
};

// A text box. Typing, the keys and the mouse edit it through UserInput (input.h);
// code sets Text, SelStart and SelLength.
//
// Padding: the blanks that end a text set by code (a stored field reads back
// blank-padded) are the box's padding. Text() keeps them, so a field is written back
// as it was read, but they are no text to the user: the caret and a selection stop
// at the end of the value (End, Shift+End, Ctrl+A, a click or a drag past it), so
// nothing copied or cut holds them, and they do not count against MaxLength or
// MaxBytes. An edit that reaches the end of the value takes the padding with it:
// typed or pasted text follows the value's last character and ends the text.
// An edit inside the value keeps the padding behind it. Blanks a user types are
// text, never padding.
//
// Entry: a box the keys arrive in other than by the mouse (Tab, Enter moving on, a
// window opening, a handler moving the focus) has its value selected, so that
// typing replaces what the box proposes; the mouse leaves the caret where it lands.
// A selection the program sets itself (SelStart, SelLength) in the same action
// stands. A box of several lines is a text, not a proposed value: it keeps its caret.
class TextBox : public Control {
 public:
  TextBox(Form& f, std::string name, int index = -1);
  TextBox(Form& f, std::string name, std::string text);
  const std::string& text() const { return text_; }
  // Raises Change when the text differs from the current one. Code may set a text
  // longer than MaxLength; MaxLength only limits typing. The caret goes to the end.
  void setText(const std::string& t);
  int maxLength() const { return maxLength_; }  // 0 = no limit; counts characters
  void setMaxLength(int n);
  // A limit in bytes of code page 936 (0 = none), for a box whose text is stored in a
  // fixed-width field: typing takes no character that would not fit, so what the box
  // shows is what is stored. Like MaxLength it only limits typing.
  // outerBlanksFree: the window stores the text without its leading and trailing
  // blanks, so they do not count either.
  int maxBytes() const { return maxBytes_; }
  void setMaxBytes(int n, bool outerBlanksFree = false);
  // Both limits at once: n characters and the field's bytes.
  void setLimits(int characters, int bytes) {
    setMaxLength(characters);
    setMaxBytes(bytes);
  }
  const std::string& passwordChar() const { return passwordChar_; }
  void setPasswordChar(const std::string& c);
  // The text as the box shows it: one PasswordChar per character when one is set.
  std::string displayText() const;
  bool locked() const { return locked_; }
  void setLocked(bool l);
  // A box that stands for a button: an arrow beside a field, or a field that shows a
  // choice made in the list a click on it opens. It takes no typing (it is Locked),
  // and with the keys on it Enter, Space or Alt+Down click it, as the mouse does.
  bool opensList() const { return opensList_; }
  void setOpensList(bool o);
  bool multiLine() const { return multiLine_; }
  void setMultiLine(bool m) { multiLine_ = m; }
  // A box for a number, a code, a day or a month: the full-width digits, point and
  // minus of a Chinese input method (and the "。" its "." key sends), typed or
  // pasted, go in as their ASCII forms, which is what the window reads a number from.
  bool numeric() const { return numeric_; }
  void setNumeric(bool n) { numeric_ = n; }
  Align alignment() const { return align_; }
  void setAlignment(Align a);
  // Selection in characters, from SelStart for SelLength characters, within the
  // value (never in the padding). The caret is the end a user moves (Shift+arrows,
  // a drag); the other end stays put.
  int selStart() const { return std::min(anchor_, caret_); }
  int selLength() const { return anchor_ > caret_ ? anchor_ - caret_ : caret_ - anchor_; }
  int caret() const { return caret_; }
  // Setting SelStart drops the selection; SelLength selects from SelStart on.
  void setSelStart(int s);
  void setSelLength(int n);
  std::string selText() const;
  // The characters of the value, without the padding.
  int valueLength() const;

  // What a user does, as UserInput delivers it. Edits honour MaxLength, MaxBytes
  // and Locked and raise Change once when the text changed.
  // Moves the caret; extend keeps the other end of the selection (Shift, a drag).
  // A selection a user makes (these three) also goes to the clipboard's selection,
  // for a middle click in another program.
  void moveCaret(int to, bool extend);
  void selectAll();
  // The word at character position at (a double click): a run of letters, digits
  // and Chinese characters, of blanks, or of other signs.
  void selectWord(int at);
  // Replaces the selection with the text at the caret. Characters code page 936
  // cannot hold are not taken, nor line breaks in a single-line box; what does not
  // fit the limits is cut where it stops fitting.
  void typeText(const std::string& s);
  // Backspace and Delete as typing does.
  void typeBackspace();
  void typeDelete();
  // Ctrl+C, Ctrl+X, Ctrl+V. A password box copies and cuts nothing, a locked box
  // cuts and pastes nothing; a single-line box pastes the first line.
  void copy();
  void cut();
  void paste();

 private:
  friend class Application;
  // The keys arrived: the value is selected, unless the running action set the
  // selection itself.
  void selectOnEntry();
  // Replaces characters [start, start + n) by add, cut to the limits.
  void edit(size_t start, size_t n, std::u32string add);
  void setSelection(int anchor, int caret);
  // The selected text to the clipboard's selection, unless nothing is selected or the
  // box is a password box.
  void offerSelection();

  std::string text_;
  int maxLength_ = 0;
  int maxBytes_ = 0;
  bool outerBlanksFree_ = false;
  std::string passwordChar_;
  bool locked_ = false;
  bool opensList_ = false;
  bool multiLine_ = false;
  bool numeric_ = false;
  Align align_ = Align::Left;
  int anchor_ = 0, caret_ = 0;
  int padding_ = 0;  // trailing characters that are padding
  unsigned codeSelection_ = 0;  // the action in which code last set SelStart or SelLength
};

class CommandButton : public Control {
 public:
  CommandButton(Form& f, std::string name, int index = -1);
  CommandButton(Form& f, std::string name, std::string caption);
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);

 private:
  std::string caption_;
};

// A frame groups controls; hiding or disabling it hides or disables its children.
class Frame : public Control {
 public:
  Frame(Form& f, std::string name, int index = -1);
  Frame(Form& f, std::string name, std::string caption);
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);

 private:
  std::string caption_;
};

class ListBox : public Control {
 public:
  ListBox(Form& f, std::string name, int index = -1);
  // AddItem, RemoveItem and Clear never raise Click. An AddItem at or before the
  // selected entry keeps the same entry selected (its index moves).
  void addItem(const std::string& item, int at = -1);
  void removeItem(int i);
  void clear();
  int listCount() const { return static_cast<int>(items_.size()); }
  const std::string& list(int i) const;
  void setList(int i, const std::string& s);
  const std::vector<std::string>& items() const { return items_; }
  // -1 = nothing selected. Raises Click whenever the selection changes.
  int listIndex() const { return listIndex_; }
  void setListIndex(int i);
  // The selection moved by an arrow, page, Home or End key: Click is raised as for
  // any change, and clickFromKeys() tells its handler so; a list that chooses on
  // Enter moves without a Click.
  void moveByKey(int i);
  bool clickFromKeys() const { return fromKeys_; }
  // A list whose choice acts (takes, deletes, opens, hands the keys on) is walked by
  // the keys: the arrow, page, Home and End keys only move its selection, and Enter,
  // like a click, chooses the selected entry (Click).
  void setChooseOnEnter(bool on) { chooseOnEnter_ = on; }
  bool choosesOnEnter() const { return chooseOnEnter_; }
  int topIndex() const { return topIndex_; }
  void setTopIndex(int i);
  std::string text() const;  // the selected entry, "" when none
  // One row of the list: one and a half times its font, in twips.
  int rowHeight() const;
  // Sets the height to show every entry whole, with no scroll bar: for a list of a
  // few fixed entries, filled before this is called.
  void fitToEntries();

 private:
  void tell(ListEdit e, int index);

  std::vector<std::string> items_;
  int listIndex_ = -1;
  int topIndex_ = 0;
  bool fromKeys_ = false;
  bool chooseOnEnter_ = false;
};

// A vertical (or horizontal) scroll bar. Min may exceed Max (the bar then runs
// backwards). Setting Value, or a Min/Max that moves Value into the new range,
// raises Change.
class ScrollBar : public Control {
 public:
  ScrollBar(Form& f, std::string name, int index = -1, bool vertical = true);
  bool vertical() const { return vertical_; }
  int min() const { return min_; }
  int max() const { return max_; }
  int value() const { return value_; }
  int smallChange() const { return small_; }
  int largeChange() const { return large_; }
  void setMin(int v);
  void setMax(int v);
  void setValue(int v);
  void setSmallChange(int v);
  void setLargeChange(int v);
  int clamp(int v) const;  // into [min(Min,Max), max(Min,Max)]

 private:
  bool vertical_;
  int min_ = 0, max_ = 32767, value_ = 0, small_ = 1, large_ = 1;
};

// Value 0 unchecked, 1 checked, 2 grayed. Setting a different Value raises Click.
class CheckBox : public Control {
 public:
  CheckBox(Form& f, std::string name, int index = -1);
  CheckBox(Form& f, std::string name, std::string caption);
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  int value() const { return value_; }
  void setValue(int v);

 private:
  std::string caption_;
  int value_ = 0;
};

// Setting Value to true clears the other option buttons of the same container and
// raises Click.
class OptionButton : public Control {
 public:
  OptionButton(Form& f, std::string name, int index = -1);
  OptionButton(Form& f, std::string name, std::string caption);
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  bool value() const { return value_; }
  void setValue(bool v);

 private:
  std::string caption_;
  bool value_ = false;
};

enum class ShapeKind { Rectangle, Square, Oval, Circle, RoundedRectangle, RoundedSquare };

class Shape : public Control {
 public:
  Shape(Form& f, std::string name, int index = -1);
  ShapeKind shape() const { return shape_; }
  void setShape(ShapeKind s);
  Color fillColor() const { return fillColor_; }
  void setFillColor(Color c);
  bool filled() const { return filled_; }  // FillStyle solid
  void setFilled(bool f);
  Color borderColor() const { return borderColor_; }
  void setBorderColor(Color c);

 private:
  ShapeKind shape_ = ShapeKind::Rectangle;
  Color fillColor_ = kLightGrey;
  bool filled_ = true;
  Color borderColor_ = kBlack;
};

class LineControl : public Control {
 public:
  LineControl(Form& f, std::string name, int index = -1);
  int x1() const { return x1_; }
  int y1() const { return y1_; }
  int x2() const { return x2_; }
  int y2() const { return y2_; }
  void setCoords(int x1, int y1, int x2, int y2);
  int borderWidth() const { return borderWidth_; }
  void setBorderWidth(int w);

 private:
  int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, borderWidth_ = 1;
};

// A menu entry. Entries without a parent sit on the window's menu bar; the others
// sit in their parent's drop-down, in creation order. Clicking an entry whose
// sub-menu is non-empty only opens the sub-menu.
class Menu : public Control {
 public:
  Menu(Form& f, std::string name, std::string caption, Menu* parent = nullptr, int index = -1);
  ~Menu() override;
  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  bool checked() const { return checked_; }
  void setChecked(bool c);
  Menu* parent() const { return parent_; }
  const std::vector<Menu*>& children() const { return children_; }

 private:
  std::string caption_;
  Menu* parent_;
  std::vector<Menu*> children_;
  bool checked_ = false;
};

// A control array: elements by index, loaded and unloaded at run time. Handlers
// set on the array receive the element's index and apply to elements loaded later.
template <class T>
class ControlArray {
 public:
  ControlArray(Form& f, std::string name) : form_(f), name_(std::move(name)) {}

  // Creates element i (if it is not loaded yet) and wires the array's handlers.
  // An element loaded after the first copies the geometry, colours and font of the
  // lowest loaded element and starts hidden, as the toolkit does.
  T& load(int i) {
    auto it = items_.find(i);
    if (it != items_.end()) return *it->second;
    auto up = std::make_unique<T>(form_, name_, i);
    T& c = *up;
    if (!items_.empty()) {
      T& first = *items_.begin()->second;
      c.move(first.left(), first.top(), first.width(), first.height());
      c.setForeColor(first.foreColor());
      c.setBackColor(first.backColor());
      c.setFontName(first.fontName());
      c.setFontSize(first.fontSize());
      c.setFontBold(first.fontBold());
      c.setContainer(first.container());
      c.setVisible(false);
    }
    wire(c, i);
    items_.emplace(i, std::move(up));
    announce(c);
    return c;
  }
  void unload(int i);
  bool loaded(int i) const { return items_.count(i) != 0; }
  T& operator[](int i) const;
  int lbound() const { return items_.empty() ? 0 : items_.begin()->first; }
  int ubound() const { return items_.empty() ? -1 : items_.rbegin()->first; }
  int count() const { return static_cast<int>(items_.size()); }
  const std::string& name() const { return name_; }
  std::vector<T*> elements() const {
    std::vector<T*> v;
    for (auto& [i, p] : items_) v.push_back(p.get());
    return v;
  }

  std::function<void(int)> Click, DblClick, Change, GotFocus, LostFocus;
  std::function<void(int, int&, int)> KeyDown, KeyUp;
  std::function<void(int, int&)> KeyPress;
  std::function<void(int, int, int, double, double)> MouseDown, MouseUp, MouseMove;

 private:
  void wire(T& c, int i) {
    c.Click = [this, i] { if (Click) Click(i); };
    c.DblClick = [this, i] { if (DblClick) DblClick(i); };
    c.Change = [this, i] { if (Change) Change(i); };
    c.GotFocus = [this, i] { if (GotFocus) GotFocus(i); };
    c.LostFocus = [this, i] { if (LostFocus) LostFocus(i); };
    c.KeyDown = [this, i](int& k, int s) { if (KeyDown) KeyDown(i, k, s); };
    c.KeyUp = [this, i](int& k, int s) { if (KeyUp) KeyUp(i, k, s); };
    c.KeyPress = [this, i](int& k) { if (KeyPress) KeyPress(i, k); };
    c.MouseDown = [this, i](int b, int s, double x, double y) { if (MouseDown) MouseDown(i, b, s, x, y); };
    c.MouseUp = [this, i](int b, int s, double x, double y) { if (MouseUp) MouseUp(i, b, s, x, y); };
    c.MouseMove = [this, i](int b, int s, double x, double y) { if (MouseMove) MouseMove(i, b, s, x, y); };
  }
  void announce(Control& c);
  void retract(Control& c);

  Form& form_;
  std::string name_;
  std::map<int, std::unique_ptr<T>> items_;
};

// A window. Controls declared as members register themselves in declaration order,
// which is also the default tab order.
class Form {
 public:
  Form(Application& app, std::string name, std::string caption = "");
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form();

  Application& app() const { return app_; }
  const std::string& name() const { return name_; }

  const std::string& caption() const { return caption_; }
  void setCaption(const std::string& c);
  int left() const { return left_; }
  int top() const { return top_; }
  int width() const { return width_; }
  int height() const { return height_; }
  void move(int left, int top, int width, int height);
  Color backColor() const { return backColor_; }
  void setBackColor(Color c);

  bool visible() const;
  void show();  // Application::show(*this)
  void hide();  // Application::hide(*this)

  // Load runs once, when the window is first shown. Activate runs every time it is
  // shown from hidden.
  VoidEvent Load, Activate;
  // Mouse on the window background.
  MouseEvent MouseDown, MouseUp, MouseMove;
  // Closing through the window frame. Unset: the request is ignored.
  VoidEvent CloseRequest;

  // Every control, in registration order (control array elements where loaded).
  const std::vector<Control*>& controls() const { return controls_; }
  // By name, and index for a control array element; nullptr when absent.
  Control* find(const std::string& name, int index = -1) const;
  // Menu bar entries (menus without a parent), in order.
  std::vector<Menu*> menuBar() const;
  // Focusable controls in tab order (TabIndex, then registration).
  std::vector<Control*> tabOrder() const;
  // The control that had the focus when the window was last left, if any.
  Control* lastFocus() const { return lastFocus_; }

  FormView* view() const { return view_; }
  void setView(FormView* v) { view_ = v; }

  // Used by Control and ControlArray.
  void registerControl(Control* c);
  void unregisterControl(Control* c);
  void setLastFocus(Control* c) { lastFocus_ = c; }
  int nextTabIndex() { return nextTab_++; }

 private:
  Application& app_;
  std::string name_;
  std::string caption_;
  int left_ = 0, top_ = 0, width_ = 9600, height_ = 7200;
  Color backColor_ = kButtonFace;
  std::vector<Control*> controls_;
  Control* lastFocus_ = nullptr;
  FormView* view_ = nullptr;
  int nextTab_ = 0;
};

// Listens to the application's window switches (the Qt front end).
class AppView {
 public:
  virtual ~AppView() = default;
  virtual void formCreated(Form& f) = 0;  // after construction, before Load
  virtual void formShown(Form& f) = 0;
  virtual void formHidden(Form& f) = 0;
  virtual void ended() = 0;
};

// How the focus comes to a control: by the keys or the program, or by the mouse.
enum class FocusBy { Keys, Mouse };

class Application {
 public:
  Application();
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Windows are made by factories and created on first use.
  using Factory = std::function<std::unique_ptr<Form>(Application&)>;
  void registerForm(const std::string& name, Factory f);
  // Whether a window of that name can be made (a factory is registered).
  bool registered(const std::string& name) const { return factories_.count(name) != 0; }
  // The window, created (and its Load run) if it does not exist yet.
  Form& form(const std::string& name);
  Form* loadedForm(const std::string& name) const;
  std::vector<Form*> loadedForms() const;

  // Show: create the window if needed (Load runs then), hide the visible window,
  // make this one visible and raise its Activate. Showing the visible window does
  // nothing. Exactly one window is visible at a time (dialogs aside). After the
  // handlers, the window's focus goes where it was when the window was left, or on
  // a first show to its first tab stop (GotFocus), unless a handler set it.
  void show(Form& f);
  void show(const std::string& name) { show(form(name)); }
  // Hiding raises no LostFocus; the window remembers its focused control. Hiding
  // the visible window leaves none visible until another is shown.
  void hide(Form& f);
  Form* visibleForm() const { return visible_; }

  // Focus. setFocus inside a handler is queued until the outermost handler returns;
  // a hidden or disabled control is ignored. The move raises LostFocus on the old
  // control, then GotFocus on the new one; a text box that the focus reaches other
  // than by the mouse then has its value selected (TextBox, Entry). On a move by the
  // mouse, a move that the old control's LostFocus asks for stands only when it keeps
  // the keys in that control, and then the clicked control never takes them (no
  // GotFocus, no LostFocus; the old control has its GotFocus and selection as after
  // a move by the keys); the clicked control keeps them otherwise. After every
  // action, keys left on no control that shows and can take them go to the visible
  // window's first tab stop, so that a window never ignores the keys.
  Control* focused() const { return focused_; }
  void setFocus(Control& c, FocusBy by = FocusBy::Keys);
  // The control that held the keys before the focused one took them (nullptr: none,
  // or it is gone), and the action (actionSerial) in which it took them. A click that
  // the box left turns away changes neither: the keys never moved.
  Control* keysCameFrom() const { return cameFrom_; }
  unsigned keysTakenIn() const { return takenIn_; }
  // Whether c can take the keys now: a kind that takes them, shown and enabled.
  bool focusable(const Control& c) const;
  // Whether a focus move waits to be delivered: inside a handler, one that the
  // action asked for.
  bool focusQueued() const { return hasPendingFocus_; }
  // Whether the last focus move was a click on c that the box left turned away.
  bool turnedAway(const Control& c) const { return turnedAway_ == &c; }
  // Disabling or hiding the focused control moves the focus to the next tab stop.
  // Inside a handler the move is queued, unless the handler already asked for one.
  void focusLost(Control& c);
  // The control after `from` in its window's tab order that can take the focus now.
  Control* nextFocus(const Control& from) const;

  // Runs an event handler; queued focus moves are delivered when the outermost
  // handler returns.
  void dispatch(const std::function<void()>& handler);
  bool inHandler() const { return depth_ > 0; }
  // Counts the user actions: bumped when an outermost handler starts, or a focus
  // move starts outside any handler.
  unsigned actionSerial() const { return actionSerial_; }

  // What runs around each user action: begin before its outermost handler, then
  // commit after it and every focus move it set off, or abandon when a handler threw.
  // The program uses it to write an action's file changes as one commit. The printer
  // is told of each action too (Printer::beginAction, endAction), after the commit,
  // and so is the busy indicator (platform/busy.h), around all of it.
  struct ActionScope {
    std::function<void()> begin, commit, abandon;
  };
  void setActionScope(ActionScope scope) { scope_ = std::move(scope); }

  Dialogs& dialogs();
  void setDialogs(Dialogs* d) { dialogs_ = d; }
  Printer& printer();
  void setPrinter(Printer* p) { printer_ = p; }
  // Text boxes copy, cut and paste through it; nullptr puts back the one in memory.
  Clipboard& clipboard() { return clipboard_ ? *clipboard_ : memoryClipboard_; }
  void setClipboard(Clipboard* c) { clipboard_ = c; }

  // End of the program (the exit commands). Further events are not delivered.
  void end();
  bool ended() const { return ended_; }

  AppView* view() const { return view_; }
  void setView(AppView* v) { view_ = v; }

  // Bumped at every window switch; input uses it to stop a key from reaching the
  // next window.
  unsigned switchCount() const { return switches_; }

  // Used by Control and Form when they are destroyed.
  void controlDestroyed(Control* c);
  void formDestroyed(Form* f);

 private:
  void load(Form& f);
  void hideNow(Form& f);
  Control* nextTabStop(const Form& f, const Control* from, const Control* leaving) const;
  void enter();
  void leave();
  void openAction();
  void closeAction(bool ok);
  void unwind();
  void queueFocus(Control* to, FocusBy by);
  void deliverFocus();
  // Where the keys go when they are on no control of the visible window that can
  // take them: its first tab stop; nullptr when they are well placed or nothing can.
  Control* keysHome() const;
  void moveFocusNow(Control* to, FocusBy by);

  std::map<std::string, Factory> factories_;
  std::map<std::string, std::unique_ptr<Form>> forms_;
  std::vector<Form*> creationOrder_;
  Form* visible_ = nullptr;
  Control* focused_ = nullptr;
  Control* cameFrom_ = nullptr;
  unsigned takenIn_ = 0;
  // Compared by address only.
  const Control* turnedAway_ = nullptr;
  Control* pendingFocus_ = nullptr;
  bool hasPendingFocus_ = false;
  FocusBy pendingBy_ = FocusBy::Keys;
  unsigned actionSerial_ = 1;
  int depth_ = 0;
  int actions_ = 0;  // open action scopes
  ActionScope scope_;
  bool delivering_ = false;
  Dialogs* dialogs_ = nullptr;
  Printer* printer_ = nullptr;
  Clipboard* clipboard_ = nullptr;
  MemoryClipboard memoryClipboard_;
  bool ended_ = false;
  AppView* view_ = nullptr;
  unsigned switches_ = 0;
};

template <class T>
void ControlArray<T>::unload(int i) {
  auto it = items_.find(i);
  if (it == items_.end()) return;
  retract(*it->second);
  items_.erase(it);
}

template <class T>
T& ControlArray<T>::operator[](int i) const {
  auto it = items_.find(i);
  if (it == items_.end()) throw std::out_of_range("control array " + name_ + ": element " + std::to_string(i) + " not loaded");
  return *it->second;
}

template <class T>
void ControlArray<T>::announce(Control& c) {
  if (form_.view()) form_.view()->controlAdded(c);
}

template <class T>
void ControlArray<T>::retract(Control& c) {
  if (c.hasFocus()) form_.app().focusLost(c);
  if (form_.view()) form_.view()->controlRemoved(c);
}

}  // namespace plat
