// Reading balance-sheet formulas into terms: any stored text reads, nothing in it is
// run, and what is not a term is skipped.
#include <gtest/gtest.h>

#include "accounting/statements/statement_terms.h"

namespace {

using Kind = BalanceSheetTerm::Kind;

struct Expected {
  Kind kind;
  std::string code;
  size_t prefix;
  bool operator==(const Expected&) const = default;
};

std::vector<Expected> read(const std::string& formula) {
  std::vector<Expected> out;
  for (const BalanceSheetTerm& t : balanceSheetTerms(formula)) out.push_back({t.kind, t.code, t.prefix});
  return out;
}

TEST(BalanceSheetTerms, ReadsEveryKindOfTermAndSkipsTheRest) {
  struct Case {
    std::string formula;
    std::vector<Expected> terms;
  };
  const Case cases[] = {
      {"", {}},
      {"   ", {}},
      {"1001", {}},
      {"#1001#1002", {{Kind::Net, "1001", 4}, {Kind::Net, "1002", 4}}},
      {"+1122-2202", {{Kind::Directed, "1122", 4}, {Kind::Directed, "2202", 4}}},
      {".100202", {{Kind::Net, "100202", 6}}},
      {"+100201#1001", {{Kind::Directed, "1002", 4}, {Kind::Net, "1001", 4}}},  // "01" skipped
      {"# 1001", {{Kind::Net, " 100", 4}}},
      {"#10", {{Kind::Net, "10", 4}}},       // cut short by the end
      {"#", {{Kind::Net, "", 4}}},
      {"++++", {{Kind::Directed, "+++", 4}}},  // an operator's code is read as it stands
      {"现金#1001", {{Kind::Net, "1001", 4}}},
      {"#现金科目甲", {{Kind::Net, "现金科目", 4}}},
      {std::string(59, 'x') + "#1001", {{Kind::Net, "1001", 4}}},  // operator at 60
      {std::string(60, 'x') + "#1001", {}},                         // at 61: past the field
      {std::string("#10\0" "01", 6), {{Kind::Net, std::string("10\0" "0", 4), 4}}},
      {"\xff\xfe#1001", {{Kind::Net, "1001", 4}}},  // bytes that are no text at all
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.formula), c.terms) << c.formula;
}

TEST(BalanceSheetTerms, ATermTakesTheLeavesUnderItsCode) {
  auto t = balanceSheetTerms("#1002.100202#10");
  ASSERT_EQ(t.size(), 3u);
  t.push_back(balanceSheetTerms("#").at(0));
  EXPECT_TRUE(balanceSheetTermTakes(t[0], "1002"));
  EXPECT_TRUE(balanceSheetTermTakes(t[0], "10020201"));
  EXPECT_FALSE(balanceSheetTermTakes(t[0], "1001"));
  EXPECT_TRUE(balanceSheetTermTakes(t[1], "10020201"));
  EXPECT_FALSE(balanceSheetTermTakes(t[1], "100201"));
  EXPECT_FALSE(balanceSheetTermTakes(t[2], "1002"));  // a short code names no leaf
  EXPECT_FALSE(balanceSheetTermTakes(t[3], "1002"));  // nor does an empty one
  EXPECT_FALSE(balanceSheetTermTakes(t[3], ""));
}

}  // namespace
