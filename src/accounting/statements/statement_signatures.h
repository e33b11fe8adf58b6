// The signature line under the two financial statements: the names of the unit head,
// the finance head, the reviewer and the preparer, each typed into a box of its own
// and kept in the footer text of a CB record of the month's template.
#pragma once

#include <array>
#include <string>

#include "data/module1.h"
#include "platform/forms/forms.h"

// Enter in a box moves the focus to next.
void enterMovesTo(int& keyCode, plat::Control& next);

class StatementSignatures {
 public:
  // The boxes in the order of the names.
  StatementSignatures(plat::TextBox& unitHead, plat::TextBox& financeHead, plat::TextBox& reviewer,
                      plat::TextBox& preparer);

  // Each box takes no more than the 30 bytes of the footer field; Enter moves on to the
  // next box and from the last to after; leaving a box keeps its text, trimmed, as the name.
  void wire(plat::Control& after);
  // The names from the footer texts of the records (in the order of the names),
  // trimmed, and shown in the boxes. The records pass through the CB buffer.
  void load(Module1& m, const std::array<int, 4>& records);
  // The names into the footer texts of the records, each record read first so that
  // its other fields keep their bytes.
  void save(Module1& m, const std::array<int, 4>& records);

  std::string unitHead, financeHead, reviewer, preparer;

 private:
  std::array<std::string*, 4> names() { return {&unitHead, &financeHead, &reviewer, &preparer}; }
  std::array<plat::TextBox*, 4> boxes_;
};
