// The Qt view drives real widgets offscreen: the widgets follow the model, and real
// clicks, keys, input-method text and menu actions reach the model's events in the
// order the windows rely on.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyleOption>
#include <QTextBlock>
#include <QTextLayout>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/context_menus.h"
#include "gui/qt/qt_font.h"
#include "gui/qt/qt_view.h"
#include "gui/qt/qt_widgets.h"
#include "gui/qt_test_app.h"
#include "gui/real_mouse.h"
#include "platform/forms/forms.h"
#include "platform/printer.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace {

using Log = std::vector<std::string>;

// A small window with one control of each kind, every event written to a log.
class TestForm : public plat::Form {
 public:
  TestForm(plat::Application& app, Log& log) : Form(app, "tf", "测试窗口"), log_(log) {
    move(0, 0, 7200, 6000);
    caption.move(120, 120, 2400, 300);
    caption.setCaption("  标 签  ");
    first.move(120, 600, 2400, 330);
    second.move(120, 1050, 2400, 330);
    password.move(120, 1500, 2400, 330);
    password.setPasswordChar("*");
    ok.move(3000, 600, 1200, 420);
    flag.move(3000, 1200, 1800, 300);
    frame.move(120, 2000, 3000, 1500);
    inFrame.move(240, 360, 1500, 300);
    inFrame.setContainer(&frame);
    list.move(3300, 2000, 2400, 1500);
    bar.move(6000, 120, 255, 2400);
    bar.setMax(10);
    bar.setLargeChange(5);
    backBar.move(6400, 120, 255, 2400);
    backBar.setMin(10);
    backBar.setMax(0);
    cells.load(0).move(120, 3700, 900, 300);
    notes.setMultiLine(true);
    notes.move(3300, 3700, 2400, 900);
    choice.move(120, 4300, 1800, 300);

    for (plat::Control* c : {static_cast<plat::Control*>(&first), static_cast<plat::Control*>(&second),
                             static_cast<plat::Control*>(&password), static_cast<plat::Control*>(&ok),
                             static_cast<plat::Control*>(&flag), static_cast<plat::Control*>(&list),
                             static_cast<plat::Control*>(&bar), static_cast<plat::Control*>(&backBar),
                             static_cast<plat::Control*>(&caption)})
      logAll(*c);
    second.KeyDown = [this](int& k, int shift) {
      log_.push_back("second.KeyDown " + std::to_string(k) + " " + std::to_string(shift));
      if (k == 'X') k = 0;  // the box refuses x
    };
    second.Change = [this] { log_.push_back("second.Change " + second.text()); };
    open.Click = [this] { log_.push_back("open.Click"); };
    Activate = [this] { log_.push_back("tf.Activate"); };
    MouseDown = [this](int b, int, double x, double y) {
      log_.push_back("tf.MouseDown " + std::to_string(b) + " " + std::to_string(int(x)) + " " + std::to_string(int(y)));
    };
    frame.MouseMove = [this](int, int, double x, double y) {
      log_.push_back("frame.MouseMove " + std::to_string(int(x)) + " " + std::to_string(int(y)));
    };
    CloseRequest = [this] { log_.push_back("tf.CloseRequest"); };
  }

  void logAll(plat::Control& c) {
    const std::string n = c.name();
    c.Click = [this, n] { log_.push_back(n + ".Click"); };
    c.DblClick = [this, n] { log_.push_back(n + ".DblClick"); };
    c.GotFocus = [this, n] { log_.push_back(n + ".GotFocus"); };
    c.LostFocus = [this, n] { log_.push_back(n + ".LostFocus"); };
    c.Change = [this, n] { log_.push_back(n + ".Change"); };
    c.KeyDown = [this, n](int& k, int s) { log_.push_back(n + ".KeyDown " + std::to_string(k) + " " + std::to_string(s)); };
    c.KeyPress = [this, n](int& k) { log_.push_back(n + ".KeyPress " + std::to_string(k)); };
    c.KeyUp = [this, n](int& k, int) { log_.push_back(n + ".KeyUp " + std::to_string(k)); };
    c.MouseDown = [this, n](int b, int, double, double) { log_.push_back(n + ".MouseDown " + std::to_string(b)); };
    c.MouseUp = [this, n](int b, int, double, double) { log_.push_back(n + ".MouseUp " + std::to_string(b)); };
  }

  Log& log_;
  plat::Label caption{*this, "caption"};
  plat::TextBox first{*this, "first"};
  plat::TextBox second{*this, "second"};
  plat::TextBox password{*this, "password"};
  plat::CommandButton ok{*this, "ok", "确定"};
  plat::CheckBox flag{*this, "flag", "记账"};
  plat::Frame frame{*this, "frame", "框"};
  plat::Label inFrame{*this, "inFrame", "框内"};
  plat::ListBox list{*this, "list"};
  plat::ScrollBar bar{*this, "bar"};
  plat::ScrollBar backBar{*this, "backBar"};
  plat::ControlArray<plat::Label> cells{*this, "cells"};
  plat::TextBox notes{*this, "notes"};
  plat::OptionButton choice{*this, "choice", "现金"};
  plat::Shape backing{*this, "backing"};  // declared last, yet drawn beneath the labels
  plat::Menu file{*this, "cd1", "文件"};
  plat::Menu open{*this, "cd11", "打开", &file};
  plat::Menu quit{*this, "cd12", "退出", &file};
};

class OtherForm : public plat::Form {
 public:
  OtherForm(plat::Application& app, Log& log) : Form(app, "tf2", "另一个窗口") {
    box.move(120, 120, 1200, 300);
    CloseRequest = [&log] { log.push_back("tf2.CloseRequest"); };
  }
  plat::TextBox box{*this, "box"};
};

// A module window: no CloseRequest, its exit button goes back to the first window;
// a message mode hides the button.
class ExitForm : public plat::Form {
 public:
  ExitForm(plat::Application& app, Log& log) : Form(app, "tf3", "模块窗口") {
    box.move(120, 120, 1200, 300);
    exit.move(120, 600, 1200, 360);
    exit.Click = [this, &log] {
      log.push_back("exit.Click");
      this->app().show("tf");
    };
  }
  plat::TextBox box{*this, "box"};
  plat::CommandButton exit{*this, "an3", "退 出"};
};

// A window with neither a CloseRequest nor an exit command.
class BareForm : public plat::Form {
 public:
  explicit BareForm(plat::Application& app) : Form(app, "tf4", "无退出") { ok.move(120, 120, 1200, 360); }
  plat::CommandButton ok{*this, "ok", "确定"};
};

class QtViewTest : public TempDirTest {
 protected:
  QtViewTest() {
    guitest::qtApp();
    app.registerForm("tf", [this](plat::Application& a) { return std::make_unique<TestForm>(a, log); });
    app.registerForm("tf2", [this](plat::Application& a) { return std::make_unique<OtherForm>(a, log); });
    app.registerForm("tf3", [this](plat::Application& a) { return std::make_unique<ExitForm>(a, log); });
    app.registerForm("tf4", [](plat::Application& a) { return std::make_unique<BareForm>(a); });
    app.setDialogs(&dialogs);
    app.setPrinter(&printer);
    view = std::make_unique<gui::QtView>(app);
    app.show("tf");
    form = static_cast<TestForm*>(&app.form("tf"));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window()));
    guitest::settle();
    log.clear();
  }
  ~QtViewTest() override {
    view.reset();
    guitest::settle();
  }

  gui::FormWindow* window() const { return view->window(*form); }
  template <class W>
  W* widget(const plat::Control& c) const {
    W* w = dynamic_cast<W*>(view->widget(c));
    EXPECT_NE(w, nullptr) << c.id();
    return w;
  }

  Log log;
  ScriptedDialogs dialogs;
  plat::RecordingPrinter printer;
  plat::Application app;
  std::unique_ptr<gui::QtView> view;
  TestForm* form = nullptr;
};

