// What a run of the program that was killed can leave in the data folder, and its
// removal when the program starts again.
#pragma once

#include <functional>
#include <string>

#include "platform/files.h"

// What the start-up recovery says to the user: tell shows a message, ask asks a
// question and gives true for "yes".
struct RecoveryPrompts {
  std::function<void(const std::string& message)> tell;
  std::function<bool(const std::string& question)> ask;
};

// The first start-up recovery step, run once at start-up with the data folder locked
// and before any data file is opened: a commit whose journal is in place is completed
// (plat::finishInterruptedCommit). Returns what became of the journal; a damaged one
// was kept aside unapplied once `tell` had returned with its message
// (damagedJournalMessage), which comes before any later step can fail, and with it the
// month files it names beyond their module's latest period (monthFilesAfterTheBooks),
// renamed beside it. A sound journal that waits for a file asks whether to give it up
// (waitingJournalQuestion): given up, it is told and kept aside as a damaged one and
// the start goes on; kept, nothing else is done and the journal returned still waits,
// and the start ends. Where the file is a settings file the books cannot be read
// without as it is (unreadableWithout), giving up cannot let the start go on: the
// start tells so (waitingJournalMessage) and the journal waits.
plat::InterruptedCommit finishLastAction(const RecoveryPrompts& prompts);

// The start-up recovery's removals, once the start has found the books readable: the
// temporary files of an interrupted file replacement ("*.tmp~") go, and so does the
// next accounting month's ZH that a pre-processing left (lbfs does not list that
// month: the run that built it ended without its exit), unless the start kept a
// damaged journal aside (`journal`, as finishLastAction returned it). A month lbfs
// lists is never touched, nor a voucher file (lines entered in advance under
// pre-processing stay).
void removeHalfDoneWork(const plat::InterruptedCommit& journal);

// What the start tells the user of a damaged journal: the last action before the stop
// was not completed and may be partly written, the files it touched, to check the
// books or restore a copy, and the month files that go aside with it (those it names
// as its action's unfinished part, any other as maybe that) and that the start goes on
// at the latest periods, a carry to be done again.
std::string damagedJournalMessage(const plat::InterruptedCommit& journal);
// What the start tells of a sound journal that waits for a file without which
// `unreadable` cannot be read: which file and why, to restore it, that the first start
// to find it whole completes the action, and that the program ends.
std::string waitingJournalMessage(const plat::InterruptedCommit& journal, const std::string& unreadable);
// What the start asks of a sound journal that waits: the last action is saved, which
// file it waits for and why it cannot be written, that the first start to find that
// file there whole, as a regular file, completes it, and whether to give it up now.
std::string waitingJournalQuestion(const plat::InterruptedCommit& journal);
// What a later box of the start tells of a journal it completed, "" for any other:
// the action saved before the last stop is now in the files it names, so a copy of
// the folder taken then holds it. A line of its own.
std::string completedJournalNote(const plat::InterruptedCommit& journal);
