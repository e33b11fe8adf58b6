#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/account_names.h"
#include "data/work_list.h"

namespace {

TEST(AccountShortName, FirstElevenCharactersTrimmed) {
  EXPECT_EQ(accountShortName("原材料                "), "原材料");
  EXPECT_EQ(accountShortName("  应收账款  "), "应收账款");
  EXPECT_EQ(accountShortName("一二三四五六七八九十壹贰"), "一二三四五六七八九十壹");
  EXPECT_EQ(accountShortName("一二三四五六七八九十 X"), "一二三四五六七八九十");
  EXPECT_EQ(accountShortName(""), "");
}

// A piece of a chart in code order, as the work lists hold it (trimmed codes,
// short names).
const std::vector<std::string> kCodes = {"1001", "1403", "140301", "14030101", "14030102",
                                         "140302", "1406", "2202", "220201"};
const std::vector<std::string> kNames = {"库存现金", "原材料", "主要材料", "钢材", "木材",
                                         "辅助材料", "库存商品", "应付账款", "宏达"};

TEST(AccountFullName, AncestorsFirstJoinedByDash) {
  struct Case { std::string code, name, full; };
  for (const Case& c : std::vector<Case>{
           {"1403", "原材料", "原材料"},
           {"140301", "主要材料", "原材料-主要材料"},
           {"14030101", "钢材", "原材料-主要材料-钢材"},
           {"14030102", "木材", "原材料-主要材料-木材"},
           {"140302", "辅助材料", "原材料-辅助材料"},
           {"220201", "宏达", "应付账款-宏达"},
       }) {
    EXPECT_EQ(accountFullName(c.code, c.name, kCodes, kNames, 4), c.full) << c.code;
  }
}

TEST(AccountFullName, AMissingAncestorIsLeftOut) {
  EXPECT_EQ(accountFullName("550101", "工资", kCodes, kNames, 4), "工资");
  EXPECT_EQ(accountFullName("14039901", "铜材", kCodes, kNames, 4), "原材料-铜材");
}

TEST(AccountFullName, WorksOverTheProgramWorkListsFromIndexOne) {
  WorkList<std::string> codes, names;
  for (size_t i = 0; i < kCodes.size(); ++i) {
    codes[static_cast<long>(i + 1)] = kCodes[i];
    names[static_cast<long>(i + 1)] = kNames[i];
  }
  const long count = static_cast<long>(kCodes.size());
  EXPECT_EQ(accountFullName("14030101", "钢材", codes, names, count, 4), "原材料-主要材料-钢材");
  EXPECT_EQ(accountFullName("220201", "宏达", codes, names, count, 4), "应付账款-宏达");
  // Entries past the count are not part of the chart.
  EXPECT_EQ(accountFullName("220201", "宏达", codes, names, 7, 4), "宏达");
}

// The index gives every name the chart search gives, on charts in code order and
// out of it, with a code twice, with ancestors missing, and for codes of each level.
TEST(AccountFullName, TheChartIndexGivesWhatTheSearchGives) {
  const std::vector<std::vector<std::string>> charts = {
      kCodes,
      {"140301", "1403", "14030101", "1001"},            // level two before level one
      {"1403", "140301", "1403", "140301", "14030101"},  // codes twice
      {"14030101", "2202"},                              // no ancestors
      {},
  };
  const std::vector<std::string> codes = {"1403", "140301", "14030101", "14030199", "220201", "22020101",
                                          "1001", "9", "", "140"};
  for (size_t c = 0; c < charts.size(); ++c) {
    WorkList<std::string> chartCodes, chartNames;
    for (size_t i = 0; i < charts[c].size(); ++i) {
      chartCodes[static_cast<long>(i + 1)] = charts[c][i];
      chartNames[static_cast<long>(i + 1)] = "名" + std::to_string(i + 1);
    }
    const long count = static_cast<long>(charts[c].size());
    for (long shown : {count, count > 0 ? count - 1 : 0}) {
      const ChartCodeIndex index(chartCodes, shown);
      for (const std::string& code : codes)
        for (int l1 : {4, 2}) {
          const std::string searched = accountFullName(code, "本", chartCodes, chartNames, shown, l1);
          EXPECT_EQ(accountFullName(code, "本", index, chartNames, l1), searched)
              << "chart " << c << " of " << shown << ", code " << code << ", level one " << l1;
        }
    }
  }
  // An out-of-order chart: the search stops at the level-two ancestor.
  WorkList<std::string> out, names;
  out[1] = "140301";
  out[2] = "1403";
  names[1] = "主要材料";
  names[2] = "原材料";
  EXPECT_EQ(accountFullName("14030101", "钢材", ChartCodeIndex(out, 2), names, 4), "主要材料-钢材");
  EXPECT_EQ(accountFullName("140302", "辅助", ChartCodeIndex(out, 2), names, 4), "原材料-辅助");
}

}  // namespace
