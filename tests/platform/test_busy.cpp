// How a long user action shows that it is working: the front end hears of it once
// the action has run half a second, then at most every tenth of a second while it
// runs, and that it is done when it ends or waits for the user. A short action and
// work outside any action are never reported.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "forms_fixture.h"
#include "platform/busy.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }

// Writes down when it is told what, in seconds from the start of the action.
class BusyLog : public plat::BusyView {
 public:
  void working() override {
    events.push_back("working");
    times.push_back(secondsSince(start));
    // What the front end runs meanwhile passes the same places: not reported again.
    for (int i = 0; i < 10000; ++i) plat::busy::stillWorking();
  }
  void done() override {
    events.push_back("done");
    times.push_back(secondsSince(start));
  }
  std::vector<std::string> events;
  std::vector<double> times;
  Clock::time_point start = Clock::now();
};

// Passes the places a long action passes for the time given.
void workFor(double seconds) {
  const Clock::time_point t0 = Clock::now();
  while (secondsSince(t0) < seconds) plat::busy::stillWorking();
}

class BusyTest : public FormsTest {
 protected:
  BusyTest() {
    plat::busy::setView(&log);
    app.show("A");
  }
  ~BusyTest() override { plat::busy::setView(nullptr); }

  // Clicks the button whose action runs the work given.
  void act(std::function<void()> work) {
    form("A").b1.Click = [this, work] {
      log.start = Clock::now();
      work();
      eventsAtEnd = log.events.size();
    };
    in.click(form("A").b1);
  }

  BusyLog log;
  size_t eventsAtEnd = 0;
};

TEST_F(BusyTest, ALongActionIsReportedFromHalfASecondOnAndDoneWhenItEnds) {
  act([] { workFor(0.85); });
  ASSERT_GE(eventsAtEnd, 2u);  // at 0.5 s and at least once more by 0.85 s
  for (size_t i = 0; i < eventsAtEnd; ++i) EXPECT_EQ(log.events[i], "working") << i;
  EXPECT_GE(log.times[0], 0.5);
  for (size_t i = 1; i < eventsAtEnd; ++i) EXPECT_GE(log.times[i] - log.times[i - 1], 0.1) << i;
  // Done once, after the action's end.
  ASSERT_EQ(log.events.size(), eventsAtEnd + 1);
  EXPECT_EQ(log.events.back(), "done");

  // A short action after it hears nothing.
  log.events.clear();
  act([] { workFor(0.3); });
  EXPECT_TRUE(log.events.empty());
}

TEST_F(BusyTest, WaitingForTheUserEndsTheSignAndStartsTheClockAgain) {
  act([this] {
    workFor(0.6);
    EXPECT_EQ(log.events, (std::vector<std::string>{"working"}));
    plat::busy::waitingForUser();  // a message box opens
    EXPECT_EQ(log.events, (std::vector<std::string>{"working", "done"}));
    workFor(0.35);  // not half a second since the answer
    EXPECT_EQ(log.events.size(), 2u);
    workFor(0.3);  // now it is
  });
  ASSERT_GE(log.events.size(), 4u);
  EXPECT_EQ(log.events[2], "working");
  EXPECT_EQ(log.events.back(), "done");
}

TEST_F(BusyTest, WorkOutsideAnyActionIsNeverReported) {
  workFor(0.6);
  plat::busy::waitingForUser();
  EXPECT_TRUE(log.events.empty());
}

}  // namespace
