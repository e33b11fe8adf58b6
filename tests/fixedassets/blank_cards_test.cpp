// Cards blanked in place that a month still counts: a deletion whose run ended before
// the list was left (the next start takes it out, as leaving would have), and a blank
// card that books of an older run keep in a month (no register row, on screen or on
// paper, and no card of the next month).
#include <gtest/gtest.h>

#include <algorithm>

#include "assets_fixture.h"
#include "support/kill_points.h"

namespace {

class BlankCardsTest : public AssetsTest {
 protected:
  void SetUp() override { startedBooks(); }
  static std::vector<GzcRecord> threeCards() {
    return {card("K1", "车床", 1200, "2009-01-01", 1, 5), card("K2", "铣床", 600, "2009-01-01", 1, 5),
            card("K3", "刨床", 800, "2009-01-01", 1, 5)};
  }
  // A card as the deletion leaves it: no code, every field blank.
  static GzcRecord blankCard() {
    GzcRecord r = GzcRecord::decode(zeros(GzcRecord::kLength));
    r.reserved38 = std::string(20, ' ');
    return r;
  }
  void deleteSecondCard() {
    runUnlocked();
    menu("cd53");
    user->click("qor11.wg2");
    user->answer(plat::vbYes);
    user->click("qor11.an2");
    user->expectMsgBox("确实要删除吗？", "固定资产卡片");
  }
  void carry() {
    user->answer(plat::vbYes);
    menu("cd515");
    user->expectMsgBox("确实转入下月吗？", "本月固定资产管理结算已经完成。");
    ASSERT_EQ(shown(), "qor2");
  }
  // The register of 551 or 552 (neither table has entries: all assets), its row labels
  // and total, and its printout, which ends it.
  struct Register {
    std::vector<std::string> labels;
    std::string total;
    std::string printed;
  };
  Register registerOf(const std::string& entry) {
    Register r;
    menu(entry);
    const std::vector<std::string> labels = rowLabels();
    r.labels.assign(labels.begin(), labels.begin() + 4);
    r.total = caption("qor11.bb10");
    printer.clear();
    user->answer(plat::vbYes);
    user->click("qor11.dy1");
    user->expectMsgBox("确实要打印吗？", "固定资产台账");
    r.printed = printer.dump();
    EXPECT_EQ(shown(), "qor2") << "the register of all assets goes with its printout";
    return r;
  }
  GzfyRecord period(int n) { return readRecord<GzfyRecord>(kGzfy, n); }
};

// Deleted with the run ended in the list: the next start takes the blank card out, the
// files then byte for byte as a run that left the list leaves them, and again after
// the carry that follows. Neither register lists it, nor does the next month.
TEST_F(BlankCardsTest, ACardDeletedInARunThatEndedInTheListIsTakenOutByTheNextStart) {
  installAssets(threeCards());
  const DataFolder before = dataFolder();
  deleteSecondCard();
  user->click("qor11.an5");
  ASSERT_EQ(shown(), "qor2");
  endProgram();
  const DataFolder left = dataFolder();
  runUnlocked();
  carry();
  endProgram();
  const DataFolder carried = dataFolder();

  restoreDataFolder(before);
  deleteSecondCard();
  endProgram();
  ASSERT_EQ(period(1).nextAssetRecord, 4);
  ASSERT_EQ(plat::trim(readRecord<GzcRecord>(kGzc3, 2).assetCode), "");
  run();
  EXPECT_EQ(state().nextAssetRecord, 3);
  endProgram();
  EXPECT_EQ(period(1).nextAssetRecord, 3);
  EXPECT_EQ(plat::trim(readRecord<GzcRecord>(kGzc3, 2).assetCode), "K3");
  EXPECT_EQ(recordBytes(kGzc3, GzcRecord::kLength, 3), zeros(GzcRecord::kLength));
  EXPECT_EQ(differingFiles(dataFolder(), left), "");

  runUnlocked();
  for (const char* entry : {"cd551", "CD552"}) {
    SCOPED_TRACE(entry);
    const Register r = registerOf(entry);
    EXPECT_EQ(r.labels, (std::vector<std::string>{"K1", "K3", "", ""}));
    EXPECT_EQ(r.total, plat::alignRight("2,000.00", 22));
    const std::vector<std::string> rows = printer.pageTexts(0, 0);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const std::string& t) { return t.rfind("K", 0) == 0; }), 2);
    EXPECT_EQ(r.printed.find("0年"), std::string::npos);
  }
  carry();
  endProgram();
  EXPECT_EQ(differingFiles(dataFolder(), carried), "");
  EXPECT_EQ(period(2).nextAssetRecord, 3);
  EXPECT_EQ(sizeOf(kGzc4), 2 * GzcRecord::kLength);
  EXPECT_EQ(plat::trim(readRecord<GzcRecord>(kGzc4, 2).assetCode), "K3");
}

