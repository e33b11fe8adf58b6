// Deleting entries of every counted list through its window, as a bookkeeper does: the
// first, a middle, the last and the only entry, and a group where the window deletes
// one at once (an account with its sub-accounts, a department with its team and
// member), each followed by no, one or two additions, the run then ended with the exit
// or killed, after the window was left or before. These deletions leave old entries
// after the new count in the file: the books must take them as deleted, so the next
// start asks nothing, the module's month list opens each month, the ledger walk and
// the month-end close or carry go through, no file is set aside, and the list holds
// exactly what was left, in the window and in the file, in the new month as well; and
// every record the list held before, from the one right after its count on, holds
// none of its fields, so that no entry the deletion took out is ever read again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "accounting/books/qor5.h"
#include "common/helpers.h"
#include "data/records.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "counted_lists.h"

namespace {

using namespace counted_lists;

enum class Kind { first, middle, last, only, group };

const char* kindName(Kind k) {
  switch (k) {
    case Kind::first: return "the first entry";
    case Kind::middle: return "a middle entry";
    case Kind::last: return "the last entry";
    case Kind::only: return "the only entry";
    case Kind::group: return "a group";
  }
  return "";
}

// How the run with the deletion ends: the exit of the main menu, a kill after the
// window was left, or a kill while it is still shown.
enum class Ending { exit, killed, killedInWindow };

const char* endingName(Ending e) {
  switch (e) {
    case Ending::exit: return "the exit";
    case Ending::killed: return "killed";
    case Ending::killedInWindow: return "killed in the window";
  }
  return "";
}

struct Case {
  Kind kind;
  int additions;
  Ending ending;
  bool walkAndCarry;  // then the ledger walk and the close or carry into the next month
};

// Every kind of deletion the list has, with no, one and two additions, each ended with
// the exit and killed after the window was left: the exit deletes a month's files
// that count nothing, a kill leaves them. The walk and the carry follow one of the two
// endings, in turn, where the list keeps an entry (the ledgers and the close need an
// account).
std::vector<Case> casesOf(const CountedList& list) {
  std::vector<Kind> kinds = {Kind::first, Kind::middle, Kind::last, Kind::only};
  if (list.group >= 0) kinds.push_back(Kind::group);
  std::vector<Case> cases;
  for (Kind kind : kinds) {
    for (int additions = 0; additions <= 2; ++additions) {
      for (Ending ending : {Ending::exit, Ending::killed}) {
        const bool turn = (ending == Ending::exit) == (additions % 2 == 0);
        cases.push_back({kind, additions, ending, turn && (kind != Kind::only || additions > 0)});
      }
    }
  }
  // A window that stores the list as it is left loses the visit with a run killed
  // before, whatever was done in it; a window that stores each change at once leaves
  // the books as after leaving it, an addition after a deletion never written over an
  // entry the deletion moved up.
  cases.push_back({Kind::middle, 2, Ending::killedInWindow, true});
  return cases;
}

class ListDeletionsTest : public CountedListRuns, public ::testing::WithParamInterface<CountedList> {
 protected:
  const CountedList& list() const override { return GetParam(); }

  // The module's month list: each month opens in turn, the earlier ones with their
  // ledgers not run on, the latest last, without a box.
  void expectTheMonthsOpen() {
    const std::int16_t latest = state().*module().latest;
    for (int period = 1; period <= latest; ++period) {
      menu(module().monthList);
      if (module().asksOfPastMonth && period < latest) user->answer(plat::vbNo);
      user->pick("qor2.Li2", period - 1);
      EXPECT_EQ(state().*module().period, period) << "the month list opened period " << period;
    }
  }

