#include "gui/qt/qt_view.h"

#include <QAbstractEventDispatcher>
#include <QAbstractSlider>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <type_traits>

#include "gui/qt/qt_font.h"
#include "gui/qt/qt_widgets.h"

namespace gui {

namespace {

using plat::Control;
using plat::Kind;
using plat::Prop;

// A control that shows no caret or focus frame of its own (a list, a scroll bar, a
// text box that takes no typing) shows that it holds the keys with a frame in the
// highlight colour, as a button shows its focus frame; the style draws none for them.
void paintKeysFrame(QWidget* w, bool holdsKeys) {
  if (!holdsKeys) return;
  QPainter p(w);
  // Mitred, so that the corners are filled.
  p.setPen(QPen(w->palette().color(QPalette::Highlight), 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRectF(w->rect()).adjusted(1, 1, -1, -1));
}

// A widget of kind Base with that frame: over its entries' or text's area where it
// scrolls (covering the area's own border), else over the whole widget. A text box
// draws it only while it is read-only: one that takes typing shows its caret.
template <class Base>
class KeysFramed : public Base {
 public:
  using Base::Base;

 protected:
  void paintEvent(QPaintEvent* e) override {
    Base::paintEvent(e);
    paintKeysFrame(area(), this->hasFocus() && showsNoCaret());
  }
  void focusInEvent(QFocusEvent* e) override {
    Base::focusInEvent(e);
    area()->update();
  }
  void focusOutEvent(QFocusEvent* e) override {
    Base::focusOutEvent(e);
    area()->update();
  }

 private:
  QWidget* area() {
    if constexpr (std::is_base_of_v<QAbstractScrollArea, Base>) return this->viewport();
    else return this;
  }
  bool showsNoCaret() const {
    if constexpr (std::is_base_of_v<QLineEdit, Base> || std::is_base_of_v<QPlainTextEdit, Base>)
      return this->isReadOnly();
    else return true;
  }
};

// The editor of a text box. Qt's editors tell an input method that they take its
// text even when read-only, and then show its composition and take what it commits:
// here the input-method attribute the view sets decides, so an input method opens
// no composition in a box that takes no typing.
template <class Base>
class EditorWidget : public KeysFramed<Base> {
 public:
  using KeysFramed<Base>::KeysFramed;
  using Base::inputMethodQuery;
  QVariant inputMethodQuery(Qt::InputMethodQuery q) const override {
    if (q == Qt::ImEnabled && !this->testAttribute(Qt::WA_InputMethodEnabled)) return false;
    return Base::inputMethodQuery(q);
  }
  // Takes away the composition the editor shows, if any: its text alone is shown.
  void dropPreedit() {
    QInputMethodEvent none;
    this->inputMethodEvent(&none);
  }
};

using ListWidget = KeysFramed<QListWidget>;
using LineEditWidget = EditorWidget<QLineEdit>;
using TextEditWidget = EditorWidget<QPlainTextEdit>;

// A scroll bar whose auto-repeat can be stopped when a handler opened a dialog or
// switched windows while the button was held.
class ScrollBarWidget : public KeysFramed<QScrollBar> {
 public:
  using KeysFramed::KeysFramed;
  void stopRepeat() { setRepeatAction(QAbstractSlider::SliderNoAction); }
};

// The text as an editor shows it, with the editor position of every character
// boundary of the model's text (the model counts code points, Qt UTF-16 units;
// a multi-line editor shows a line end "\r\n" as one "\n").
struct Shown {
  QString text;
  std::vector<int> pos;  // model index -> editor index, size n + 1

  int toModel(int editorPos) const {
    auto it = std::lower_bound(pos.begin(), pos.end(), editorPos);
    return static_cast<int>(it - pos.begin());
  }
  int toEditor(int modelIndex) const {
    if (pos.empty()) return 0;
    modelIndex = std::clamp(modelIndex, 0, static_cast<int>(pos.size()) - 1);
    return pos[static_cast<size_t>(modelIndex)];
  }
};

Shown shownText(const std::string& model, bool multiLine) {
  Shown s;
  const QString q = QString::fromStdString(model);
  for (int i = 0; i < q.size();) {
    s.pos.push_back(static_cast<int>(s.text.size()));
    int len = (q[i].isHighSurrogate() && i + 1 < q.size()) ? 2 : 1;
    QChar c = q[i];
    if (multiLine && c == QLatin1Char('\r') && i + 1 < q.size() && q[i + 1] == QLatin1Char('\n')) {
      // "\r" takes no place of its own: it sits where its "\n" does.
    } else {
      s.text += q.mid(i, len);
    }
    i += len;
  }
  s.pos.push_back(static_cast<int>(s.text.size()));
  return s;
}

int shiftOf(Qt::KeyboardModifiers m) {
  int s = 0;
  if (m & Qt::ShiftModifier) s |= plat::kShift;
  if (m & Qt::ControlModifier) s |= plat::kCtrl;
  if (m & Qt::AltModifier) s |= plat::kAlt;
  return s;
}

// The events the windows turn into user input.
bool isInput(QEvent::Type t) {
  switch (t) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::InputMethod:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    default:
      return false;
  }
}

int buttonOf(Qt::MouseButton b) {
  switch (b) {
    case Qt::LeftButton: return plat::kLeftButton;
    case Qt::RightButton: return plat::kRightButton;
    case Qt::MiddleButton: return 4;
    default: return 0;
  }
}

int buttonsOf(Qt::MouseButtons b) {
  int r = 0;
  if (b & Qt::LeftButton) r |= plat::kLeftButton;
  if (b & Qt::RightButton) r |= plat::kRightButton;
  if (b & Qt::MiddleButton) r |= 4;
  return r;
}

// The toolkit's key code of a key that makes no character by itself.
int keyCodeOf(int qtKey) {
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return plat::kKeyReturn;
    case Qt::Key_Backspace: return plat::kKeyBack;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return plat::kKeyTab;
    case Qt::Key_Escape: return plat::kKeyEscape;
    case Qt::Key_Space: return plat::kKeySpace;
    case Qt::Key_PageUp: return plat::kKeyPageUp;
    case Qt::Key_PageDown: return plat::kKeyPageDown;
    case Qt::Key_End: return plat::kKeyEnd;
    case Qt::Key_Home: return plat::kKeyHome;
    case Qt::Key_Left: return plat::kKeyLeft;
    case Qt::Key_Up: return plat::kKeyUp;
    case Qt::Key_Right: return plat::kKeyRight;
    case Qt::Key_Down: return plat::kKeyDown;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return plat::kKeyDelete;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    default: break;
  }
  if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) return plat::kKeyF1 + (qtKey - Qt::Key_F1);
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;  // same codes
  if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return qtKey;
  switch (qtKey) {
    case Qt::Key_Semicolon: return 186;
    case Qt::Key_Equal: return 187;
    case Qt::Key_Comma: return 188;
    case Qt::Key_Minus: return 189;
    case Qt::Key_Period: return 190;
    case Qt::Key_Slash: return 191;
    case Qt::Key_QuoteLeft: return 192;
    case Qt::Key_BracketLeft: return 219;
    case Qt::Key_Backslash: return 220;
    case Qt::Key_BracketRight: return 221;
    case Qt::Key_Apostrophe: return 222;
    default: return 0;
  }
}

