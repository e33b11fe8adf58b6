// The payroll files as the window uses them: GX records (file 12) and gxfs records
// (file 13), each read whole before it is written so that a writer changes only the
// fields it names; the node-cache methods; the number texts of the window.
#include "common/helpers.h"
#include "common/record_field.h"
#include "payroll/setup/qor7.h"
#include "platform/text.h"

std::string Qor7::plainForm(double x) { return plat::numberText(x); }

std::string Qor7::shortSignedForm(double x) { return plat::str(x); }

GxRecord Qor7::readGx(int record) { return m_.files.get<GxRecord>(kFileGX, record); }

void Qor7::writeGx(int record, const GxRecord& r) { m_.files.put(kFileGX, record, r); }

// Sets the pending flag in field latestPeriodOrPending of gxfs record 2 and mirrors it in memory;
// computeWages sets -1 before changing any figure and 0 after its last write.
void Qor7::storePending(std::int16_t flag) {
  storeField(m_.files, kFileGxfs, 2, &GxfsRecord::latestPeriodOrPending, flag);
  m_.payrollComputationPending = flag;
}

// Writes the node counter into the gxfs record of the selected period, not into record 2.
void Qor7::storeNodeCount() {
  storeField(m_.files, kFileGxfs, m_.payrollPeriod, &GxfsRecord::nextNodeRecord, m_.nextPayrollNode);
}

// The name is cut to 8 characters, so a carried month's file holds at most the first 8 characters
// of each node name.
void Qor7::cacheNode(int rowNumber, const GxRecord& r) {
  NodeRow& c = row(rowNumber);
  c.code = r.nodeCode;
  c.name = plat::left(r.nodeName, 8);
  c.sex = r.sex;
  c.age = r.age;
  c.idNumber = r.idNumber;
  c.address = r.address;
  c.phone = r.phone;
  c.amount = r.amounts;
}

// Every field goes through setText into the record's fixed width, and the whole amounts array is
// copied, computed results included.
void Qor7::copyCachedNode(int rowNumber, GxRecord& r) {
  const NodeRow& c = row(rowNumber);
  r.setText(r.nodeCode, c.code);
  r.setText(r.nodeName, c.name);
  r.setText(r.sex, c.sex);
  r.age = c.age;
  r.setText(r.idNumber, c.idNumber);
  r.setText(r.address, c.address);
  r.setText(r.phone, c.phone);
  r.amounts = c.amount;
}

void Qor7::loadItemDefinitions() {
  ItemDefinitions& d = itemDefinitions;
  for (int n = 1; n <= kGxSlotCount; ++n) {
    // Slots 46 to 50 and slot 60 are never read here, so their cached values stay as they were.
    if ((n >= 46 && n <= 50) || n == 60) continue;
    const GxRecord r = readGx(n);
    const auto k = static_cast<size_t>(n);
    // Names exist only for slots 1 to 24 and flags only for slots 1 to 27; the value is kept for
    // every slot that is read.
    if (n <= 24) d.name[k] = plat::trim(r.slotName);
    d.value[k] = r.slotValue;
    if (n <= 27) d.flag[k] = r.slotFlag;
  }
  // A rate stored out of its range (a fixed amount that became a rate) counts as 0.
  for (int j = 1; j <= kDeductionCount; ++j) holdToRateRule(j);
}

void Qor7::blankWageItemBoxes() {
  for (int i = 1; i <= kWageItemCount; ++i) {
    db(i).setText("");
    dc(i).setText("");
    dd(i).setText("");
  }
  for (int j = 1; j <= kDeductionCount; ++j) kb(j).setText("");
}

// Only the entered inputs are zeroed: item bases, attendance, coefficients and fixed deductions.
// Computed item amounts, gross pay, deduction amounts and net pay stay in the cache.
void Qor7::clearCachedNodeEntry(int rowNumber) {
  NodeRow& c = row(rowNumber);
  c.code.clear();
  c.name.clear();
  c.sex.clear();
  c.idNumber.clear();
  c.address.clear();
  c.phone.clear();
  c.age = 0;
  for (int i = 1; i <= kWageItemCount; ++i) {
    c.amount[static_cast<size_t>(gxAmountIndex(GxAmount::itemBase, i))] = 0;
    c.amount[static_cast<size_t>(gxAmountIndex(GxAmount::itemAttendance, i))] = 0;
    c.amount[static_cast<size_t>(gxAmountIndex(GxAmount::itemCoefficient, i))] = 0;
  }
  for (int j = 1; j <= kDeductionCount; ++j)
    c.amount[static_cast<size_t>(gxAmountIndex(GxAmount::deductionFixed, j))] = 0;
}

void Qor7::blankPersonalPart(GxRecord& r) {
  r.setText(r.sex, "");
  r.setText(r.idNumber, "");
  r.setText(r.address, "");
  r.setText(r.phone, "");
  r.age = 0;
  // Gross and net pay survive; every other amount, inputs and results alike, becomes 0.
  for (int k = 0; k < kGxAmountCount; ++k)
    if (k != gxAmountIndex(GxAmount::grossPay) && k != gxAmountIndex(GxAmount::netPay))
      r.amounts[static_cast<size_t>(k)] = 0;
}