TEST_F(QtViewTest, WidgetsFollowTheModel) {
  auto* label = widget<gui::LabelWidget>(form->caption);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text(), QStringLiteral("  标 签  "));  // blanks kept
  EXPECT_EQ(window()->windowTitle(), QStringLiteral("测试窗口"));
  // Twips to pixels: 15 a pixel.
  EXPECT_EQ(label->geometry(), QRect(8, 8, 160, 20));

  form->caption.setCaption(" 新标题");
  EXPECT_EQ(label->text(), QStringLiteral(" 新标题"));
  form->setCaption("改名");
  EXPECT_EQ(window()->windowTitle(), QStringLiteral("改名"));
  form->caption.move(300, 450, 1500, 600);
  EXPECT_EQ(label->geometry(), QRect(20, 30, 100, 40));

  auto* edit = widget<QLineEdit>(form->first);
  ASSERT_NE(edit, nullptr);
  form->first.setText("一二三");
  EXPECT_EQ(edit->text(), QStringLiteral("一二三"));
  form->first.setSelStart(1);
  form->first.setSelLength(1);
  EXPECT_EQ(edit->selectionStart(), 1);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("二"));

  form->first.setVisible(false);
  EXPECT_FALSE(edit->isVisible());
  form->first.setVisible(true);
  EXPECT_TRUE(edit->isVisible());
  form->ok.setEnabled(false);
  EXPECT_FALSE(widget<QPushButton>(form->ok)->isEnabled());
  form->ok.setCaption("保存");
  EXPECT_EQ(widget<QPushButton>(form->ok)->text(), QStringLiteral("保存"));

  // A frame holds its controls and hides them with it.
  auto* group = widget<QGroupBox>(form->frame);
  auto* inner = widget<gui::LabelWidget>(form->inFrame);
  ASSERT_NE(inner, nullptr);
  EXPECT_EQ(inner->parentWidget(), group);
  EXPECT_EQ(inner->geometry().topLeft(), QPoint(16, 24));
  form->frame.setVisible(false);
  EXPECT_FALSE(inner->isVisible());

  form->flag.setValue(1);
  EXPECT_EQ(widget<QCheckBox>(form->flag)->checkState(), Qt::Checked);

  auto* lw = widget<QListWidget>(form->list);
  form->list.addItem("甲");
  form->list.addItem(" 乙 ");
  form->list.setListIndex(1);
  ASSERT_EQ(lw->count(), 2);
  EXPECT_EQ(lw->item(1)->text(), QStringLiteral(" 乙 "));
  EXPECT_EQ(lw->currentRow(), 1);
  form->list.removeItem(0);
  EXPECT_EQ(lw->count(), 1);
  EXPECT_EQ(lw->currentRow(), 0);

  form->bar.setValue(7);
  EXPECT_EQ(widget<QScrollBar>(form->bar)->value(), 7);

  form->ok.setBackColor(plat::kRed);
  EXPECT_EQ(widget<QPushButton>(form->ok)->palette().color(QPalette::Button), QColor(255, 0, 0));
}

// Whether a widget holding the keys tells Qt's input method that it takes its text,
// asked as the input method asks: for that alone, or with everything else.
bool takesInputMethodText(QObject* o, Qt::InputMethodQueries queries) {
  QInputMethodQueryEvent query(queries);
  QApplication::sendEvent(o, &query);
  return query.value(Qt::ImEnabled).toBool();
}

TEST_F(QtViewTest, PasswordBoxShowsOnlyItsCharacter) {
  auto* edit = widget<QLineEdit>(form->password);
  ASSERT_NE(edit, nullptr);
  form->password.setText("secret");
  EXPECT_EQ(edit->text(), QStringLiteral("******"));
  // Reached by the program, the secret is selected and typed over.
  app.setFocus(form->password);
  QTest::keyClicks(edit, "ab");
  EXPECT_EQ(form->password.text(), "ab");
  EXPECT_EQ(edit->text(), QStringLiteral("**"));
  QTest::keyClicks(edit, "cd");
  EXPECT_EQ(form->password.text(), "abcd");
  EXPECT_EQ(edit->text(), QStringLiteral("****"));
  EXPECT_FALSE(edit->testAttribute(Qt::WA_InputMethodEnabled));
  EXPECT_FALSE(takesInputMethodText(edit, Qt::ImEnabled));
}

TEST_F(QtViewTest, RealClickLosesTheOldFocusFirst) {
  app.setFocus(form->first);
  log.clear();
  QTest::mouseClick(widget<QPushButton>(form->ok), Qt::LeftButton);
  EXPECT_EQ(log, (Log{"first.LostFocus", "ok.GotFocus", "ok.MouseDown 1", "ok.MouseUp 1", "ok.Click"}));
  EXPECT_EQ(app.focused(), &form->ok);

  // A label takes no focus; a check box toggles through the model.
  log.clear();
  QTest::mouseClick(widget<gui::LabelWidget>(form->caption), Qt::LeftButton);
  EXPECT_EQ(log, (Log{"caption.MouseDown 1", "caption.MouseUp 1", "caption.Click"}));
  log.clear();
  QTest::mouseClick(widget<QCheckBox>(form->flag), Qt::LeftButton);
  EXPECT_EQ(log, (Log{"ok.LostFocus", "flag.GotFocus", "flag.MouseDown 1", "flag.MouseUp 1", "flag.Click"}));
  EXPECT_EQ(form->flag.value(), 1);
  EXPECT_EQ(widget<QCheckBox>(form->flag)->checkState(), Qt::Checked);

  // A label acts as the mouse goes: MouseDown on the press (a label button shows
  // itself pressed), MouseUp and Click on the release, nothing more when the button
  // is let go elsewhere.
  auto* label = widget<gui::LabelWidget>(form->caption);
  log.clear();
  QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(log, (Log{"caption.MouseDown 1"}));
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(log, (Log{"caption.MouseDown 1", "caption.MouseUp 1", "caption.Click"}));
  log.clear();
  QTest::mousePress(label, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(-30, 5));
  EXPECT_EQ(log, (Log{"caption.MouseDown 1", "caption.MouseUp 1"}));
  // A double click: the first press and release click, the second press only
  // double-clicks.
  log.clear();
  QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseDClick(label, Qt::LeftButton, {}, QPoint(5, 5));
  QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(log, (Log{"caption.MouseDown 1", "caption.MouseUp 1", "caption.Click", "caption.DblClick",
                      "caption.MouseUp 1"}));

  // A press that ends outside the control clicks nothing.
  log.clear();
  auto* button = widget<QPushButton>(form->ok);
  QTest::mousePress(button, Qt::LeftButton);
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, -20));
  EXPECT_EQ(log, Log{});

  // A disabled control gives nothing.
  form->ok.setEnabled(false);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(log, Log{});
}

// A real click whose box left refuses its value and keeps the keys: nothing of the
// press, the release or a double click reaches the clicked box, and Qt's keyboard is
// on the box left again, its value selected, so that typing replaces it there.
TEST_F(QtViewTest, ARealClickThatTheBoxLeftTurnsAwayLeavesTheKeysThere) {
  form->first.setText("12");
  app.setFocus(form->first);
  form->first.LostFocus = [this] {
    log.push_back("first.LostFocus");
    form->first.setFocus();
  };
  auto* edit = widget<QLineEdit>(form->first);
  for (QWidget* target : {static_cast<QWidget*>(widget<QLineEdit>(form->second)),
                          static_cast<QWidget*>(widget<QPushButton>(form->ok))}) {
    SCOPED_TRACE(target->metaObject()->className());
    log.clear();
    QTest::mouseClick(target, Qt::LeftButton);
    EXPECT_EQ(log, (Log{"first.LostFocus", "first.GotFocus"}));
    EXPECT_EQ(app.focused(), &form->first);
    EXPECT_EQ(window()->focusWidget(), edit);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("12"));
  }
  // A double click (Qt sends its first press and release, then the second press):
  // the first press is turned away, and the second selects no word.
  form->second.setText("ab cd");
  log.clear();
  QTest::mouseClick(widget<QLineEdit>(form->second), Qt::LeftButton);
  QTest::mouseDClick(widget<QLineEdit>(form->second), Qt::LeftButton);
  EXPECT_EQ(log, (Log{"first.LostFocus", "first.GotFocus"}));
  EXPECT_EQ(form->second.selLength(), 0);
  EXPECT_EQ(window()->focusWidget(), edit);
  form->second.setText("");
  QTest::keyClicks(window()->focusWidget(), "7");
  EXPECT_EQ(form->first.text(), "7");
  EXPECT_EQ(form->second.text(), "");
}