  // A walk from the first month over the later ones: the general ledger reads each
  // month's chart, the stock ledger each month's document lines.
  void walkTheMonths(const std::vector<std::string>& expected) {
    const std::int16_t latest = state().*module().latest;
    if (list().module == Module::accounting) {
      menu("cd46");
      user->answer(plat::vbNo);
      user->pick("qor2.Li2", 0);
      menu("cd42");
      ASSERT_EQ(shown(), "qor5");
      // An account still in the latest month gives a month row and a year row for
      // every month walked: any account beside the other lists, one the deletion left
      // in the chart.
      const std::vector<std::string> accounts = user->get<plat::ListBox>("qor5.bk").items();
      size_t kept = 0;
      auto left = [&](const std::string& line) {
        return std::find(expected.begin(), expected.end(), keyOf(line)) != expected.end();
      };
      if (list().id == ListId::chart)
        while (kept < accounts.size() && !left(accounts[kept])) ++kept;
      const bool counted = kept < accounts.size();
      user->pick("qor5.bk", counted ? static_cast<int>(kept) : 0);
      if (counted) {
        EXPECT_EQ(static_cast<Qor5&>(app().form("qor5")).nextBookRow - 1, 2 * latest);
      }
      user->click("qor5.an2");
      user->click("qor5.an3");
      menu("cd46");
    } else if (list().module == Module::inventory) {
      menu("cd617");
      user->answer(plat::vbYes);  // its ledgers run on
      user->pick("qor2.Li2", 0);
      EXPECT_EQ(state().monthsAfterSelected, latest - 1);
      menu("cd646");
      ASSERT_EQ(shown(), "qor15");
      user->pick("qor15.bk4", 0);
      user->click("qor15.an4");
      menu("cd617");
    } else {
      return;
    }
    ASSERT_EQ(shown(), "qor2");
    user->pick("qor2.Li2", latest - 1);
    EXPECT_EQ(state().*module().period, latest);
  }

