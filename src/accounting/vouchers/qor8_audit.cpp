// The audit of the voucher shown (under 22 only) and the two exits: from the voucher
// frame back to the list, and from the list back to the main window.
#include "accounting/vouchers/qor8.h"
#include "platform/text.h"

void Qor8::an6_Click() {
  const std::string name = ww41.text();
  lastAuditorName = name;
  if (m_.commandCode != kAudit || !auditOpen) return;
  // Only the lines of the voucher on screen are written, each read again and written
  // only while it still carries the voucher's category and number: no other
  // voucher's line can take the name, whatever the list held.
  if (linesFound != 99) return;
  // The lines written here are committed together when the click ends.
  for (long r : shownRecords) {
    if (r < 1 || r >= m_.nextVoucherRecord) continue;
    PzRecord line = m_.files.get<PzRecord>(kFilePZ, r);
    if (!belongsToShown(line)) continue;
    // Through setText: a field of zero bytes takes the blanks of an empty name too.
    line.setText(line.auditor, name);
    m_.files.put(kFilePZ, r, line);
  }
  // The list shows what the file now holds: the name as its 8 bytes keep it.
  list[shownListIndex].auditor = plat::fromField(plat::toField(name, 8));
}

void Qor8::ww41_Click() {
  if (m_.commandCode != kAudit || !auditOpen) return;
  if (plat::trim(lastAuditorName).empty()) return;
  ww41.setText(lastAuditorName);
}

void Qor8::an2_Click() {
  clearVoucherFrame();
  backToList();
}

void Qor8::an4_Click() {
  setAuditControls(false);
  listGrid.clear();
  for (int r = 1; r <= kListRows; ++r) numberBox[static_cast<size_t>(r)]->setText("");
  clearList();
  hide();
  app().show("qor2");
}
