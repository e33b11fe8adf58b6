// Message boxes and the input box as real Qt dialogs: the buttons the style asks
// for, the default button Enter presses, Escape, the title, and no English menus.
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "gui/context_menus.h"
#include "gui/qt/qt_dialogs.h"
#include "gui/qt_test_app.h"
#include "platform/files.h"
#include "shell/failure_message.h"

namespace {

// Acts on the dialog once it is up (the dialog's own event loop runs the timer).
void whenShown(std::function<void(QWidget*)> act) {
  QTimer::singleShot(0, [act] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w) {
      ADD_FAILURE() << "no dialog came up";
      return;
    }
    act(w);
  });
}

QStringList buttonTexts(QWidget* w) {
  QStringList texts;
  for (QPushButton* b : w->findChildren<QPushButton*>()) texts << b->text();
  texts.sort();
  return texts;
}

struct MsgCase {
  const char* name;
  int style;
  int key;  // Qt key pressed on the box
  int expected;
  QStringList buttons;
};

class QtDialogsTest : public ::testing::TestWithParam<MsgCase> {
 protected:
  QtDialogsTest() { guitest::qtApp(); }
  gui::QtDialogs dialogs;
};

TEST_P(QtDialogsTest, MessageBoxAnswersWithTheButtonPressed) {
  const MsgCase& c = GetParam();
  QStringList seen;
  QString title;
  whenShown([&](QWidget* w) {
    seen = buttonTexts(w);
    title = w->windowTitle();
    QTest::keyClick(w, static_cast<Qt::Key>(c.key));
  });
  EXPECT_EQ(dialogs.msgBox("确实要打印吗？", c.style, "总账"), c.expected);
  QStringList want = c.buttons;
  want.sort();
  EXPECT_EQ(seen, want);
  EXPECT_EQ(title, QStringLiteral("总账"));
}

INSTANTIATE_TEST_SUITE_P(
    Styles, QtDialogsTest,
    ::testing::Values(
        MsgCase{"YesNoEnter", plat::vbYesNo, Qt::Key_Return, plat::vbYes, {"是(&Y)", "否(&N)"}},
        MsgCase{"YesNoDefault2Enter", plat::vbYesNo + plat::vbDefaultButton2, Qt::Key_Return, plat::vbNo,
                {"是(&Y)", "否(&N)"}},
        MsgCase{"YesNoEscape", plat::vbYesNo + plat::vbQuestion, Qt::Key_Escape, plat::vbNo, {"是(&Y)", "否(&N)"}},
        MsgCase{"OkCancelEnter", plat::vbOKCancel, Qt::Key_Return, plat::vbOK, {"确定", "取消"}},
        MsgCase{"OkCancelDefault2Enter", plat::vbOKCancel + plat::vbDefaultButton2, Qt::Key_Return, plat::vbCancel,
                {"确定", "取消"}},
        MsgCase{"OkCancelEscape", plat::vbOKCancel, Qt::Key_Escape, plat::vbCancel, {"确定", "取消"}},
        MsgCase{"OkOnlyEnter", plat::vbOKOnly + plat::vbInformation, Qt::Key_Return, plat::vbOK, {"确定"}}),
    [](const ::testing::TestParamInfo<MsgCase>& info) { return std::string(info.param.name); });

