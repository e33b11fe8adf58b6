// A user action that runs long shows that it is working: the wait cursor from about
// half a second on until it ends, never for a short one nor while a message box
// waits for the user; its windows are repainted while it works, and nothing starts
// another action meanwhile. Real clicks on real widgets, offscreen.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gui/ledger_list.h"
#include "gui/qt/qt_dialogs.h"
#include "gui/qt/qt_printer.h"
#include "gui/qt/qt_view.h"
#include "gui/qt_test_app.h"
#include "platform/files.h"
#include "platform/forms/forms.h"
#include "support/scripted_dialogs.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

bool waitCursorShown() {
  const QCursor* c = QApplication::overrideCursor();
  return c && c->shape() == Qt::WaitCursor;
}

// A window whose button runs whatever work the test gives it.
class WorkForm : public plat::Form {
 public:
  explicit WorkForm(plat::Application& app) : Form(app, "work", "工作") {
    move(0, 0, 4800, 3000);
    go.move(240, 240, 1200, 420);
    go.Click = [this] {
      if (work) work();
    };
    CloseRequest = [this] { closeRequestsInAction.push_back(this->app().inHandler()); };
  }
  plat::CommandButton go{*this, "go", "开始"};
  std::function<void()> work;
  std::vector<bool> closeRequestsInAction;  // for each close request: whether an action was running
};

// Counts the paints of a window's widgets that come while a click is handled: a
// click's action, its file writes and its printout's delivery all run inside it.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(QWidget* window) : window_(window) { QApplication::instance()->installEventFilter(this); }
  ~PaintCounter() override { QApplication::instance()->removeEventFilter(this); }
  void click(QWidget* w) {
    clicking_ = true;
    QTest::mouseClick(w, Qt::LeftButton);
    clicking_ = false;
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (clicking_ && e->type() == QEvent::Paint && o->isWidgetType() && static_cast<QWidget*>(o)->window() == window_)
      ++inAction;
    return false;
  }
  int inAction = 0;

 private:
  QWidget* window_;
  bool clicking_ = false;
};

// Where the work's time is sampled: when the wait cursor first showed (-1: never),
// and whether it showed at the end.
struct Samples {
  double firstWait = -1;
  bool waitAtEnd = false;
};

class BusyCursorTest : public TempDirTest {
 protected:
  BusyCursorTest() {
    guitest::qtApp();
    app.registerForm("work", [](plat::Application& a) { return std::make_unique<WorkForm>(a); });
    app.setDialogs(&scripted);
    view = std::make_unique<gui::QtView>(app);
    app.show("work");
    form = static_cast<WorkForm*>(&app.form("work"));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window()));
    guitest::settle();
    // A file for the work to read, as every long command reads its books.
    plat::FileTable t;
    t.open(1, "work.dat", 8);
    t.write(1, 1, "12345678");
  }
  ~BusyCursorTest() override {
    view.reset();
    guitest::settle();
  }

  gui::FormWindow* window() const { return view->window(*form); }
  void clickGo() { QTest::mouseClick(view->widget(form->go), Qt::LeftButton); }

  // Reads records for the time given, sampling the cursor as it goes; when the wait
  // cursor first showed counts from `since` (the click, before the action's own clock
  // started), else from the start of the reading.
  static Samples readFor(double seconds, std::optional<Clock::time_point> since = {}) {
    plat::FileTable t;
    t.open(1, "work.dat", 8);
    const Clock::time_point t0 = Clock::now();
    const Clock::time_point from = since.value_or(t0);
    Samples s;
    while (secondsSince(t0) < seconds) {
      (void)t.read(1, 1);
      if (s.firstWait < 0 && waitCursorShown()) s.firstWait = secondsSince(from);
    }
    s.waitAtEnd = waitCursorShown();
    return s;
  }

  ScriptedDialogs scripted;
  plat::Application app;
  std::unique_ptr<gui::QtView> view;
  WorkForm* form = nullptr;
};

TEST_F(BusyCursorTest, ALongActionShowsTheWaitCursorFromHalfASecondUntilItEnds) {
  Samples s;
  const Clock::time_point clicked = Clock::now();
  form->work = [&] { s = readFor(0.9, clicked); };
  clickGo();
  EXPECT_GE(s.firstWait, 0.5);
  EXPECT_TRUE(s.waitAtEnd);
  EXPECT_FALSE(waitCursorShown());
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);  // nothing left on the cursor stack

  // The next action starts its clock afresh.
  form->work = [&] { s = readFor(0.3); };
  clickGo();
  EXPECT_LT(s.firstWait, 0);
  EXPECT_FALSE(s.waitAtEnd);
}

