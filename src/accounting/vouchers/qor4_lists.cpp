// The category box, the month box and the voucher list, which loads a stored voucher
// of the month for correction, deletion or printing.
#include <unordered_map>

#include "accounting/vouchers/qor4.h"
#include "common/helpers.h"
#include "platform/text.h"

// ---- category box ----

void Qor4::bk5_Click() {
  bq22.setCaption("");
  // The category of a voucher is chosen before its first line and never for a
  // stored voucher.
  if (editingExisting == -1 || currentLineNumber >= 2) return;
  const long c = bk5.listIndex() + 1;
  if (c < 1 || c >= m_.nextVoucherCategory) return;
  const VoucherCategory category = categories.at(c);
  voucherCategory = category.name;
  wb2.setText(voucherCategory);
  voucherNumber = static_cast<std::int16_t>(category.lastNumber + 1);
  wb3.setText(std::to_string(voucherNumber));
  wb3.setFocus();
}

void Qor4::bk5_KeyDown(int&, int) { bq22.setCaption(""); }

// ---- month box ----

void Qor4::takeMonth() {
  const double candidate = plat::roundHalfEven(plat::leadingNumber(bq3.text()));
  const int month = m_.accountingMonth;
  // The working month or the month before it (0 in January, read as the working
  // month); anything else silently becomes the working month.
  if (candidate < month - 1 || candidate > month) {
    bq3.setText(std::to_string(month));
    voucherMonth = static_cast<std::int16_t>(month);
  } else {
    voucherMonth = static_cast<std::int16_t>(candidate);
  }
}

void Qor4::bq3_KeyDown(int& keyCode, int) {
  bq22.setCaption("");
  if (keyCode != plat::kKeyReturn) return;
  takeMonth();
  wb1.setFocus();
}

void Qor4::bq3_LostFocus() { takeMonth(); }

// ---- voucher list ----

void Qor4::Li1_Click() { loadVoucher(); }

void Qor4::loadVoucher() {
  Module1& m = m_;
  editingExisting = 0;
  const int k0 = Li1.listIndex();
  if (k0 < 0 || k0 > nextListEntry - 2) return;

  const long e = k0 + 1;
  editingExisting = -1;
  loadedListIndex = static_cast<std::int16_t>(k0);
  debitTotal = creditTotal = 0;
  const StoredVoucher stored = storedVouchers.at(e);
  voucherCategory = m.nextVoucherCategory < 2 ? "   " : stored.category;
  voucherNumber = loadedNumber = stored.number;
  const long first = stored.firstRecord;
  const long last = first + stored.lineCount - 1;

  // A half-entered new voucher is discarded without asking.
  clearLineArrays();
  clearGridRows();
  for (plat::TextBox* b : {&wb2, &wb3, &wb40, &wb41, &wb42, &wb43, &wb44}) b->setText("");
  bq12.setCaption("");
  bq13.setCaption("");
  bq22.setCaption("");
  bq24.setCaption(kCapitals);
  entryStep = 0;

  // Each stored code's first leaf, looked up once for all the lines.
  const std::unordered_map<std::string, long> leafOf = leaves.firstLeaves();
  long k = 1;
  for (long r = first; r <= last; ++r) {
    const PzRecord p = m.files.get<PzRecord>(kFilePZ, r);
    const bool belongs = categoryKey(p.voucherCategory) == categoryKey(voucherCategory) &&
                         p.voucherNumber == voucherNumber;
    if (!belongs) {
      if (k == 1) continue;
      break;
    }
    VoucherLine& line = lines[k];
    line.summary = plat::trim(p.summary);
    line.accountCode = plat::trim(p.accountCode);
    // A unit or item stored on the line stays with it, whatever the account's flag is
    // now, so that saving the voucher again keeps it.
    bool management = !plat::trim(p.managementCode).empty() || !plat::trim(p.managementKind).empty();
    if (const auto found = leafOf.find(line.accountCode); found != leafOf.end()) {
      const LeafAccount leaf = leaves.accounts.at(found->second);
      const std::string flag = plat::trim(leaf.flag);
      if ((flag == "x" && m.nextManagementUnit > 1) || (flag == "z" && m.nextManagementItem > 1))
        management = true;
      line.accountName = leaf.name;
      line.accountTopName = leaf.topName;
      line.accountSubName = "-" + leaf.subName;
    }
    if (management) {
      line.managementCode = p.managementCode;
      line.managementName = p.managementName;
      line.managementKind = p.managementKind;
    }
    line.debit = p.debitAmount;
    line.credit = p.creditAmount;
    line.inUse = 99;
    line.record = static_cast<std::int16_t>(r);
    voucherDay = p.voucherDay;
    voucherMonth = p.voucherMonth == 0 ? m.accountingMonth : p.voucherMonth;
    supervisorName = plat::trim(p.supervisor);
    preparerName = plat::trim(p.preparer);
    cashierName = plat::trim(p.cashier);
    auditorName = plat::trim(p.auditor);
    attachmentCount = p.attachmentCount;
    debitTotal += p.debitAmount;
    creditTotal += p.creditAmount;
    ++k;
  }

  nextLoadedLine = currentLineNumber = static_cast<std::int16_t>(k);
  gd.setMin(5);
  gd.setValue(5);
  gd.setMax(k - 1 > 5 ? static_cast<int>(k - 1) : 5);

  bq2.setCaption(std::to_string(m.accountingYear));
  bq3.setText(std::to_string(voucherMonth));
  wb1.setText(std::to_string(voucherDay));
  wb3.setText(std::to_string(voucherNumber));
  wb43.setText(std::to_string(attachmentCount));
  wb2.setText(voucherCategory);
  wb40.setText(supervisorName);
  wb41.setText(auditorName);
  wb42.setText(preparerName);
  wb44.setText(cashierName);

  clearGridRows();
  for (int row = 1; row <= 5; ++row) {
    const VoucherLine line = lines.at(row);
    wb8[row].setCaption(line.accountName);
    if (!isZeroInCents(line.debit)) {
      xh1[row].setCaption(std::to_string(row));
      wb6[row].setText(plat::numberText(line.debit));
    }
    if (!isZeroInCents(line.credit)) {
      xh1[row].setCaption(std::to_string(row));
      wb7[row].setText(plat::numberText(line.credit));
    }
    summaryCells_[row]->setText(line.summary);
    codeCells_[row]->setText(line.accountCode);
    unitLabels_[row]->setCaption(line.managementName);
  }
  showTotals();
}