  // Where the list lies in the files of the module's latest month (lbfs for its own
  // lists): the file, its record length, the list's first record, the record right
  // after its count, the bytes of a record that hold its fields, and its text fields
  // among them, which the record codecs write blank where a text is empty.
  struct ListBytes {
    std::string path;
    int length, first, next;
    FieldSpan fields;
    std::vector<FieldSpan> texts;
  };
  ListBytes listBytes() const {
    const LatestMonth latest = latestMonth(list().module);
    const auto file = [&](const char* prefix) { return periodFileName(prefix, latest.year, latest.month); };
    // From the first field to the end of the last.
    const auto spanning = [](FieldSpan a, FieldSpan b) { return FieldSpan{a.offset, b.offset + b.width - a.offset}; };
    const std::string hg = file("HG"), gzc = file("GZC"), chb = file("CHB");
    const GzfyRecord assets = readRecord<GzfyRecord>(kGzfy, latest.period);
    const HgRecord hgHead = readRecord<HgRecord>(hg, 1);
    const ChbRecord chbHead = readRecord<ChbRecord>(chb, 1);
    switch (list().id) {
      case ListId::chart:
        return {file("ZH"), ZhRecord::kLength, 1, readRecord<LbfsRecord>(kLbfs, latest.period).nextAccountRecord,
                {0, ZhRecord::kLength},
                {fieldSpan(&ZhRecord::accountCode), fieldSpan(&ZhRecord::accountName), fieldSpan(&ZhRecord::journalFlag),
                 fieldSpan(&ZhRecord::managementFlag)}};
      case ListId::units:
        return {hg, HgRecord::kLength, 1, hgHead.nextUnitRecord,
                spanning(fieldSpan(&HgRecord::unitCode), fieldSpan(&HgRecord::reserved144)),
                {fieldSpan(&HgRecord::unitCode), fieldSpan(&HgRecord::unitName), fieldSpan(&HgRecord::unitAddress),
                 fieldSpan(&HgRecord::unitBank), fieldSpan(&HgRecord::unitBankAccount)}};
      case ListId::items:
        return {hg, HgRecord::kLength, 1, hgHead.nextItemRecord,
                spanning(fieldSpan(&HgRecord::itemCode), fieldSpan(&HgRecord::itemAccountCode)),
                {fieldSpan(&HgRecord::itemCode), fieldSpan(&HgRecord::itemName), fieldSpan(&HgRecord::itemAccountCode)}};
      case ListId::voucherCategories:
        return {kLbfs, LbfsRecord::kLength, 1, readRecord<LbfsRecord>(kLbfs, 1).nextListRecord,
                fieldSpan(&LbfsRecord::categoryName), {fieldSpan(&LbfsRecord::categoryName)}};
      case ListId::commonSummaries:
        return {kLbfs, LbfsRecord::kLength, 2, readRecord<LbfsRecord>(kLbfs, 2).nextListRecord,
                fieldSpan(&LbfsRecord::companyOrSummary), {fieldSpan(&LbfsRecord::companyOrSummary)}};
      case ListId::assetCategories:
        return {gzc, GzcRecord::kLength, 1, assets.nextCategoryRecord,
                spanning(fieldSpan(&GzcRecord::categoryEntryCode), fieldSpan(&GzcRecord::categoryEntryName)),
                {fieldSpan(&GzcRecord::categoryEntryName)}};
      case ListId::assetDepartments:
        return {gzc, GzcRecord::kLength, 1, assets.nextDepartmentRecord,
                spanning(fieldSpan(&GzcRecord::departmentEntryCode), fieldSpan(&GzcRecord::departmentEntryName)),
                {fieldSpan(&GzcRecord::departmentEntryName)}};
      case ListId::itemCategories:
        return {chb, ChbRecord::kLength, 1, chbHead.nextCategoryRecord,
                spanning(fieldSpan(&ChbRecord::categoryNumber), fieldSpan(&ChbRecord::lastItemCode)),
                {fieldSpan(&ChbRecord::categoryName), fieldSpan(&ChbRecord::firstItemCode),
                 fieldSpan(&ChbRecord::lastItemCode)}};
      case ListId::issuingDepartments:
        return {chb, ChbRecord::kLength, 1, chbHead.nextIssuingDeptRecord,
                spanning(fieldSpan(&ChbRecord::issuingDeptNumber), fieldSpan(&ChbRecord::issuingDeptName)),
                {fieldSpan(&ChbRecord::issuingDeptName)}};
      case ListId::sellingDepartments:
        return {chb, ChbRecord::kLength, 1, chbHead.nextSellingDeptRecord,
                spanning(fieldSpan(&ChbRecord::sellingDeptNumber), fieldSpan(&ChbRecord::sellingDeptName)),
                {fieldSpan(&ChbRecord::sellingDeptName)}};
      case ListId::payrollNodes:
        // The node part; the item slot that shares the record is no entry.
        return {file("GX"), GxRecord::kLength, 1, readRecord<GxfsRecord>(kGxfs, latest.period).nextNodeRecord,
                {GxRecord::kSlotPartLength, GxRecord::kLength - GxRecord::kSlotPartLength},
                {fieldSpan(&GxRecord::nodeCode), fieldSpan(&GxRecord::nodeName), fieldSpan(&GxRecord::sex),
                 fieldSpan(&GxRecord::idNumber), fieldSpan(&GxRecord::address), fieldSpan(&GxRecord::phone),
                 fieldSpan(&GxRecord::rollupMark)}};
    }
    return {};
  }

  // The records from the one right after the count up to the last the list held
  // before the deletion (`held` entries) hold none of the list's fields: zero bytes,
  // or blanks in a text field (the inventory carry writes its lists' empty names so).
  void expectNothingAfterTheCount(int held) {
    const ListBytes b = listBytes();
    // A count never written, or a file gone, counts none.
    const int next = std::max(b.next, b.first);
    for (int r = next; r == next || r < b.first + held; ++r) {
      std::string bytes = recordBytes(b.path, b.length, r);
      std::string shown;
      for (const FieldSpan& t : b.texts) shown += "“" + plat::trim(fieldText(bytes.data(), t)) + "”";
      for (const FieldSpan& t : b.texts)
        std::replace(bytes.begin() + static_cast<std::ptrdiff_t>(t.offset),
                     bytes.begin() + static_cast<std::ptrdiff_t>(t.offset + t.width), ' ', '\0');
      const std::string fields = bytes.substr(b.fields.offset, b.fields.width);
      EXPECT_EQ(fields.find_first_not_of('\0'), std::string::npos)
          << b.path << " record " << r << ", after the count of " << next - b.first << ", holds " << shown
          << " and other bytes";
    }
  }

