// Adding asset cards (52): the card frame walked through with Enter, the pick lists,
// the refusals of an incomplete card and of a code in use, the code's cut to twelve
// bytes, and the compaction of the asset file into code order on leaving.
#include <gtest/gtest.h>

#include "assets_fixture.h"
#include "support/kill_points.h"
#include "support/leave_keys.h"

namespace {

class CardTest : public AssetsTest {
 protected:
  void SetUp() override {
    startedBooks();
    runUnlocked();
  }
  GzcRecord gzc(int n) { return readRecord<GzcRecord>(kGzc3, n); }
  GzfyRecord period() { return readRecord<GzfyRecord>(kGzfy, 1); }
  // Under 52: the required fields typed into their boxes, the lists picked from their
  // arrow boxes; method or status -1 leaves it out.
  void typeCard(const std::string& code, const std::string& started, const std::string& value,
                int method, const std::string& life, int status, const std::string& rate = "") {
    user->click("qor11.an4");
    user->type("qor11.Tx1", code);
    user->type("qor11.Tx9", started);
    user->type("qor11.Tx10", value);
    if (method >= 0) {
      user->click("qor11.Tx111");
      user->pick("qor11.Li3", method);
    }
    user->type("qor11.Tx12", life);
    if (!rate.empty()) user->type("qor11.Tx13", rate);
    if (status >= 0) {
      user->click("qor11.Tx151");
      user->pick("qor11.Li5", status);
    }
    user->click("qor11.an1");
  }
};

TEST_F(CardTest, EnterLeadsThroughTheCardAndSaveAppendsIt) {
  addEntries("cd511", {{1, "房屋"}, {3, "设备"}, {7, "车辆"}});
  addEntries("cd512", {{2, "车间"}});
  const std::string tableHalf = recordBytes(kGzc3, GzcRecord::kLength, 1).substr(194);
  menu("cd52");
  ASSERT_EQ(shown(), "qor11");
  EXPECT_TRUE(user->visible("qor11.fm1"));
  EXPECT_TRUE(user->visible("qor11.an4"));
  EXPECT_FALSE(user->visible("qor11.an2"));
  EXPECT_EQ(caption("qor11.La16"), "2009");
  EXPECT_EQ(caption("qor11.La17"), "3");
  EXPECT_EQ(trimmedItems("qor11.Li2"), (std::vector<std::string>{" 1 房屋", " 3 设备", " 7 车辆"}));

  CardInput c{.code = "A01", .name = "车床", .model = "CA6140", .category = 2, .unit = "台",
              .quantity = "2", .acquired = "2008-12-20", .started = "2009-01-05", .value = "12000.456",
              .method = 1, .life = "4.5", .rate = "0.05", .department = 0, .status = 1, .remarks = "大修过"};
  fillCard(c);
  EXPECT_EQ(plat::trim(text("qor11.Tx5")), "车辆");
  EXPECT_EQ(text("qor11.Tx11"), "年数总和法");
  EXPECT_EQ(text("qor11.Tx12"), "5");
  EXPECT_EQ(plat::trim(text("qor11.Tx14")), "车间");
  EXPECT_EQ(text("qor11.Tx15"), "未使用、计提折旧");
  ASSERT_EQ(focused(), "qor11.an1");
  enterHere();

  const std::string bytes = recordBytes(kGzc3, GzcRecord::kLength, 1);
  EXPECT_EQ(bytes.substr(0, 18), field("A01", 18));
  EXPECT_EQ(bytes.substr(18, 20), field("车床", 20));
  EXPECT_EQ(bytes.substr(38, 20), zeros(20)) << "reserved, never entered";
  EXPECT_EQ(bytes.substr(58, 20), field("CA6140", 20));
  EXPECT_EQ(bytes.substr(78, 2), int16Bytes(7)) << "the code of the chosen entry, not its place";
  EXPECT_EQ(bytes.substr(80, 6), field("台", 6));
  EXPECT_EQ(bytes.substr(86, 8), doubleBytes(2));
  EXPECT_EQ(bytes.substr(94, 8), doubleBytes(plat::dateSerial(2008, 12, 20)));
  EXPECT_EQ(bytes.substr(102, 8), doubleBytes(plat::dateSerial(2009, 1, 5)));
  EXPECT_EQ(bytes.substr(110, 8), doubleBytes(12000.46));
  EXPECT_EQ(bytes.substr(118, 2), int16Bytes(2));
  EXPECT_EQ(bytes.substr(120, 2), int16Bytes(5));
  EXPECT_EQ(bytes.substr(122, 8), doubleBytes(0.05));
  EXPECT_EQ(bytes.substr(130, 2), int16Bytes(2));
  EXPECT_EQ(bytes.substr(132, 2), int16Bytes(2));
  EXPECT_EQ(bytes.substr(134, 50), field("大修过", 50));
  EXPECT_EQ(bytes.substr(184, 10), zeros(10));
  EXPECT_EQ(bytes.substr(194), tableHalf) << "the entries of record 1 stay";
  EXPECT_EQ(period().nextAssetRecord, 2);
  EXPECT_EQ(state().nextAssetRecord, 2);

  // The frame is cleared for the next card.
  EXPECT_EQ(focused(), "qor11.Tx1");
  for (const char* box : {"Tx1", "Tx2", "Tx4", "Tx5", "Tx6", "Tx9", "Tx10", "Tx11", "Tx15", "Tx16"})
    EXPECT_EQ(text(std::string("qor11.") + box), "") << box;
}

TEST_F(CardTest, TheUnitListAndTheArrowKeysChooseWithoutTakingUntilEnter) {
  menu("cd52");
  user->click("qor11.Tx61");
  ASSERT_EQ(focused(), "qor11.Li6");
  user->pick("qor11.Li6", 2);
  EXPECT_EQ(text("qor11.Tx6"), "平米");
  EXPECT_EQ(focused(), "qor11.Tx7");
  EXPECT_FALSE(user->visible("qor11.Li6"));

  user->click("qor11.Tx111");  // opens on the first entry
  user->key("qor11.Li3", plat::kKeyDown);
  user->key("qor11.Li3", plat::kKeyDown);
  EXPECT_EQ(text("qor11.Tx11"), "") << "moving the choice takes nothing";
  EXPECT_TRUE(user->visible("qor11.Li3"));
  user->key("qor11.Li3", plat::kKeyUp);
  user->key("qor11.Li3", plat::kKeyReturn);
  EXPECT_EQ(text("qor11.Tx11"), "年数总和法");
  EXPECT_EQ(qor11().cardMethod, 2);
  EXPECT_EQ(focused(), "qor11.Tx12");
}

// A pick list opened from its button shows an entry chosen, and Enter takes it: the
// box is never left empty. The page keys, Home and End only move the choice.
TEST_F(CardTest, EnterInAPickListOpenedFromItsButtonTakesTheEntryShown) {
  menu("cd52");
  user->click("qor11.Tx61");
  ASSERT_EQ(focused(), "qor11.Li6");
  const auto& units = user->get<plat::ListBox>("qor11.Li6");
  EXPECT_EQ(units.listIndex(), 0);
  EXPECT_EQ(text("qor11.Tx6"), "");
  user->key("qor11.Li6", plat::kKeyReturn);
  EXPECT_EQ(text("qor11.Tx6"), units.list(0));
  EXPECT_EQ(focused(), "qor11.Tx7");

  user->click("qor11.Tx111");
  for (int k : {plat::kKeyPageDown, plat::kKeyEnd, plat::kKeyPageUp, plat::kKeyHome, plat::kKeyDown}) {
    user->key("qor11.Li3", k);
    EXPECT_EQ(text("qor11.Tx11"), "") << "moving the choice takes nothing";
    EXPECT_TRUE(user->visible("qor11.Li3"));
  }
  user->key("qor11.Li3", plat::kKeyReturn);
  EXPECT_EQ(text("qor11.Tx11"), "年数总和法");
  EXPECT_EQ(focused(), "qor11.Tx12");
}

TEST_F(CardTest, OpeningTheCategoryListFromItsBoxShowsTheFirstEntryWithoutTakingIt) {
  addEntries("cd511", {{4, "房屋"}, {6, "设备"}});
  menu("cd52");
  user->focus("qor11.Tx5");
  ASSERT_EQ(focused(), "qor11.Li2");
  EXPECT_EQ(user->get<plat::ListBox>("qor11.Li2").listIndex(), 0);
  EXPECT_EQ(qor11().cardCategoryCode, 0);
  EXPECT_EQ(text("qor11.Tx5"), "");
  user->key("qor11.Li2", plat::kKeyReturn);
  EXPECT_EQ(qor11().cardCategoryCode, 4);
  EXPECT_EQ(focused(), "qor11.Tx6");
}

// Esc closes a pick list as it closes every pop-up list: the entry the arrows moved
// to is not taken, nothing is written, and the keys go back to the control that held
// them; a box that opens its list when the keys arrive keeps them and opens it again
// only at the next arrival.
TEST_F(CardTest, EscClosesAPickListTakingNothingAndGivesTheKeysBack) {
  addEntries("cd511", {{4, "房屋"}, {6, "设备"}});
  addEntries("cd512", {{2, "车间"}, {5, "仓库"}});
  menu("cd52");
  const std::string stored = recordBytes(kGzc3, GzcRecord::kLength, 1);
  enum class Open { enter, arrive, button };
  struct Case {
    const char* what;
    const char* from;  // the control that holds the keys when the list opens
    Open how;
    const char* button;
    const char* list;
    const char* box;
  };
  const Case cases[] = {
      {"类别 after the model", "qor11.Tx4", Open::enter, "", "qor11.Li2", "qor11.Tx5"},
      {"类别 on arriving at its box", "qor11.Tx5", Open::arrive, "", "qor11.Li2", "qor11.Tx5"},
      {"计量单位 from its button", "qor11.Tx7", Open::button, "qor11.Tx61", "qor11.Li6", "qor11.Tx6"},
      {"折旧方法 after the value", "qor11.Tx10", Open::enter, "", "qor11.Li3", "qor11.Tx11"},
      {"状态 from its button", "qor11.Tx12", Open::button, "qor11.Tx151", "qor11.Li5", "qor11.Tx15"},
      {"折旧方法 from its button", "qor11.Tx12", Open::button, "qor11.Tx111", "qor11.Li3", "qor11.Tx11"},
      {"使用部门 after the salvage rate", "qor11.Tx13", Open::enter, "", "qor11.Li4", "qor11.Tx14"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    user->focus(c.from);
    if (c.how == Open::enter) user->key(c.from, plat::kKeyReturn);
    else if (c.how == Open::button) user->click(c.button);
    ASSERT_TRUE(user->visible(c.list));
    ASSERT_EQ(focused(), c.list);
    user->key(c.list, plat::kKeyDown);
    user->key(c.list, plat::kKeyEscape);
    EXPECT_FALSE(user->visible(c.list));
    EXPECT_EQ(focused(), c.from);
    EXPECT_EQ(text(c.box), "");
    EXPECT_EQ(qor11().cardCategoryCode, 0);
    EXPECT_EQ(qor11().cardMethod, 0);
    EXPECT_EQ(qor11().cardDepartmentCode, 0);
    EXPECT_EQ(qor11().cardStatus, 0);
    EXPECT_EQ(qor11().cardUnit, "");
  }
  EXPECT_EQ(recordBytes(kGzc3, GzcRecord::kLength, 1), stored);
  EXPECT_EQ(state().nextAssetRecord, 1);
}

TEST_F(CardTest, ABoxWhoseListEscClosedOpensItAgainAtTheNextArrival) {
  addEntries("cd511", {{4, "房屋"}, {6, "设备"}});
  menu("cd52");
  user->focus("qor11.Tx5");
  ASSERT_EQ(focused(), "qor11.Li2");
  user->key("qor11.Li2", plat::kKeyEscape);
  EXPECT_EQ(focused(), "qor11.Tx5");
  EXPECT_FALSE(user->visible("qor11.Li2"));
  user->focus("qor11.Tx6");
  user->focus("qor11.Tx5");
  EXPECT_TRUE(user->visible("qor11.Li2"));
  EXPECT_EQ(focused(), "qor11.Li2");
  user->key("qor11.Li2", plat::kKeyReturn);
  EXPECT_EQ(qor11().cardCategoryCode, 4);
}

// A pick list that a box's leave rule shows while a click takes the keys to another
// box waits there without them. Whichever box gives it the keys next (Enter where
// that opens it, its own box as the keys arrive, Tab or Shift+Tab onto it) has them
// back when it is left taking nothing, and no box's text changes: the box the click
// went to is not the one that typing would overwrite.
TEST_F(CardTest, AListShownByALeaveRuleGivesTheKeysBackToTheBoxThatLastGaveThem) {
  addEntries("cd511", {{4, "房屋"}, {6, "设备"}});
  struct Case {
    const char* what;
    bool departments;    // with two departments 残值率 is followed by 使用部门, else by 状态
    const char* left;    // the box whose leave rule shows the list
    const char* typed;   // what it holds
    const char* clicked; // the box the click gives the keys to
    const char* list;
    const char* giver;   // the box that gives the list the keys
    int key, shift;      // and how: no key is a click on it, which opens its list on arrival
  };
  const Case cases[] = {
      {"类别, Enter in 规格", false, "Tx4", "CA6140", "Tx2", "Li2", "Tx4", plat::kKeyReturn, 0},
      {"类别, arriving at its box", false, "Tx4", "CA6140", "Tx2", "Li2", "Tx5", 0, 0},
      {"类别, Tab from 备注", false, "Tx4", "CA6140", "Tx2", "Li2", "Tx16", plat::kKeyTab, 0},
      {"状态, Enter in 残值率", false, "Tx13", "0.05", "Tx12", "Li5", "Tx13", plat::kKeyReturn, 0},
      {"状态, arriving at its box", false, "Tx13", "0.05", "Tx12", "Li5", "Tx15", 0, 0},
      {"状态, Shift+Tab from 保存", false, "Tx13", "0.05", "Tx12", "Li5", "an1", plat::kKeyTab, plat::kShift},
      {"使用部门, Enter in 残值率", true, "Tx13", "0.05", "Tx2", "Li4", "Tx13", plat::kKeyReturn, 0},
      {"使用部门, arriving at its box", true, "Tx13", "0.05", "Tx2", "Li4", "Tx14", 0, 0},
      {"使用部门, Tab from 备注", true, "Tx13", "0.05", "Tx2", "Li4", "Tx16", plat::kKeyTab, 0},
  };
  const char* const boxes[] = {"Tx1", "Tx2", "Tx4", "Tx5", "Tx6", "Tx7", "Tx8", "Tx9",
                               "Tx10", "Tx11", "Tx12", "Tx13", "Tx14", "Tx15", "Tx16"};
  auto texts = [&] {
    std::vector<std::string> v;
    for (const char* b : boxes) v.push_back(text(std::string("qor11.") + b));
    return v;
  };
  bool departments = false;
  menu("cd52");
  for (const Case& c : cases) {
    if (c.departments && !departments) {
      user->click("qor11.an3");
      addEntries("cd512", {{2, "车间"}, {5, "仓库"}});
      menu("cd52");
      departments = true;
    }
    const std::string left = std::string("qor11.") + c.left, list = std::string("qor11.") + c.list,
                      giver = std::string("qor11.") + c.giver;
    for (const LeaveKey& leave : kLeaveKeys) {
      SCOPED_TRACE(std::string(c.what) + ", left by " + leave.what);
      user->click("qor11.an4");
      user->type("qor11.Tx1", "A01");
      user->type("qor11.Tx2", "车床");
      user->type(left, c.typed);
      user->click(std::string("qor11.") + c.clicked);
      ASSERT_TRUE(user->visible(list));
      ASSERT_EQ(focused(), std::string("qor11.") + c.clicked);
      if (c.key == 0) {
        user->click(giver);
      } else {
        user->focus(giver);
        user->key(giver, c.key, c.shift);
      }
      ASSERT_EQ(focused(), list);
      const std::vector<std::string> before = texts();
      user->key(list, leave.key, leave.shift);
      EXPECT_FALSE(user->visible(list));
      EXPECT_EQ(focused(), giver);
      EXPECT_EQ(texts(), before);
      EXPECT_EQ(qor11().cardCategoryCode, 0);
      EXPECT_EQ(qor11().cardDepartmentCode, 0);
      EXPECT_EQ(qor11().cardStatus, 0);
    }
  }
  EXPECT_EQ(state().nextAssetRecord, 1);
}

TEST_F(CardTest, AnIncompleteCardIsRefusedAndValuesAreRounded) {
  menu("cd52");
  struct Case {
    const char* code;
    const char* started;
    const char* value;
    int method;
    const char* life;
    int status;
    const char* rate;  // "" types none
    bool saved;
    double storedValue;
    int storedLife;
    double storedRate;
  };
  const Case cases[] = {
      {"N1", "", "100", 0, "5", 0, "", false, 0, 0, 0},             // no start date
      {"N2", "2009-13-01", "100", 0, "5", 0, "", false, 0, 0, 0},   // no such date
      {"N3", "2009-01-01", "0.004", 0, "5", 0, "", false, 0, 0, 0}, // no value in cents
      {"N4", "2009-01-01", "100", -1, "5", 0, "", false, 0, 0, 0},  // no method
      {"N5", "2009-01-01", "100", 0, "0.4", 0, "", false, 0, 0, 0}, // no life
      {"N6", "2009-01-01", "100", 0, "5", -1, "", false, 0, 0, 0},  // no status
      {"", "2009-01-01", "100", 0, "5", 0, "", false, 0, 0, 0},     // no code
      {"L1", "2009-01-01", "100", 0, "-1", 0, "0.05", false, 0, 0, 0},  // a negative life
      {"L2", "2009-01-01", "100", 0, "-3", 0, "", false, 0, 0, 0},
      {"R1", "2009-01-01", "100", 0, "5", 0, "5", false, 0, 0, 0},      // 5 typed for 0.05
      {"R2", "2009-01-01", "100", 0, "5", 0, "-0.01", false, 0, 0, 0},
      {"R3", "2009-01-01", "100", 0, "5", 0, "1.01", false, 0, 0, 0},
      {"Y1", "2009-01-01", "0.005", 0, "4.5", 0, "0", true, 0.01, 5, 0},  // the rate's bounds pass
      {"Y2", "2009-01-01", "-50", 2, "4.49", 2, "1", true, -50, 4, 1},
      {"Y3", "2009-01-01", "100", 0, "5", 0, "0.05", true, 100, 5, 0.05},
  };
  int next = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code + std::string(" ") + c.value);
    const std::string before = fileBytes(kGzc3);
    typeCard(c.code, c.started, c.value, c.method, c.life, c.status, c.rate);
    if (c.saved) {
      ++next;
      EXPECT_EQ(caption("qor11.bq2"), "");
      const GzcRecord r = gzc(next - 1);
      EXPECT_EQ(plat::trim(r.assetCode), c.code);
      EXPECT_EQ(r.originalValue, c.storedValue);
      EXPECT_EQ(r.usefulLifeYears, c.storedLife);
      // The salvage rate is the double at byte 122 of the card.
      EXPECT_EQ(recordBytes(kGzc3, GzcRecord::kLength, next - 1).substr(122, 8), doubleBytes(c.storedRate));
    } else {
      EXPECT_EQ(caption("qor11.bq2"), "编码不能为空或缺少项目");
      EXPECT_EQ(fileBytes(kGzc3), before) << "nothing written";
    }
    EXPECT_EQ(period().nextAssetRecord, next == 1 ? 0 : next);
    EXPECT_EQ(sizeOf(kGzc3), (next - 1) * GzcRecord::kLength);
  }
  // An invalid date empties its box; Enter keeps the focus there.
  user->type("qor11.Tx8", "2009/01/01");
  user->key("qor11.Tx8", plat::kKeyReturn);
  EXPECT_EQ(text("qor11.Tx8"), "");
  EXPECT_EQ(focused(), "qor11.Tx8");
  EXPECT_EQ(caption("qor11.bq2"), "按日期格式输入:####-##-##");
}

