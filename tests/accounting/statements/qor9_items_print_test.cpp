// The printed management-item summary: one page item by item, the question, a print
// before any account is chosen, the net-amount texts and cuts, and where lines go
// once the sheet is full.
#include <gtest/gtest.h>

#include "platform/text.h"
#include "qor9_fixture.h"

namespace {

using Item = plat::RecordingPrinter::Item;

class Qor9ItemsPrintTest : public Qor9Test {
 protected:
  // One managed account 660201 办公费 with n items registered to it; item k has the
  // month debit k on that account.
  void itemsOf(int n) {
    installChart({account("6602", "管理费用", "z"), account("660201", "办公费", "z")});
    std::vector<HgRecord> items;
    std::vector<PzRecord> lines;
    for (int k = 1; k <= n; ++k) {
      const std::string code = std::to_string(k);
      items.push_back(item(HgRecord{}, code, "项目" + code, "660201"));
      lines.push_back(voucherLine("660201", k, 0, "z", code));
    }
    installManagement(items, 0, n);
    installVoucherLines(lines);
  }
  const std::vector<plat::RecordingPrinter::Page>& pages() {
    EXPECT_EQ(printer.jobs().size(), 1u);
    static const std::vector<plat::RecordingPrinter::Page> none;
    return printer.jobs().empty() ? none : printer.jobs().back().pages;
  }
  std::vector<Item> textsOf(size_t page, const std::string& t) {
    std::vector<Item> out;
    for (const Item& it : pages().at(page).items)
      if (it.kind == Item::Text && it.text == t) out.push_back(it);
    return out;
  }
};

TEST_F(Qor9ItemsPrintTest, OnePageItemByItem) {
  installChart({account("660201", "办公费", "z")});
  installManagement({item(HgRecord{}, "A1", "办公用品", "660201", 300, 100)}, 0, 1);
  installVoucherLines({voucherLine("660201", 1200, 0, "z", "A1"), voucherLine("660201", 0, 50, "z", "A1")});
  open("cd413");
  user->pick("qor9.Li1", 0);
  printSummary();
  const ScriptedDialogs::Shown* q = dialogs.lastMsgBox();
  ASSERT_NE(q, nullptr);
  EXPECT_EQ(q->prompt, "确实要打印吗？");
  EXPECT_EQ(q->title, "管理项目汇总表");
  EXPECT_EQ(q->style, plat::vbYesNo + plat::vbDefaultButton2);

  const auto verticals = [](int y1, int y2) {
    std::string s;
    for (int x : {1000, 3000, 4600, 6200, 8000, 9800})
      s += "line " + std::to_string(x) + " " + std::to_string(y1) + " " + std::to_string(x) + " " +
           std::to_string(y2) + " 1\n";
    return s;
  };
  const std::string expected =
      "job 1 \"管理项目汇总表\"\n"
      "page 1\n"
      "text 4350 720 宋体 16 bold \"管理项目汇总表\"\n"
      "text 1060 1440 宋体 9 \"账户：\"\n"
      "text 1600 1440 宋体 9 \"办公费\"\n"
      "text 4900 1440 宋体 9 \" 2009 \"\n"
      "text 5440 1440 宋体 9 \"年\"\n"
      "text 5620 1440 宋体 9 \" 3 \"\n"
      "text 5890 1440 宋体 9 \"月 \"\n"
      "text 8800 1440 宋体 9 \"单位：元\"\n"
      "line 1000 1700 9800 1700 1\n" +
      verticals(1700, 2160) +
      "text 1600 1900 宋体 9 \"项 目\"\n"
      "text 3400 1900 宋体 9 \"借方发生额\"\n"
      "text 5000 1900 宋体 9 \"贷方发生额\"\n"
      "text 6600 1900 宋体 9 \"本期发生净额\"\n"
      "text 8400 1900 宋体 9 \"累计发生净额\"\n"
      "line 1000 2160 9800 2160 1\n" +
      verticals(2160, 2520) +
      "text 1060 2320 宋体 9 \"A1  \"\n"
      "text 1420 2320 宋体 9 \" \"\n"
      "text 1510 2320 宋体 9 \"办公用品    \"\n"
      "text 3050 2320 宋体 9 \"       1,200.00\"\n"
      "text 4650 2320 宋体 9 \"          50.00\"\n"
      "text 6250 2320 宋体 9 \"      1,150.00(借)\"\n"
      "text 8050 2320 宋体 9 \"      1,350.00(借)\"\n"
      "line 1000 2520 9800 2520 1\n" +
      verticals(2520, 2980) +
      "text 2100 2780 宋体 9 \"合  计\"\n"
      "text 3050 2780 宋体 9 \"       1,200.00\"\n"
      "text 4650 2780 宋体 9 \"          50.00\"\n"
      "text 6250 2780 宋体 9 \"      1,150.00(借)\"\n"
      "text 8050 2780 宋体 9 \"      1,350.00(借)\"\n"
      "line 1000 2980 9800 2980 1\n"
      "text 7110 3160 宋体 9 \" 制表：\"\n";
  EXPECT_EQ(printer.dump(), expected);
  EXPECT_TRUE(printer.jobs().at(0).ended);
}

TEST_F(Qor9ItemsPrintTest, AnswerNoPrintsNothing) {
  itemsOf(1);
  open("cd413");
  user->pick("qor9.Li1", 1);
  user->answer(plat::vbNo);
  user->click("qor9.dy2");
  EXPECT_TRUE(printer.jobs().empty());
}

TEST_F(Qor9ItemsPrintTest, BeforeAnyChoiceAnEmptySummaryOnEveryVisit) {
  itemsOf(2);
  for (int visit = 0; visit < 2; ++visit) {
    SCOPED_TRACE(visit);
    if (visit == 0) {
      open("cd413");
    } else {
      user->pick("qor9.Li1", 1);
      user->click("qor9.an2");
      menu("cd413");
    }
    printer.clear();
    printSummary();
    ASSERT_EQ(pages().size(), 1u);
    const std::vector<std::string> lines = printer.pageTexts(0, 0);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[1], "账户： 2009 年 3 月 单位：元");
    EXPECT_EQ(lines[3], "合  计" + plat::alignRight("0.00", 14) + "(借)" + plat::alignRight("0.00", 14) + "(借)");
    // The totals line closes the box of the column heads.
    const auto total = textsOf(0, "合  计");
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total[0].y1, 6 * 360 + 260);
    EXPECT_EQ(textsOf(0, " 制表：")[0].y1, 7 * 360 + 100 + 180);
  }
}