  // A start on the books as they are: no box, nothing set aside, the months open and
  // the list holds what is expected, in the window and in the file.
  void expectTheBooksHold(const std::vector<std::string>& expected) {
    ASSERT_NO_FATAL_FAILURE(runUnlocked());
    for (const std::string& name : dataFiles())
      EXPECT_EQ(name.find(".damaged"), std::string::npos) << name << " set aside";
    ASSERT_NO_FATAL_FAILURE(expectTheMonthsOpen());
    EXPECT_EQ(shownKeys(), expected);
    EXPECT_EQ(storedKeys(), expected);
  }

  void runCase(const Case& c, const DataFolder& books, const std::vector<Entry>& entries) {
    restoreDataFolder(books);
    int at = 0, count = 1;
    switch (c.kind) {
      case Kind::first:
      case Kind::only: break;
      case Kind::middle: at = list().middle; break;
      case Kind::last: at = static_cast<int>(entries.size()) - 1; break;
      case Kind::group:
        at = list().group;
        count = list().groupSize;
        break;
    }
    std::vector<std::string> expected = keysOfEntries(entries);
    // A window that stores its list as it is left loses the visit with a run that ends
    // first, as any change not yet saved.
    if (c.ending != Ending::killedInWindow || list().storing == Storing::atOnce) {
      expected.erase(expected.begin() + at, expected.begin() + at + count);
      for (int i = 0; i < c.additions; ++i) expected.push_back(list().added[static_cast<size_t>(i)].key);
    }

    ASSERT_NO_FATAL_FAILURE(runUnlocked());
    ASSERT_NO_FATAL_FAILURE(open());
    remove(at);
    for (int i = 0; i < c.additions; ++i) add(list().added[static_cast<size_t>(i)]);
    if (c.ending != Ending::killedInWindow) {
      ASSERT_NO_FATAL_FAILURE(leave());
      // The same run goes to another month and back.
      ASSERT_NO_FATAL_FAILURE(expectTheMonthsOpen());
    }
    if (c.ending == Ending::exit) exitProgram();
    endProgram();

    ASSERT_NO_FATAL_FAILURE(expectTheBooksHold(expected));
    const int held = static_cast<int>(entries.size());
    ASSERT_NO_FATAL_FAILURE(expectNothingAfterTheCount(held));
    if (!c.walkAndCarry) return;
    ASSERT_NO_FATAL_FAILURE(walkTheMonths(expected));
    ASSERT_NO_FATAL_FAILURE(carry());
    EXPECT_EQ(shownKeys(), expected) << "in the new month";
    EXPECT_EQ(storedKeys(), expected) << "in the new month";
    {
      SCOPED_TRACE("in the new month");
      ASSERT_NO_FATAL_FAILURE(expectNothingAfterTheCount(held));
    }
    endProgram();
    ASSERT_NO_FATAL_FAILURE(expectTheBooksHold(expected));
  }
};

TEST_P(ListDeletionsTest, LeaveBooksThatStartOpenAndCarryWithoutAQuestion) {
  startedBooks();
  const DataFolder started = dataFolder();
  const std::vector<Entry> many = list().entries, one = {list().entries.front()};
  const DataFolder withMany = booksWith(started, many);
  const DataFolder withOne = booksWith(started, one);
  ASSERT_FALSE(HasFailure());
  for (const Case& c : casesOf(list())) {
    SCOPED_TRACE(std::string("deleting ") + kindName(c.kind) + ", then " + std::to_string(c.additions) +
                 " added, " + endingName(c.ending));
    const bool only = c.kind == Kind::only;
    runCase(c, only ? withOne : withMany, only ? one : many);
    dialogs.checkDone();
    endProgram();
  }
}

std::string listName(const ::testing::TestParamInfo<CountedList>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(CountedLists, ListDeletionsTest, ::testing::ValuesIn(countedLists()), listName);

}  // namespace