// One press is one move, with Qt's own mouse as it comes from the window system: after
// a value that the box left refuses (it empties itself and keeps the keys, as a taken
// number does), an arrow of a bar held past its repeat delay, its thumb dragged, and a
// double click on a bar, a button, a check box, an option button or a list's entry all
// end with the refusal: nothing reaches the control pressed, the slider stays where
// the model has it, and Qt's keyboard is in the box, where typing lands.
TEST_F(QtViewTest, APressTheBoxLeftTurnsAwayStaysTurnedAwayWhateverFollowsIt) {
  using guitest::barPart;
  form->first.LostFocus = [this] {
    log.push_back("first.LostFocus");
    if (form->first.text() != "12") return;
    form->first.setText("");
    form->first.setFocus();
  };
  form->list.addItem("甲");
  form->list.addItem("乙");
  auto* sb = widget<QScrollBar>(form->bar);
  auto* lw = widget<QListWidget>(form->list);
  auto* edit = widget<QLineEdit>(form->first);
  const QPoint arrow = barPart(sb, QStyle::SC_ScrollBarAddLine).center();
  const QPoint thumb = barPart(sb, QStyle::SC_ScrollBarSlider).center();
  ASSERT_GT(barPart(sb, QStyle::SC_ScrollBarAddPage).height(), 30) << "room to drag the thumb";
  struct Case {
    const char* what;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"a bar's arrow held past its repeat delay", [&] { guitest::realHold(sb, arrow); }},
      {"a bar's thumb dragged",
       [&] {
         guitest::realPress(sb, thumb);
         guitest::realMove(sb, thumb + QPoint(0, 15));
         guitest::realMove(sb, thumb + QPoint(0, 30));
         guitest::realRelease(sb, thumb + QPoint(0, 30));
       }},
      {"a bar double-clicked", [&] { guitest::realDoubleClick(sb, arrow); }},
      {"a button double-clicked", [&] { guitest::realDoubleClick(widget<QPushButton>(form->ok)); }},
      {"a check box double-clicked", [&] { guitest::realDoubleClick(widget<QCheckBox>(form->flag)); }},
      {"an option button double-clicked", [&] { guitest::realDoubleClick(widget<QRadioButton>(form->choice)); }},
      {"a list's entry double-clicked",
       [&] { guitest::realDoubleClick(lw->viewport(), lw->visualItemRect(lw->item(1)).center()); }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    form->first.setText("12");
    app.setFocus(form->first);
    log.clear();
    k.act();
    EXPECT_EQ(log, (Log{"first.LostFocus", "first.Change", "first.GotFocus"}));
    EXPECT_EQ(app.focused(), &form->first);
    EXPECT_EQ(window()->focusWidget(), edit);
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(form->bar.value(), 0);
    EXPECT_EQ(sb->sliderPosition(), 0);
    EXPECT_EQ(form->flag.value(), 0);
    EXPECT_FALSE(form->choice.value());
    EXPECT_EQ(form->list.listIndex(), -1);
    QTest::keyClicks(window()->focusWidget(), "7");
    EXPECT_EQ(form->first.text(), "7");
  }
  // A new press is a new move: the box takes what it holds, and the bar the keys.
  log.clear();
  guitest::realClick(sb, arrow);
  EXPECT_EQ(log, (Log{"first.LostFocus", "bar.GotFocus", "bar.Change"}));
  EXPECT_EQ(form->bar.value(), 1);
  EXPECT_EQ(window()->focusWidget(), sb);
}

TEST_F(QtViewTest, RealTypingRaisesKeyEventsThenChange) {
  QTest::mouseClick(widget<QLineEdit>(form->second), Qt::LeftButton);
  log.clear();
  auto* edit = widget<QLineEdit>(form->second);
  QTest::keyClicks(edit, "aB1");
  EXPECT_EQ(log, (Log{"second.KeyDown 65 0", "second.KeyPress 97", "second.Change a", "second.KeyUp 65",
                      "second.KeyDown 66 1", "second.KeyPress 66", "second.Change aB", "second.KeyUp 66",
                      "second.KeyDown 49 0", "second.KeyPress 49", "second.Change aB1", "second.KeyUp 49"}));
  EXPECT_EQ(form->second.text(), "aB1");
  EXPECT_EQ(edit->text(), QStringLiteral("aB1"));
  EXPECT_EQ(edit->cursorPosition(), 3);

  // A key the handler cancels changes nothing; Backspace and Home act through the model.
  log.clear();
  QTest::keyClicks(edit, "x");
  EXPECT_EQ(log, (Log{"second.KeyDown 88 0", "second.KeyUp 88"}));
  EXPECT_EQ(form->second.text(), "aB1");
  QTest::keyClick(edit, Qt::Key_Backspace);
  EXPECT_EQ(form->second.text(), "aB");
  QTest::keyClick(edit, Qt::Key_Home);
  EXPECT_EQ(form->second.selStart(), 0);
  EXPECT_EQ(edit->cursorPosition(), 0);
  QTest::keyClicks(edit, "z");
  EXPECT_EQ(edit->text(), QStringLiteral("zaB"));

  // A chord with Ctrl or Alt reaches the handlers (the modifier keys too) but
  // types nothing.
  log.clear();
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_1, Qt::AltModifier);
  EXPECT_EQ(log, (Log{"second.KeyDown 17 2", "second.KeyUp 17", "second.KeyDown 65 2", "second.KeyUp 65",
                      "second.KeyDown 18 4", "second.KeyUp 18", "second.KeyDown 49 4", "second.KeyUp 49"}));
  EXPECT_EQ(form->second.text(), "zaB");
  EXPECT_EQ(edit->text(), QStringLiteral("zaB"));
}

// The point in a line edit where a click puts the caret before character k.
QPoint pointBefore(QLineEdit* e, int k) {
  const int y = e->height() / 2;
  for (int x = 0; x < e->width(); ++x)
    if (e->cursorPositionAt(QPoint(x, y)) >= k) return QPoint(x, y);
  return QPoint(e->width() - 1, y);
}

// A move of the mouse with the left button held, as a drag sends it.
void dragTo(QLineEdit* e, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), e->mapToGlobal(QPointF(at)), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(e, &move);
}

