// The category box, the month box and the voucher list, which loads a stored voucher
// of the month for correction, deletion or printing.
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
  voucherCategory = m_.categoryList.at(c);
  wb2.setText(voucherCategory);
  voucherNumber = static_cast<std::int16_t>(m_.categoryLastNumbers.at(c) + 1);
  wb3.setText(std::to_string(voucherNumber));
  wb3.setFocus();
}

void Qor4::bk5_KeyDown(int& keyCode, int) {
  bq22.setCaption("");
  if (keyCode == plat::kKeyReturn) bk5_Click();
}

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

void Qor4::Li1_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) loadVoucher();
}

void Qor4::loadVoucher() {
  Module1& m = m_;
  editingExisting = 0;
  const int k0 = Li1.listIndex();
  if (k0 < 0 || k0 > nextListEntry - 2) return;

  const long e = k0 + 1;
  editingExisting = -1;
  loadedListIndex = static_cast<std::int16_t>(k0);
  debitTotal = creditTotal = 0;
  voucherCategory = m.nextVoucherCategory < 2 ? "   " : listCategory.at(e);
  voucherNumber = loadedNumber = listNumber.at(e);
  const long first = listFirstRecord.at(e);
  const long last = first + listLineCount.at(e) - 1;

  // A half-entered new voucher is discarded without asking.
  clearLineArrays();
  clearGridRows();
  for (plat::TextBox* b : {&wb2, &wb3, &wb40, &wb41, &wb42, &wb43, &wb44}) b->setText("");
  bq12.setCaption("");
  bq13.setCaption("");
  bq22.setCaption("");
  bq24.setCaption(kCapitals);
  entryStep = 0;
  accountAccepted = 0;

  long k = 1;
  for (long r = first; r <= last; ++r) {
    m.pzBuffer = m.files.get<PzRecord>(kFilePZ, r);
    const PzRecord& p = m.pzBuffer;
    const bool belongs = categoryKey(p.voucherCategory) == categoryKey(voucherCategory) &&
                         p.voucherNumber == voucherNumber;
    if (!belongs) {
      if (k == 1) continue;
      break;
    }
    lineSummary[k] = plat::trim(p.summary);
    lineAccountCode[k] = plat::trim(p.accountCode);
    // A unit or item stored on the line stays with it, whatever the account's flag is
    // now, so that saving the voucher again keeps it.
    bool management = !plat::trim(p.managementCode).empty() || !plat::trim(p.managementKind).empty();
    if (const long c = leaves.find(m.codeList, lineAccountCode.at(k))) {
      const std::string flag = plat::trim(leaves.leafFlags.at(c));
      if ((flag == "x" && m.nextManagementUnit > 1) || (flag == "z" && m.nextManagementItem > 1))
        management = true;
      lineAccountName[k] = m.nameList.at(c);
      lineAccountTopName[k] = leaves.leafTopNames.at(c);
      lineAccountSubName[k] = "-" + leaves.leafSubNames.at(c);
    }
    if (management) {
      lineManagementCode[k] = p.managementCode;
      lineManagementName[k] = p.managementName;
      lineManagementKind[k] = p.managementKind;
    }
    lineDebit[k] = p.debitAmount;
    lineCredit[k] = p.creditAmount;
    lineInUse[k] = 99;
    lineRecord[k] = static_cast<std::int16_t>(r);
    voucherDay = p.voucherDay;
    voucherMonth = p.voucherMonth == 0 ? m.accountingMonth : p.voucherMonth;
    supervisorName = plat::trim(p.supervisor);
    preparerName = plat::trim(p.preparer);
    cashierName = plat::trim(p.cashier);
    auditorName = plat::trim(p.auditor);
    attachmentCount = p.attachmentCount;
    debitTotal += p.debitAmount;
    creditTotal += p.creditAmount;
    accountAccepted = 99;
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
    wb8[row].setCaption(lineAccountName.at(row));
    if (!isZeroInCents(lineDebit.at(row))) {
      xh1[row].setCaption(std::to_string(row));
      wb6[row].setText(plat::numberText(lineDebit.at(row)));
    }
    if (!isZeroInCents(lineCredit.at(row))) {
      xh1[row].setCaption(std::to_string(row));
      wb7[row].setText(plat::numberText(lineCredit.at(row)));
    }
    summaryCells_[row]->setText(lineSummary.at(row));
    codeCells_[row]->setText(lineAccountCode.at(row));
    unitLabels_[row]->setCaption(lineManagementName.at(row));
  }
  showTotals();
}