TEST_F(BusyCursorTest, AShortActionLeavesTheCursorAlone) {
  Samples s;
  int timerRunsInAction = 0;
  form->work = [&] { s = readFor(0.4); };
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] { timerRunsInAction += app.inHandler(); });
  timer.start(10);
  clickGo();
  timer.stop();
  EXPECT_LT(s.firstWait, 0);
  EXPECT_FALSE(s.waitAtEnd);
  EXPECT_EQ(timerRunsInAction, 0);  // no events were let in
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// The window system asks for repaints and closes the window while the action works:
// the window is painted, and the close request does not run inside the action.
TEST_F(BusyCursorTest, ALongActionKeepsItsWindowPaintedAndStartsNothingElse) {
  PaintCounter paints(window());
  QTimer windowSystem;
  QObject::connect(&windowSystem, &QTimer::timeout, [&] {
    window()->update();
    window()->close();
  });
  form->work = [&] {
    windowSystem.start(20);
    readFor(0.9);
    windowSystem.stop();
  };
  paints.click(view->widget(form->go));
  EXPECT_GE(paints.inAction, 1);
  for (bool inAction : form->closeRequestsInAction) EXPECT_FALSE(inAction);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A message box in the middle of a long action waits for the user: the cursor is the
// normal one while it is up, and the action's clock starts again when it is answered
// (here after 0.7 s).
TEST_F(BusyCursorTest, AMessageBoxShowsTheNormalCursorAndStartsTheClockAgain) {
  gui::QtDialogs dialogs([this] { return static_cast<QWidget*>(window()); });
  app.setDialogs(&dialogs);
  Samples before, after;
  int boxesUp = 0;
  bool waitWhileUp = true;
  form->work = [&] {
    before = readFor(0.7);
    QTimer::singleShot(700, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      ++boxesUp;
      waitWhileUp = waitCursorShown();
      box->defaultButton()->click();
    });
    dialogs.msgBox("继续吗？", plat::vbOKOnly, "工作");
    after = readFor(0.3);
  };
  clickGo();
  app.setDialogs(&scripted);
  EXPECT_TRUE(before.waitAtEnd);
  EXPECT_EQ(boxesUp, 1);
  EXPECT_FALSE(waitWhileUp);
  EXPECT_LT(after.firstWait, 0);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// 明细分类账 打印全部 of more than a thousand ledgers into a PDF, clicked in the real
// window: the wait cursor shows while it works and the window is painted while it
// prints; the cursor is the normal one again when the action has ended.
class BusyCursorPrintTest : public TempDirTest {};

TEST_F(BusyCursorPrintTest, PrintAllShowsTheWaitCursorAndKeepsItsWindowPainted) {
  guitest::qtApp();
  // A month full of vouchers: the work outlasts the wait cursor's delay on a fast machine.
  guitest::writeManyAccountBooks(8192);
  ScriptedDialogs dialogs;
  gui::QtPrinter printer(&dialogs);
  printer.setPdfOnly(true);
  guitest::DetailLedgerList list(printer, dialogs);
  ASSERT_TRUE(list.shown());
  auto view = std::make_unique<gui::QtView>(list.program.app());
  gui::FormWindow* window = view->window(list.program.app().form("qor5"));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  guitest::settle();

  PaintCounter paints(window);
  bool waitSeen = false;
  QTimer windowSystem;
  QObject::connect(&windowSystem, &QTimer::timeout, [&] {
    window->update();
    waitSeen = waitSeen || waitCursorShown();
  });
  windowSystem.start(20);
  dialogs.answer(plat::vbYes);
  dialogs.answer(plat::vbOK);
  const Clock::time_point t0 = Clock::now();
  paints.click(view->widget(list.user.control("qor5.dy2")));
  const double took = secondsSince(t0);
  windowSystem.stop();

  ASSERT_EQ(dialogs.shown().size(), 2u);  // the question and the file's box
  EXPECT_NE(dialogs.shown().back().prompt.find("打印内容已保存为文件"), std::string::npos);
  ASSERT_GT(took, 0.7) << "the books printed too fast to show anything";
  EXPECT_TRUE(waitSeen);
  EXPECT_GE(paints.inAction, 2);
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
  view.reset();
  guitest::settle();
}

}  // namespace