TEST_F(QtViewTest, RealKeysAndMouseSelectCopyCutAndPaste) {
  auto* edit = widget<QLineEdit>(form->first);
  ASSERT_NE(edit, nullptr);
  form->first.setText("应收账款 办公费");
  QGuiApplication::clipboard()->setText("");
  app.setFocus(form->second);
  log.clear();
  // A drag from before "应" to after "收" selects them, in the model and on screen.
  QTest::mousePress(edit, Qt::LeftButton, {}, pointBefore(edit, 0));
  dragTo(edit, pointBefore(edit, 2));
  QTest::mouseRelease(edit, Qt::LeftButton, {}, pointBefore(edit, 2));
  EXPECT_EQ(form->first.selText(), "应收");
  EXPECT_EQ(edit->selectedText(), QStringLiteral("应收"));
  EXPECT_EQ(log, (Log{"second.LostFocus", "first.GotFocus", "first.MouseDown 1", "first.MouseUp 1", "first.Click"}));
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("应收"));
  // Pasted at the end: one Change.
  QTest::keyClick(edit, Qt::Key_End);
  log.clear();
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(form->first.text(), "应收账款 办公费应收");
  EXPECT_EQ(edit->text(), QStringLiteral("应收账款 办公费应收"));
  EXPECT_EQ(std::count(log.begin(), log.end(), "first.Change"), 1);
  // Shift+Left twice selects back over the paste; the cursor shows at the moved end.
  QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("应收"));
  EXPECT_EQ(edit->cursorPosition(), 8);
  QGuiApplication::clipboard()->setText("");
  QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(form->first.text(), "应收账款 办公费");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("应收"));
  // Shift+Home from the end selects the whole line, the cursor at its start.
  QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(form->first.selLength(), 8);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("应收账款 办公费"));
  EXPECT_EQ(edit->cursorPosition(), 0);
  // A double click on "办公费" selects the word; typing replaces it.
  const QPoint word = pointBefore(edit, 6);
  QTest::mouseClick(edit, Qt::LeftButton, {}, word);
  log.clear();
  QTest::mouseDClick(edit, Qt::LeftButton, {}, word);
  QTest::mouseRelease(edit, Qt::LeftButton, {}, word);
  EXPECT_EQ(form->first.selText(), "办公费");
  EXPECT_EQ(edit->selectedText(), QStringLiteral("办公费"));
  EXPECT_EQ(log.front(), "first.DblClick");
  QTest::keyClicks(edit, "abc");
  EXPECT_EQ(form->first.text(), "应收账款 abc");
  // Ctrl+A and a key type over everything.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("应收账款 abc"));
  QTest::keyClicks(edit, "z");
  EXPECT_EQ(form->first.text(), "z");
  // A password box copies nothing.
  auto* secret = widget<QLineEdit>(form->password);
  form->password.setText("pw");
  QTest::mouseClick(secret, Qt::LeftButton);
  QTest::keyClick(secret, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(secret, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(secret, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("应收"));
  EXPECT_EQ(form->password.text(), "pw");
}

// A box showing a stored value with its padding: a click past the text, End and the
// selection keys stop at the value's end on screen as in the model, a copy holds no
// blank, and typing continues the value. Where the platform has a primary selection
// (X11), what is selected is offered there for a middle click, as Qt's own line
// edits do; a password box offers nothing.
TEST_F(QtViewTest, RealKeysStopAtTheEndOfAPaddedValue) {
  auto* edit = widget<QLineEdit>(form->first);
  ASSERT_NE(edit, nullptr);
  QClipboard* clipboard = QGuiApplication::clipboard();
  const bool primary = clipboard->supportsSelection();
  form->first.setText("应收账款    ");
  clipboard->setText("");
  if (primary) clipboard->setText("", QClipboard::Selection);
  QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
  EXPECT_EQ(form->first.caret(), 4);
  EXPECT_EQ(edit->cursorPosition(), 4);
  QTest::keyClick(edit, Qt::Key_Home);
  QTest::keyClick(edit, Qt::Key_End);
  EXPECT_EQ(edit->cursorPosition(), 4);
  QTest::keyClick(edit, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("款"));
  QTest::keyClick(edit, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(edit, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(edit->selectedText(), QString());
  QTest::keyClick(edit, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("应收账款"));
  QTest::keyClick(edit, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(clipboard->text(), QStringLiteral("应收账款"));
  if (primary) {
    EXPECT_EQ(clipboard->text(QClipboard::Selection), QStringLiteral("应收账款"));
  }
  // A drag from inside the value to past its end.
  QTest::mousePress(edit, Qt::LeftButton, {}, pointBefore(edit, 2));
  dragTo(edit, QPoint(edit->width() - 4, edit->height() / 2));
  QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(edit->width() - 4, edit->height() / 2));
  EXPECT_EQ(edit->selectedText(), QStringLiteral("账款"));
  if (primary) {
    EXPECT_EQ(clipboard->text(QClipboard::Selection), QStringLiteral("账款"));
  }
  QTest::keyClick(edit, Qt::Key_End);
  QTest::keyClicks(edit, "ab");
  EXPECT_EQ(form->first.text(), "应收账款ab");
  EXPECT_EQ(edit->text(), QStringLiteral("应收账款ab"));
  // A password box offers nothing to a middle click.
  if (primary) {
    clipboard->setText("", QClipboard::Selection);
    form->password.setText("pw");
    QTest::mouseClick(widget<QLineEdit>(form->password), Qt::LeftButton);
    QTest::keyClick(widget<QLineEdit>(form->password), Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(clipboard->text(QClipboard::Selection), QString());
  }
}

TEST_F(QtViewTest, KeysFollowTheModelFocusAndItsEventOrder) {
  app.setFocus(form->first);
  log.clear();
  // Keys go where the model has the focus, with KeyDown, KeyPress, Change, KeyUp.
  QTest::keyClicks(widget<QLineEdit>(form->first), "q");
  EXPECT_EQ(log, (Log{"first.KeyDown 81 0", "first.KeyPress 113", "first.Change", "first.KeyUp 81"}));
  // Enter has no text effect in a one-line box but reaches the handlers.
  log.clear();
  QTest::keyClick(widget<QLineEdit>(form->first), Qt::Key_Return);
  EXPECT_EQ(log, (Log{"first.KeyDown 13 0", "first.KeyPress 13", "first.KeyUp 13"}));
  // Tab moves along the tab order through the model.
  log.clear();
  QTest::keyClick(widget<QLineEdit>(form->first), Qt::Key_Tab);
  EXPECT_EQ(app.focused(), &form->second);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.front(), "first.KeyDown 9 0");
  auto lost = std::find(log.begin(), log.end(), "first.LostFocus");
  auto got = std::find(log.begin(), log.end(), "second.GotFocus");
  EXPECT_TRUE(lost != log.end() && got != log.end() && lost < got);
  EXPECT_TRUE(widget<QLineEdit>(form->second)->hasFocus() || !window()->isActiveWindow());
}

TEST_F(QtViewTest, InputMethodTextIsTypedIntoTheModel) {
  app.setFocus(form->first);
  auto* edit = widget<QLineEdit>(form->first);
  log.clear();
  QInputMethodEvent composing(QStringLiteral("zhong"), {});
  QApplication::sendEvent(edit, &composing);
  EXPECT_EQ(form->first.text(), "");
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("中文"));
  QApplication::sendEvent(edit, &commit);
  EXPECT_EQ(form->first.text(), "中文");
  EXPECT_EQ(edit->text(), QStringLiteral("中文"));
  EXPECT_EQ(log, (Log{"first.KeyDown 229 0", "first.KeyPress 20013", "first.Change", "first.KeyUp 229",
                      "first.KeyDown 229 0", "first.KeyPress 25991", "first.Change", "first.KeyUp 229"}));
}

// Full-width figures, committed by an input method or sent as a key's text, reach a
// number box as ASCII and the widget shows them so; a text box keeps them.
TEST_F(QtViewTest, FullWidthFiguresReachANumberBoxAsAscii) {
  form->first.setNumeric(true);
  app.setFocus(form->first);
  auto* edit = widget<QLineEdit>(form->first);
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("５００．５"));
  QApplication::sendEvent(edit, &commit);
  EXPECT_EQ(form->first.text(), "500.5");
  EXPECT_EQ(edit->text(), QStringLiteral("500.5"));
  // Keys whose text is full-width, as an input method in full-width mode sends them.
  for (QChar ch : QStringLiteral("－１")) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(edit, &press);
  }
  EXPECT_EQ(form->first.text(), "500.5-1");
  EXPECT_EQ(edit->text(), QStringLiteral("500.5-1"));

  app.setFocus(form->second);
  auto* text = widget<QLineEdit>(form->second);
  QApplication::sendEvent(text, &commit);
  EXPECT_EQ(form->second.text(), "５００．５");

  // Pinyin in full-width mode commits "。" for the "." key: a number box takes it as
  // the point, a text box keeps it.
  QInputMethodEvent amount;
  amount.setCommitString(QStringLiteral("1200。5"));
  form->first.setText("");
  app.setFocus(form->first);
  QApplication::sendEvent(edit, &amount);
  EXPECT_EQ(form->first.text(), "1200.5");
  EXPECT_EQ(edit->text(), QStringLiteral("1200.5"));
  form->second.setText("");
  app.setFocus(form->second);
  QApplication::sendEvent(text, &amount);
  EXPECT_EQ(form->second.text(), "1200。5");
}

// No widget of a window opens a context menu, not even the scroll bars a list or a
// box of several lines brings along: Qt's would be in English.
TEST_F(QtViewTest, NoWidgetOfAWindowOpensAContextMenu) {
  for (int i = 0; i < 40; ++i) form->list.addItem("第" + std::to_string(i) + "行");
  std::string lines;
  for (int i = 0; i < 40; ++i) lines += "行\r\n";
  form->notes.setText(lines);
  guitest::settle();
  auto* list = widget<QListWidget>(form->list);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->verticalScrollBar()->isVisible());
  EXPECT_EQ(guitest::contextMenus(window()), QStringList());
}