bool printable(const QString& t) {
  if (t.isEmpty()) return false;
  for (QChar c : t)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F) return false;
  return true;
}

// Graphical controls lie beneath the windowed ones: shapes and lines at the bottom,
// labels over them, everything else on top.
int layerOf(Kind k) {
  switch (k) {
    case Kind::Shape:
    case Kind::Line: return 0;
    case Kind::Label: return 1;
    default: return 2;
  }
}

void setColorRole(QWidget* w, QPalette::ColorRole role, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(role, c);
  w->setPalette(p);
}

// The scroll bars a list or a box of several lines brings along open no context
// menu, as no other control does: Qt's would be in English.
void noScrollBarMenus(QAbstractScrollArea* a) {
  for (QScrollBar* b : {a->verticalScrollBar(), a->horizontalScrollBar()})
    b->setContextMenuPolicy(Qt::NoContextMenu);
}

// Takes away the composition a text box's editor shows, if any.
void dropPreedit(QWidget* w) {
  if (auto* e = dynamic_cast<LineEditWidget*>(w)) e->dropPreedit();
  else if (auto* e = dynamic_cast<TextEditWidget*>(w)) e->dropPreedit();
}

// A box that takes no typing (locked, or standing for a button) is read-only: it
// shows no caret (the keys frame shows where the keys are), an arrow pointer, and no
// input method composes into it. A password box shows the password character itself;
// the secret never reaches the widget, and no input method sees it.
void applyTyping(const plat::TextBox& t, QWidget* w) {
  const bool readOnly = t.locked() || t.opensList();
  const bool secret = !t.passwordChar().empty();
  const bool composes = !secret && !readOnly;
  const bool composed = w->testAttribute(Qt::WA_InputMethodEnabled);
  const bool holdsKeys = QGuiApplication::focusObject() == w;
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    e->setReadOnly(readOnly);
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    e->setReadOnly(readOnly);
    e->viewport()->setCursor(readOnly ? Qt::ArrowCursor : Qt::IBeamCursor);
  }
  w->setAttribute(Qt::WA_InputMethodEnabled, composes);
  w->setInputMethodHints(secret ? (Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText)
                                : Qt::ImhNone);
  if (composed && !composes) {
    // A composition open in the box is dropped: the input method forgets it (what
    // one commits on the way the box no longer takes) and the box shows its value.
    if (holdsKeys) QGuiApplication::inputMethod()->reset();
    dropPreedit(w);
  }
  // The box holding the keys starts or stops taking input-method text at once.
  if (holdsKeys && composed != composes) QGuiApplication::inputMethod()->update(Qt::ImEnabled);
}

}  // namespace

// ---------------------------------------------------------------- FormWindow

FormWindow::FormWindow(QtView& view, plat::Form& form) : QWidget(nullptr), view_(view), form_(form) {
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  menuBar_ = new QMenuBar(this);
  menuBar_->setNativeMenuBar(false);
  layout->setMenuBar(menuBar_);
  content_ = new QWidget(this);
  content_->setAutoFillBackground(true);
  content_->setMouseTracking(true);
  content_->installEventFilter(this);
  layout->addWidget(content_);
  setWindowTitle(QString::fromStdString(form.caption()));
  // A frame close that could do nothing is not offered.
  if (!plat::closableByFrame(form))
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
  setColorRole(content_, QPalette::Window, toQColor(form.backColor()));

  form_.setView(this);
  for (Control* c : form_.controls()) {
    c->setView(this);
    if (c->kind() != Kind::Menu) createWidget(*c);
  }
  for (auto& [c, w] : widgets_) applyAll(*const_cast<Control*>(c));
  restack(content_);
  for (auto& [c, w] : widgets_)
    if (c->kind() == Kind::Frame) restack(w);
  rebuildMenus();
  applyFormGeometry();
  installEventFilter(this);
}

FormWindow::~FormWindow() {
  if (!detached_) detach();
}

void FormWindow::detach() {
  if (detached_) return;
  detached_ = true;
  if (form_.view() == this) form_.setView(nullptr);
  for (Control* c : form_.controls())
    if (c->view() == this) c->setView(nullptr);
}

QWidget* FormWindow::widgetOf(const Control& c) const {
  auto it = widgets_.find(&c);
  return it == widgets_.end() ? nullptr : it->second;
}

QAction* FormWindow::actionOf(const plat::Menu& m) const {
  auto it = actions_.find(&m);
  return it == actions_.end() ? nullptr : it->second;
}

void FormWindow::watch(QWidget* w, Control& c) {
  owners_[w] = &c;
  w->installEventFilter(this);
  w->setMouseTracking(true);
  w->setFocusPolicy(Qt::NoFocus);  // the model moves the focus, never Qt
  w->setContextMenuPolicy(Qt::PreventContextMenu);
  w->setAcceptDrops(false);
}

QWidget* FormWindow::parentFor(const Control& c) {
  if (Control* frame = c.container()) {
    QWidget* fw = widgetOf(*frame);
    if (!fw && frame->kind() != Kind::Menu) fw = createWidget(*frame);
    if (fw) return fw;
  }
  return content_;
}

