// Text boxes edit as desktop text boxes do: selection by keys and mouse, select all,
// copy, cut and paste through the clipboard, typing over a selection; all within the
// box's limits, with the padding of a stored field left out of the count.
#include "forms_fixture.h"

#include <functional>

#include "platform/text.h"

namespace {

using SelectionTest = FormsTest;

// A clipboard the test owns, as the program's own would be another program's.
class TestClipboard : public plat::Clipboard {
 public:
  std::string text() const override { return text_; }
  void setText(const std::string& t) override {
    text_ = t;
    ++writes;
  }
  std::string selectionText() const override { return selection_; }
  void setSelectionText(const std::string& t) override {
    selection_ = t;
    ++selectionWrites;
  }
  std::string text_, selection_;
  int writes = 0, selectionWrites = 0;
};

TEST_F(SelectionTest, ShiftWithArrowsHomeAndEndSelectsFromWhereTheCaretWas) {
  Panel& a = shown("A");
  struct Case {
    const char* what;
    int caret;  // where the caret stands before the keys
    std::vector<std::pair<int, int>> keys;
    int selStart, selLength;
    const char* selected;
  };
  const int S = plat::kShift;
  const Case cases[] = {
      {"shift+left twice", 4, {{plat::kKeyLeft, S}, {plat::kKeyLeft, S}}, 2, 2, "三四"},
      {"shift+right", 1, {{plat::kKeyRight, S}}, 1, 1, "二"},
      {"shift+home", 3, {{plat::kKeyHome, S}}, 0, 3, "一二三"},
      {"shift+end", 2, {{plat::kKeyEnd, S}}, 2, 4, "三四五六"},
      {"back over the anchor", 2, {{plat::kKeyRight, S}, {plat::kKeyLeft, S}, {plat::kKeyLeft, S}}, 1, 1, "二"},
      {"shift+end then shift+home turns round", 2, {{plat::kKeyEnd, S}, {plat::kKeyHome, S}}, 0, 2, "一二"},
      {"an arrow without shift drops the selection at its side", 1,
       {{plat::kKeyRight, S}, {plat::kKeyRight, S}, {plat::kKeyRight, 0}}, 3, 0, ""},
      {"left at the start stays", 0, {{plat::kKeyLeft, S}}, 0, 0, ""},
      {"ctrl+a selects all", 3, {{'A', plat::kCtrl}}, 0, 6, "一二三四五六"},
  };
  for (const Case& k : cases) {
    a.t1.setText("一二三四五六");
    a.t1.setSelStart(k.caret);
    for (auto [code, shift] : k.keys) in.key(a.t1, code, shift);
    EXPECT_EQ(a.t1.selStart(), k.selStart) << k.what;
    EXPECT_EQ(a.t1.selLength(), k.selLength) << k.what;
    EXPECT_EQ(a.t1.selText(), k.selected) << k.what;
    EXPECT_EQ(a.t1.text(), "一二三四五六") << k.what;
  }
}

TEST_F(SelectionTest, TypingReplacesTheSelectionWithinTheLimits) {
  Panel& a = shown("A");
  struct Case {
    const char* what;
    int characters, bytes;
    const char* before;
    int selStart, selLength;
    const char* typed;
    const char* after;
  };
  const Case cases[] = {
      {"select all and overtype", 0, 8, "张三李四", 0, 4, "王五", "王五"},
      {"overtype cut at the bytes", 0, 4, "甲乙", 0, 2, "abcde", "abcd"},
      {"overtype cut at the characters", 3, 0, "甲乙", 0, 2, "abcde", "abc"},
      {"a selection makes room by its bytes", 0, 6, "甲乙丙", 1, 1, "ab", "甲ab丙"},
      {"a selection in the middle of a full box", 6, 12, "一二三四五六", 2, 2, "七八九", "一二七八五六"},
  };
  for (const Case& k : cases) {
    a.t1.setLimits(0, 0);
    a.t1.setText(k.before);
    a.t1.setLimits(k.characters, k.bytes);
    in.focus(a.t1);
    a.t1.setSelStart(k.selStart);
    a.t1.setSelLength(k.selLength);
    in.type(a.t1, k.typed);
    EXPECT_EQ(a.t1.text(), k.after) << k.what;
  }
}

TEST_F(SelectionTest, CopyCutAndPasteGoThroughTheClipboardWithOneChangeAnEdit) {
  TestClipboard clip;
  app.setClipboard(&clip);
  Panel& a = shown("A");
  a.t1.setText("应收账款");
  a.t1.setSelStart(2);
  a.t1.setSelLength(2);
  log.take();
  in.key(a.t1, 'C', plat::kCtrl);
  EXPECT_EQ(clip.text_, "账款");
  EXPECT_EQ(a.t1.text(), "应收账款");
  EXPECT_EQ(log.take(), "A.t1.KeyDown(67,2) A.t1.KeyUp(67)");
  // Cut: the selection goes to the clipboard and out of the box, one Change.
  a.t1.setSelStart(0);
  a.t1.setSelLength(2);
  in.key(a.t1, 'X', plat::kCtrl);
  EXPECT_EQ(clip.text_, "应收");
  EXPECT_EQ(a.t1.text(), "账款");
  EXPECT_EQ(log.take(), "A.t1.KeyDown(88,2) A.t1.Change A.t1.KeyUp(88)");
  // Paste at the end: one edit, one Change.
  in.key(a.t1, plat::kKeyEnd);
  log.take();
  in.key(a.t1, 'V', plat::kCtrl);
  EXPECT_EQ(a.t1.text(), "账款应收");
  EXPECT_EQ(a.t1.selStart(), 4);
  EXPECT_EQ(log.take(), "A.t1.KeyDown(86,2) A.t1.Change A.t1.KeyUp(86)");
  // A KeyDown handler that cancels the chord stops the paste.
  a.t1.KeyDown = [](int& k, int) { k = 0; };
  in.key(a.t1, 'V', plat::kCtrl);
  EXPECT_EQ(a.t1.text(), "账款应收");
  app.setClipboard(nullptr);
}

TEST_F(SelectionTest, APasteIsCutToTheLimitsAndKeepsWhatAStoredFieldHolds) {
  TestClipboard clip;
  app.setClipboard(&clip);
  Panel& a = shown("A");
  struct Case {
    const char* what;
    int characters, bytes;
    const char* before;
    const char* clipboard;
    const char* after;
  };
  const Case cases[] = {
      {"cut where it stops fitting the bytes", 0, 6, "12", "中文字", "12中文"},
      {"cut at the characters", 4, 0, "ab", "cdef", "abcd"},
      {"characters code page 936 cannot hold are dropped", 0, 0, "", "欧元€韩元₩笑😀", "欧元€韩元笑"},
      {"a single-line box takes the first line", 0, 0, "x", "一行\r\n二行", "x一行"},
      {"a full box takes nothing", 0, 4, "甲乙", "丙", "甲乙"},
  };
  for (const Case& k : cases) {
    a.t1.setLimits(0, 0);
    a.t1.setText(k.before);
    a.t1.setLimits(k.characters, k.bytes);
    clip.text_ = k.clipboard;
    in.key(a.t1, plat::kKeyEnd);
    in.key(a.t1, 'V', plat::kCtrl);
    EXPECT_EQ(a.t1.text(), k.after) << k.what;
  }
  // A multi-line box keeps the lines, each ended as the box ends them.
  a.t2.setMultiLine(true);
  a.t2.setText("");
  clip.text_ = "一\n二";
  in.key(a.t2, 'V', plat::kCtrl);
  EXPECT_EQ(a.t2.text(), "一\r\n二");
  app.setClipboard(nullptr);
}

TEST_F(SelectionTest, APasswordBoxGivesNothingAwayAndALockedBoxKeepsItsText) {
  TestClipboard clip;
  app.setClipboard(&clip);
  Panel& a = shown("A");
  a.t1.setPasswordChar("*");
  a.t1.setText("secret");
  in.key(a.t1, 'A', plat::kCtrl);
  EXPECT_EQ(a.t1.selLength(), 6);
  in.key(a.t1, 'C', plat::kCtrl);
  in.key(a.t1, plat::kKeyInsert, plat::kCtrl);
  in.key(a.t1, 'X', plat::kCtrl);
  in.key(a.t1, plat::kKeyHome, plat::kShift);
  EXPECT_EQ(clip.writes, 0);
  EXPECT_EQ(clip.selectionWrites, 0);
  EXPECT_EQ(a.t1.text(), "secret");
  // A double click selects the whole, not a word that would tell its length.
  a.t1.setText("ab cd");
  in.dblClickAt(a.t1, 4);
  EXPECT_EQ(a.t1.selLength(), 5);
  EXPECT_EQ(clip.selectionWrites, 0);
  // A locked box copies, but neither cuts nor pastes.
  a.t2.setText("锁定的");
  a.t2.setLocked(true);
  in.key(a.t2, 'A', plat::kCtrl);
  in.key(a.t2, 'X', plat::kCtrl);
  EXPECT_EQ(clip.text_, "");
  EXPECT_EQ(a.t2.text(), "锁定的");
  in.key(a.t2, 'C', plat::kCtrl);
  EXPECT_EQ(clip.text_, "锁定的");
  clip.text_ = "新";
  in.key(a.t2, 'V', plat::kCtrl);
  EXPECT_EQ(a.t2.text(), "锁定的");
  app.setClipboard(nullptr);
}

TEST_F(SelectionTest, TheMouseSelectsByDragByShiftClickAndByDoubleClickOnAWord) {
  Panel& a = shown("A");
  a.t1.setText("办公费 abc,12");
  in.focus(a.t2);
  log.take();
  // Press at 1, drag to 3, let go: the focus comes with the press, Click with the release.
  in.pressAt(a.t1, 1);
  EXPECT_TRUE(in.dragTo(a.t1, 3));
  in.release(a.t1);
  EXPECT_EQ(a.t1.selText(), "公费");
  EXPECT_EQ(a.t1.caret(), 3);
  EXPECT_EQ(log.take(), "A.t2.LostFocus A.t1.GotFocus A.t1.MouseDown A.t1.MouseUp A.t1.Click");
  // Dragging back over the press point selects the other way.
  in.pressAt(a.t1, 5);
  in.dragTo(a.t1, 2);
  in.release(a.t1);
  EXPECT_EQ(a.t1.selText(), "费 a");
  EXPECT_EQ(a.t1.caret(), 2);
  // Without a press in the box a move selects nothing.
  in.release(a.t1);
  EXPECT_FALSE(in.dragTo(a.t1, 7));
  // Shift with a press extends from the caret.
  in.pressAt(a.t1, 0);
  in.release(a.t1);
  in.pressAt(a.t1, 3, plat::kShift);
  in.release(a.t1);
  EXPECT_EQ(a.t1.selText(), "办公费");
  // A double click takes the word under the mouse.
  struct Word {
    int at;
    const char* word;
  };
  for (const Word& w : {Word{1, "办公费"}, Word{5, "abc"}, Word{7, ","}, Word{9, "12"}, Word{3, " "}, Word{99, "12"}}) {
    log.take();
    in.dblClickAt(a.t1, w.at);
    EXPECT_EQ(a.t1.selText(), w.word) << w.at;
    EXPECT_EQ(log.take(), "A.t1.DblClick");
  }
  // Typing replaces the word.
  in.dblClickAt(a.t1, 5);
  in.type(a.t1, "xy");
  EXPECT_EQ(a.t1.text(), "办公费 xy,12");
}

// A text set by code that ends in blanks is a stored field with its padding: the
// padding does not count, and typing at or after it continues the value.
TEST_F(SelectionTest, TypingAfterAPaddedValueContinuesTheValue) {
  Panel& a = shown("A");
  struct Case {
    const char* what;
    int characters, bytes;
    bool outerBlanksFree;
    std::string before;  // set by code, as a window fills the box
    int caret;           // -1: at the end, as a click after the text puts it
    int backspaces;
    const char* typed;
    const char* after;
  };
  const Case cases[] = {
      {"a blank field takes a whole number", 0, 18, false, std::string(18, ' '), -1, 0, "110101199001011234",
       "110101199001011234"},
      {"backspaces in a blank field, then a phone number", 0, 12, false, std::string(12, ' '), -1, 3, "13912345678",
       "13912345678"},
      {"a name continued after its padding", 0, 8, false, "张      ", -1, 0, "三丰", "张三丰"},
      {"within the characters limit, padding not counted", 6, 8, false, "张三    ", -1, 0, "丰", "张三丰"},
      {"the caret inside the padding", 6, 8, false, "张三    ", 3, 0, "丰", "张三丰"},
      {"the caret right after the value", 6, 8, false, "张三    ", 2, 0, "丰", "张三丰"},
      {"a trimmed field continued without a gap", 0, 32, true, "测试公司" + std::string(24, ' '), -1, 0, "ABC",
       "测试公司ABC"},
      {"a signature after its padding", 0, 6, true, "张三  ", -1, 0, "丰", "张三丰"},
      {"still no more than the field holds", 0, 8, false, "张三    ", -1, 0, "丰收年", "张三丰收"},
      {"backspace in the padding takes the value's last character", 0, 8, false, "张三李  ", -1, 1, "四",
       "张三四"},
      {"typing inside the value keeps the padding", 0, 8, false, "张三    ", 1, 0, "丰", "张丰三    "},
      {"typing inside the value: the padding does not count", 3, 8, false, "张三    ", 1, 0, "丰", "张丰三    "},
      {"typed blanks are text", 0, 4, false, "", -1, 0, "ab c", "ab c"},
      {"typed blanks count", 0, 4, false, "", -1, 0, "a   b", "a   "},
  };
  for (const Case& k : cases) {
    a.t1.setLimits(0, 0);
    a.t1.setMaxBytes(0, false);
    a.t1.setText(k.before);
    a.t1.setMaxLength(k.characters);
    a.t1.setMaxBytes(k.bytes, k.outerBlanksFree);
    in.focus(a.t1);
    a.t1.setSelStart(k.caret < 0 ? static_cast<int>(plat::len(k.before)) : k.caret);
    for (int i = 0; i < k.backspaces; ++i) in.key(a.t1, plat::kKeyBack);
    in.type(a.t1, k.typed);
    EXPECT_EQ(a.t1.text(), k.after) << k.what;
  }
  // What was typed after the padding is where the caret stands; nothing typed that
  // does not fit changes the box or raises Change.
  a.t1.setLimits(6, 8);
  a.t1.setText("张三    ");
  log.take();
  in.type(a.t1, "丰");
  EXPECT_EQ(a.t1.selStart(), 3);
  EXPECT_EQ(log.take(), "A.t1.KeyDown(229,0) A.t1.KeyPress(20016) A.t1.Change A.t1.KeyUp(229)");
  a.t1.setText("张三李四");
  log.take();
  in.type(a.t1, "王");
  EXPECT_EQ(a.t1.text(), "张三李四");
  EXPECT_EQ(log.take(), "A.t1.KeyDown(229,0) A.t1.KeyPress(29579) A.t1.KeyUp(229)");
}

// The padding of a stored value is no text to the caret: End, a selection, a click
// or a drag past the value stop at its end, and nothing copied, cut or offered to a
// middle click holds a blank of it. Blanks a user typed are text to the end.
TEST_F(SelectionTest, ThePaddingOfAStoredValueIsNoTextToTheCaret) {
  TestClipboard clip;
  app.setClipboard(&clip);
  Panel& a = shown("A");
  const std::string stored = "应收账款    ";  // a stored field as read: four characters, four blanks
  const int S = plat::kShift, C = plat::kCtrl;
  using Act = std::function<void(plat::TextBox&)>;
  auto keys = [this](std::vector<std::pair<int, int>> ks) {
    return Act([this, ks](plat::TextBox& t) {
      for (auto [code, shift] : ks) in.key(t, code, shift);
    });
  };
  auto andThen = [](Act first, Act next) { return Act([first, next](plat::TextBox& t) { first(t); next(t); }); };
  auto type = [this](const char* s) { return Act([this, s](plat::TextBox& t) { in.type(t, s); }); };
  struct Case {
    const char* what;
    std::string before;  // set by code, as a window fills the box
    Act act;
    int caret, selStart, selLength;
    const char* after;      // the box's text
    const char* copied;     // the clipboard
    const char* offered;    // the selection a middle click pastes
  };
  const Case cases[] = {
      {"End stops at the value's end", stored, keys({{plat::kKeyHome, 0}, {plat::kKeyEnd, 0}}), 4, 4, 0, stored.c_str(),
       "", ""},
      {"Right at the value's end stays", stored, keys({{plat::kKeyEnd, 0}, {plat::kKeyRight, 0}}), 4, 4, 0,
       stored.c_str(), "", ""},
      {"Shift+Left after End selects the last character", stored, keys({{plat::kKeyEnd, 0}, {plat::kKeyLeft, S}}), 3,
       3, 1, stored.c_str(), "", "款"},
      {"Shift+End selects to the value's end", stored,
       keys({{plat::kKeyHome, 0}, {plat::kKeyRight, 0}, {plat::kKeyEnd, S}, {plat::kKeyRight, S}}), 4, 1, 3,
       stored.c_str(), "", "收账款"},
      {"Ctrl+A and Ctrl+C copy the value alone", stored, keys({{'A', C}, {'C', C}}), 4, 0, 4, stored.c_str(),
       "应收账款", "应收账款"},
      {"Shift+Home from the end and Ctrl+Insert", stored, keys({{plat::kKeyEnd, 0}, {plat::kKeyHome, S}, {plat::kKeyInsert, C}}),
       0, 0, 4, stored.c_str(), "应收账款", "应收账款"},
      {"Ctrl+X of the value's end cuts no blanks", stored, keys({{plat::kKeyEnd, 0}, {plat::kKeyLeft, S}, {plat::kKeyLeft, S}, {'X', C}}),
       2, 2, 0, "应收", "账款", "账款"},
      {"typed after End continues the value", stored, andThen(keys({{plat::kKeyEnd, 0}}), type("科目")), 6, 6, 0,
       "应收账款科目", "", ""},
      {"typed over Shift+Left replaces the last character", stored,
       andThen(keys({{plat::kKeyEnd, 0}, {plat::kKeyLeft, S}}), type("项")), 4, 4, 0, "应收账项", "", "款"},
      {"Backspace after End takes the last character", stored, keys({{plat::kKeyEnd, 0}, {plat::kKeyBack, 0}}), 3, 3, 0,
       "应收账", "", ""},
      {"Delete at the value's end changes nothing", stored, keys({{plat::kKeyEnd, 0}, {plat::kKeyDelete, 0}}), 4, 4, 0,
       stored.c_str(), "", ""},
      {"a click in the padding puts the caret after the value", stored,
       Act([this](plat::TextBox& t) { in.pressAt(t, 7); in.release(t); }), 4, 4, 0, stored.c_str(), "", ""},
      {"a drag into the padding selects to the value's end", stored,
       Act([this](plat::TextBox& t) { in.pressAt(t, 2); in.dragTo(t, 8); in.release(t); }), 4, 2, 2, stored.c_str(),
       "", "账款"},
      {"a double click in the padding takes the last word", "现金 银行  ",
       Act([this](plat::TextBox& t) { in.dblClickAt(t, 7); }), 5, 3, 2, "现金 银行  ", "", "银行"},
      {"a blank field: End stays at its start", std::string(6, ' '), keys({{plat::kKeyEnd, 0}, {'A', C}, {'C', C}}), 0,
       0, 0, "      ", "", ""},
      {"blanks a user typed are text", "",
       andThen(type("ab  "), keys({{plat::kKeyHome, 0}, {plat::kKeyEnd, 0}, {plat::kKeyHome, S}, {'C', C}})), 0, 0, 4,
       "ab  ", "ab  ", "ab  "},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    a.t1.setText("x");  // so that the text below is set anew
    a.t1.setText(k.before);
    in.focus(a.t1);
    clip.text_.clear();
    clip.selection_.clear();
    k.act(a.t1);
    EXPECT_EQ(a.t1.caret(), k.caret);
    EXPECT_EQ(a.t1.selStart(), k.selStart);
    EXPECT_EQ(a.t1.selLength(), k.selLength);
    EXPECT_EQ(a.t1.text(), k.after);
    EXPECT_EQ(clip.text_, k.copied);
    EXPECT_EQ(clip.selection_, k.offered);
  }
  // Code that sets the text puts the caret at the value's end, and code that selects
  // selects within the value and offers nothing to a middle click.
  a.t1.setText(stored);
  EXPECT_EQ(a.t1.caret(), 4);
  clip.selection_.clear();
  a.t1.setSelStart(1);
  a.t1.setSelLength(20);
  EXPECT_EQ(a.t1.selText(), "收账款");
  EXPECT_EQ(clip.selection_, "");
  app.setClipboard(nullptr);
}

TEST_F(SelectionTest, CharactersCodePage936CannotHoldAreNotTaken) {
  Panel& a = shown("A");
  a.t1.setText("");
  log.take();
  in.type(a.t1, "欧元€韩元₩笑😀");
  EXPECT_EQ(a.t1.text(), "欧元€韩元笑");
  EXPECT_EQ(plat::fromField(plat::toField(a.t1.text(), 16)), "欧元€韩元笑     ");
  // The refused key still reaches the window's handlers, but changes nothing.
  log.take();
  in.type(a.t1, "₩");
  EXPECT_EQ(log.take(), "A.t1.KeyDown(229,0) A.t1.KeyPress(8361) A.t1.KeyUp(229)");
}

// A box the keys arrive in, however they came other than by the mouse, has its value
// selected (never its padding), so typing replaces what it proposes; passing through
// by the keys offers nothing to a middle click.
TEST_F(SelectionTest, TheKeysArrivingInABoxSelectItsValueSoTypingReplacesIt) {
  TestClipboard clip;
  app.setClipboard(&clip);
  using Arrive = std::function<plat::TextBox&(Panel&)>;
  struct Case {
    const char* how;
    Arrive arrive;
  };
  const Case cases[] = {
      {"Tab from the box before", [this](Panel& a) -> plat::TextBox& {
         in.key(a.t1, plat::kKeyTab);
         return a.t2;
       }},
      {"Shift+Tab from the button after", [this](Panel& a) -> plat::TextBox& {
         in.key(a.b1, plat::kKeyTab, plat::kShift);
         return a.t2;
       }},
      {"Enter, whose handler moves the focus on", [this](Panel& a) -> plat::TextBox& {
         a.t1.KeyDown = [&a](int& k, int) {
           if (k == plat::kKeyReturn) a.t2.setFocus();
         };
         in.key(a.t1, plat::kKeyReturn);
         return a.t2;
       }},
      {"a click on a button whose handler moves the focus", [this](Panel& a) -> plat::TextBox& {
         a.b1.Click = [&a] { a.t2.setFocus(); };
         in.click(a.b1);
         return a.t2;
       }},
      {"the focused box hidden", [this](Panel& a) -> plat::TextBox& {
         in.focus(a.t1);
         a.t1.setVisible(false);
         return a.t2;
       }},
      {"the window opening on its first box", [this](Panel&) -> plat::TextBox& {
         Panel& b = form("B");
         b.t1.setText("1234  ");
         app.show(b);
         return b.t1;
       }},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.how);
    Panel& a = shown("A");
    a.t2.setText("1234  ");
    clip.selection_.clear();
    plat::TextBox& box = k.arrive(a);
    ASSERT_TRUE(box.hasFocus());
    EXPECT_EQ(box.selStart(), 0);
    EXPECT_EQ(box.selLength(), 4);
    EXPECT_EQ(box.selText(), "1234");
    EXPECT_EQ(clip.selection_, "");
    in.type(box, "56");
    EXPECT_EQ(box.text(), "56");
    // Back to a fresh start for the next case.
    app.show("C");
    a.t1.setVisible(true);
    a.t1.KeyDown = nullptr;
    a.b1.Click = nullptr;
    a.setLastFocus(nullptr);
    if (Panel* b = static_cast<Panel*>(app.loadedForm("B"))) b->setLastFocus(nullptr);
  }
  app.setClipboard(nullptr);
}

