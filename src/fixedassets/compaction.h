// The compaction of the open month's asset file (GZC): what leaving the card or list
// screen does after cards changed, and what the start does in the latest month where a
// run ended before that screen was left after a deletion.
#pragma once

#include "data/module1.h"

// The cards still in use to records 1 to n in code order, each beside the unchanged
// category and department half of its record; the records taken out of the count
// blank, and the count stored in gzfy for the selected period. Part of the action's
// commit.
void compactAssetCards(Module1& m);

// At the start, in the latest month: the blanked cards taken out as leaving the list
// would, in one commit. Returns whether there were any.
bool takeOutBlankedCards(Module1& m);
