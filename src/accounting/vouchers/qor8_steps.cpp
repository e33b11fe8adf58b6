// Stepping from the voucher shown to the one before or after it in list order, over
// the whole list; past either end the list comes back.
#include "accounting/vouchers/qor8.h"

void Qor8::an5_Click() { stepToPreviousVoucher(); }

void Qor8::an1_Click() { stepToNextVoucher(); }

void Qor8::stepToPreviousVoucher() {
  const int offset = 23 - shownRowPosition;
  clearVoucherFrame();
  long i = gd.value() - offset;
  int position = shownRowPosition - 1;
  // A run of deleted lines is no voucher: step over it.
  while (i >= 1 && !opensAVoucher(i)) {
    --i;
    --position;
  }
  if (i < 1) {
    backToList();
    return;
  }
  showEntry(i);
  shownRowPosition = static_cast<std::int16_t>(position);
}

void Qor8::stepToNextVoucher() {
  const int offset = 21 - shownRowPosition;
  clearVoucherFrame();
  long i = gd.value() - offset;
  int position = shownRowPosition + 1;
  while (i < nextListEntry && !opensAVoucher(i)) {
    ++i;
    ++position;
  }
  if (i > nextListEntry - 1) {
    backToList();
    return;
  }
  showEntry(i);
  shownRowPosition = static_cast<std::int16_t>(position);
}

// The list frame again, on the page from which the voucher was opened, its rows
// painted anew so that an audit just made shows in its row.
void Qor8::backToList() {
  // The list holds the keys again, on the number of the voucher left when it is on
  // this page.
  const int row = shownRowPosition >= 1 && shownRowPosition <= kListRows ? shownRowPosition : 1;
  shownRowPosition = 0;
  fm2.setVisible(false);
  fm1.setVisible(true);
  paintList();
  numberBox[static_cast<size_t>(row)]->setFocus();
}