QWidget* FormWindow::createWidget(Control& c) {
  if (QWidget* existing = widgetOf(c)) return existing;
  QWidget* parent = parentFor(c);
  QWidget* w = nullptr;
  switch (c.kind()) {
    case Kind::Label:
      w = new LabelWidget(parent);
      watch(w, c);
      break;
    case Kind::TextBox: {
      auto& t = static_cast<plat::TextBox&>(c);
      if (t.multiLine()) {
        auto* e = new TextEditWidget(parent);
        e->setUndoRedoEnabled(false);
        noScrollBarMenus(e);
        watch(e, c);
        watch(e->viewport(), c);
        w = e;
      } else {
        auto* e = new LineEditWidget(parent);
        watch(e, c);
        w = e;
      }
      break;
    }
    case Kind::CommandButton: {
      auto* b = new QPushButton(parent);
      b->setAutoDefault(false);
      watch(b, c);
      w = b;
      break;
    }
    case Kind::Frame: {
      auto* g = new QGroupBox(parent);
      g->setAutoFillBackground(true);
      watch(g, c);
      w = g;
      break;
    }
    case Kind::ListBox: {
      auto* l = new ListWidget(parent);
      l->setSelectionMode(QAbstractItemView::SingleSelection);
      l->setTextElideMode(Qt::ElideNone);
      l->setUniformItemSizes(true);
      l->setEditTriggers(QAbstractItemView::NoEditTriggers);
      l->setDragEnabled(false);
      noScrollBarMenus(l);
      watch(l, c);
      watch(l->viewport(), c);
      w = l;
      break;
    }
    case Kind::ScrollBar: {
      auto& s = static_cast<plat::ScrollBar&>(c);
      auto* sb = new ScrollBarWidget(s.vertical() ? Qt::Vertical : Qt::Horizontal, parent);
      watch(sb, c);
      QObject::connect(sb, &QAbstractSlider::actionTriggered, sb, [this, &s](int a) { onScrollAction(s, a); });
      QObject::connect(sb, &QAbstractSlider::sliderReleased, sb, [this, &s] { onScrollReleased(s); });
      w = sb;
      break;
    }
    case Kind::CheckBox: {
      auto* b = new QCheckBox(parent);
      b->setAutoFillBackground(true);
      watch(b, c);
      w = b;
      break;
    }
    case Kind::OptionButton: {
      auto* b = new QRadioButton(parent);
      b->setAutoExclusive(false);  // the model clears the other options
      b->setAutoFillBackground(true);
      watch(b, c);
      w = b;
      break;
    }
    case Kind::Shape:
      // Known by their widget (for stacking) but never watched: they take no events.
      w = new ShapeWidget(parent);
      owners_[w] = &c;
      break;
    case Kind::Line:
      w = new LineWidget(parent);
      owners_[w] = &c;
      break;
    case Kind::Menu:
      return nullptr;
  }
  widgets_[&c] = w;
  return w;
}

void FormWindow::applyAll(Control& c) {
  for (Prop p : {Prop::Caption, Prop::Text, Prop::Geometry, Prop::Colors, Prop::Font, Prop::ToolTip, Prop::List,
                 Prop::ListIndex, Prop::Range, Prop::Value, Prop::Selection, Prop::PasswordChar, Prop::Locked,
                 Prop::OpensList, Prop::Shape, Prop::LineCoords, Prop::Alignment, Prop::Enabled, Prop::Visible})
    apply(c, p);
}

void FormWindow::changed(Control& c, Prop p) {
  if (detached_) return;
  if (c.kind() == Kind::Menu) {
    applyMenu(static_cast<plat::Menu&>(c));
    return;
  }
  if (!widgetOf(c)) return;
  apply(c, p);
}

void FormWindow::listEdited(Control& c, plat::ListEdit e, int index) {
  if (detached_) return;
  auto* lw = qobject_cast<QListWidget*>(widgetOf(c));
  if (!lw || c.kind() != Kind::ListBox) return;
  auto& l = static_cast<plat::ListBox&>(c);
  // One entry changed: only that entry is touched, so that a list filled one entry
  // at a time costs one entry each time. A widget that does not hold the model's
  // other entries is written whole.
  const int before = l.listCount() + (e == plat::ListEdit::Inserted ? -1 : e == plat::ListEdit::Removed ? 1 : 0);
  if (lw->count() != before || index < 0 || index >= std::max(before, l.listCount())) {
    apply(c, Prop::List);
    return;
  }
  const bool wasApplying = applying_;
  applying_ = true;
  switch (e) {
    case plat::ListEdit::Inserted:
      lw->insertItem(index, QString::fromStdString(l.list(index)));
      break;
    case plat::ListEdit::Removed:
      delete lw->takeItem(index);
      break;
    case plat::ListEdit::Rewritten:
      lw->item(index)->setText(QString::fromStdString(l.list(index)));
      break;
  }
  // The widget moves its current entry with the entries; the model tells its own
  // selection when that moves, so only a difference is set right here.
  const int i = l.listIndex();
  if (lw->currentRow() != (i >= 0 && i < lw->count() ? i : -1)) apply(c, Prop::ListIndex);
  applying_ = wasApplying;
}

