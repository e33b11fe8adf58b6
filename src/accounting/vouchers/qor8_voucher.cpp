// Showing one voucher of the list in the voucher frame: its header, its lines in the
// seven-row line grid, the totals, the debit total in capitals and the footer.
#include <cmath>

#include "accounting/vouchers/qor8.h"
#include "common/helpers.h"
#include "platform/text.h"

bool Qor8::belongsToShown(const PzRecord& r) const {
  return categoryKey(r.voucherCategory) == categoryKey(shownCategory) &&
         r.voucherNumber == shownNumber;
}

// Only a listed entry with a voucher number stands for a voucher: a row below the
// last entry, or a run of deleted lines (number 0), opens nothing.
bool Qor8::opensAVoucher(long entry) const {
  return entry >= 1 && entry < nextListEntry && list.at(entry).number != 0;
}

void Qor8::wb_Click(int row) {
  const long i = gd.value() - kListRows + row;
  if (!opensAVoucher(i)) return;
  fm1.setVisible(false);
  fm2.setVisible(true);
  showEntry(i);
  shownRowPosition = static_cast<std::int16_t>(row);
  // The voucher holds the keys where the user goes on: the auditor's name in the
  // audit, the next voucher when browsing.
  if (auditOpen) ww41.setFocus();
  else an1.setFocus();
}

// Clears the voucher frame and shows list entry i, starting the line grid at line 1.
void Qor8::showEntry(long i) {
  clearVoucherFrame();
  // The bar back at the top first: its Change repaints the grid from the lines just
  // cleared, before the voucher's lines are loaded and shown.
  gg.setValue(kLineRows);
  const ListEntry& entry = list[i];
  shownFirstRecord = entry.firstRecord;
  debitTotal = 0;
  creditTotal = 0;
  linesFound = 0;
  shownListIndex = static_cast<std::int16_t>(i);
  shownMonth = entry.month;
  shownDay = entry.day;
  shownCategory = entry.category;
  shownNumber = entry.number;
  shownLastRecord = static_cast<std::int16_t>(shownFirstRecord + entry.lineCount - 1);
  showVoucher();
}

void Qor8::showVoucher() {
  // Loading: the run of records from the first record on that carry the voucher's
  // category and number, into lines 1, 2, ...
  shownRecords.clear();
  long k = 1;
  for (long r = shownFirstRecord; r >= 1 && r <= shownLastRecord; ++r) {
    const PzRecord record = m_.files.get<PzRecord>(kFilePZ, r);
    if (!belongsToShown(record)) {
      if (linesFound == 99) break;
      continue;
    }
    VoucherLine& line = shownLines[k];
    line.summary = record.summary;
    line.accountCode = record.accountCode;
    line.managementName = record.managementName;
    line.debit = record.debitAmount;
    line.credit = record.creditAmount;
    line.accountName = leafName(record.accountCode);
    shownSupervisor = record.supervisor;
    shownPreparer = record.preparer;
    shownCashier = record.cashier;
    shownAuditor = record.auditor;
    shownAttachments = record.attachmentCount;
    debitTotal += line.debit;
    creditTotal += line.credit;
    shownRecords.push_back(r);
    ++k;
    linesFound = 99;
  }

  // Showing: header, footer, lines 1 to 7, totals and capitals.
  bb2.setCaption(std::to_string(m_.accountingYear));
  bb3.setCaption(std::to_string(shownMonth));
  ww1.setText(std::to_string(shownDay));
  ww2.setText(shownCategory);
  ww3.setText(std::to_string(shownNumber));
  ww40.setText(shownSupervisor);
  ww42.setText(shownPreparer);
  ww44.setCaption(shownCashier);
  ww43.setText(std::to_string(shownAttachments));
  if (!plat::trim(shownAuditor).empty()) ww41.setText(shownAuditor);
  for (int r = 1; r <= kLineRows; ++r) showLine(r, r);
  showTotals();
  showAmountInCapitals();
}

// Line k of the voucher into row r of the line grid.
void Qor8::showLine(int k, int r) {
  const VoucherLine line = shownLines.at(k);
  xh1[r].setCaption(std::to_string(k));
  ww4[r].setText(line.summary);
  ww5[r].setText(line.accountCode);
  ww8[r].setCaption(line.accountName);
  ww9[r].setCaption(line.managementName);
  paintLineAmounts(k, r);
}

void Qor8::paintLineAmounts(int k, int r) {
  const VoucherLine line = shownLines.at(k);
  if (!isZeroInCents(line.debit)) ww6[r].setText(formatAmount(line.debit, 13));
  if (!isZeroInCents(line.credit)) ww7[r].setText(formatAmount(line.credit, 13));
}

void Qor8::showTotals() {
  bb12.setCaption(amountText(debitTotal, 13));
  bb13.setCaption(amountText(creditTotal, 13));
}

void Qor8::showAmountInCapitals() {
  // The cents of the debit total, taken as the whole cents just below it; the sign
  // comes from the debit total alone.
  const double cents = plat::vbInt((std::fabs(debitTotal) + 0.0001) * 100);
  const std::string text = amountInCapitals(cents / 100);
  bb11.setCaption((debitTotal < 0 ? "金额大写：(红字)" : "金额大写：") + text);
}

void Qor8::gg_Change() {
  const int v = gg.value();
  if (v <= 6) return;
  lineGrid.clear();
  for (int r = 1; r <= kLineRows; ++r) showLine(v - kLineRows + r, r);
}

void Qor8::clearVoucherFrame() {
  lineGrid.clear();
  for (plat::Label* l : {&bb11, &bb12, &bb13, &ww44}) l->setCaption("");
  for (plat::TextBox* b : {&ww1, &ww2, &ww3, &ww40, &ww41, &ww42, &ww43}) b->setText("");
  shownLines.clear();
  shownRecords.clear();
  linesFound = 0;
}
