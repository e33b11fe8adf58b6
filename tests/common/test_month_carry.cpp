/*
 * Checks that monthAfter carries the year only out of month 12. March and November just step the
 * month, while December of 2009 and of 1999 rolls to month 1 of the next year.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/month_carry.h"

namespace {

TEST(MonthAfter, DecemberIsFollowedByJanuaryOfTheNextYear) {
  struct Case { int year, month, nextYear, nextMonth; };
  for (const Case& c : std::vector<Case>{{2009, 3, 2009, 4}, {2009, 11, 2009, 12}, {2009, 12, 2010, 1}, {1999, 12, 2000, 1}}) {
    const CarriedMonth next = monthAfter(c.year, c.month);
    EXPECT_EQ(next.year, c.nextYear) << c.year << "." << c.month;
    EXPECT_EQ(next.month, c.nextMonth) << c.year << "." << c.month;
  }
}

}  // namespace