void FormWindow::apply(Control& c, Prop p) {
  QWidget* w = widgetOf(c);
  if (!w) return;
  const bool wasApplying = applying_;
  applying_ = true;
  const QString none;
  switch (p) {
    case Prop::Caption: {
      switch (c.kind()) {
        case Kind::Label:
          static_cast<LabelWidget*>(w)->setText(QString::fromStdString(static_cast<plat::Label&>(c).caption()));
          break;
        case Kind::CommandButton:
          static_cast<QPushButton*>(w)->setText(QString::fromStdString(static_cast<plat::CommandButton&>(c).caption()));
          break;
        case Kind::Frame:
          static_cast<QGroupBox*>(w)->setTitle(QString::fromStdString(static_cast<plat::Frame&>(c).caption()));
          break;
        case Kind::CheckBox:
          static_cast<QCheckBox*>(w)->setText(QString::fromStdString(static_cast<plat::CheckBox&>(c).caption()));
          break;
        case Kind::OptionButton:
          static_cast<QRadioButton*>(w)->setText(QString::fromStdString(static_cast<plat::OptionButton&>(c).caption()));
          break;
        default: break;
      }
      break;
    }
    case Prop::Text:
    case Prop::Selection:
    case Prop::PasswordChar:
      if (c.kind() == Kind::TextBox) {
        if (p == Prop::PasswordChar) applyTyping(static_cast<plat::TextBox&>(c), w);
        syncEditor(c);
      }
      break;
    case Prop::Locked:
    case Prop::OpensList:
      if (c.kind() == Kind::TextBox) {
        applyTyping(static_cast<plat::TextBox&>(c), w);
        // A composition dropped may have hidden the selected text in the editor.
        syncEditor(c);
      }
      break;
    case Prop::Visible:
      w->setVisible(c.visible());
      break;
    case Prop::Enabled:
      w->setEnabled(c.enabled());
      break;
    case Prop::Geometry:
    case Prop::LineCoords:
      applyGeometry(c, w);
      break;
    case Prop::Colors:
    case Prop::Shape:
      applyColors(c, w);
      break;
    case Prop::Font:
      w->setFont(screenFont(c.fontName(), c.fontSize(), c.fontBold()));
      break;
    case Prop::ToolTip:
      w->setToolTip(QString::fromStdString(c.toolTipText()));
      break;
    case Prop::List:
      if (c.kind() == Kind::ListBox) {
        auto& l = static_cast<plat::ListBox&>(c);
        auto* lw = static_cast<QListWidget*>(w);
        const int n = l.listCount();
        if (n == 0) {
          lw->clear();
        } else if (lw->count() == 0) {
          // A list filled at once goes in as one insertion, not one per entry.
          QStringList all;
          all.reserve(n);
          for (const std::string& e : l.items()) all << QString::fromStdString(e);
          lw->addItems(all);
        } else {
          // Rewrite the entries in place so that the view does not jump.
          while (lw->count() > n) delete lw->takeItem(lw->count() - 1);
          for (int i = 0; i < n; ++i) {
            QString s = QString::fromStdString(l.list(i));
            if (i < lw->count()) {
              if (lw->item(i)->text() != s) lw->item(i)->setText(s);
            } else {
              lw->addItem(s);
            }
          }
        }
        apply(c, Prop::ListIndex);
      }
      break;
    case Prop::ListIndex:
      if (c.kind() == Kind::ListBox) {
        auto& l = static_cast<plat::ListBox&>(c);
        auto* lw = static_cast<QListWidget*>(w);
        const int i = l.listIndex();
        if (i >= 0 && i < lw->count()) {
          lw->setCurrentRow(i, QItemSelectionModel::ClearAndSelect);
        } else {
          lw->clearSelection();
          lw->setCurrentRow(-1);
        }
        if (l.topIndex() > 0 && l.topIndex() < lw->count())
          lw->scrollToItem(lw->item(l.topIndex()), QAbstractItemView::PositionAtTop);
        if (i >= 0 && i < lw->count()) lw->scrollToItem(lw->item(i));
      }
      break;
    case Prop::Range:
    case Prop::Value:
      if (c.kind() == Kind::ScrollBar) {
        auto& s = static_cast<plat::ScrollBar&>(c);
        auto* sb = static_cast<QScrollBar*>(w);
        // Qt wants Min <= Max: a bar that runs backwards is shown negated.
        const bool back = s.min() > s.max();
        if (back) sb->setRange(-s.min(), -s.max());
        else sb->setRange(s.min(), s.max());
        sb->setSingleStep(std::max(1, s.smallChange()));
        sb->setPageStep(std::max(1, s.largeChange()));
        sb->setValue(back ? -s.value() : s.value());
      } else if (c.kind() == Kind::CheckBox) {
        auto* b = static_cast<QCheckBox*>(w);
        int v = static_cast<plat::CheckBox&>(c).value();
        b->setTristate(v == 2);
        b->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
      } else if (c.kind() == Kind::OptionButton) {
        static_cast<QRadioButton*>(w)->setChecked(static_cast<plat::OptionButton&>(c).value());
      }
      break;
    case Prop::Alignment:
      if (c.kind() == Kind::Label) {
        static_cast<LabelWidget*>(w)->setAlignment(static_cast<plat::Label&>(c).alignment());
      } else if (c.kind() == Kind::TextBox) {
        auto a = static_cast<plat::TextBox&>(c).alignment();
        Qt::Alignment qa = a == plat::Align::Right ? Qt::AlignRight : a == plat::Align::Center ? Qt::AlignHCenter : Qt::AlignLeft;
        if (auto* e = qobject_cast<QLineEdit*>(w)) e->setAlignment(qa | Qt::AlignVCenter);
      }
      break;
    case Prop::Container: {
      QWidget* parent = parentFor(c);
      if (w->parentWidget() != parent) {
        w->setParent(parent);
        applyGeometry(c, w);
        w->setVisible(c.visible());
        restack(parent);
      }
      break;
    }
    default:
      break;
  }
  applying_ = wasApplying;
}

void FormWindow::applyGeometry(Control& c, QWidget* w) {
  if (c.kind() == Kind::Line) {
    auto& l = static_cast<plat::LineControl&>(c);
    const int bw = std::max(1, l.borderWidth());
    const double x1 = l.x1() / double(kTwipsPerPixel), y1 = l.y1() / double(kTwipsPerPixel);
    const double x2 = l.x2() / double(kTwipsPerPixel), y2 = l.y2() / double(kTwipsPerPixel);
    const int left = static_cast<int>(std::floor(std::min(x1, x2))) - bw;
    const int top = static_cast<int>(std::floor(std::min(y1, y2))) - bw;
    const int width = static_cast<int>(std::ceil(std::fabs(x2 - x1))) + 2 * bw + 1;
    const int height = static_cast<int>(std::ceil(std::fabs(y2 - y1))) + 2 * bw + 1;
    w->setGeometry(left, top, width, height);
    // Pixel centres for a one-pixel line, so that it lies on whole pixels.
    const double off = (bw % 2) ? 0.5 : 0.0;
    static_cast<LineWidget*>(w)->setLine(QPointF(std::floor(x1) - left + off, std::floor(y1) - top + off),
                                         QPointF(std::floor(x2) - left + off, std::floor(y2) - top + off), bw,
                                         toQColor(c.foreColor()));
    return;
  }
  w->setGeometry(toPixels(c.left()), toPixels(c.top()), std::max(1, toPixels(c.width())),
                 std::max(1, toPixels(c.height())));
}

void FormWindow::applyColors(Control& c, QWidget* w) {
  const QColor fore = toQColor(c.foreColor());
  const QColor back = toQColor(c.backColor());
  switch (c.kind()) {
    case Kind::Label: {
      auto& l = static_cast<plat::Label&>(c);
      auto* lw = static_cast<LabelWidget*>(w);
      lw->setColors(fore, back);
      lw->setOpaque(l.backStyleOpaque());
      lw->setBorder(l.borderStyle());
      break;
    }
    case Kind::TextBox:
    case Kind::ListBox: {
      QPalette p = w->palette();
      p.setColor(QPalette::Base, back);
      p.setColor(QPalette::Text, fore);
      w->setPalette(p);
      break;
    }
    case Kind::CommandButton: {
      QPalette p = w->palette();
      p.setColor(QPalette::Button, back);
      p.setColor(QPalette::ButtonText, fore);
      w->setPalette(p);
      break;
    }
    case Kind::Frame:
    case Kind::CheckBox:
    case Kind::OptionButton: {
      QPalette p = w->palette();
      p.setColor(QPalette::Window, back);
      p.setColor(QPalette::WindowText, fore);
      w->setPalette(p);
      break;
    }
    case Kind::Shape: {
      auto& s = static_cast<plat::Shape&>(c);
      static_cast<ShapeWidget*>(w)->setShape(s.shape(), s.filled(), toQColor(s.fillColor()), toQColor(s.borderColor()));
      break;
    }
    case Kind::Line:
      applyGeometry(c, w);
      break;
    default:
      break;
  }
}

