// The auxiliary ledgers: a receivable/payable unit (412) and an expense item (414),
// from the voucher lines booked to it, with the name of the account each line is
// booked to and the year of the month it belongs to.
#include <string>
#include <unordered_map>

#include "accounting/books/qor5.h"
#include "platform/text.h"

void Qor5::buildAuxLedger() {
  const int e = listPosition();
  if (e == 0) return;
  const bool units = m_.commandCode == kUnitLedger;
  showBookView();
  for (plat::Label* l : {&bu1, &bu2, &bu3, &bu4, &bu5, &bu6}) l->setCaption("");
  const ManagementEntry entry = managementEntries.at(e);
  book.code = entry.code;
  book.name = entry.name;
  book.openingBalance = entry.openingBalance;
  if (!units) {
    subtotalDebit = entry.priorMonthsDebit;
    subtotalCredit = entry.priorMonthsCredit;
  }

  bq32.setCaption(book.code + " " + book.name);
  bq28.setCaption("前期余额");
  bb2.setCaption(std::to_string(m_.accountingYear));
  bq24.setCaption(std::to_string(m_.accountingMonth));
  bq25.setCaption("");
  bq14.setCaption(units ? "单位:" : "项目:");
  bq33.setCaption("发生账户");
  if (units) {
    struct Detail {
      plat::Label* caption;
      plat::Label* value;
      const char* text;
      std::string stored;
    };
    const Detail details[] = {{&bu1, &bu4, "地  址:", unitAddresses.at(e)},
                              {&bu2, &bu5, "开户行:", unitBanks.at(e)},
                              {&bu3, &bu6, "账  号:", unitBankAccounts.at(e)}};
    for (const Detail& d : details) {
      if (plat::trim(d.stored).empty()) continue;
      d.caption->setCaption(d.text);
      d.value->setCaption(d.stored);
    }
  }

  clearBook();
  bookRowBalance[0] = book.openingBalance;
  monthDebitTotal = 0;
  monthCreditTotal = 0;
  collectUnitOrItemLines();
  // The unit ledger runs on across the year end, the item ledger stops before it.
  if (m_.continuousMonthsMode == kContinuousMonths)
    walkMonths(WalkFile::Vouchers, units, [this] { collectUnitOrItemLines(); });

  setUpScrollBar();
  showOpeningAndFooter();
  paintFirstPage();
}

void Qor5::collectUnitOrItemLines() {
  const std::string kind = m_.commandCode == kUnitLedger ? "x" : "z";
  const int n = m_.nextVoucherRecord - 1;
  // The name of the first listed account of each code, made at the first line taken.
  std::unordered_map<std::string, std::string> accountNames;
  for (int i = 1; i <= n; ++i) {
    const std::int16_t link = dateOrderLinks.at(i);
    if (link < 1) continue;
    const PzRecord p = m_.files.get<PzRecord>(kFilePZ, link);
    if (p.managementCode != book.code || p.managementKind != kind) continue;
    const int r = appendBookRow(p);
    bookRowYear[r] = m_.accountingYear;
    const std::string code = plat::trim(p.accountCode);
    if (accountNames.empty()) {
      for (long j = nextAuxEntry - 1; j >= 1; --j) {
        const ListedAccount a = listedAccounts.at(j);
        accountNames[a.code] = a.name;
      }
    }
    const auto named = accountNames.find(code);
    if (named != accountNames.end()) bookRowAccountName[r] = named->second;
  }
}
