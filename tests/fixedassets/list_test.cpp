// The asset list of command 53 and the cards opened from it: the 18-row grid with its
// totals, loading a card by a click on its code, saving a changed card, deleting one,
// the compaction on leaving, and an earlier month shown read-only.
#include <gtest/gtest.h>

#include <string>

#include "assets_fixture.h"
#include "support/kill_points.h"

namespace {

class ListTest : public AssetsTest {
 protected:
  void SetUp() override { startedBooks(); }
  GzcRecord gzc(int n, const std::string& path = kGzc3) { return readRecord<GzcRecord>(path, n); }
  GzfyRecord period(int n = 1) { return readRecord<GzfyRecord>(kGzfy, n); }
  // A card with every field set, reserved fields included.
  static GzcRecord fullCard() {
    GzcRecord r = card("K1", "钻床", 5000, "2008-07-15", 2, 8, 0.04, 1, 7, 2);
    r.model = "Z3040";
    r.quantity = 2.5;
    r.acquisitionDate = plat::dateSerial(2008, 6, 1);
    r.remarks = "车间一";
    r.reserved38 = "XYZ";
    r.reserved184 = 1.25;
    r.reserved192 = 9;
    return r;
  }
  std::string amount(double v, size_t width) { return plat::alignRight(plat::formatFixed(v, 2), width); }
};

TEST_F(ListTest, AMonthWithoutCardsShowsAnEmptyListWithZeroTotals) {
  installAssets({}, {{1, "房屋"}});
  runUnlocked();
  menu("cd53");
  ASSERT_EQ(shown(), "qor11");
  EXPECT_TRUE(user->visible("qor11.Fm33"));
  EXPECT_FALSE(user->visible("qor11.fm1"));
  EXPECT_EQ(caption("qor11.ww16"), "固定资产情况表");
  EXPECT_EQ(caption("qor11.bb19"), "(点击编码更改或删除)");
  EXPECT_EQ(caption("qor11.ww10"), "  累计折旧");
  EXPECT_EQ(caption("qor11.ww11"), "  折余价值");
  EXPECT_EQ(caption("qor11.ww17"), state().companyName);
  EXPECT_EQ(caption("qor11.ww18"), "2009");
  EXPECT_EQ(caption("qor11.ww19"), "3");
  EXPECT_EQ(caption("qor11.bb6"), plat::alignRight("0.00", 19));
  EXPECT_EQ(caption("qor11.bb10"), plat::alignRight("0.00", 22));
  EXPECT_EQ(caption("qor11.bb11"), plat::alignRight("0.00", 13));
  const auto& gd = user->get<plat::ScrollBar>("qor11.gd");
  EXPECT_EQ(gd.value(), 18);
  EXPECT_EQ(gd.min(), 18);
  EXPECT_EQ(gd.max(), 18);
  user->click("qor11.wg1");
  EXPECT_TRUE(user->visible("qor11.Fm33")) << "a blank label opens no card";
  user->click("qor11.an5");
  EXPECT_EQ(shown(), "qor2");
}

TEST_F(ListTest, ThirtyCardsScrollAndZeroCellsGoBlankAfterScrolling) {
  std::vector<GzcRecord> cards;
  for (int i = 1; i <= 30; ++i) {
    const std::string code = (i < 10 ? "C0" : "C") + std::to_string(i);
    cards.push_back(card(code, "设备", i == 15 ? 0 : 100.0 * i, "2009-01-01", 1, 5));
  }
  installAssets(cards);
  runUnlocked();
  menu("cd53");
  std::vector<std::string> labels = rowLabels();
  EXPECT_EQ(labels.front(), "C01");
  EXPECT_EQ(labels.back(), "C18");
  EXPECT_EQ(user->get<plat::ScrollBar>("qor11.gd").max(), 30);
  EXPECT_EQ(caption("qor11.wb6(15)"), amount(0, 11)) << "the first screen shows a zero value";
  EXPECT_EQ(caption("qor11.wb6(1)"), amount(100, 11));
  EXPECT_EQ(caption("qor11.wb7(1)"), "2009-01-01");
  EXPECT_EQ(caption("qor11.wb8(1)"), "    5");
  EXPECT_EQ(caption("qor11.wb9(1)"), "年限平均法");
  EXPECT_EQ(caption("qor11.wb10(1)"), amount(100.0 / 5 / 12 * 2, 13));
  EXPECT_EQ(caption("qor11.wb11(1)"), amount(100 - 100.0 / 5 / 12 * 2, 13));
  EXPECT_EQ(caption("qor11.wb5(1)"), " 1台");

  user->scroll("qor11.gd", 30);
  labels = rowLabels();
  EXPECT_EQ(labels.front(), "C13");
  EXPECT_EQ(labels.back(), "C30");
  EXPECT_EQ(caption("qor11.wb6(3)"), "") << "C15 after scrolling";
  EXPECT_EQ(caption("qor11.wb10(3)"), "");
  EXPECT_EQ(caption("qor11.wb6(4)"), amount(1600, 11));

  // Totals over all thirty cards: 100 x (1 + ... + 30) less card 15's 1500.
  EXPECT_EQ(caption("qor11.bb6"), plat::alignRight("45,000.00", 19));
  // A click on a code opens its card, wherever it sits on the screen.
  user->click("qor11.wg5");
  EXPECT_TRUE(user->visible("qor11.fm1"));
  EXPECT_EQ(text("qor11.Tx1"), "C17");
}

TEST_F(ListTest, NamesFollowTheCodesAndAnEntryGoneLeavesThemBlank) {
  installAssets({card("A", "甲", 100, "2009-01-01", 1, 5, 0, 1, 7, 4), card("B", "乙", 100, "2009-01-01", 1, 5, 0, 1, 2, 9)},
                {{1, "房屋"}, {3, "设备"}, {7, "车辆"}}, {{4, "车间"}});
  runUnlocked();
  menu("cd53");
  EXPECT_EQ(plat::trim(caption("qor11.wb4(1)")), "车辆");
  EXPECT_EQ(plat::trim(caption("qor11.wb12(1)")), "车间");
  EXPECT_EQ(caption("qor11.wb4(2)"), "");
  EXPECT_EQ(caption("qor11.wb12(2)"), "");
}

TEST_F(ListTest, AnAssetPastItsLifeShowsItsSalvageAsNetValue) {
  // March 2009 less 121 and 120 months, life 10 years, 10 % salvage.
  installAssets({card("OLD", "旧", 1000, "1999-02-01", 2, 10, 0.1), card("END", "满", 1000, "1999-03-01", 3, 10, 0.1)});
  runUnlocked();
  menu("cd53");
  for (int row : {1, 2}) {
    SCOPED_TRACE(row);
    EXPECT_EQ(caption("qor11.wb10(" + std::to_string(row) + ")"), amount(900, 13));
    EXPECT_EQ(caption("qor11.wb11(" + std::to_string(row) + ")"), amount(100, 13));
  }
}

TEST_F(ListTest, AClickedCardIsLoadedAndASaveRewritesOnlyItsCardFields) {
  installAssets({fullCard(), card("K2", "车床", 1200, "2009-01-01", 1, 5, 0.1)},
                {{1, "房屋"}, {3, "设备"}, {7, "车辆"}}, {{2, "车间"}});
  runUnlocked();
  const std::string before = recordBytes(kGzc3, GzcRecord::kLength, 1);
  const std::string second = recordBytes(kGzc3, GzcRecord::kLength, 2);
  menu("cd53");
  user->click("qor11.wg1");
  ASSERT_TRUE(user->visible("qor11.fm1"));
  EXPECT_FALSE(user->visible("qor11.Fm33"));
  EXPECT_TRUE(user->visible("qor11.an1"));
  EXPECT_TRUE(user->visible("qor11.an2"));
  EXPECT_FALSE(user->visible("qor11.an4"));
  const std::pair<const char*, const char*> shownTexts[] = {
      {"Tx1", "K1"},      {"Tx2", "钻床"},        {"Tx4", "Z3040"},      {"Tx6", "台"},
      {"Tx7", "2.5"},     {"Tx8", "2008-06-01"},  {"Tx9", "2008-07-15"}, {"Tx10", "5000"},
      {"Tx11", "年数总和法"}, {"Tx12", "8"},     {"Tx13", "0.04"},      {"Tx15", "在用、计提折旧"},
      {"Tx16", "车间一"}};
  for (const auto& [box, t] : shownTexts) EXPECT_EQ(text(std::string("qor11.") + box), t) << box;
  EXPECT_EQ(plat::trim(text("qor11.Tx5")), "车辆");
  EXPECT_EQ(plat::trim(text("qor11.Tx14")), "车间");

  // Enter goes straight to 保 存 under 53.
  clearBox("qor11.Tx2");
  enter("qor11.Tx2", "摇臂钻床");
  EXPECT_EQ(focused(), "qor11.an1");
  clearBox("qor11.Tx10");
  user->type("qor11.Tx10", "6000");
  // The card keeps its own code.
  user->answer(plat::vbYes);
  user->click("qor11.an1");
  user->expectMsgBox("是否保存修改？", "固定资产卡片");
  EXPECT_EQ(caption("qor11.bq2"), "");
  EXPECT_TRUE(user->visible("qor11.Fm33"));

  const std::string after = recordBytes(kGzc3, GzcRecord::kLength, 1);
  EXPECT_EQ(after.substr(18, 20), field("摇臂钻床", 20));
  EXPECT_EQ(after.substr(110, 8), doubleBytes(6000));
  EXPECT_EQ(after.substr(0, 18), before.substr(0, 18));
  EXPECT_EQ(after.substr(38, 72), before.substr(38, 72)) << "reserved38 to the start date";
  EXPECT_EQ(after.substr(118), before.substr(118)) << "method to the table half, reserved fields included";
  EXPECT_EQ(recordBytes(kGzc3, GzcRecord::kLength, 2), second);

  // The row and the totals follow: 5000 -> 6000.
  EXPECT_EQ(caption("qor11.wb2(1)"), "摇臂钻床");
  EXPECT_EQ(caption("qor11.wb6(1)"), amount(6000, 11));
  EXPECT_EQ(caption("qor11.bb6"), plat::alignRight("7,200.00", 19));
  EXPECT_EQ(qor11().cardsChanged, -1);
}

// Category, method, department and state of a loaded card show a choice made in a
// list: typing there changes nothing (it was never stored), and Enter, Space or
// Alt+Down open the list as the arrow beside the box does.
TEST_F(ListTest, TheBoxesOfChoicesTakeNoTypingAndOpenTheirListsFromTheKeys) {
  installAssets({fullCard()}, {{1, "房屋"}, {3, "设备"}, {7, "车辆"}}, {{2, "车间"}, {5, "仓库"}});
  runUnlocked();
  menu("cd53");
  user->click("qor11.wg1");
  struct Case {
    const char *box, *list;
    int key, shift;
  };
  for (const Case& c : {Case{"Tx5", "Li2", plat::kKeyReturn, 0}, Case{"Tx11", "Li3", plat::kKeySpace, 0},
                        Case{"Tx14", "Li4", plat::kKeyDown, plat::kAlt}, Case{"Tx15", "Li5", plat::kKeyReturn, 0}}) {
    SCOPED_TRACE(c.box);
    const std::string box = std::string("qor11.") + c.box, list = std::string("qor11.") + c.list;
    const std::string shown = text(box);
    user->type(box, "X9");
    user->key(box, plat::kKeyBack);
    EXPECT_EQ(text(box), shown);
    EXPECT_FALSE(user->visible(list));
    user->key(box, c.key, c.shift);
    EXPECT_TRUE(user->visible(list));
    EXPECT_EQ(focused(), list);
    user->click("qor11.Tx2");
    EXPECT_FALSE(user->visible(list));
  }
  // A department taken from the list opened by the keys is the card's.
  user->key("qor11.Tx14", plat::kKeyReturn);
  ASSERT_EQ(focused(), "qor11.Li4");
  user->key("qor11.Li4", plat::kKeyEnd);
  user->key("qor11.Li4", plat::kKeyReturn);
  EXPECT_EQ(plat::trim(text("qor11.Tx14")), "仓库");
  EXPECT_EQ(qor11().cardDepartmentCode, 5);
  EXPECT_EQ(focused(), "qor11.an1");
}

TEST_F(ListTest, AnsweringNoWritesNothingAndACodeOfAnotherCardIsRefused) {
  installAssets({card("K1", "甲", 100, "2009-01-01", 1, 5), card("K2", "乙", 100, "2009-01-01", 1, 5)});
  runUnlocked();
  const std::string before = fileBytes(kGzc3);
  menu("cd53");
  user->click("qor11.wg2");
  clearBox("qor11.Tx2");
  user->type("qor11.Tx2", "丙");
  user->answer(plat::vbNo);
  user->click("qor11.an1");
  EXPECT_TRUE(user->visible("qor11.fm1"));
  EXPECT_EQ(fileBytes(kGzc3), before);

  clearBox("qor11.Tx1");
  user->type("qor11.Tx1", "K1");
  user->focus("qor11.Tx2");
  EXPECT_EQ(caption("qor11.bq2"), "已有相同编码");
  EXPECT_EQ(text("qor11.Tx1"), "");
  user->click("qor11.an1");
  EXPECT_EQ(caption("qor11.bq2"), "编码不能为空或缺少项目");

  // The card's exit returns to the list; the list's exit writes nothing.
  user->click("qor11.an3");
  EXPECT_TRUE(user->visible("qor11.Fm33"));
  user->click("qor11.an5");
  EXPECT_EQ(shown(), "qor2");
  EXPECT_EQ(fileBytes(kGzc3), before);
}

TEST_F(ListTest, DeletingBlanksTheRecordAndLeavingCompactsTheFile) {
  GzcRecord first = fullCard();
  GzcRecord second = card("K2", "车床", 1200, "2009-01-01", 1, 5, 0.1);
  installAssets({first, second}, {{1, "一"}, {2, "二"}, {3, "三"}, {4, "四"}, {5, "五"}}, {{1, "甲"}, {2, "乙"}});
  runUnlocked();
  const std::string old = fileBytes(kGzc3);
  menu("cd53");
  user->click("qor11.wg1");
  user->answer(plat::vbNo);
  user->click("qor11.an2");
  user->expectMsgBox("确实要删除吗？", "固定资产卡片");
  EXPECT_EQ(fileBytes(kGzc3), old);

  user->answer(plat::vbYes);
  user->click("qor11.an2");
  const std::string blanked = recordBytes(kGzc3, GzcRecord::kLength, 1);
  EXPECT_EQ(blanked.substr(0, 78), std::string(78, ' ')) << "code, name, reserved38 and model blank";
  EXPECT_EQ(blanked.substr(78, 2), zeros(2));
  EXPECT_EQ(blanked.substr(80, 6), std::string(6, ' '));
  EXPECT_EQ(blanked.substr(86, 48), zeros(48)) << "the numbers and dates";
  EXPECT_EQ(blanked.substr(134, 50), std::string(50, ' '));
  EXPECT_EQ(blanked.substr(184), old.substr(184, 66)) << "reserved184, reserved192 and the entries stay";
  EXPECT_EQ(period().nextAssetRecord, 3) << "counted until the compaction";

  // The list loses the row; the totals line waits for the next build.
  EXPECT_TRUE(user->visible("qor11.Fm33"));
  EXPECT_EQ(caption("qor11.wg1"), "K2");
  EXPECT_EQ(caption("qor11.wg2"), "");
  EXPECT_EQ(caption("qor11.bb6"), plat::alignRight("6,200.00", 19));

  user->click("qor11.an5");
  ASSERT_EQ(shown(), "qor2");
  EXPECT_EQ(sizeOf(kGzc3), 5 * GzcRecord::kLength);
  const std::string now = fileBytes(kGzc3);
  EXPECT_EQ(now.substr(0, 194), old.substr(250, 194)) << "record 1: card 2";
  EXPECT_EQ(now.substr(194, 56), old.substr(194, 56)) << "beside entry 1 of both tables";
  EXPECT_EQ(now.substr(250, 194), zeros(194)) << "record 2: no card";
  EXPECT_EQ(now.substr(444, 56), old.substr(444, 56));
  for (int r = 3; r <= 5; ++r)
    EXPECT_EQ(now.substr(static_cast<size_t>(r - 1) * 250, 250), std::string(zeros(194) + old.substr(static_cast<size_t>(r - 1) * 250 + 194, 56))) << r;
  EXPECT_EQ(period().nextAssetRecord, 2);
  EXPECT_EQ(period().nextCategoryRecord, 6);
  EXPECT_EQ(period().nextDepartmentRecord, 3);
  EXPECT_EQ(state().nextAssetRecord, 2);

  // Built again, the list holds one card and its totals.
  menu("cd53");
  EXPECT_EQ(caption("qor11.bb6"), plat::alignRight("1,200.00", 19));
}

TEST_F(ListTest, DeletingEveryCardLeavesOnlyTheTables) {
  installAssets({card("K1", "甲", 100, "2009-01-01", 1, 5)});
  runUnlocked();
  menu("cd53");
  user->click("qor11.wg1");
  user->answer(plat::vbYes);
  user->click("qor11.an2");
  user->click("qor11.an5");
  // The record the card stood in holds no card.
  EXPECT_EQ(fileBytes(kGzc3), std::string(GzcRecord::kLength, '\0'));
  EXPECT_EQ(period().nextAssetRecord, 1);
  EXPECT_EQ(state().nextAssetRecord, 1);
}

TEST_F(ListTest, AnEarlierMonthIsShownReadOnly) {
  installAssets({card("H3", "三月", 100, "2009-01-01", 1, 5)}, {{1, "房屋"}});
  installAssets({card("H4", "四月", 100, "2009-01-01", 1, 5)}, {{1, "房屋"}}, {}, 2009, 4, 2);
  runUnlocked();
  ASSERT_EQ(state().assetMonth, 4);
  menu("cd553");
  user->pick("qor2.Li2", 0);
  ASSERT_EQ(state().assetHistoryMode, -1);
  const std::string before = fileBytes(kGzc3);
  menu("cd52");
  EXPECT_EQ(shown(), "qor2") << "no new card in an earlier month";

  menu("cd53");
  ASSERT_EQ(shown(), "qor11");
  EXPECT_EQ(caption("qor11.wg1"), "H3");
  user->click("qor11.wg1");
  EXPECT_FALSE(user->visible("qor11.an1"));
  EXPECT_FALSE(user->visible("qor11.an2"));
  clearBox("qor11.Tx2");
  enter("qor11.Tx2", "改");
  EXPECT_EQ(focused(), "qor11.Tx2") << "Enter leaves the focus where it is";
  user->click("qor11.an3");
  user->click("qor11.an5");
  EXPECT_EQ(fileBytes(kGzc3), before);

  // Back in the latest month the buttons are there again.
  menu("cd553");
  user->pick("qor2.Li2", 1);
  ASSERT_EQ(state().assetHistoryMode, 0);
  menu("cd53");
  user->click("qor11.wg1");
  EXPECT_TRUE(user->visible("qor11.an1"));
  EXPECT_TRUE(user->visible("qor11.an2"));
  EXPECT_EQ(text("qor11.Tx1"), "H4");
}

// A choice in a pick list gives the keys to the list's own box, however it was
// opened: from its arrow with the keys on another box, they go to the box whose
// value it set; Esc and Tab give them back to the box that held them.
TEST_F(ListTest, AChoiceInAListOpenedByItsArrowGivesTheKeysToItsOwnBox) {
  installAssets({card("H3", "三月", 100, "2009-01-01", 1, 5)}, {{1, "房屋"}});
  installAssets({card("H4", "四月", 100, "2009-01-01", 1, 5)}, {{1, "房屋"}}, {}, 2009, 4, 2);
  runUnlocked();
  menu("cd553");
  user->pick("qor2.Li2", 0);
  ASSERT_EQ(state().assetHistoryMode, -1);
  menu("cd53");
  user->click("qor11.wg1");
  for (int leaveKey : {plat::kKeyEscape, plat::kKeyTab}) {
    user->focus("qor11.Tx5");
    user->click("qor11.Tx151");
    ASSERT_EQ(focused(), "qor11.Li5");
    user->key("qor11.Li5", leaveKey);
    EXPECT_FALSE(user->visible("qor11.Li5"));
    EXPECT_EQ(focused(), "qor11.Tx5");
  }
  user->click("qor11.Tx151");
  user->pick("qor11.Li5", 1);
  EXPECT_FALSE(user->visible("qor11.Li5"));
  EXPECT_EQ(text("qor11.Tx15"), user->get<plat::ListBox>("qor11.Li5").list(1));
  EXPECT_EQ(focused(), "qor11.Tx15");
}

TEST_F(ListTest, RowsOfAnEarlierLongerTableDoNotShowAsCodes) {
  installAssets({card("K1", "甲", 100, "2009-01-01", 1, 5), card("K2", "乙", 100, "2009-01-01", 1, 5)},
                {{1, "一"}, {2, "二"}, {3, "三"}, {4, "四"}, {5, "五"}});
  runUnlocked();
  menu("cd543");
  EXPECT_EQ(caption("qor11.wg6"), "其他");
  user->click("qor11.an5");
  menu("cd53");
  const std::vector<std::string> labels = rowLabels();
  EXPECT_EQ(std::vector<std::string>(labels.begin(), labels.begin() + 7),
            (std::vector<std::string>{"K1", "K2", "", "", "", "", ""}));
  user->click("qor11.wg6");
  EXPECT_TRUE(user->visible("qor11.Fm33"));
}

TEST_F(ListTest, CodeLabelsChangeColourWhilePressed) {
  installAssets({card("K1", "甲", 100, "2009-01-01", 1, 5)});
  runUnlocked();
  menu("CD541");
  user->mouseDown("qor11.wg1");
  EXPECT_EQ(user->get<plat::Label>("qor11.wg1").backColor(), plat::kLightGrey);
  user->mouseUp("qor11.wg1");
  EXPECT_EQ(user->get<plat::Label>("qor11.wg1").backColor(), plat::kWhite);
  user->click("qor11.wg1");
  EXPECT_TRUE(user->visible("qor11.Fm33")) << "only 53 opens a card";
}

// Under 53 a corrected card is written back, a deleted one blanked, and leaving after
// a deletion compacts the file and stores the count: killed at any write of each,
// the month's cards are as before the command or as after it.
TEST_F(ListTest, CorrectingDeletingAndLeavingAreWholeAtEveryKillPoint) {
  installAssets({fullCard(), card("K2", "车床", 1200, "2009-01-01", 1, 5, 0.1), card("K3", "刨床", 800, "2008-01-01", 1, 6)},
                {{1, "一"}, {2, "二"}}, {{1, "甲"}});
  KillPointCase c = killPointCase();
  SCOPED_TRACE("correcting a card");
  c.lead = [&] {
    runUnlocked();
    menu("cd53");
    user->click("qor11.wg1");
    clearBox("qor11.Tx10");
    user->type("qor11.Tx10", "6000");
  };
  c.command = [&] {
    user->answer(plat::vbYes);
    user->click("qor11.an1");
    user->expectMsgBox("是否保存修改？", "固定资产卡片");
  };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
  EXPECT_EQ(gzc(1).originalValue, 6000);

  SCOPED_TRACE("deleting a card");
  c.lead = [&] {
    runUnlocked();
    menu("cd53");
    user->click("qor11.wg2");
  };
  c.command = [&] {
    user->answer(plat::vbYes);
    user->click("qor11.an2");
    user->expectMsgBox("确实要删除吗？", "固定资产卡片");
  };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
  EXPECT_EQ(plat::trim(gzc(2).assetCode), "");

  SCOPED_TRACE("leaving after a deletion");
  c.lead = [&] {
    runUnlocked();
    menu("cd53");
    user->click("qor11.wg1");
    user->answer(plat::vbYes);
    user->click("qor11.an2");
    user->expectMsgBox("确实要删除吗？", "固定资产卡片");
  };
  c.command = [&] {
    user->click("qor11.an5");
    ASSERT_EQ(shown(), "qor2");
  };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
  EXPECT_EQ(period().nextAssetRecord, 2);
  EXPECT_EQ(plat::trim(gzc(1).assetCode), "K3");
}

// A deletion is stored at once and compacted when the list is left. Stopped in
// between, the blank card is still counted until the next start takes it out: the list
// opened again shows no row for it, and the files are as after a deletion and a plain
// leave.
TEST_F(ListTest, ACardDeletedBeforeAStopIsNoRowAndTheNextStartCompactsIt) {
  installAssets({fullCard(), card("K2", "车床", 1200, "2009-01-01", 1, 5, 0.1), card("K3", "刨床", 800, "2008-01-01", 1, 6)},
                {{1, "一"}, {2, "二"}}, {{1, "甲"}});
  const DataFolder after = stoppedBeforeLeaving(
      [&] {
        runUnlocked();
        menu("cd53");
        user->click("qor11.wg2");
        user->answer(plat::vbYes);
        user->click("qor11.an2");
        user->expectMsgBox("确实要删除吗？", "固定资产卡片");
      },
      [&] { user->click("qor11.an5"); });
  ASSERT_EQ(period().nextAssetRecord, 4);
  ASSERT_EQ(plat::trim(gzc(2).assetCode), "");
  runUnlocked();
  EXPECT_EQ(state().nextAssetRecord, 3);
  menu("cd53");
  EXPECT_EQ(caption("qor11.wg1"), "K1");
  EXPECT_EQ(caption("qor11.wg2"), "K3");
  EXPECT_EQ(caption("qor11.wg3"), "");
  EXPECT_EQ(caption("qor11.bb6"), plat::alignRight("5,800.00", 19));
  user->click("qor11.an5");
  ASSERT_EQ(shown(), "qor2");
  endProgram();
  EXPECT_EQ(period().nextAssetRecord, 3);
  EXPECT_EQ(plat::trim(gzc(2).assetCode), "K3");
  EXPECT_EQ(differingFiles(dataFolder(), after), "");
}

// Leaving the list with no card blank and nothing changed writes nothing: the cards
// out of code order stay where they are.
TEST_F(ListTest, LeavingWithoutABlankCardLeavesTheFilesAsTheyAre) {
  installAssets({card("K2", "车床", 1200, "2009-01-01", 1, 5, 0.1), fullCard()}, {{1, "一"}}, {{1, "甲"}});
  runUnlocked();
  const DataFolder before = dataFolder();
  menu("cd53");
  user->click("qor11.an5");
  ASSERT_EQ(shown(), "qor2");
  EXPECT_EQ(differingFiles(dataFolder(), before), "");
}

}  // namespace
