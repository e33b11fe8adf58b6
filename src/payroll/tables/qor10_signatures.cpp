// The table day and the three signature names: saved into gxfs at once, on Enter and
// again whenever their box loses the focus. The day belongs to the selected payroll
// period's record; the names are one set for every month, in records 2 to 4.
#include "common/record_field.h"
#include "payroll/tables/qor10.h"
#include "platform/text.h"

void Qor10::storeTableDay() {
  Module1& m = m_;
  // A day beyond the 16-bit range has no place in the record: nothing is stored.
  const auto day = plat::toInt16(plat::leadingNumber(wb1.text()));
  if (!day) return;
  tableDay = *day;
  if (m.payrollPeriod < 1) return;
  storeField(m.files, kFileGxfs, m.payrollPeriod, &GxfsRecord::tableDay, tableDay);
}

void Qor10::storeSignature(plat::TextBox& box, std::string& name, int record) {
  Module1& m = m_;
  name = plat::trim(box.text());
  GxfsRecord signature = m.files.get<GxfsRecord>(kFileGxfs, record);
  signature.setText(signature.passwordOrSignature, name);
  m.files.put(kFileGxfs, record, signature);
}

void Qor10::wb1_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) storeTableDay();
}

void Qor10::wb1_LostFocus() { storeTableDay(); }

void Qor10::wb2_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) storeSignature(wb2, responsibleName, 2);
}

void Qor10::wb2_LostFocus() { storeSignature(wb2, responsibleName, 2); }

void Qor10::wb3_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) storeSignature(wb3, reviewerName, 3);
}

void Qor10::wb3_LostFocus() { storeSignature(wb3, reviewerName, 3); }

void Qor10::wb4_KeyDown(int& keyCode, int) {
  if (keyCode == plat::kKeyReturn) storeSignature(wb4, preparerName, 4);
}

void Qor10::wb4_LostFocus() { storeSignature(wb4, preparerName, 4); }
