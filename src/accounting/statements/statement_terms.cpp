#include "accounting/statements/statement_terms.h"

#include "platform/text.h"

namespace {

constexpr std::size_t kLevel1 = 4;  // characters of a level-one code
constexpr std::size_t kLevel2 = 6;  // characters of a level-two code
constexpr std::size_t kBalanceSheetScan = 60;  // the width of a stored formula

// Up to n characters of s from index i (0-based); fewer at the end, none past it.
std::u32string slice(const std::u32string& s, std::size_t i, std::size_t n) {
  return i < s.size() ? s.substr(i, n) : std::u32string();
}

}  // namespace

std::vector<BalanceSheetTerm> balanceSheetTerms(const std::string& formula) {
  const std::u32string f = plat::toU32(formula);
  std::vector<BalanceSheetTerm> terms;
  // p is 0-based here: positions 1 to 60 of the text.
  for (std::size_t p = 0; p < kBalanceSheetScan && p < f.size(); ++p) {
    const char32_t c = f[p];
    BalanceSheetTerm t;
    if (c == U'+' || c == U'-' || c == U'#') {
      t.kind = c == U'#' ? BalanceSheetTerm::Kind::Net : BalanceSheetTerm::Kind::Directed;
      t.prefix = kLevel1;
    } else if (c == U'.') {
      t.kind = BalanceSheetTerm::Kind::Net;
      t.prefix = kLevel2;
    } else {
      continue;
    }
    t.code = plat::fromU32(slice(f, p + 1, t.prefix));
    p += t.prefix;
    terms.push_back(std::move(t));
  }
  return terms;
}

bool balanceSheetTermTakes(const BalanceSheetTerm& term, const std::string& leafCode) {
  // An empty code would take every leaf; it cannot come from the scan, and a term
  // that names nothing must add nothing.
  if (term.code.empty()) return false;
  return plat::left(leafCode, term.prefix) == term.code;
}

std::vector<IncomeStatementTerm> incomeStatementTerms(const std::string& formula) {
  const std::u32string f = plat::toU32(formula);
  std::vector<IncomeStatementTerm> terms;
  if (f.size() <= 3) return terms;
  const std::size_t last = f.size() - 3;  // the last position read, 1-based
  std::size_t p = 1;
  while (p <= last) {
    const char32_t c = f[p - 1];
    IncomeStatementTerm t;
    if (c == U'+' || c == U'-') {
      t.credit = c == U'+';
      t.code = plat::fromU32(slice(f, p, kLevel1));
      p += 1 + kLevel1;
    } else if (c == U'.') {
      // The operator is the point and the character after it.
      t.credit = p < f.size() && f[p] == U'+';
      t.code = plat::fromU32(slice(f, p + 1, kLevel2));
      p += 2 + kLevel2;
    } else {
      ++p;
      continue;
    }
    if (!t.code.empty()) terms.push_back(std::move(t));
  }
  return terms;
}