TEST(QtInputBox, ReturnsTheTextOrNothingWhenCancelled) {
  guitest::qtApp();
  gui::QtDialogs dialogs;
  QString shownDefault;
  whenShown([&](QWidget* w) {
    auto* edit = w->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    shownDefault = edit->text();
    edit->clear();
    QTest::keyClicks(edit, "2024");
    QTest::keyClick(w, Qt::Key_Return);
  });
  EXPECT_EQ(dialogs.inputBox("请输入年份", "起用年月", "2023"), "2024");
  EXPECT_EQ(shownDefault, QStringLiteral("2023"));

  whenShown([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
  EXPECT_EQ(dialogs.inputBox("请输入年份", "起用年月", "2023"), "");
}

// The next input box gets keys whose text is each character, as an input method in
// full-width mode sends them, then Enter; shown is what its box showed before Enter.
void typeIntoNextInputBox(const QString& text, QString& shown) {
  whenShown([text, &shown](QWidget* w) {
    auto* edit = w->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    for (QChar ch : text) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(edit, &press);
    }
    shown = edit->text();
    QTest::keyClick(w, Qt::Key_Return);
  });
}

// An input box for a number shows full-width figures as ASCII as they are typed; one
// for text keeps them.
TEST(QtInputBox, ANumberBoxTakesFullWidthFiguresAsAscii) {
  guitest::qtApp();
  gui::QtDialogs dialogs;
  QString shown;
  typeIntoNextInputBox(QStringLiteral("２００９．１２"), shown);
  EXPECT_EQ(dialogs.inputBox("输入电子账务启用年月(****.**)", "起用年月", "", true), "2009.12");
  EXPECT_EQ(shown, QStringLiteral("2009.12"));
  // Pinyin in full-width mode sends "。" for the "." key: the point of the number.
  typeIntoNextInputBox(QStringLiteral("２００９。１２"), shown);
  EXPECT_EQ(dialogs.inputBox("输入电子账务启用年月(****.**)", "起用年月", "", true), "2009.12");
  EXPECT_EQ(shown, QStringLiteral("2009.12"));
  typeIntoNextInputBox(QStringLiteral("第１组"), shown);
  EXPECT_EQ(dialogs.inputBox("名称", "输入", ""), "第１组");
  EXPECT_EQ(shown, QStringLiteral("第１组"));
}

// The input box's edit and the boxes' texts open no context menu, as the program's
// own boxes do: Qt's would offer Undo, Copy, Paste... in English.
TEST(QtDialogMenus, ARightClickOpensNoEnglishMenuInAnyDialog) {
  guitest::qtApp();
  gui::QtDialogs dialogs;
  QStringList inInputBox, inNumberBox, inMessageBox;
  whenShown([&](QWidget* w) {
    auto* edit = w->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    inInputBox = guitest::contextMenus(w);
    QTest::keyClick(w, Qt::Key_Escape);
  });
  dialogs.inputBox("起始日", "输入", "1");
  whenShown([&](QWidget* w) {
    inNumberBox = guitest::contextMenus(w);
    QTest::keyClick(w, Qt::Key_Escape);
  });
  dialogs.inputBox("输入电子账务启用年月(****.**)", "起用年月", "2009.01", true);
  whenShown([&](QWidget* w) {
    inMessageBox = guitest::contextMenus(w);
    QTest::keyClick(w, Qt::Key_Escape);
  });
  dialogs.msgBox("确实要打印吗？", plat::vbYesNo + plat::vbQuestion, "总账");
  EXPECT_EQ(inInputBox, QStringList());
  EXPECT_EQ(inNumberBox, QStringList());
  EXPECT_EQ(inMessageBox, QStringList());
}

// A box or input box given no title carries the program's title, whatever the
// application is called.
TEST(QtDialogTitles, AnEmptyTitleShowsTheProgramsTitle) {
  guitest::qtApp();
  const QString name = QApplication::applicationName();
  QApplication::setApplicationName(QStringLiteral("ostrana"));
  gui::QtDialogs dialogs;
  QString boxTitle, inputTitle;
  whenShown([&](QWidget* w) {
    boxTitle = w->windowTitle();
    QTest::keyClick(w, Qt::Key_Escape);
  });
  EXPECT_EQ(dialogs.msgBox("确实要退出吗？", plat::vbYesNo, ""), plat::vbNo);
  whenShown([&](QWidget* w) {
    inputTitle = w->windowTitle();
    QTest::keyClick(w, Qt::Key_Escape);
  });
  dialogs.inputBox("请输入年份", "", "");
  QApplication::setApplicationName(name);
  EXPECT_EQ(boxTitle, QStringLiteral("Ostrana"));
  EXPECT_EQ(inputTitle, QStringLiteral("Ostrana"));
}

// The box that ends the program after a failure: its message, the one button 确定 and
// the program's title, as every other box.
TEST(QtFailureBox, ShowsTheMessageWithItsOneOkButtonAndTheProgramsTitle) {
  guitest::qtApp();
  const std::string message = failureMessage(
      plat::FileError("无法保存“财务数据库\\PZ2009.3”：读写错误", plat::FileError::Pending::ThisAction));
  QStringList buttons;
  QString title, text;
  whenShown([&](QWidget* w) {
    buttons = buttonTexts(w);
    title = w->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(w)) text = box->text();
    QTest::keyClick(w, Qt::Key_Return);
  });
  gui::showFailure(message);
  EXPECT_EQ(buttons, QStringList{QStringLiteral("确定")});
  EXPECT_EQ(title, QStringLiteral("Ostrana"));
  EXPECT_EQ(text.toStdString(), message);
  EXPECT_NE(text.indexOf(QStringLiteral("下次启动")), -1);
}

}  // namespace