// A box that stands for a button shows no typing caret and takes no typing, keys or
// input-method text; Enter, Space and Alt+Down click it.
TEST_F(QtViewTest, ABoxThatOpensAListTakesNoTypingAndClicksFromTheKeys) {
  auto* edit = widget<QLineEdit>(form->first);
  ASSERT_NE(edit, nullptr);
  EXPECT_FALSE(edit->isReadOnly());
  form->first.setText("┄");
  form->first.setOpensList(true);
  EXPECT_TRUE(edit->isReadOnly());
  EXPECT_EQ(edit->cursor().shape(), Qt::ArrowCursor);
  app.setFocus(form->first);
  guitest::settle();
  log.clear();
  QTest::keyClicks(edit, "9a");
  QTest::keyClick(edit, Qt::Key_Backspace);
  QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("九"));
  QApplication::sendEvent(edit, &commit);
  EXPECT_EQ(form->first.text(), "┄");
  EXPECT_EQ(edit->text(), QStringLiteral("┄"));
  for (const std::string& e : log) {
    EXPECT_EQ(e.find(".Change"), std::string::npos) << e;
    EXPECT_EQ(e.find(".Click"), std::string::npos) << e;
  }
  struct Press {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  };
  for (const Press& p : {Press{Qt::Key_Return, Qt::NoModifier}, Press{Qt::Key_Space, Qt::NoModifier},
                         Press{Qt::Key_Down, Qt::AltModifier}}) {
    log.clear();
    QTest::keyClick(edit, p.key, p.modifiers);
    EXPECT_EQ(std::count(log.begin(), log.end(), "first.Click"), 1) << p.key;
    EXPECT_EQ(form->first.text(), "┄");
  }
  log.clear();
  QTest::keyClick(edit, Qt::Key_Down);
  EXPECT_EQ(std::count(log.begin(), log.end(), "first.Click"), 0);

  form->first.setOpensList(false);
  form->first.setLocked(false);
  EXPECT_FALSE(edit->isReadOnly());
}

// The composition a box of several lines shows where its caret is.
QString preeditOf(QPlainTextEdit* e) { return e->textCursor().block().layout()->preeditAreaText(); }

// A box that takes no typing (locked or opening a list, of one line or several) takes
// no composition: it tells Qt's input method, and its viewport too, that it takes
// none; a composition sent all the same shows nothing in it, and what is committed
// reaches no handler; Enter, Esc and Space reach the window as keys. A box that takes typing composes:
// the editor shows the composition and what is committed is typed into the model.
TEST_F(QtViewTest, ABoxThatTakesNoTypingTakesNoComposition) {
  window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  form->logAll(form->notes);
  enum class Typing { Takes, Locked, OpensList };
  const struct {
    plat::TextBox* box;
    Typing typing;
  } cases[] = {{&form->second, Typing::Takes}, {&form->second, Typing::Locked}, {&form->second, Typing::OpensList},
               {&form->notes, Typing::Takes},  {&form->notes, Typing::Locked},  {&form->notes, Typing::OpensList}};
  const std::string value = "库存现金";
  for (const auto& c : cases) {
    plat::TextBox& box = *c.box;
    const bool composes = c.typing == Typing::Takes;
    SCOPED_TRACE(box.name() + (composes ? " takes typing" : c.typing == Typing::Locked ? " locked" : " opens a list"));
    box.setLocked(c.typing == Typing::Locked);
    box.setOpensList(c.typing == Typing::OpensList);
    box.setText(value);
    app.setFocus(form->ok);
    app.setFocus(box);
    box.setSelStart(box.valueLength());  // the composition goes after the value
    guitest::settle();
    QWidget* w = view->widget(box);
    ASSERT_EQ(QGuiApplication::focusObject(), w);
    auto* lines = qobject_cast<QPlainTextEdit*>(w);
    EXPECT_EQ(takesInputMethodText(w, Qt::ImEnabled), composes);
    EXPECT_EQ(takesInputMethodText(w, Qt::ImQueryAll), composes);
    if (lines) {
      EXPECT_FALSE(takesInputMethodText(lines->viewport(), Qt::ImEnabled));
    }

    const QImage before = w->grab().toImage();
    log.clear();
    QInputMethodEvent composing(QStringLiteral("ni"), {});
    QApplication::sendEvent(w, &composing);
    EXPECT_EQ(w->grab().toImage() == before, !composes);
    if (lines) {
      EXPECT_EQ(preeditOf(lines), composes ? QStringLiteral("ni") : QString());
    }
    QInputMethodEvent nothing;
    QApplication::sendEvent(w, &nothing);
    EXPECT_EQ(w->grab().toImage(), before);

    QInputMethodEvent commit(QStringLiteral("a b c"), {});
    commit.setCommitString(QStringLiteral("你"));
    QApplication::sendEvent(w, &commit);
    if (composes) {
      EXPECT_NE(box.text().find("你"), std::string::npos) << box.text();
      EXPECT_EQ(std::count(log.begin(), log.end(), box.name() + ".KeyDown 229 0"), 1);
    } else {
      EXPECT_EQ(box.text(), value);
      EXPECT_EQ(w->grab().toImage(), before);
      EXPECT_EQ(log, Log{});
    }
    if (lines) {
      EXPECT_EQ(preeditOf(lines), composes ? QStringLiteral("a b c") : QString());
    }

    for (const auto& [key, code] : {std::pair{Qt::Key_Return, 13}, std::pair{Qt::Key_Escape, 27},
                                    std::pair{Qt::Key_Space, 32}}) {
      log.clear();
      QTest::keyClick(w, key);
      const std::string keyDown = box.name() + ".KeyDown " + std::to_string(code) + " 0";
      EXPECT_EQ(std::count(log.begin(), log.end(), keyDown), 1) << keyDown;
    }
    box.setLocked(false);
    box.setOpensList(false);
  }
}

// A box that stops taking typing while a composition is open in it drops it: the
// box shows its value as before the composition, nothing is committed, and the input
// method is told at once. Taking typing again, it composes again.
TEST_F(QtViewTest, ABoxLockedWhileComposingDropsTheComposition) {
  window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  for (plat::TextBox* box : {&form->second, &form->notes}) {
    SCOPED_TRACE(box->name());
    box->setText("库存现金");
    box->setLocked(true);
    app.setFocus(form->ok);
    app.setFocus(*box);
    guitest::settle();
    QWidget* w = view->widget(*box);
    ASSERT_EQ(QGuiApplication::focusObject(), w);
    const QImage locked = w->grab().toImage();

    box->setLocked(false);
    EXPECT_TRUE(takesInputMethodText(w, Qt::ImEnabled));
    QInputMethodEvent composing(QStringLiteral("zhong"), {});
    QApplication::sendEvent(w, &composing);
    box->setLocked(true);
    EXPECT_FALSE(takesInputMethodText(w, Qt::ImEnabled));
    EXPECT_EQ(w->grab().toImage(), locked);
    EXPECT_EQ(box->text(), "库存现金");
    if (auto* lines = qobject_cast<QPlainTextEdit*>(w)) {
      EXPECT_EQ(preeditOf(lines), QString());
      box->setLocked(false);
      QApplication::sendEvent(w, &composing);
      EXPECT_EQ(preeditOf(lines), QStringLiteral("zhong"));
    }
    box->setLocked(false);
    EXPECT_TRUE(takesInputMethodText(w, Qt::ImEnabled));
  }
}