void FormWindow::applyFormGeometry() {
  // The window's size is the area its controls sit in (the windows lay their
  // controls out to the full size); the menu bar and the frame come on top of it.
  const int w = std::max(1, toPixels(form_.width()));
  const int h = std::max(1, toPixels(form_.height()));
  content_->setFixedSize(w, h);
  if (form_.left() != 0 || form_.top() != 0) {
    move(toPixels(form_.left()), toPixels(form_.top()));
  } else if (QScreen* s = QGuiApplication::primaryScreen()) {
    // No position given: the middle of the screen.
    QRect avail = s->availableGeometry();
    move(avail.center().x() - w / 2, avail.center().y() - h / 2);
  }
}

void FormWindow::formChanged(plat::Form& f, Prop p) {
  if (detached_ || &f != &form_) return;
  switch (p) {
    case Prop::Caption:
      setWindowTitle(QString::fromStdString(f.caption()));
      break;
    case Prop::Geometry:
      applyFormGeometry();
      break;
    case Prop::Colors:
      setColorRole(content_, QPalette::Window, toQColor(f.backColor()));
      break;
    default:
      break;
  }
}

void FormWindow::restack(QWidget* parent) {
  std::vector<std::pair<std::pair<int, size_t>, QWidget*>> order;
  const auto& all = form_.controls();
  for (size_t i = 0; i < all.size(); ++i) {
    QWidget* w = widgetOf(*all[i]);
    if (w && w->parentWidget() == parent) order.push_back({{layerOf(all[i]->kind()), i}, w});
  }
  std::stable_sort(order.begin(), order.end(), [](auto& a, auto& b) { return a.first < b.first; });
  for (auto& e : order) e.second->raise();
}

void FormWindow::controlAdded(Control& c) {
  if (detached_) return;
  c.setView(this);
  if (c.kind() == Kind::Menu) {
    rebuildMenus();
    return;
  }
  QWidget* w = createWidget(c);
  if (!w) return;
  applyAll(c);
  // The newest control of its layer goes on top of that layer, beneath the first
  // widget of a higher one (cheaper than restacking a grid of hundreds of cells).
  const int layer = layerOf(c.kind());
  QWidget* above = nullptr;
  for (QObject* o : w->parentWidget()->children()) {
    auto it = owners_.find(o);
    plat::Control* other = it == owners_.end() ? nullptr : it->second;
    if (other && other != &c && layerOf(other->kind()) > layer) {
      above = static_cast<QWidget*>(o);
      break;
    }
  }
  if (above) w->stackUnder(above);
  else w->raise();
}

void FormWindow::controlRemoved(Control& c) {
  if (editorFocus_ == &c) editorFocus_ = nullptr;
  if (detached_) return;
  if (pressed_ == &c) pressed_ = nullptr;
  if (c.view() == this) c.setView(nullptr);
  if (c.kind() == Kind::Menu) {
    auto it = actions_.find(static_cast<const plat::Menu*>(&c));
    if (it != actions_.end()) {
      it->second->setVisible(false);
      actions_.erase(it);
    }
    return;
  }
  QWidget* w = widgetOf(c);
  if (!w) return;
  widgets_.erase(&c);
  for (auto it = owners_.begin(); it != owners_.end();) {
    if (it->second == &c) it = owners_.erase(it);
    else ++it;
  }
  // Controls inside a frame that goes keep their widgets.
  for (auto& [ctl, cw] : widgets_)
    if (cw->parentWidget() == w) {
      cw->setParent(content_);
      cw->setVisible(ctl->visible());
    }
  w->hide();
  // Later: the widget may be the one whose event is being handled right now.
  w->deleteLater();
}

void FormWindow::focusChanged(Control* c) {
  if (detached_) return;
  // The box left shows its beginning again, the box entered its caret.
  if (editorFocus_ && editorFocus_ != c && widgetOf(*editorFocus_)) syncEditor(*editorFocus_);
  editorFocus_ = c && c->kind() == Kind::TextBox ? c : nullptr;
  if (editorFocus_) syncEditor(*editorFocus_);
  if (!c) {
    // Nothing of this window has the focus: keys go to the window, which ignores them.
    if (isVisible()) setFocus(Qt::OtherFocusReason);
    return;
  }
  if (QWidget* w = widgetOf(*c)) {
    // Whatever holds the keys shows it: the style draws a focus frame only in a
    // window whose focus moved by the keys, and Qt sees every move here as the
    // program's own.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (isVisible()) w->setFocus(Qt::OtherFocusReason);
    // Keys that come to a control taking no input-method text leave no composition
    // open, nor its candidate window, over it: the input method drops what it holds.
    if (QGuiApplication::focusObject() == w && !w->testAttribute(Qt::WA_InputMethodEnabled))
      QGuiApplication::inputMethod()->reset();
  }
}

void FormWindow::syncFocus() {
  Control* f = view_.app().focused();
  if (f && &f->form() == &form_) focusChanged(f);
  else focusChanged(nullptr);
}

void FormWindow::syncEditor(Control& c) {
  auto& t = static_cast<plat::TextBox&>(c);
  QWidget* w = widgetOf(c);
  if (!w) return;
  Shown s = shownText(t.displayText(), t.multiLine());
  const int start = s.toEditor(t.selStart());
  const int end = s.toEditor(t.selStart() + t.selLength());
  if (auto* e = qobject_cast<QLineEdit*>(w)) {
    if (e->text() != s.text) e->setText(s.text);
    if (!c.hasFocus()) {
      // A box the user is not in shows the beginning of its text; the caret the
      // model keeps comes back with the focus.
      e->deselect();
      e->setCursorPosition(0);
    } else if (end > start) {
      // The cursor stands at the end the user moves.
      if (t.caret() == t.selStart()) e->setSelection(end, start - end);
      else e->setSelection(start, end - start);
    } else {
      e->deselect();
      e->setCursorPosition(start);
    }
  } else if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
    if (e->toPlainText() != s.text) e->setPlainText(s.text);
    QTextCursor cur = e->textCursor();
    const bool back = t.caret() == t.selStart();
    cur.setPosition(back ? end : start);
    if (end > start) cur.setPosition(back ? start : end, QTextCursor::KeepAnchor);
    e->setTextCursor(cur);
  }
}

