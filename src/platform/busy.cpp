#include "platform/busy.h"

namespace plat::busy {

namespace {

using Clock = std::chrono::steady_clock;

// Calls of stillWorking between two looks at the clock: a look costs some tens of
// nanoseconds, the work between two calls at least as much.
constexpr int kCallsBetweenLooks = 256;

BusyView* view_ = nullptr;
bool inAction_ = false;
bool shown_ = false;    // the view was told working() in this stretch of the action
bool telling_ = false;  // inside working(): what it runs is not reported again
Clock::time_point began_, lastTold_;

void tellDone() {
  if (!shown_) return;
  shown_ = false;
  if (view_) view_->done();
}

}  // namespace

namespace detail {
int countdown = kCallsBetweenLooks;

void look() {
  countdown = kCallsBetweenLooks;
  if (!inAction_ || !view_ || telling_) return;
  const Clock::time_point now = Clock::now();
  if (!shown_) {
    if (now - began_ < kBusyAfter) return;
    shown_ = true;
  } else if (now - lastTold_ < kBusyRepaint) {
    return;
  }
  struct Telling {
    Telling() { telling_ = true; }
    ~Telling() {
      telling_ = false;
      lastTold_ = Clock::now();
    }
  } telling;
  view_->working();
}
}  // namespace detail

void setView(BusyView* v) {
  tellDone();
  view_ = v;
}

BusyView* view() { return view_; }

void actionBegan() {
  inAction_ = true;
  shown_ = false;
  began_ = Clock::now();
  detail::countdown = kCallsBetweenLooks;
}

void actionEnded() {
  inAction_ = false;
  tellDone();
}

void waitingForUser() {
  if (!inAction_) return;
  tellDone();
  began_ = Clock::now();
}

}  // namespace plat::busy