// A click on a locked box while a box that takes typing is composing: the keys go to
// the locked box and stay there. What the input method commits at the focus change
// (the composition's letters) is typed nowhere: the box left keeps its value and
// shows it, and the locked box gets no keys from it.
TEST_F(QtViewTest, ACompositionLeftByAClickIsDropped) {
  window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  form->first.setText("现金");
  form->second.setText("库存现金");
  form->second.setLocked(true);
  auto* edit = widget<QLineEdit>(form->first);
  auto* locked = widget<QLineEdit>(form->second);
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(locked, nullptr);
  app.setFocus(form->ok);
  guitest::settle();
  const QImage left = edit->grab().toImage();
  app.setFocus(form->first);
  form->first.setSelStart(form->first.valueLength());
  guitest::settle();
  QInputMethodEvent composing(QStringLiteral("zhong"), {});
  QApplication::sendEvent(edit, &composing);

  QTest::mouseClick(locked, Qt::LeftButton);
  ASSERT_EQ(app.focused(), &form->second);
  log.clear();
  QInputMethodEvent commit;
  commit.setCommitString(QStringLiteral("zhong"));
  QApplication::sendEvent(edit, &commit);
  guitest::settle();
  EXPECT_EQ(app.focused(), &form->second);
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(form->first.text(), "现金");
  EXPECT_EQ(edit->text(), QStringLiteral("现金"));
  EXPECT_EQ(edit->grab().toImage(), left);
}

TEST_F(QtViewTest, MenuActionsRaiseTheEntrysClick) {
  QMenuBar* bar = window()->menuBar();
  ASSERT_EQ(bar->actions().size(), 1);
  QAction* top = bar->actions().front();
  EXPECT_EQ(top->text(), QStringLiteral("文件"));
  ASSERT_NE(top->menu(), nullptr);
  ASSERT_EQ(top->menu()->actions().size(), 2);
  QAction* open = top->menu()->actions().front();
  EXPECT_EQ(open, window()->actionOf(form->open));
  EXPECT_EQ(open->text(), QStringLiteral("打开"));

  app.setFocus(form->first);
  log.clear();
  open->trigger();
  EXPECT_EQ(log, Log{"open.Click"});  // a menu takes no focus
  EXPECT_EQ(app.focused(), &form->first);

  form->open.setEnabled(false);
  EXPECT_FALSE(open->isEnabled());
  form->open.setCaption("打开(&O)");
  EXPECT_EQ(open->text(), QStringLiteral("打开(&O)"));
  form->quit.setVisible(false);
  EXPECT_FALSE(window()->actionOf(form->quit)->isVisible());
  form->open.setChecked(true);
  EXPECT_TRUE(open->isChecked());
}

TEST_F(QtViewTest, ListScrollBarAndArrayElementsWorkThroughTheModel) {
  form->list.addItem("甲");
  form->list.addItem("乙");
  form->list.addItem("丙");
  log.clear();
  auto* lw = widget<QListWidget>(form->list);
  QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, lw->visualItemRect(lw->item(1)).center());
  EXPECT_EQ(form->list.listIndex(), 1);
  EXPECT_EQ(lw->currentRow(), 1);
  EXPECT_EQ(log, (Log{"first.LostFocus", "list.GotFocus", "list.MouseDown 1", "list.Click", "list.MouseUp 1"}));
  log.clear();
  QTest::keyClick(lw, Qt::Key_Down);
  EXPECT_EQ(form->list.listIndex(), 2);
  EXPECT_EQ(lw->currentRow(), 2);
  EXPECT_EQ(log, (Log{"list.KeyDown 40 0", "list.Click", "list.KeyUp 40"}));
  // A double click comes as press, release, double click, release.
  log.clear();
  const QPoint at = lw->visualItemRect(lw->item(0)).center();
  QTest::mouseClick(lw->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(lw->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(lw->viewport(), Qt::LeftButton, {}, at);
  EXPECT_EQ(form->list.listIndex(), 0);
  EXPECT_EQ(log, (Log{"list.MouseDown 1", "list.Click", "list.MouseUp 1", "list.DblClick"}));

  // The scroll bar's arrows move the model's value, which raises Change.
  log.clear();
  auto* sb = widget<QScrollBar>(form->bar);
  sb->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form->bar.value(), 1);
  EXPECT_EQ(sb->value(), 1);
  EXPECT_EQ(log, (Log{"list.LostFocus", "bar.GotFocus", "bar.Change"}));
  sb->triggerAction(QAbstractSlider::SliderPageStepAdd);
  EXPECT_EQ(form->bar.value(), 6);
  // A bar whose Min exceeds its Max runs backwards: down moves toward Max.
  auto* back = widget<QScrollBar>(form->backBar);
  EXPECT_EQ(form->backBar.value(), 10);
  back->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(form->backBar.value(), 9);
  back->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(form->backBar.value(), 0);

  // A control array element loaded at run time gets its widget, hidden until shown.
  plat::Label& cell = form->cells.load(3);
  auto* cw = widget<gui::LabelWidget>(cell);
  ASSERT_NE(cw, nullptr);
  EXPECT_FALSE(cw->isVisible());
  cell.setCaption("第三格");
  cell.setVisible(true);
  EXPECT_TRUE(cw->isVisible());
  EXPECT_EQ(cw->text(), QStringLiteral("第三格"));
  EXPECT_EQ(cw->geometry(), widget<gui::LabelWidget>(form->cells[0])->geometry());
  form->cells.unload(3);
  EXPECT_EQ(view->widget(form->cells[0]) != nullptr, true);
  guitest::settle();
}

TEST_F(QtViewTest, AListWidgetFollowsEachEntryAndTheSelectionOfItsList) {
  plat::ListBox& l = form->list;
  auto* lw = widget<QListWidget>(l);
  ASSERT_NE(lw, nullptr);
  // The widget shows the model's entries and selected entry, whatever was changed.
  auto same = [&](const char* what) {
    QStringList shown, held;
    for (int i = 0; i < lw->count(); ++i) shown << lw->item(i)->text();
    for (const std::string& e : l.items()) held << QString::fromStdString(e);
    EXPECT_EQ(shown, held) << what;
    EXPECT_EQ(lw->currentRow(), l.listIndex()) << what;
    EXPECT_EQ(lw->selectedItems().size(), l.listIndex() >= 0 ? 1 : 0) << what;
  };
  struct Step {
    const char* what;
    std::function<void()> edit;
  };
  const Step steps[] = {
      {"filled one entry at a time", [&] { for (const char* e : {"甲", "乙", "丙", "丁"}) l.addItem(e); }},
      {"an entry selected", [&] { l.setListIndex(2); }},
      {"an entry put before the selected one", [&] { l.addItem("零", 0); }},
      {"an entry put after it", [&] { l.addItem("戊", 4); }},
      {"an entry rewritten", [&] { l.setList(1, "一"); }},
      {"an entry before the selected one removed", [&] { l.removeItem(0); }},
      {"the selected entry removed", [&] { l.removeItem(2); }},
      {"the last entry removed", [&] { l.removeItem(l.listCount() - 1); }},
      {"cleared", [&] { l.clear(); }},
      {"filled again and the last selected", [&] {
         for (int i = 0; i < 50; ++i) l.addItem("第" + std::to_string(i) + "项");
         l.setListIndex(49);
       }},
      {"refilled inside a handler", [&] {
         app.dispatch([&] {
           l.clear();
           for (int i = 0; i < 30; ++i) l.addItem(std::to_string(i));
           l.setListIndex(0);
         });
       }},
  };
  for (const Step& step : steps) {
    step.edit();
    same(step.what);
  }
  // The selected entry of a refilled list is in view.
  l.setListIndex(29);
  guitest::settle();
  EXPECT_TRUE(lw->viewport()->rect().intersects(lw->visualItemRect(lw->item(29))));
}

TEST(LabelLayoutTest, PaddedFiguresKeepTheirLineAndHeadsOfTwoLinesFitTheirBand) {
  guitest::qtApp();
  const QFont font = gui::screenFont("宋体", 9, false);
  const int digit = QFontMetrics(font).horizontalAdvance(QLatin1Char('0'));
  // A total padded to 14 characters in a box 13 wide: the padding goes, the figure
  // stays whole on its line ("52,650.0(" was what showed).
  gui::LabelLines total = gui::layOutLabel(font, QStringLiteral("    52,650.00"), plat::Align::Left, 12 * digit, 25);
  ASSERT_EQ(total.lines.size(), 1);
  EXPECT_EQ(total.lines[0], QStringLiteral("   52,650.00"));  // as many blanks as fit
  EXPECT_LE(total.width, 12 * digit);
  gui::LabelLines right = gui::layOutLabel(font, QStringLiteral("-40000.00   "), plat::Align::Right, 9 * digit, 25);
  ASSERT_EQ(right.lines.size(), 1);
  EXPECT_EQ(right.lines[0].trimmed(), QStringLiteral("-40000.00"));
  EXPECT_LE(right.width, 9 * digit);
  // A two-line head in a band of 25 pixels: both lines, set solid.
  gui::LabelLines head = gui::layOutLabel(font, QStringLiteral("  月初库存      数量"), plat::Align::Left, 73, 25);
  ASSERT_EQ(head.lines.size(), 2);
  EXPECT_LE(head.height, 25 + QFontMetrics(font).descent());
  // A name too long for its one-line cell shows its beginning, the rest dropped.
  gui::LabelLines name = gui::layOutLabel(font, QStringLiteral("一年内到期的长期债券投资"), plat::Align::Left, 60, 17);
  ASSERT_EQ(name.lines.size(), 1);
  EXPECT_TRUE(name.lines[0].startsWith(QStringLiteral("一年内到")));
  EXPECT_GT(name.needed, 17);
}

