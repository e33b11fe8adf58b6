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
#include <algorithm>
#include <chrono>
#include <cmath>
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
// click's action, its file writes and its printout's delivery all run inside it;
// and the rounds among them: the repaints asked for (requestRepaint()) that a paint
// followed, so that paints left over from before the first request count for none.
class PaintCounter : public QObject {
 public:
  explicit PaintCounter(gui::FormWindow* window) : window_(window) {
    QApplication::instance()->installEventFilter(this);
  }
  ~PaintCounter() override { QApplication::instance()->removeEventFilter(this); }
  void click(QWidget* w) {
    clicking_ = true;
    QTest::mouseClick(w, Qt::LeftButton);
    clicking_ = false;
  }
  // As an exposure would, of the window's content: it covers the whole window, so
  // the window itself would have nothing to repaint.
  void requestRepaint() {
    window_->content()->update();
    ++requests_;
  }
  bool eventFilter(QObject* o, QEvent* e) override {
    if (clicking_ && e->type() == QEvent::Paint && o->isWidgetType() &&
        static_cast<QWidget*>(o)->window() == window_) {
      ++inAction;
      if (requests_ != paintedAfter_) ++roundsInAction;
      paintedAfter_ = requests_;
    }
    return false;
  }
  int inAction = 0;
  int roundsInAction = 0;

 private:
  gui::FormWindow* window_;
  bool clicking_ = false;
  int requests_ = 0, paintedAfter_ = 0;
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
    paints.requestRepaint();
    window()->close();
  });
  form->work = [&] {
    windowSystem.start(20);
    readFor(0.9);
    windowSystem.stop();
  };
  paints.click(view->widget(form->go));
  EXPECT_GE(paints.inAction, 1);
  EXPECT_GE(paints.roundsInAction, 1);  // a request answered, not only the click's own paints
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

// 明细分类账 打印全部 into a PDF, clicked in the real window: the wait cursor shows
// while it works and the window is painted while it prints; the cursor is the normal
// one again when the action has ended.
class BusyCursorPrintTest : public TempDirTest {
 protected:
  // What one 打印全部 showed.
  struct Run {
    double took = 0;  // seconds from the click to its end
    bool waitSeen = false;
    int paints = 0;  // of the list window while the click was handled
    int repaints = 0;  // of those, the rounds that answered a request
    std::vector<ScriptedDialogs::Shown> boxes;
  };

  // Books of level1 × 26 accounts with vouchers as a full month (8,192) spreads them
  // over 2,496 accounts (96 level-one accounts), fewer to fewer accounts, printed in
  // a directory of their own.
  static void printAll(int level1, Run& run) {
    TempDir here;
    CurrentDir inHere(here.path());
    guitest::writeAccountBooks(level1, std::min(kMonthVouchers, kMonthVouchers * level1 / 96));
    ScriptedDialogs dialogs;
    gui::QtPrinter printer(&dialogs);
    printer.setPdfOnly(true);
    guitest::DetailLedgerList list(printer, dialogs);
    ASSERT_TRUE(list.shown());
    auto view = std::make_unique<gui::QtView>(list.program.app());
    gui::FormWindow* window = view->window(list.program.app().form("qor5"));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    guitest::settle();

    run = Run{};
    PaintCounter paints(window);
    QTimer windowSystem;
    QObject::connect(&windowSystem, &QTimer::timeout, [&] {
      paints.requestRepaint();
      run.waitSeen = run.waitSeen || waitCursorShown();
    });
    windowSystem.start(20);
    dialogs.answer(plat::vbYes);
    dialogs.answer(plat::vbOK);
    const Clock::time_point t0 = Clock::now();
    paints.click(view->widget(list.user.control("qor5.dy2")));
    run.took = secondsSince(t0);
    windowSystem.stop();
    run.paints = paints.inAction;
    run.repaints = paints.roundsInAction;
    run.boxes = dialogs.shown();
    view.reset();
    guitest::settle();
  }

  static constexpr int kMonthVouchers = 8192;
  static constexpr int kMostLevel1 = 147;  // 3,822 accounts: nearly the 3,825 a month holds
};

TEST_F(BusyCursorPrintTest, PrintAllShowsTheWaitCursorAndKeepsItsWindowPainted) {
  guitest::qtApp();
  // The work has to outlast the wait cursor's delay, but a ledger takes ten times as
  // long under the sanitizers as in the plain build, and longer again on a loaded
  // machine: the books start small and grow by what the last print took until one
  // takes long enough, at most to a month's full chart and vouchers.
  constexpr double kLongEnough = 1.0, kAim = 1.5;
  int level1 = 6;
  Run run;
  ASSERT_NO_FATAL_FAILURE(printAll(level1, run));
  while (run.took < kLongEnough && level1 < kMostLevel1) {
    const double grow = std::max(2.0, kAim / run.took);
    level1 = std::min(kMostLevel1, static_cast<int>(std::ceil(level1 * grow)));
    ASSERT_NO_FATAL_FAILURE(printAll(level1, run));
  }

  ASSERT_EQ(run.boxes.size(), 2u);  // the question and the file's box
  EXPECT_NE(run.boxes.back().prompt.find("打印内容已保存为文件"), std::string::npos);
  ASSERT_GT(run.took, 0.7) << "the books printed too fast to show anything, " << level1 * 26 << " accounts";
  EXPECT_TRUE(run.waitSeen);
  EXPECT_GE(run.paints, 2);
  EXPECT_GE(run.repaints, 2);  // painted again and again, not once
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

}  // namespace