// ---- menus

void FormWindow::rebuildMenus() {
  // The old entries go later: one of them may be the action being triggered.
  for (QObject* o : menuObjects_) {
    if (auto* a = qobject_cast<QAction*>(o)) a->setVisible(false);
    o->deleteLater();
  }
  menuObjects_.clear();
  actions_.clear();
  menuBar_->clear();
  addMenuEntries(menuBar_, form_.menuBar());
  bool any = false;
  for (plat::Menu* m : form_.menuBar()) any = any || m->visible();
  const bool wasHidden = menuBar_->isHidden();
  menuBar_->setVisible(any);
  if (wasHidden == any) applyFormGeometry();
}

void FormWindow::addMenuEntries(QWidget* into, const std::vector<plat::Menu*>& entries) {
  for (plat::Menu* m : entries) {
    QAction* a = nullptr;
    if (!m->children().empty()) {
      auto* sub = new QMenu(into);
      menuObjects_.push_back(sub);
      addMenuEntries(sub, m->children());
      a = sub->menuAction();
    } else {
      a = new QAction(into);
      menuObjects_.push_back(a);
      QObject::connect(a, &QAction::triggered, a, [this, m] {
        if (detached_ || view_.repainting() || !actions_.count(m)) return;
        view_.input().menu(*m);
        // The model keeps the check mark, not the action.
        if (actions_.count(m)) applyMenu(*m);
      });
    }
    into->addAction(a);
    actions_[m] = a;
    applyMenu(*m);
  }
}

void FormWindow::applyMenu(plat::Menu& m) {
  QAction* a = actionOf(m);
  if (!a) return;
  const QString caption = QString::fromStdString(m.caption());
  a->setSeparator(caption == QLatin1String("-"));
  a->setText(caption);
  if (a->menu()) a->menu()->setTitle(caption);
  a->setVisible(m.visible());
  a->setEnabled(m.enabled());
  a->setCheckable(m.checked());
  a->setChecked(m.checked());
  if (!m.parent()) {
    bool any = false;
    for (plat::Menu* top : form_.menuBar()) any = any || top->visible();
    if (menuBar_->isHidden() == any) {
      menuBar_->setVisible(any);
      applyFormGeometry();
    }
  }
}

// ---- user input

void FormWindow::closeEvent(QCloseEvent* event) {
  // The window's own exit command decides; the frame's close button only asks.
  event->ignore();
  if (!detached_ && !view_.repainting()) view_.input().close(form_);
}

bool FormWindow::eventFilter(QObject* watched, QEvent* event) {
  if (detached_) return false;
  if (view_.repainting()) return isInput(event->type());
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (watched == this || watched == content_ || owners_.count(watched)) {
        if (event->type() == QEvent::KeyPress) onKey(static_cast<QKeyEvent*>(event));
        return true;
      }
      return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: {
      if (watched == content_) return onFormMouse(event);
      auto it = owners_.find(watched);
      if (it == owners_.end()) return false;
      return onMouse(it->second, static_cast<QWidget*>(watched), event);
    }
    case QEvent::InputMethod: {
      auto it = owners_.find(watched);
      if (it == owners_.end()) return false;
      return onInputMethod(it->second, event);
    }
    case QEvent::Wheel: {
      auto it = owners_.find(watched);
      if (it == owners_.end() || it->second->kind() == Kind::ListBox) return false;
      // The wheel moves a scroll bar through the model by the desktop's lines a notch
      // (three rows of a table, as a list scrolls); over the rows of a grid it moves
      // the grid's bar.
      plat::ScrollBar* bar = it->second->kind() == Kind::ScrollBar ? static_cast<plat::ScrollBar*>(it->second)
                                                                    : barBeside(*it->second);
      if (!bar) return false;
      auto& s = *bar;
      auto* we = static_cast<QWheelEvent*>(event);
      const int delta = s.vertical() ? we->angleDelta().y() : we->angleDelta().x();
      const int steps = -delta / 120;
      if (steps != 0) {
        const int dir = s.max() >= s.min() ? 1 : -1;
        const int rows = std::max(1, QApplication::wheelScrollLines());
        view_.input().scroll(s, s.clamp(s.value() + steps * rows * dir * s.smallChange()));
      }
      return true;
    }
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return owners_.count(watched) != 0;
    default:
      return false;
  }
}

plat::ScrollBar* FormWindow::barBeside(const Control& c) const {
  // The vertical bar in the same frame whose height spans the control's, the
  // nearest one to its right.
  auto top = [](const Control& k) {
    int t = k.top();
    for (const Control* f = k.container(); f; f = f->container()) t += f->top();
    return t;
  };
  auto left = [](const Control& k) {
    int l = k.left();
    for (const Control* f = k.container(); f; f = f->container()) l += f->left();
    return l;
  };
  plat::ScrollBar* best = nullptr;
  int bestDistance = 0;
  for (Control* k : form_.controls()) {
    if (k->kind() != Kind::ScrollBar || k->container() != c.container() || !k->isShowing() || !k->isEnabledChain())
      continue;
    auto* s = static_cast<plat::ScrollBar*>(k);
    if (!s->vertical()) continue;
    const int mid = top(c) + c.height() / 2;
    if (mid < top(*s) || mid > top(*s) + s->height()) continue;
    const int distance = left(*s) - left(c);
    if (distance < 0) continue;
    if (!best || distance < bestDistance) {
      best = s;
      bestDistance = distance;
    }
  }
  return best;
}

bool FormWindow::onFormMouse(QEvent* e) {
  auto* me = static_cast<QMouseEvent*>(e);
  const double x = me->position().x() * kTwipsPerPixel, y = me->position().y() * kTwipsPerPixel;
  const int shift = shiftOf(me->modifiers());
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      view_.input().formMouseDown(form_, buttonOf(me->button()), shift, x, y);
      return true;
    case QEvent::MouseMove:
      view_.input().formMouseMove(form_, buttonsOf(me->buttons()), shift, x, y);
      return true;
    default:
      return true;
  }
}

