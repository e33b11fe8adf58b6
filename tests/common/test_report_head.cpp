/*
 * Draws the company and period line into a recording printer and inspects what lands on the single
 * page. Every item sits at the requested y. The padded company name comes out trimmed at the left
 * x, the period pieces start at their own x, and the unit label ends the line at the right x. A
 * second case leaves the line open for further printing.
 */
#include <gtest/gtest.h>

#include "common/report_head.h"

namespace {

TEST(ReportHead, CompanyPeriodAndUnitOnOneLine) {
  plat::RecordingPrinter p;
  p.setFontSize(9);
  printCompanyPeriodLine(p, 1440, 1060, 4550, 8800, "  宏达公司  ", 2009, 3);
  p.endDoc();

  ASSERT_EQ(p.jobs().size(), 1u);
  ASSERT_EQ(p.jobs()[0].pages.size(), 1u);
  const auto& items = p.jobs()[0].pages[0].items;
  ASSERT_FALSE(items.empty());
  for (const auto& item : items) EXPECT_EQ(item.y1, 1440) << item.text;
  EXPECT_EQ(items.front().text, "宏达公司");
  EXPECT_EQ(items.front().x1, 1060);
  EXPECT_EQ(items.back().text, "单位：元");
  EXPECT_EQ(items.back().x1, 8800);

  // The period starts at its own x, the numbers with a blank before and after.
  double periodX = -1;
  std::string period;
  for (const auto& item : items) {
    // Items from x 4550 up to, but not including, the unit's x 8800 belong to the period; they are
    // joined in order so the spacing around the numbers can be compared as one string.
    if (item.x1 >= 4550 && item.x1 < 8800) {
      if (periodX < 0) periodX = item.x1;
      period += item.text;
    }
  }
  EXPECT_EQ(periodX, 4550);
  EXPECT_EQ(period, " 2009 年 3 月");
}

TEST(ReportHead, LineCanBeLeftOpen) {
  plat::RecordingPrinter p;
  printCompanyPeriodLine(p, 1200, 680, 4900, 9900, "A", 2010, 12, false);
  // With the last argument false the printer stays on y 1200 and has moved past the unit's x 9900,
  // so a caller can keep printing on the same line.
  EXPECT_EQ(p.currentY(), 1200);
  EXPECT_GT(p.currentX(), 9900);
}

}  // namespace
