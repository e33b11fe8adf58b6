// Saving, deleting and clearing the voucher on screen. A new voucher is appended to
// the month's voucher file and counted in lbfs; a correction or a deletion writes the
// voucher's own records anew (those it no longer uses blanked) in a replacement of
// the file. A button's writes all go to the files in the action's one commit, so an
// interruption leaves the voucher as it was or as it was saved, never half of each.
#include <utility>

#include "common/record_field.h"

#include "accounting/vouchers/month_files.h"
#include "accounting/vouchers/qor4.h"
#include "common/helpers.h"
#include "platform/dialogs.h"
#include "platform/text.h"

namespace {
// Record numbers are 16-bit: the file holds at most this many line records.
constexpr long kMaxVoucherRecords = 32766;
}  // namespace

std::int16_t Qor4::whole(const std::string& text) const {
  const auto v = plat::toInt16(plat::leadingNumber(text));
  return v ? *v : 0;
}

void Qor4::clearLineArrays() {
  for (long i = 1; i <= kMaxLines + 1; ++i) lines[i] = VoucherLine{};
}

void Qor4::clearGridRows() {
  for (int r = 1; r <= 5; ++r) {
    xh1[r].setCaption("");
    wb6[r].setText("");
    wb7[r].setText("");
    wb8[r].setCaption("");
    summaryCells_[r]->setText("");
    codeCells_[r]->setText("");
    unitLabels_[r]->setCaption("");
  }
}

// After a new voucher was saved: the lines go, the category, day, month and names stay
// for the next voucher.
void Qor4::clearForNextVoucher() {
  clearLineArrays();
  clearGridRows();
  wb3.setText("");
  wb41.setText("");
  wb43.setText("");
  bq12.setCaption("");
  bq13.setCaption("");
  bq22.setCaption("");
  bq24.setCaption(kCapitals);
  debitTotal = creditTotal = 0;
  attachmentCount = 0;
  entryStep = 0;
  lineGridRow = 0;
  currentLineNumber = 0;
  wb1.setFocus();
}

// The whole voucher off the screen.
void Qor4::clearScreen(bool keepStatus) {
  clearVoucher(keepStatus);
  wb1.setFocus();
}

void Qor4::clearVoucher(bool keepStatus) {
  clearLineArrays();
  clearGridRows();
  voucherCategory = "   ";
  voucherNumber = 0;
  voucherDay = 0;
  supervisorName.clear();
  preparerName.clear();
  cashierName.clear();
  auditorName.clear();
  debitTotal = creditTotal = 0;
  attachmentCount = 0;
  lineGridRow = 0;
  currentLineNumber = 0;
  nextLoadedLine = 0;
  editingExisting = 0;
  loadedListIndex = 0;
  for (plat::TextBox* b : {&wb1, &wb2, &wb3, &wb40, &wb41, &wb42, &wb43, &wb44}) b->setText("");
  bq12.setCaption("");
  bq13.setCaption("");
  if (!keepStatus) bq22.setCaption("");
  bq24.setCaption(kCapitals);
}

void Qor4::setLineFields(PzRecord& p, const VoucherLine& line) const {
  p.voucherDay = voucherDay;
  p.voucherMonth = voucherMonth;
  p.voucherCategory = voucherCategory;
  p.voucherNumber = voucherNumber;
  p.summary = line.summary;
  p.accountCode = line.accountCode;
  p.managementCode = line.managementCode;
  p.managementName = line.managementName;
  p.managementKind = line.managementKind;
  p.debitAmount = line.debit;
  p.creditAmount = line.credit;
  p.supervisor = supervisorName;
  p.setText(p.auditor, "    ");
  p.preparer = preparerName;
  p.attachmentCount = attachmentCount;
  p.cashier = cashierName;
}

void Qor4::blankRecord(PzRecord& p) {
  p.voucherDay = 0;
  p.voucherMonth = 0;
  p.voucherNumber = 0;
  p.debitAmount = 0;
  p.creditAmount = 0;
  p.attachmentCount = 0;
  for (std::string* f : {&p.voucherCategory, &p.summary, &p.accountCode, &p.managementCode,
                         &p.supervisor, &p.auditor, &p.preparer, &p.cashier, &p.reserved122})
    p.setText(*f, "");
}

// The voucher file replaced by its records with the changed ones in them; the
// replacement is part of the action's commit.
void Qor4::writeWholePz(const std::vector<std::pair<long, PzRecord>>& changed) {
  std::vector<std::string> records = readOpenRecords(m_, kFilePZ);
  for (const auto& [r, p] : changed) {
    if (static_cast<size_t>(r) > records.size()) records.resize(static_cast<size_t>(r), std::string(PzRecord::kLength, '\0'));
    records[static_cast<size_t>(r - 1)] = p.encode();
  }
  std::string contents;
  for (const std::string& s : records) contents += s;
  m_.files.replaceOpen(kFilePZ, contents);
}

// ---------------------------------------------------------------------------

// What a new and a loaded voucher alike must be to be written: a day of the voucher's
// month, the sides equal and a number from 1 to 9999. The first check that fails shows
// its message (dayWrong for the day) and puts the focus where the fault lies.
bool Qor4::passesSaveChecks(const char* dayWrong) {
  if (!dayFitsMonth(voucherDay)) {
    wb1.setFocus();
    bq22.setCaption(dayWrong);
    return false;
  }
  // The signed totals agree in whole cents: a red-ink voucher has both sides below
  // zero, and a debit against a negative credit is no balance.
  if (!equalInCents(debitTotal, creditTotal)) {
    bq22.setCaption(kUnbalanced);
    return false;
  }
  if (voucherNumber < 1 || voucherNumber > 9999) {
    wb3.setText("");
    voucherNumber = 0;
    wb3.setFocus();
    bq22.setCaption(kNumberWrong);
    return false;
  }
  return true;
}

