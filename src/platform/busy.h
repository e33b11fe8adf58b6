// A user action that runs long shows that it is working. The places every long
// action passes through again and again (each printed item, each record read or
// written, each page rendered) call stillWorking(): a count down, and only every
// so many calls a look at the clock. Once the action in progress has run for
// kBusyAfter, the front end is told (BusyView::working) and told again at most
// every kBusyRepaint while the action runs, so that it can show the wait cursor and
// keep its windows painted; when the action ends, or stops to wait for the user (a
// message box), it is told that too (BusyView::done).
#pragma once

#include <chrono>

namespace plat {

inline constexpr std::chrono::milliseconds kBusyAfter{500};
inline constexpr std::chrono::milliseconds kBusyRepaint{100};

class BusyView {
 public:
  virtual ~BusyView() = default;
  // The action in progress is a long one: the first call after kBusyAfter, then
  // every kBusyRepaint or more. Never called again while it runs.
  virtual void working() = 0;
  // The action that was told working() ended or waits for the user.
  virtual void done() = 0;
};

namespace busy {

// The front end that is told (nullptr: none).
void setView(BusyView* v);
BusyView* view();

// The application brackets each user action (the outermost scope only).
void actionBegan();
void actionEnded();
// The program waits for the user inside the action (a message box is open), or has
// just stopped waiting: that time is not the action's own, so its clock starts
// again and a shown wait cursor goes.
void waitingForUser();

namespace detail {
extern int countdown;
void look();
}  // namespace detail

// Cheap enough for every item printed or record read.
inline void stillWorking() {
  if (--detail::countdown <= 0) [[unlikely]]
    detail::look();
}

}  // namespace busy
}  // namespace plat
