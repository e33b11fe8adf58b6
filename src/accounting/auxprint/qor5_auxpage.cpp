// What the printed unit and item ledgers share: the character rule, the column
// heads, a row's line, the line count, the first page's head, the total lines and the
// page break breakAuxLedgerPage.
#include "accounting/books/qor5.h"
#include "common/helpers.h"
#include "platform/text.h"

// 55 "─" side by side from x = 900 to 10800, one printed line.
void Qor5::characterRule() {
  plat::Printer& p = app().printer();
  for (int k = 0; k <= 54; ++k) {
    p.setCurrentX(900 + 180 * k);
    p.print({"─"}, k == 54);
  }
}

void Qor5::auxColumnHeads() {
  app().printer().print({plat::Tab{11}, "  日期", plat::Tab{21}, "凭证类别  编号", plat::Tab{38},
                         "摘要         发生账户", plat::Tab{70}, "借方金额", plat::Tab{87}, "贷方金额",
                         plat::Tab{106}, "余  额"});
}

void Qor5::auxTotalLine(int labelColumn, const std::string& label, double debit, double credit,
                        double balance) {
  plat::Printer& p = app().printer();
  p.print({plat::Tab{labelColumn}, label}, false);
  if (!isZeroInCents(debit)) p.print({plat::Tab{67}, formatAmount(debit, 16)}, false);
  if (!isZeroInCents(credit)) p.print({plat::Tab{84}, formatAmount(credit, 16)}, false);
  p.print({plat::Tab{101}, printedBalance(balance)});
}

// The date and voucher part of row j's line; the line is not ended.
void Qor5::auxRowStart(int j) {
  const std::string date = std::to_string(bookRowYear.at(j)) + "." + std::to_string(bookRowMonth.at(j)) +
                           "." + std::to_string(bookRowDay.at(j));
  plat::Printer& p = app().printer();
  p.print({plat::Tab{11}, date, plat::Tab{22}, plat::left(bookRowCategory.at(j), 3)}, false);
  p.print({plat::Tab{29}, static_cast<int>(bookRowVoucherNumber.at(j))}, false);
  p.print({plat::Tab{35}, plat::left(bookRowSummary.at(j), 7), plat::Tab{50},
           plat::left(bookRowAccountName.at(j), 7)},
          false);
}

void Qor5::auxRowAmounts(int j, bool monthTotals) {
  plat::Printer& p = app().printer();
  const double debit = bookRowDebit.at(j), credit = bookRowCredit.at(j);
  if (!isZeroInCents(debit)) {
    p.print({plat::Tab{67}, formatAmount(debit, 16)}, false);
    runningDebit += debit;
    if (monthTotals) yearDebitTotal += debit;
  }
  if (!isZeroInCents(credit)) {
    p.print({plat::Tab{84}, formatAmount(credit, 16)}, false);
    runningCredit += credit;
    if (monthTotals) yearCreditTotal += credit;
  }
}

void Qor5::countAuxLine(AuxPageLines& lines) {
  ++lines.line;
  if (++lines.sinceRule == 5) {
    characterRule();
    lines.sinceRule = 0;
    ++lines.line;
  }
}

void Qor5::auxPageHead(const std::string& title, const std::string& nameLine) {
  plat::Printer& p = app().printer();
  titleLead(p);
  p.setCurrentX(4600);
  p.print({title});
  bodyType();
  p.print({" "});
  p.print({" "});
  p.print({plat::Tab{11}, nameLine, plat::Tab{89}, "单位：元", plat::Tab{113}, "第    页"});
  characterRule();
  auxColumnHeads();
  characterRule();
}

// The first page down to the opening line and its rule; the page counts and the
// running totals start here.
Qor5::AuxPageLines Qor5::auxFirstPageHead(const std::string& title, const std::string& label) {
  plat::Printer& p = app().printer();
  auxPageHead(title, label + book.code + " " + book.name);
  p.print({plat::Tab{11},
           std::to_string(m_.accountingYear) + "." + std::to_string(m_.accountingMonth),
           plat::Tab{37}, "月初余额", plat::Tab{101}, printedBalance(book.openingBalance)});
  characterRule();
  runningDebit = 0;
  runningCredit = 0;
  yearDebitTotal = 0;
  yearCreditTotal = 0;
  return AuxPageLines{};
}

void Qor5::breakAuxLedgerPage(AuxPageLines& lines) {
  plat::Printer& p = app().printer();
  const double balance = book.openingBalance + runningDebit - runningCredit;
  auxTotalLine(41, "过次页", runningDebit, runningCredit, balance);
  characterRule();
  p.newPage();
  // The following pages name the unit or item as "单位：" and the code and name joined.
  auxPageHead(m_.commandCode == kUnitLedger ? "应收应付辅助账" : "费用损益辅助账",
              "单位：" + book.code + book.name);
  auxTotalLine(41, "承前页", runningDebit, runningCredit, balance);
  characterRule();
  lines = AuxPageLines{};
}
