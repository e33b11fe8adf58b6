// The chart window under commands 141 and 17: the management flag ("x" units, "z"
// items) and the journal flag ("R") of the chosen account.
#include "accounting/setup/qor3.h"
#include "common/record_field.h"

// The two boxes of 141 exclude each other: a change of one clears the other, whose
// own click handling then runs in turn.
void Qor3::dx1_Click() {
  if (clearingTicks_) return;
  if (m_.commandCode == kManagementFlags) {
    dx2.setValue(0);
    an1.setFocus();
  } else if (m_.commandCode == kJournal) {
    an1.setFocus();
  }
}

void Qor3::dx2_Click() {
  if (clearingTicks_) return;
  dx1.setValue(0);
  an1.setFocus();
}

// No account chosen, no flag shown: the boxes are cleared without their click
// handling (which would move the focus).
void Qor3::clearTicks() {
  clearingTicks_ = true;
  dx1.setValue(0);
  dx2.setValue(0);
  clearingTicks_ = false;
}

void Qor3::saveManagementFlag() {
  Li1.clear();
  const long r = listRecord.at(chosenRow);
  auto store = [&](const char* flag, const char* mark) {
    storeField(m_.files, kFileZH, r, &ZhRecord::managementFlag, flag);
    rowMark[chosenRow] = mark;
  };
  if (dx1.value() == 1) store("x", "●");
  if (dx2.value() == 1) store("z", "★");
  if (dx1.value() != 1 && dx2.value() != 1) store(" ", "  ");
  fillList();
  an3.setFocus();
  finalReset();
}

void Qor3::saveJournalFlag() {
  Li1.clear();
  const long r = listRecord.at(chosenRow);
  ZhRecord account = m_.files.get<ZhRecord>(kFileZH, r);
  const bool journal = dx1.value() == 1;
  account.journalFlag = journal ? "R" : " ";
  m_.files.put(kFileZH, r, account);
  rowMark[chosenRow] = journal ? "■" : "  ";
  fillList();
  an3.setFocus();
  finalReset();
}