// March, an earlier month now, holds a blank card within its count, as books of an
// older run could: both registers show and print exactly what they do for March
// without it.
TEST_F(BlankCardsTest, AnEarlierMonthsBlankCardIsNoRowOfTheRegistersOnScreenOrOnPaper) {
  installAssets(threeCards(), {}, {}, 2009, 4, 2);
  const auto registersOfMarch = [&](const std::vector<GzcRecord>& march) {
    endProgram();
    installAssets(march, {}, {}, 2009, 3, 1);
    runUnlocked();
    menu("cd553");
    user->pick("qor2.Li2", 0);
    EXPECT_EQ(state().assetHistoryMode, -1);
    return std::vector<Register>{registerOf("cd551"), registerOf("CD552")};
  };
  const GzcRecord k1 = card("K1", "车床", 1200, "2009-01-01", 1, 5), k3 = card("K3", "刨床", 800, "2009-01-01", 1, 5);
  const std::vector<Register> with = registersOfMarch({k1, blankCard(), k3});
  const std::vector<Register> without = registersOfMarch({k1, k3});
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i == 0 ? "551" : "552");
    EXPECT_EQ(with[i].labels, (std::vector<std::string>{"K1", "K3", "", ""}));
    EXPECT_EQ(with[i].labels, without[i].labels);
    EXPECT_EQ(with[i].total, without[i].total);
    EXPECT_EQ(with[i].printed, without[i].printed);
  }
  EXPECT_EQ(readRecord<GzfyRecord>(kGzfy, 1).nextAssetRecord, 3) << "the start leaves an earlier month as it is";
}

// A blank card within the count of the month carried (written into the month while the
// program runs, as an older run could leave it) is no card of the next month: the later
// cards move up beside their records' category and department halves, the records
// taken out of the count blank, and the next start asks nothing.
TEST_F(BlankCardsTest, TheCarryCopiesNoBlankCard) {
  installAssets(threeCards(), {{1, "房屋"}, {2, "设备"}, {3, "工具"}}, {{5, "一车间"}});
  runUnlocked();
  const size_t half = GzcRecord::kCardHalfLength, length = GzcRecord::kLength;
  const std::string second = recordBytes(kGzc3, GzcRecord::kLength, 2);
  writeRecord(kGzc3, GzcRecord::kLength, 2, blankCard().encode().substr(0, half) + second.substr(half));
  const std::string march = fileBytes(kGzc3);
  carry();
  EXPECT_EQ(fileBytes(kGzc3), march);
  const auto cardOf = [&](int r) { return march.substr((r - 1) * length, half); };
  const auto tableOf = [&](int r) { return march.substr((r - 1) * length + half, length - half); };
  EXPECT_EQ(fileBytes(kGzc4), cardOf(1) + tableOf(1) + cardOf(3) + tableOf(2) + zeros(half) + tableOf(3));
  EXPECT_EQ(period(2).nextAssetRecord, 3);
  EXPECT_EQ(period(2).nextCategoryRecord, 4);
  EXPECT_EQ(state().nextAssetRecord, 3);
  endProgram();

  const size_t asked = dialogs.shown().size();
  runUnlocked();
  EXPECT_EQ(dialogs.shown().size(), asked);
  menu("cd53");
  EXPECT_EQ(rowLabels()[0], "K1");
  EXPECT_EQ(rowLabels()[1], "K3");
  EXPECT_EQ(rowLabels()[2], "");
}

}  // namespace