int FormWindow::charAt(Control& c, QWidget* w, QPointF local) const {
  auto& t = static_cast<plat::TextBox&>(c);
  Shown s = shownText(t.displayText(), t.multiLine());
  int at = 0;
  if (auto* le = qobject_cast<QLineEdit*>(w)) at = le->cursorPositionAt(local.toPoint());
  else if (auto* pe = qobject_cast<QPlainTextEdit*>(w))
    at = pe->cursorForPosition(pe->viewport()->mapFrom(w, local.toPoint())).position();
  return s.toModel(at);
}

bool FormWindow::onMouse(Control* c, QWidget* watched, QEvent* e) {
  auto* me = static_cast<QMouseEvent*>(e);
  QWidget* w = widgetOf(*c);
  if (!w) return true;
  const QPointF local = watched == w ? me->position() : QPointF(watched->mapTo(w, me->position().toPoint()));
  const double x = local.x() * kTwipsPerPixel, y = local.y() * kTwipsPerPixel;
  const int shift = shiftOf(me->modifiers());
  const int button = buttonOf(me->button());
  plat::UserInput& in = view_.input();

  // One press is one move: the second press of a double click whose first press the
  // box left turned away goes nowhere, nor does its release (the model drops it).
  if (e->type() == QEvent::MouseButtonDblClick && in.turnedAway(*c)) {
    pressed_ = nullptr;
    return true;
  }

  // Qt works a scroll bar (arrows, trough, thumb) once the model has taken the press,
  // and its actions come back through onScrollAction; a press that the box left turns
  // away never reaches the bar, so it neither repeats nor drags.
  if (c->kind() == Kind::ScrollBar) {
    if (button != plat::kLeftButton) return false;
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick)
      return !in.press(*c, shift, x, y);
    if (e->type() == QEvent::MouseButtonRelease) in.release(*c, w->rect().contains(local.toPoint()), shift, x, y);
    return false;
  }

  if (e->type() == QEvent::MouseMove) {
    if (c->kind() == Kind::TextBox && pressed_ == c && (me->buttons() & Qt::LeftButton))
      in.dragTo(static_cast<plat::TextBox&>(*c), charAt(*c, w, local));
    in.mouseMove(*c, buttonsOf(me->buttons()), shift, x, y);
    return true;
  }

  if (c->kind() == Kind::ListBox) {
    auto& l = static_cast<plat::ListBox&>(*c);
    auto* lw = static_cast<QListWidget*>(w);
    const QPoint vp = watched == lw->viewport() ? me->position().toPoint() : lw->viewport()->mapFrom(w, local.toPoint());
    const int row = lw->indexAt(vp).row();
    if (e->type() == QEvent::MouseButtonPress && button == plat::kLeftButton) {
      // A list selects on the press.
      if (row >= 0) in.pick(l, row);
      else in.focus(l);
    } else if (e->type() == QEvent::MouseButtonDblClick && button == plat::kLeftButton) {
      // The first press already selected and clicked; the second is the double click.
      if (row >= 0) in.secondClick(l);
    } else if (e->type() == QEvent::MouseButtonPress) {
      in.mouseDown(l, button, shift, x, y);
    } else if (e->type() == QEvent::MouseButtonRelease && button != plat::kLeftButton) {
      in.mouseUp(l, button, shift, x, y);
    }
    return true;
  }

  const bool secondPressClicks = c->kind() == Kind::CommandButton || c->kind() == Kind::CheckBox ||
                                 c->kind() == Kind::OptionButton;
  // Labels and frames take no focus and do nothing but click, so their mouse events
  // come as the mouse moves: a label used as a button shows itself pressed (its
  // MouseDown colours the shape behind it) until the button is let go.
  const bool live = c->kind() == Kind::Label || c->kind() == Kind::Frame;
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
      if (button == plat::kLeftButton) {
        if (e->type() == QEvent::MouseButtonDblClick && !secondPressClicks) {
          // The first press and release made the click; this is the double click
          // (in a text box it selects the word under the mouse).
          pressed_ = nullptr;
          if (c->kind() == Kind::TextBox) in.dblClickAt(static_cast<plat::TextBox&>(*c), charAt(*c, w, local));
          else in.secondClick(*c);
          return true;
        }
        pressed_ = c;
        if (auto* b = qobject_cast<QPushButton*>(w)) b->setDown(true);
        if (live) in.press(*c, shift, x, y);
        // A text box places its caret on the press; a drag then selects.
        if (c->kind() == Kind::TextBox) in.pressAt(static_cast<plat::TextBox&>(*c), charAt(*c, w, local), shift, x, y);
      } else if (button != 0) {
        in.mouseDown(*c, button, shift, x, y);
      }
      return true;
    case QEvent::MouseButtonRelease:
      if (button == plat::kLeftButton) {
        const bool inside = w->rect().contains(local.toPoint());
        if (auto* b = qobject_cast<QPushButton*>(w)) b->setDown(false);
        if (pressed_ != c) {
          // The release that ends a double click.
          if (!pressed_ && inside) in.mouseUp(*c, button, shift, x, y);
          pressed_ = nullptr;
          return true;
        }
        pressed_ = nullptr;
        if (live || c->kind() == Kind::TextBox) {
          in.release(*c, inside, shift, x, y);
          return true;
        }
        if (!inside) return true;  // released elsewhere: no click
        in.click(*c);
      } else if (button != 0) {
        in.mouseUp(*c, button, shift, x, y);
      }
      return true;
    default:
      return true;
  }
}

bool FormWindow::onKey(QKeyEvent* e) {
  plat::Control* target = view_.app().focused();
  if (!target || &target->form() != &form_) return true;
  plat::UserInput& in = view_.input();
  const int shift = shiftOf(e->modifiers());
  const QString text = e->text();
  const bool command = (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) != 0;

  const int key = e->key();
  const int code = keyCodeOf(key);
  if (key == Qt::Key_Backtab) {
    in.key(*target, plat::kKeyTab, shift | plat::kShift);
    return true;
  }
  if (!command && printable(text) && key != Qt::Key_Space) {
    in.type(*target, text.toStdString());
    return true;
  }
  if (!command && key == Qt::Key_Space) {
    in.type(*target, " ");
    return true;
  }
  // Chords with Ctrl or Alt reach the handlers as KeyDown and KeyUp; the model
  // makes no character of them (a text box selects, copies, cuts and pastes on its
  // own chords).
  if (code != 0) in.key(*target, code, shift);
  return true;
}