TEST_F(CardTest, TheCodeIsTrimmedAndCutToTwelveBytes) {
  menu("cd52");
  struct Case {
    const char* typed;
    const char* code;
  };
  const Case cases[] = {{"  X7  ", "X7"},
                        {"固定资产编码", "固定资产编码"},
                        {"一二三四五六七ABCDE", "一二三四五六"},
                        {"甲乙丙ABCDEFGHI", "甲乙丙ABCDEF"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    user->click("qor11.an4");
    user->type("qor11.Tx1", c.typed);
    user->focus("qor11.Tx2");
    EXPECT_EQ(text("qor11.Tx1"), c.code);
    EXPECT_EQ(qor11().cardCode, c.code);
    EXPECT_LE(plat::byteLength(qor11().cardCode), 12u);
  }
  typeCard("固定资产编码", "2009-01-01", "10", 0, "5", 0);
  EXPECT_EQ(recordBytes(kGzc3, GzcRecord::kLength, 1).substr(0, 18), field("固定资产编码", 18));
}

TEST_F(CardTest, ACodeInUseIsRemoved) {
  endProgram();
  installAssets({card("A1", "旧卡片", 100, "2009-01-01", 1, 5)});
  runUnlocked();
  menu("cd52");
  user->type("qor11.Tx1", "A1");
  user->key("qor11.Tx1", plat::kKeyReturn);
  EXPECT_EQ(caption("qor11.bq2"), "已有相同编码");
  EXPECT_EQ(text("qor11.Tx1"), "");
  // A code saved in this visit counts as well.
  typeCard("B1", "2009-01-01", "10", 0, "5", 0);
  user->type("qor11.Tx1", "B1");
  user->focus("qor11.Tx2");
  EXPECT_EQ(caption("qor11.bq2"), "已有相同编码");
  EXPECT_EQ(qor11().cardCode, "");
}

TEST_F(CardTest, WithoutCategoriesEnterGoesFromTheModelToTheUnit) {
  menu("cd52");
  user->type("qor11.Tx1", "K1");
  user->key("qor11.Tx1", plat::kKeyReturn);
  enterHere();
  ASSERT_EQ(focused(), "qor11.Tx4");
  enterHere();
  EXPECT_EQ(focused(), "qor11.Tx6");
  EXPECT_FALSE(user->visible("qor11.Li2"));
}

TEST_F(CardTest, LeavingWritesTheCardsInCodeOrderAndKeepsTheEntriesInPlace) {
  addEntries("cd511", {{1, "一"}, {2, "二"}, {3, "三"}, {4, "四"}, {5, "五"}});
  const std::string tables = fileBytes(kGzc3);
  menu("cd52");
  for (const char* code : {"B1", "A10", "A2", "A1", "A"}) typeCard(code, "2009-01-01", "10", 0, "5", 0);
  // While the screen is open the cards lie in the order they were added.
  EXPECT_EQ(plat::trim(gzc(1).assetCode), "B1");
  EXPECT_EQ(plat::trim(gzc(5).assetCode), "A");
  user->click("qor11.an3");
  ASSERT_EQ(shown(), "qor2");

  const char* order[] = {"A", "A1", "A10", "A2", "B1"};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(plat::trim(gzc(i).assetCode), order[i - 1]) << i;
    EXPECT_EQ(recordBytes(kGzc3, GzcRecord::kLength, i).substr(194),
              tables.substr(static_cast<size_t>(i - 1) * 250 + 194, 56))
        << "entry " << i << " stays in its record";
  }
  EXPECT_EQ(sizeOf(kGzc3), 5 * GzcRecord::kLength);
  EXPECT_EQ(period().nextAssetRecord, 6);
  EXPECT_EQ(period().nextCategoryRecord, 6);
  // The compaction leaves no copy behind.
  for (const std::string& f : dataFiles()) {
    EXPECT_EQ(f.find("GZCB"), std::string::npos) << f;
    EXPECT_EQ(f.find("tmp"), std::string::npos) << f;
  }
}