// Where the program sets the caret or the selection itself, before or after it moves
// the focus or in the box's GotFocus, that stands; a value GotFocus puts in is what
// gets selected.
TEST_F(SelectionTest, ACaretOrSelectionTheProgramSetsWhenTheKeysArriveStands) {
  struct Case {
    const char* what;
    std::function<void(Panel&)> onEnter, onGotFocus;
    int selStart, selLength;
    const char* text;
  };
  const Case cases[] = {
      {"the caret set after the move", [](Panel& a) { a.t2.setFocus(); a.t2.setSelStart(1); }, nullptr, 1, 0, "1234"},
      {"the caret set before the move", [](Panel& a) { a.t2.setSelStart(2); a.t2.setFocus(); }, nullptr, 2, 0, "1234"},
      {"a selection of its own", [](Panel& a) { a.t2.setFocus(); a.t2.setSelStart(1); a.t2.setSelLength(2); }, nullptr,
       1, 2, "1234"},
      {"the caret set by GotFocus", [](Panel& a) { a.t2.setFocus(); }, [](Panel& a) { a.t2.setSelStart(0); }, 0, 0,
       "1234"},
      {"a value GotFocus puts in", [](Panel& a) { a.t2.setFocus(); }, [](Panel& a) { a.t2.setText("99"); }, 0, 2, "99"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Panel& a = shown("A");
    a.t2.setText("1234  ");
    in.focus(a.t1);
    a.t1.KeyDown = [&a, &k](int& code, int) {
      if (code == plat::kKeyReturn) k.onEnter(a);
    };
    a.t2.GotFocus = [&a, &k] {
      if (k.onGotFocus) k.onGotFocus(a);
    };
    in.key(a.t1, plat::kKeyReturn);
    ASSERT_TRUE(a.t2.hasFocus());
    EXPECT_EQ(a.t2.selStart(), k.selStart);
    EXPECT_EQ(a.t2.selLength(), k.selLength);
    EXPECT_EQ(plat::trim(a.t2.text()), k.text);
    app.show("B");
    a.t1.KeyDown = nullptr;
    a.t2.GotFocus = nullptr;
  }
}

// A box of several lines (a warning, a note) holds a text rather than a value it
// proposes: the keys arriving there select nothing, so a key cannot wipe it out.
TEST_F(SelectionTest, ABoxOfSeveralLinesKeepsItsCaretWhenTheKeysArrive) {
  Panel& a = shown("A");
  a.t2.setMultiLine(true);
  a.t2.setText("第一行\r\n第二行");
  in.key(a.t1, plat::kKeyTab);
  ASSERT_TRUE(a.t2.hasFocus());
  EXPECT_EQ(a.t2.selLength(), 0);
  a.t2.setMultiLine(false);
  in.key(a.t2, plat::kKeyTab, plat::kShift);
  in.key(a.t1, plat::kKeyTab);
  EXPECT_EQ(a.t2.selLength(), 8);  // the whole text, its line break too
}

// The mouse puts the caret where it lands; a test's typing into a box that does not
// hold the keys acts as a click on it does, so what is typed joins the text there.
TEST_F(SelectionTest, TheMouseLeavesTheCaretWhereItLands) {
  Panel& a = shown("A");
  a.t2.setText("1234  ");
  in.pressAt(a.t2, 2);
  in.release(a.t2);
  EXPECT_TRUE(a.t2.hasFocus());
  EXPECT_EQ(a.t2.caret(), 2);
  EXPECT_EQ(a.t2.selLength(), 0);
  in.type(a.t2, "x");
  EXPECT_EQ(a.t2.text(), "12x34  ");

  a.t1.setText("ab");
  in.type(a.t1, "c");
  EXPECT_EQ(a.t1.text(), "abc");
  a.t2.setText("77");
  in.click(a.t2);
  EXPECT_EQ(a.t2.selLength(), 0);
  in.key(a.t2, '8');
  EXPECT_EQ(a.t2.text(), "778");
  // The same box reached by the keys afterwards is selected again.
  in.key(a.t2, plat::kKeyTab, plat::kShift);
  in.key(a.t1, plat::kKeyTab);
  EXPECT_EQ(a.t2.selText(), "778");
  // A click in it then drops the selection where the caret stands.
  in.click(a.t2);
  EXPECT_EQ(a.t2.selLength(), 0);
  in.type(a.t2, "9");
  EXPECT_EQ(a.t2.text(), "7789");
}

}  // namespace
