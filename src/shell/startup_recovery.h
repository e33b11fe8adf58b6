// What a run of the program that was killed can leave in the data folder, and its
// removal when the program starts again.
#pragma once

#include <functional>
#include <string>

#include "platform/files.h"

// Every start-up recovery step, run once at start-up with the data folder locked and
// before any data file is opened: a commit whose journal is in place is completed
// (plat::finishInterruptedCommit); then the temporary files of an interrupted file
// replacement ("*.tmp~") go, and so do the next accounting month's ZH, CB and HG
// written by a close or a pre-processing that never committed (lbfs does not list
// that month yet). A month lbfs lists is never touched, nor a voucher file (lines
// entered in advance under pre-processing stay). Returns what became of a journal in
// place; a damaged one was kept aside unapplied once `tell` had returned with its
// message (damagedJournalMessage), which comes before any later step can fail.
plat::InterruptedCommit recoverAfterCrash(const std::function<void(const std::string& message)>& tell);

// What the start tells the user of a damaged journal: the last action before the stop
// was not completed and may be partly written, the files it touched, and to check the
// books or restore a copy.
std::string damagedJournalMessage(const plat::InterruptedCommit& journal);