void Qor4::an1_Click() {
  if (editingExisting != -1) saveNewVoucher();
  else saveLoadedVoucher();
}

void Qor4::saveNewVoucher() {
  Module1& m = m_;
  if (currentLineNumber <= 1) return;
  if (lineGridRow > 5) lineGridRow = 5;

  if (m.nextVoucherCategory > 1 && plat::trim(voucherCategory).empty()) {
    bk5.setFocus();
    bq22.setCaption(kNoCategory);
    return;
  }
  if (!passesSaveChecks(kDayWrong)) return;
  long inUse = 0;
  for (long i = 1; i < currentLineNumber; ++i) inUse += lines.at(i).inUse == 99 ? 1 : 0;
  if (m.nextVoucherRecord - 1 + inUse > kMaxVoucherRecords) {
    bq22.setCaption(kFileFull);
    return;
  }

  // The lines go beyond the counted records, and the count then names them.
  long written = 0;
  for (long i = 1; i < currentLineNumber; ++i) {
    const VoucherLine line = lines.at(i);
    if (line.inUse != 99) continue;
    PzRecord p = m.files.get<PzRecord>(kFilePZ, m.nextVoucherRecord);
    setLineFields(p, line);
    m.files.put(kFilePZ, m.nextVoucherRecord, p);
    if (written == 0) {
      StoredVoucher& v = storedVouchers[nextListEntry];
      v.firstRecord = m.nextVoucherRecord;
      v.category = voucherCategory;
      v.number = voucherNumber;
    }
    ++m.nextVoucherRecord;
    postingNeeded = -1;
    ++written;
  }

  if (written > 0) {
    m.files.sync(kFilePZ);
    storeField(m.files, kFileLbfs, m.accountingPeriod, &LbfsRecord::nextVoucherRecord, m.nextVoucherRecord);
    storedVouchers[nextListEntry].lineCount = static_cast<std::int16_t>(written);
    Li1.addItem(listItem(nextListEntry));
    ++nextListEntry;
    if (m.nextVoucherCategory > 1) {
      for (long c = 1; c < m.nextVoucherCategory; ++c)
        if (categories.at(c).name == voucherCategory) categories[c].lastNumber = voucherNumber;
    } else {
      ++nextSingleNumber;
    }
  }
  clearForNextVoucher();
}

void Qor4::saveLoadedVoucher() {
  if (app().dialogs().msgBox("是否保存修改？", plat::vbYesNo, "记账凭证") != plat::vbYes) return;
  if (!plat::trim(auditorName).empty()) {
    bq22.setCaption(kAuditedNoChange);
    return;
  }
  if (!passesSaveChecks(kLoadedDayWrong)) return;

  // The lines in use move up into the voucher's own records; the records left over
  // are blanked.
  std::vector<std::pair<long, PzRecord>> changed;
  long k = 1;
  for (long i = 1; i < nextLoadedLine; ++i) {
    const VoucherLine line = lines.at(i);
    const long record = lines.at(k).record;
    if (line.inUse != 99 || record == 0) continue;
    PzRecord p = m_.files.get<PzRecord>(kFilePZ, record);
    setLineFields(p, line);
    changed.emplace_back(record, p);
    ++k;
  }
  for (; k < nextLoadedLine; ++k) {
    const long record = lines.at(k).record;
    if (record == 0) continue;
    PzRecord p = m_.files.get<PzRecord>(kFilePZ, record);
    blankRecord(p);
    changed.emplace_back(record, p);
    linesBlanked = -1;
  }
  writeWholePz(changed);

  postingNeeded = -1;
  storedVouchers[loadedListIndex + 1].number = voucherNumber;
  fillVoucherList();
  clearScreen(false);
}

void Qor4::an5_Click() {
  if (editingExisting != -1) {
    wb1.setFocus();
    return;
  }
  if (!plat::trim(auditorName).empty()) {
    bq22.setCaption(kAuditedNoDelete);
    wb1.setFocus();
    return;
  }
  if (app().dialogs().msgBox("确实要删除吗？", plat::vbYesNo, "凭证类别") != plat::vbYes) {
    wb1.setFocus();
    return;
  }
  std::vector<std::pair<long, PzRecord>> changed;
  for (long j = 1; j < nextLoadedLine; ++j) {
    const long record = lines.at(j).record;
    if (record == 0) continue;
    PzRecord p = m_.files.get<PzRecord>(kFilePZ, record);
    blankRecord(p);
    changed.emplace_back(record, p);
  }
  writeWholePz(changed);
  postingNeeded = -1;
  linesBlanked = -1;

  Li1.removeItem(loadedListIndex);
  for (long e = loadedListIndex + 1; e < nextListEntry - 1; ++e) storedVouchers[e] = storedVouchers.at(e + 1);
  --nextListEntry;
  storedVouchers[nextListEntry] = StoredVoucher{};
  loadedListIndex = 0;
  editingExisting = 0;
  clearScreen(true);
}

void Qor4::an2_Click() {
  clearScreen(false);
  entryStep = 0;
}