TEST_F(Qor9ItemsPrintTest, NetTextsAndTheNameCut) {
  installChart({account("660201", "办公费", "z")});
  installManagement({item(HgRecord{}, "N1", "一二三四五六七八九", "660201", 0, 12.5),
                     item(HgRecord{}, "N2", "零头", "660201", 0.004, 0)},
                    0, 2);
  installVoucherLines({});
  open("cd413");
  user->pick("qor9.Li1", 0);
  printSummary();
  const std::vector<std::string> lines = printer.pageTexts(0, 0);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[3], "N1   一二三四五六七八" + plat::alignRight("12.50", 14) + "(贷)");
  EXPECT_EQ(textsOf(0, plat::alignRight("12.50", 14) + "(贷)")[0].x1, 8050);
  // 0.004 is zero in cents: nothing in either net column of N2's line.
  EXPECT_EQ(lines[4], "N2   零头      ");
  // The totals: cumulative -12.496 on the credit side, the zero period net on the debit side.
  EXPECT_EQ(lines[5], "合  计" + plat::alignRight("0.00", 14) + "(借)" + plat::alignRight("12.50", 14) + "(贷)");
}

// The printable area (A4 less a quarter inch top and bottom) is 16118 high: 36
// items, the totals and the label fit one page.
TEST_F(Qor9ItemsPrintTest, ThirtySixItemsAndTheTotalsFitOnOnePage) {
  itemsOf(36);
  open("cd413");
  user->pick("qor9.Li1", 1);
  printSummary();
  ASSERT_EQ(pages().size(), 1u);
  EXPECT_EQ(textsOf(0, "36  ")[0].y1, 41 * 360 + 160);
  EXPECT_EQ(textsOf(0, "合  计")[0].y1, 42 * 360 + 260);
  EXPECT_EQ(textsOf(0, " 制表：")[0].y1, 43 * 360 + 100 + 180);
}

TEST_F(Qor9ItemsPrintTest, WhatNoLongerFitsGoesOnANewPageUnderTheSameHead) {
  // 38 items fill the sheet; the totals line with the label goes on.
  itemsOf(38);
  open("cd413");
  user->pick("qor9.Li1", 1);
  printSummary();
  ASSERT_EQ(pages().size(), 2u);
  EXPECT_EQ(textsOf(0, "38  ")[0].y1, 43 * 360 + 160);
  EXPECT_TRUE(textsOf(0, "合  计").empty());
  EXPECT_EQ(textsOf(1, "管理项目汇总表").size(), 1u);
  EXPECT_EQ(textsOf(1, "累计发生净额").size(), 1u);
  EXPECT_EQ(textsOf(1, "合  计")[0].y1, 6 * 360 + 260);
  EXPECT_EQ(textsOf(1, plat::alignRight("741.00", 15)).size(), 1u);  // the debit total

  // 39 items: the 39th opens page 2 under its head.
  printer.clear();
  endProgram();
  itemsOf(39);
  open("cd413");
  user->pick("qor9.Li1", 1);
  printSummary();
  ASSERT_EQ(pages().size(), 2u);
  EXPECT_TRUE(textsOf(0, "39  ").empty());
  ASSERT_EQ(textsOf(1, "39  ").size(), 1u);
  EXPECT_EQ(textsOf(1, "39  ")[0].y1, 6 * 360 + 160);
  EXPECT_EQ(textsOf(1, "合  计")[0].y1, 7 * 360 + 260);
  // Nothing reaches below the sheet.
  for (const auto& page : pages())
    for (const Item& it : page.items) EXPECT_LE(std::max(it.y1, it.y2), plat::Printer::kPageBottom);
}

}  // namespace
