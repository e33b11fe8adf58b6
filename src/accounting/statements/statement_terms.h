// The formula languages of the two financial statements. A formula is stored text
// that the user typed into a template; reading it never runs anything: the text is
// scanned character by character into a list of terms, and the statement windows add
// up the accounts the terms name. Any text reads without failing: a character that
// starts no term is skipped, and a term cut short by the end of the text keeps the
// characters it has, so it names no account and adds nothing.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Balance sheet. "+", "-" and "#" take the 4 characters after them as a level-one
// code, "." the 6 characters after it as a level-two code; operators are looked for
// at character positions 1 to 60.
struct BalanceSheetTerm {
  // Directed ("+" and "-" alike): a leaf counts on the side its balance lies on.
  // Net ("#" and "."): every leaf counts with its net balance, whatever its sign.
  enum class Kind { Directed, Net };
  Kind kind = Kind::Net;
  std::string code;         // the characters read as the code (fewer at the text's end)
  std::size_t prefix = 4;   // how many leading characters of a leaf's code must equal it
};
std::vector<BalanceSheetTerm> balanceSheetTerms(const std::string& formula);
// Whether a leaf account's code falls under the term.
bool balanceSheetTermTakes(const BalanceSheetTerm& term, const std::string& leafCode);

// Income statement. "+" and "-" take the next 4 characters, "." followed by an
// operator character the 6 after the two; ".+" and "+" add credit amounts, every
// other operator subtracts debit amounts. Only positions up to the length minus 3
// are read, so a sign in the last three characters starts nothing.
struct IncomeStatementTerm {
  bool credit = true;  // true: add the credit amounts; false: subtract the debit amounts
  std::string code;    // compared with an account's trimmed code character for character
};
std::vector<IncomeStatementTerm> incomeStatementTerms(const std::string& formula);