TEST_F(CardTest, LeavingWithoutASaveLeavesTheFileAlone) {
  endProgram();
  installAssets({card("B", "乙", 10, "2009-01-01", 1, 5), card("A", "甲", 10, "2009-01-01", 1, 5)});
  runUnlocked();
  const std::string before = fileBytes(kGzc3);
  menu("cd52");
  user->type("qor11.Tx1", "C");
  user->click("qor11.an3");
  EXPECT_EQ(fileBytes(kGzc3), before) << "no save, no compaction: B stays before A";
}

TEST_F(CardTest, ACardWithoutCategoryShowsNoCategoryName) {
  addCards({{.code = "Z1", .name = "无类", .started = "2009-01-01", .value = "100", .method = 0,
             .life = "5", .status = 0}});
  EXPECT_EQ(gzc(1).categoryCode, 0);
  addEntries("cd511", {{1, "房屋"}});
  menu("cd53");
  EXPECT_EQ(caption("qor11.wg1"), "Z1");
  EXPECT_EQ(caption("qor11.wb4(1)"), "");
}

// A card saved under 52 is appended with its count; leaving compacts the cards into
// code order: killed at any write of either, the month's cards are as before the
// command or as after it.
TEST_F(CardTest, SavingACardAndLeavingAreWholeAtEveryKillPoint) {
  addEntries("cd511", {{1, "一"}, {2, "二"}, {3, "三"}});
  endProgram();
  KillPointCase c = killPointCase();
  SCOPED_TRACE("saving a new card");
  c.lead = [&] {
    runUnlocked();
    menu("cd52");
    typeCard("B1", "2009-01-01", "10", 0, "5", 0);
  };
  c.command = [&] { typeCard("A", "2009-02-01", "20", 1, "4", 0); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
  EXPECT_EQ(period().nextAssetRecord, 3);
  EXPECT_EQ(plat::trim(gzc(2).assetCode), "A");

  SCOPED_TRACE("leaving after the saves");
  c.lead = [&] {
    runUnlocked();
    menu("cd52");
    typeCard("C", "2009-01-01", "30", 0, "5", 0);
  };
  c.command = [&] {
    user->click("qor11.an3");
    ASSERT_EQ(shown(), "qor2");
  };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
  EXPECT_EQ(period().nextAssetRecord, 4);
  const char* order[] = {"A", "B1", "C"};
  for (int i = 1; i <= 3; ++i) EXPECT_EQ(plat::trim(gzc(i).assetCode), order[i - 1]) << i;
}

}  // namespace