// A head that needs two lines breaks at a blank, never inside the phrase after it
// (the unit grid's heads showed "编码 (4位" over "以内)"); a caption without a blank
// to break at still wraps between its characters.
TEST(LabelLayoutTest, AHeadOfTwoLinesBreaksAtABlank) {
  guitest::qtApp();
  const QFont font = gui::screenFont("宋体", 9, false);
  const int han = QFontMetrics(font).horizontalAdvance(QStringLiteral("编"));
  struct Case {
    QString caption;
    int width;  // in Chinese characters
    QStringList lines;
  };
  const Case cases[] = {
      {QStringLiteral("   编码  (4位以内) "), 5, {QStringLiteral("编码  "), QStringLiteral("(4位以内) ")}},
      {QStringLiteral("    名称          (客户.单位.人员)"), 13,
       {QStringLiteral("名称          "), QStringLiteral("(客户.单位.人员)")}},
      {QStringLiteral("  月初余额   (贷方加'-'号)"), 8, {QStringLiteral("月初余额   "), QStringLiteral("(贷方加'-'号)")}},
      {QStringLiteral("一年内到期的长期债券投资"), 6, {QStringLiteral("一年内到期的"), QStringLiteral("长期债券投资")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption.toStdString());
    const gui::LabelLines l = gui::layOutLabel(font, c.caption, plat::Align::Left, c.width * han, 40);
    EXPECT_EQ(l.lines.join(QLatin1Char('|')).toStdString(), c.lines.join(QLatin1Char('|')).toStdString());
    EXPECT_LE(l.width, c.width * han);
  }
}

TEST_F(QtViewTest, ABoxTheUserIsNotInShowsTheBeginningOfItsText) {
  const std::string longText = "一年内到期的长期债券投资及其他很长的名称#1403#1406#1407";
  form->second.setText(longText);  // the model's caret goes to the end
  auto* e = widget<QLineEdit>(form->second);
  EXPECT_EQ(e->cursorPosition(), 0);
  // In the box, its caret is the model's; left again, the beginning shows.
  view->input().focus(form->second);
  EXPECT_EQ(e->cursorPosition(), QString::fromStdString(longText).size());
  view->input().focus(form->first);
  EXPECT_EQ(e->cursorPosition(), 0);
  EXPECT_EQ(form->second.text(), longText);
}

TEST_F(QtViewTest, TheWheelOverTheRowsBesideABarMovesTheBar) {
  auto wheel = [](QWidget* w, int notches) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, -120 * notches), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &e);
  };
  // The box lies beside the bar, within its height: the wheel over it moves the bar,
  // three rows a notch as a desktop list scrolls.
  ASSERT_EQ(QApplication::wheelScrollLines(), 3);
  wheel(widget<QLineEdit>(form->first), 2);
  EXPECT_EQ(form->bar.value(), 6);
  wheel(widget<QLineEdit>(form->first), -1);
  EXPECT_EQ(form->bar.value(), 3);
  // Over the bar itself as before.
  wheel(widget<QScrollBar>(form->bar), 1);
  EXPECT_EQ(form->bar.value(), 6);
  // A cell below the bar's height has no bar beside it.
  wheel(widget<gui::LabelWidget>(form->cells[0]), 1);
  EXPECT_EQ(form->bar.value(), 6);
  EXPECT_EQ(form->backBar.value(), 10);
}

TEST_F(QtViewTest, WindowSwitchesAndCloseRequestsGoThroughTheModel) {
  EXPECT_TRUE(window()->isVisible());
  app.show("tf2");
  plat::Form& other = app.form("tf2");
  EXPECT_FALSE(window()->isVisible());
  ASSERT_NE(view->window(other), nullptr);
  EXPECT_TRUE(view->window(other)->isVisible());
  // The frame's close button only asks the window.
  view->window(other)->close();
  EXPECT_EQ(log, Log{"tf2.CloseRequest"});
  EXPECT_TRUE(view->window(other)->isVisible());
  EXPECT_EQ(app.visibleForm(), &other);
  // Showing the first window again activates it once.
  log.clear();
  app.show("tf");
  EXPECT_EQ(std::count(log.begin(), log.end(), "tf.Activate"), 1);
  EXPECT_TRUE(window()->isVisible());
}

// Without a CloseRequest the frame's close is a click on the exit button that shows
// now; a window with no way out offers no close button.
TEST_F(QtViewTest, TheFrameClosesAModuleWindowThroughItsExitButton) {
  EXPECT_TRUE(window()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  app.show("tf3");
  auto& module = static_cast<ExitForm&>(app.form("tf3"));
  gui::FormWindow* moduleWindow = view->window(module);
  ASSERT_NE(moduleWindow, nullptr);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(moduleWindow));
  EXPECT_FALSE(moduleWindow->windowFlags().testFlag(Qt::CustomizeWindowHint));
  // In a message mode the button is hidden: the close does nothing.
  module.exit.setVisible(false);
  QCloseEvent hidden;
  QApplication::sendEvent(moduleWindow, &hidden);
  EXPECT_FALSE(hidden.isAccepted());
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(app.visibleForm(), &module);
  module.exit.setVisible(true);
  module.exit.setEnabled(false);
  moduleWindow->close();
  EXPECT_EQ(app.visibleForm(), &module);
  module.exit.setEnabled(true);
  QCloseEvent shown;
  QApplication::sendEvent(moduleWindow, &shown);
  guitest::settle();
  EXPECT_EQ(log, (Log{"exit.Click", "tf.Activate", "first.GotFocus"}));
  EXPECT_EQ(app.visibleForm(), form);
  EXPECT_FALSE(moduleWindow->isVisible());
  EXPECT_TRUE(window()->isVisible());

  app.show("tf4");
  gui::FormWindow* bare = view->window(app.form("tf4"));
  ASSERT_NE(bare, nullptr);
  EXPECT_TRUE(bare->windowFlags().testFlag(Qt::CustomizeWindowHint));
  EXPECT_FALSE(bare->windowFlags().testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(bare->windowFlags().testFlag(Qt::WindowTitleHint));
  bare->close();
  EXPECT_EQ(app.visibleForm(), &app.form("tf4"));
}

TEST_F(QtViewTest, LosingTheWindowFocusRaisesNoModelEvents) {
  app.setFocus(form->first);
  ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  log.clear();
  QWidget elsewhere;
  elsewhere.setWindowTitle("elsewhere");
  elsewhere.resize(100, 100);
  elsewhere.show();
  elsewhere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
  guitest::settle();
  window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  guitest::settle();
  // No LostFocus, GotFocus or Activate from Qt's own focus and activation changes.
  EXPECT_EQ(log, Log{});
  EXPECT_EQ(app.focused(), &form->first);
}

TEST_F(QtViewTest, MultiLineBoxShowsLinesAndKeepsTheModelsPositions) {
  auto* edit = widget<QPlainTextEdit>(form->notes);
  ASSERT_NE(edit, nullptr);
  form->notes.setText("一\r\n二三");
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("一\n二三"));
  // Model position 4 (after 二, counting \r and \n) is editor position 3.
  app.setFocus(form->notes);
  form->notes.setSelStart(4);
  EXPECT_EQ(edit->textCursor().position(), 3);
  QTest::keyClicks(edit, "x");
  EXPECT_EQ(form->notes.text(), "一\r\n二x三");
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("一\n二x三"));
  EXPECT_EQ(edit->textCursor().position(), 4);
  QTest::keyClick(edit, Qt::Key_Return);
  EXPECT_EQ(form->notes.text(), "一\r\n二x\r\n三");
  EXPECT_EQ(edit->toPlainText(), QStringLiteral("一\n二x\n三"));
}

