// Reading income-statement formulas into terms: any stored text reads, nothing in it is
// run, what is not a term is skipped, and the last three characters start nothing.
#include <gtest/gtest.h>

#include "accounting/statements/statement_terms.h"

namespace {

struct Expected {
  bool credit;
  std::string code;
  bool operator==(const Expected&) const = default;
};

std::vector<Expected> read(const std::string& formula) {
  std::vector<Expected> out;
  for (const IncomeStatementTerm& t : incomeStatementTerms(formula)) out.push_back({t.credit, t.code});
  return out;
}

TEST(IncomeStatementTerms, ReadsSignsPointsAndSkipsTheRest) {
  struct Case {
    std::string formula;
    std::vector<Expected> terms;
  };
  const Case cases[] = {
      {"", {}},
      {"+60", {}},
      {"+600", {{true, "600"}}},             // the scan stops at length - 3
      {"x+60", {}},
      {"+6001", {{true, "6001"}}},
      {"-6401", {{false, "6401"}}},
      {"+6051-6402", {{true, "6051"}, {false, "6402"}}},
      {"+600101", {{true, "6001"}}},         // "01" skipped
      {".+660201", {{true, "660201"}}},
      {".-660201", {{false, "660201"}}},
      {".x660201", {{false, "660201"}}},     // any other operator subtracts
      {".+6602", {{true, "6602"}}},          // cut short by the end
      {"+ 6001", {{true, " 600"}}},
      {"#6001", {}},
      {"6001+", {}},
      {"+6001+9", {{true, "6001"}}},
      {"+6001+99", {{true, "6001"}}},
      {"+6001+999", {{true, "6001"}, {true, "999"}}},
      {"收入+6001", {{true, "6001"}}},
      {"+收入账户", {{true, "收入账户"}}},
      {std::string("+60\0" "01", 6), {{true, std::string("60\0" "0", 4)}}},
      {"\xff+6001", {{true, "6001"}}},
  };
  for (const Case& c : cases) EXPECT_EQ(read(c.formula), c.terms) << c.formula;
}

}  // namespace
