// The compactions of the open inventory month's item file (CHM) and line file (CHD),
// and the catalogue's order links: what leaving the catalogue or the document screen
// does, and what the start does in the latest month where a run ended before that
// screen was left after a deletion.
#pragma once

#include <cstdint>
#include <vector>

#include "data/module1.h"

// Drops the deleted items of CHM (whole-file replacement); the records taken out of the
// count blank, the count stored in lpfs for the selected period. Part of the action's
// commit.
void compactItems(Module1& m);
// Drops the blanked lines of CHD the same way.
void compactDocumentLines(Module1& m);
// Rewrites the catalogue's order links of the open CHM.
// Returns the CHM records in code order.
std::vector<std::int16_t> sortItemLinks(Module1& m);

// At the start, in the latest month: deleted items taken out as leaving the catalogue
// would (the order links rebuilt) and blanked lines as leaving the document screen
// would, in one commit, the month then pending processing (lpfs record 2). Returns
// whether there were any.
bool takeOutBlankedInventoryRecords(Module1& m);