bool FormWindow::onInputMethod(Control* c, QEvent* e) {
  auto* ime = static_cast<QInputMethodEvent*>(e);
  if (c->kind() != Kind::TextBox) return true;
  QWidget* w = widgetOf(*c);
  // A box that takes no input-method text (one that takes no typing, a password box)
  // shows no composition and takes no text an input method sends all the same: its
  // value stays in view.
  if (!w || !w->testAttribute(Qt::WA_InputMethodEnabled)) return true;
  if (!c->hasFocus()) {
    // The keys have left the box while it was composing (a click elsewhere): what the
    // input method sends it now is dropped, not typed into a box left, which would
    // take the keys back; the box shows its value again.
    dropPreedit(w);
    syncEditor(*c);
    return true;
  }
  if (ime->commitString().isEmpty()) return false;  // composing: the editor shows it
  const QString preedit = ime->preeditString();
  const QList<QInputMethodEvent::Attribute> attrs = ime->attributes();
  // What the input method made is typed, character by character, into the model.
  view_.input().type(*c, ime->commitString().toStdString());
  if (!preedit.isEmpty()) {
    QInputMethodEvent rest(preedit, attrs);
    QApplication::sendEvent(w, &rest);
  }
  return true;
}

void FormWindow::onScrollAction(plat::ScrollBar& s, int action) {
  if (applying_ || detached_) return;
  // A drag goes to the model when the thumb is let go.
  if (action == QAbstractSlider::SliderMove || action == QAbstractSlider::SliderNoAction) return;
  auto* sb = static_cast<ScrollBarWidget*>(widgetOf(s));
  if (!sb) return;
  if (view_.repainting()) {
    // A held button's repeat while a long action runs: the slider stays where the
    // model has it.
    sb->stopRepeat();
    sb->setSliderPosition(s.min() > s.max() ? -s.value() : s.value());
    return;
  }
  const bool back = s.min() > s.max();
  const int target = back ? -sb->sliderPosition() : sb->sliderPosition();
  const bool moved = view_.input().scroll(s, target);
  // The handler may have removed the bar.
  sb = static_cast<ScrollBarWidget*>(widgetOf(s));
  if (!sb) return;
  // The slider shows what the model holds, whatever the handler did with it; an
  // action the model did not take (turned away, say) does not repeat.
  const bool back2 = s.min() > s.max();
  sb->setSliderPosition(back2 ? -s.value() : s.value());
  if (!moved || !(QGuiApplication::mouseButtons() & Qt::LeftButton) || !isVisible()) sb->stopRepeat();
}

void FormWindow::onScrollReleased(plat::ScrollBar& s) {
  if (applying_ || detached_ || view_.repainting()) return;
  auto* sb = static_cast<ScrollBarWidget*>(widgetOf(s));
  if (!sb) return;
  const bool back = s.min() > s.max();
  view_.input().scroll(s, back ? -sb->sliderPosition() : sb->sliderPosition());
  if (widgetOf(s)) apply(s, Prop::Value);
}

// ---------------------------------------------------------------- QtView

std::string QtClipboard::text() const { return QGuiApplication::clipboard()->text().toStdString(); }

void QtClipboard::setText(const std::string& t) { QGuiApplication::clipboard()->setText(QString::fromStdString(t)); }

std::string QtClipboard::selectionText() const {
  QClipboard* c = QGuiApplication::clipboard();
  return c->supportsSelection() ? c->text(QClipboard::Selection).toStdString() : std::string();
}

void QtClipboard::setSelectionText(const std::string& t) {
  QClipboard* c = QGuiApplication::clipboard();
  if (c->supportsSelection()) c->setText(QString::fromStdString(t), QClipboard::Selection);
}

QtView::QtView(plat::Application& app) : app_(app), input_(app) {
  app_.setView(this);
  app_.setClipboard(&clipboard_);
  for (plat::Form* f : app_.loadedForms()) formCreated(*f);
  if (plat::Form* v = app_.visibleForm()) formShown(*v);
  plat::busy::setView(this);
  // An event loop that waits inside an action waits for the user (a message box):
  // the wait cursor goes, and the action's clock starts again when the wait is over.
  if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance()) {
    QObject::connect(loop, &QAbstractEventDispatcher::aboutToBlock, &loopWatch_, [this] {
      loopWaited_ = true;
      plat::busy::waitingForUser();
    });
    QObject::connect(loop, &QAbstractEventDispatcher::awake, &loopWatch_, [this] {
      if (!loopWaited_) return;
      loopWaited_ = false;
      plat::busy::waitingForUser();
    });
  }
}

QtView::~QtView() {
  if (plat::busy::view() == this) plat::busy::setView(nullptr);
  for (auto& [f, w] : windows_) w->detach();
  if (app_.view() == this) app_.setView(nullptr);
  if (&app_.clipboard() == &clipboard_) app_.setClipboard(nullptr);
  windows_.clear();
}

FormWindow* QtView::window(const plat::Form& f) const {
  auto it = windows_.find(&f);
  return it == windows_.end() ? nullptr : it->second.get();
}

QWidget* QtView::widget(const plat::Control& c) const {
  FormWindow* w = window(c.form());
  return w ? w->widgetOf(c) : nullptr;
}

QWidget* QtView::visibleWindow() const {
  plat::Form* f = app_.visibleForm();
  return f ? window(*f) : nullptr;
}

void QtView::formCreated(plat::Form& f) {
  if (!windows_.count(&f)) windows_[&f] = std::make_unique<FormWindow>(*this, f);
}

void QtView::formShown(plat::Form& f) {
  formCreated(f);
  FormWindow* w = window(f);
  w->show();
  w->raise();
  w->activateWindow();
  w->syncFocus();
}

void QtView::formHidden(plat::Form& f) {
  if (FormWindow* w = window(f)) w->hide();
}

void QtView::ended() {
  for (auto& [f, w] : windows_) w->hide();
  if (onEnded_) onEnded_();
}

void QtView::working() {
  if (!waitCursor_) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    waitCursor_ = true;
  }
  if (repainting_) return;
  // Pending paints and the window system's own events (exposure, moves), never the
  // user's input: that waits in its queue for the action's end, as it would without
  // this. The windows drop what else could start an action meanwhile.
  struct Repainting {
    bool& flag;
    explicit Repainting(bool& f) : flag(f) { flag = true; }
    ~Repainting() { flag = false; }
  } repainting(repainting_);
  // Woken first: an event loop that thinks nothing came would not look at the
  // window system's connection, nor send it the cursor change and the paints.
  if (QAbstractEventDispatcher* loop = QAbstractEventDispatcher::instance()) loop->wakeUp();
  QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void QtView::done() {
  if (!waitCursor_) return;
  waitCursor_ = false;
  QApplication::restoreOverrideCursor();
}

}  // namespace gui