TEST_F(QtViewTest, MouseOverAFrameAndOnTheWindowReachTheModelInTwips) {
  auto* group = widget<QGroupBox>(form->frame);
  ASSERT_NE(group, nullptr);
  QMouseEvent move(QEvent::MouseMove, QPointF(10, 20), group->mapToGlobal(QPointF(10, 20)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(group, &move);
  EXPECT_EQ(log, Log{"frame.MouseMove 150 300"});
  log.clear();
  QWidget* content = window()->content();
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 2), content->mapToGlobal(QPointF(4, 2)), Qt::RightButton,
                    Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(content, &press);
  EXPECT_EQ(log, Log{"tf.MouseDown 2 60 30"});
}

// Stacking position among the widget's siblings (later is on top).
int stackIndex(QWidget* w) { return static_cast<int>(w->parentWidget()->children().indexOf(w)); }

TEST_F(QtViewTest, ShapesLieBeneathLabelsAndLabelsBeneathTheRest) {
  QWidget* shape = view->widget(form->backing);
  QWidget* label = view->widget(form->caption);
  QWidget* edit = view->widget(form->first);
  ASSERT_TRUE(shape && label && edit);
  EXPECT_LT(stackIndex(shape), stackIndex(label));
  EXPECT_LT(stackIndex(label), stackIndex(edit));
  // A label loaded at run time goes between them too.
  QWidget* cell = view->widget(form->cells.load(5));
  ASSERT_NE(cell, nullptr);
  EXPECT_LT(stackIndex(shape), stackIndex(cell));
  EXPECT_GT(stackIndex(cell), stackIndex(label));
  EXPECT_LT(stackIndex(cell), stackIndex(edit));
  // A shape does not catch the mouse: a press on it reaches the window.
  EXPECT_TRUE(shape->testAttribute(Qt::WA_TransparentForMouseEvents));
}

TEST_F(QtViewTest, ProgramEndHidesTheWindowsAndCallsBack) {
  bool ended = false;
  view->setOnEnded([&ended] { ended = true; });
  app.end();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(window()->isVisible());
}

// Whatever holds the keys shows it with its focus frame, however the focus came: moved
// by the program, by Tab, or by the handler of a click on another control.
TEST_F(QtViewTest, AButtonACheckBoxAndAnOptionButtonHoldingTheKeysShowTheirFocusFrame) {
  window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  auto keyboardFocusShown = [](QWidget* w) {
    QStyleOption option;
    option.initFrom(w);
    return (option.state & QStyle::State_HasFocus) && (option.state & QStyle::State_KeyboardFocusChange);
  };
  struct Case {
    plat::Control* control;
    plat::Control* before;  // Tab from here reaches the control
  };
  const Case cases[] = {{&form->ok, &form->password}, {&form->flag, &form->ok}, {&form->choice, &form->notes}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.control->name());
    QWidget* w = view->widget(*k.control);
    ASSERT_NE(w, nullptr);
    app.setFocus(form->first);
    guitest::settle();
    const QImage unfocused = w->grab().toImage();
    EXPECT_FALSE(keyboardFocusShown(w));

    const std::vector<std::pair<const char*, std::function<void()>>> ways = {
        {"by the program", [&] { app.setFocus(*k.control); }},
        {"by Tab", [&] {
           app.setFocus(*k.before);
           QTest::keyClick(view->widget(*k.before), Qt::Key_Tab);
         }},
        {"by a click on another control", [&] {
           form->second.Click = [&k] { k.control->setFocus(); };
           QTest::mouseClick(widget<QLineEdit>(form->second), Qt::LeftButton);
           form->second.Click = nullptr;
         }},
    };
    for (const auto& [how, arrive] : ways) {
      SCOPED_TRACE(how);
      app.setFocus(form->first);
      guitest::settle();
      arrive();
      guitest::settle();
      ASSERT_EQ(app.focused(), k.control);
      EXPECT_TRUE(w->hasFocus());
      EXPECT_TRUE(keyboardFocusShown(w));
      EXPECT_NE(w->grab().toImage(), unfocused);
    }
    // Left again, it shows no frame.
    app.setFocus(form->first);
    guitest::settle();
    EXPECT_FALSE(keyboardFocusShown(w));
    EXPECT_EQ(w->grab().toImage(), unfocused);
  }
}

// A list and a scroll bar holding the keys show a frame in the highlight colour along
// their edge, however the keys came, and lose it when the keys leave.
// What holds the keys shows it: a list, a scroll bar and a box that takes no typing
// (locked, of one line or several, or standing for a button) show a frame in the
// highlight colour, which goes with the keys; a box that takes typing shows its caret
// instead.
TEST_F(QtViewTest, AControlWithoutACaretHoldingTheKeysShowsAFrame) {
  window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window()));
  form->second.setLocked(true);
  form->notes.setText("结转后不可更改。");
  form->notes.setLocked(true);
  form->first.setOpensList(true);
  const struct {
    plat::Control* control;
    bool framed;
  } cases[] = {{&form->list, true},  {&form->bar, true},     {&form->second, true},
               {&form->notes, true}, {&form->first, true},   {&form->password, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.control->name());
    QWidget* w = view->widget(*c.control);
    ASSERT_NE(w, nullptr);
    app.setFocus(form->ok);
    guitest::settle();
    const QImage unfocused = w->grab().toImage();
    const QColor highlight = w->palette().color(QPalette::Highlight);
    EXPECT_NE(unfocused.pixelColor(1, w->height() / 2), highlight);

    app.setFocus(*c.control);
    guitest::settle();
    ASSERT_TRUE(w->hasFocus());
    const QImage focused = w->grab().toImage();
    // The frame runs along every edge, within the border's few pixels.
    auto framed = [&](QPoint p, QPoint inward) {
      for (int k = 0; k < 4; ++k, p += inward)
        if (focused.pixelColor(p) == highlight) return true;
      return false;
    };
    const int w2 = w->width() / 2, h2 = w->height() / 2;
    EXPECT_EQ(framed({0, h2}, {1, 0}), c.framed) << "left";
    EXPECT_EQ(framed({w->width() - 1, h2}, {-1, 0}), c.framed) << "right";
    EXPECT_EQ(framed({w2, 0}, {0, 1}), c.framed) << "top";
    EXPECT_EQ(framed({w2, w->height() - 1}, {0, -1}), c.framed) << "bottom";
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
      EXPECT_EQ(e->isReadOnly(), c.framed) << "a caret only where typing goes";
    }

    app.setFocus(form->ok);
    guitest::settle();
    EXPECT_EQ(w->grab().toImage(), unfocused);
  }
}

// A box reached by Tab shows its value selected, not its padding, and typing replaces
// it; a click puts the caret where it lands.
TEST_F(QtViewTest, ABoxReachedByTheKeysShowsItsValueSelectedAndAClickItsCaret) {
  form->second.setText("1234  ");
  auto* edit = widget<QLineEdit>(form->second);
  app.setFocus(form->first);
  QTest::keyClick(widget<QLineEdit>(form->first), Qt::Key_Tab);
  ASSERT_EQ(app.focused(), &form->second);
  EXPECT_EQ(edit->selectedText(), QStringLiteral("1234"));
  QTest::keyClicks(edit, "7");
  EXPECT_EQ(form->second.text(), "7");
  EXPECT_EQ(edit->text(), QStringLiteral("7"));

  form->second.setText("1234");
  app.setFocus(form->first);
  QTest::mouseClick(edit, Qt::LeftButton, {}, pointBefore(edit, 2));
  EXPECT_EQ(edit->selectedText(), QString());
  EXPECT_EQ(form->second.caret(), 2);
  QTest::keyClicks(edit, "7");
  EXPECT_EQ(form->second.text(), "12734");
}

}  // namespace
