// Every deletion of a counted list and every compaction, killed at each of its file
// calls, its journal then damaged so that the start does not replay it: whatever share
// of the action the files hold, the start asks nothing or asks its count question.
// No ends the start with the files as they were; after Yes, or with no question, the
// books count every entry of the books before the action or of those after it, none
// twice (a code listed twice, a voucher line counted twice), none lost that both hold,
// and the record right after each count holds no entry a later addition would write
// over. Read as the program reads them: the counted records of the files and the
// window's list.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "counted_lists.h"
#include "data/records.h"
#include "inventory/catalogue/qor14.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/text.h"
#include "support/file_calls.h"
#include "support/journal_bytes.h"
#include "support/shards.h"

namespace {

using namespace counted_lists;

// What the books count of one table, as texts that name each entry.
struct Counted {
  std::vector<std::string> entries;  // the counted records that hold an entry
  std::vector<std::string> next;     // the entries in the records right after the counts
};

// How a test reads one counted table: from the files, and where cheap from its window,
// with what the window lists of the entries the files count.
struct CountedTable {
  std::function<Counted()> stored;
  std::function<std::vector<std::string>()> shown{};
  std::function<std::vector<std::string>(const std::vector<std::string>&)> shownOf{};
};

std::vector<std::string> sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

std::string joined(const std::vector<std::string>& v) {
  std::string s;
  for (const std::string& e : v) s += "[" + e + "]";
  return s;
}

// The entries hold every entry of `before` or every one of `after`, none twice and
// none that is in neither.
void expectEachOnce(const std::vector<std::string>& got, const std::vector<std::string>& before,
                    const std::vector<std::string>& after, const std::string& where) {
  const std::vector<std::string> g = sorted(got), b = sorted(before), a = sorted(after);
  const auto twice = std::adjacent_find(g.begin(), g.end());
  EXPECT_TRUE(twice == g.end()) << where << ": " << *twice << " twice in " << joined(got);
  EXPECT_TRUE(std::includes(g.begin(), g.end(), b.begin(), b.end()) ||
              std::includes(g.begin(), g.end(), a.begin(), a.end()))
      << where << ": " << joined(got) << " lost an entry of both " << joined(before) << " and " << joined(after);
  for (const std::string& e : g)
    EXPECT_TRUE(std::binary_search(b.begin(), b.end(), e) || std::binary_search(a.begin(), a.end(), e))
        << where << ": " << e << " is in neither " << joined(before) << " nor " << joined(after);
}

// A list as it holds entries: a line without one (a blank record the count still
// takes in, where the list file was written and its count not) names none.
std::vector<std::string> withoutBlanks(std::vector<std::string> v) {
  v.erase(std::remove_if(v.begin(), v.end(), [](const std::string& e) { return e.empty() || e == "0"; }), v.end());
  return v;
}

const std::string kDamagedHead = "程序上次停止前的最后一个操作未能完成，数据文件中可能只写入了它的一部分。\n";

bool isCountQuestion(const ScriptedDialogs::Shown& box) {
  return box.style == plat::vbYesNo + plat::vbExclamation + plat::vbDefaultButton2 &&
         box.prompt.find("与账簿中的记数不符") != std::string::npos &&
         box.prompt.find("是否不恢复，继续启动？") != std::string::npos;
}

// The journal damaged in one byte, so that it fails its checksum: of the checksum
// itself, or of the first stretch's bytes, in turn.
std::string damaged(const std::string& journal, bool inAStretch) {
  std::string bytes = journal;
  size_t at = bytes.size() - 8;
  if (inAStretch) {
    for (const JournalField& f : journalFields(journal))
      if (f.what.find("bytes") != std::string::npos) {
        at = f.at + f.size / 2;
        break;
      }
  }
  bytes[at] ^= 1;
  return bytes;
}

class LostJournalTest : public CountedListRuns {
 protected:
  const CountedList& list() const override { return *list_; }
  void useList(const CountedList& l) { list_ = &l; }
  // runUnlocked() gives the password of this module: that of its first list.
  void inModule(Module m) {
    for (const CountedList& l : countedLists())
      if (l.module == m) {
        list_ = &l;
        return;
      }
  }

  // A start from the files as they are, where a damaged journal lies: its box, then
  // maybe the count question, answered No (the start ends with nothing written but
  // the journal set aside) and in the next start Yes; then the login. Returns whether
  // the question came.
  bool startAfterADamagedJournal(const DataFolder& killed) {
    size_t from = dialogs.shown().size();
    dialogs.answer(plat::vbOK);
    dialogs.answer(plat::vbNo);
    startProgram();
    const std::vector<ScriptedDialogs::Shown>& boxes = dialogs.shown();
    EXPECT_TRUE(boxes.size() == from + 1 || boxes.size() == from + 2) << boxes.size() - from << " boxes";
    if (boxes.size() <= from) return false;
    EXPECT_EQ(boxes[from].prompt.substr(0, kDamagedHead.size()), kDamagedHead) << boxes[from].prompt;
    const bool asked = boxes.size() > from + 1;
    if (!asked) {
      dialogs.dropPending();
    } else {
      const std::string question = boxes.back().prompt;
      EXPECT_TRUE(isCountQuestion(boxes.back())) << question;
      EXPECT_TRUE(app().ended());
      endProgram();
      DataFolder aside = killed;
      aside["commit~.damaged"] = aside["commit~"];
      aside.erase("commit~");
      EXPECT_EQ(differingFiles(dataFolder(), aside), "") << "No changed files";
      from = boxes.size();
      dialogs.answer(plat::vbYes);
      startProgram();
      EXPECT_EQ(dialogs.shown().size(), from + 1);
      EXPECT_EQ(dialogs.shown().back().prompt, question) << "asked again alike";
    }
    user->key("qor1.mm3", plat::kKeyReturn);
    EXPECT_EQ(shown(), "qor2");
    endProgram();
    return asked;
  }

  // From the files as they are: lead() brings a new run to the action, which is killed
  // at each of its file calls in turn. A kill that leaves no journal (before the commit
  // point, or once it is removed) leaves the books as before or as after, and the start
  // asks nothing; one that leaves the journal is started from with the journal
  // damaged. A killed folder already started from is not started from again.
  // Returns how many starts asked the question.
  int expectEachEntryOnce(const std::function<void()>& lead, const std::function<void()>& action,
                          const CountedTable& table) {
    const DataFolder initial = dataFolder();
    lead();
    const Counted before = table.stored();
    const DataFolder led = dataFolder();
    const FileCalls calls = callsOf(action);
    dialogs.dropPending();
    endProgram();
    const Counted after = table.stored();
    EXPECT_NE(differingFiles(led, dataFolder()), "") << "the action changed no file";
    EXPECT_LT(firstCallAfterTheCommitPoint(calls), calls.size());
    int asked = 0, journals = 0;
    std::vector<DataFolder> tried;
    for (size_t k = 0; k < calls.size(); ++k) {
      SCOPED_TRACE("killed at call " + std::to_string(k) + " of " + std::to_string(calls.size()));
      restoreDataFolder(initial);
      lead();
      killAtCall(k);
      EXPECT_THROW(action(), plat::Killed);
      plat::setFileCallFaultHook(nullptr);
      dialogs.dropPending();
      endProgram();
      const DataFolder killed = dataFolder();
      if (std::find(tried.begin(), tried.end(), killed) != tried.end()) continue;
      tried.push_back(killed);
      const auto journal = killed.find("commit~");
      if (journal == killed.end()) {
        run();
        endProgram();
        const std::vector<std::string> now = sorted(table.stored().entries);
        EXPECT_TRUE(now == sorted(before.entries) || now == sorted(after.entries)) << joined(now);
      } else {
        DataFolder damagedFolder = killed;
        damagedFolder["commit~"] = damaged(journal->second, journals++ % 2 == 1);
        restoreDataFolder(damagedFolder);
        if (startAfterADamagedJournal(damagedFolder)) ++asked;
      }
      const Counted now = table.stored();
      expectEachOnce(now.entries, before.entries, after.entries, "counted in the files");
      // Only a repeat of a counted entry, as older deletions left one, may follow a count.
      for (const std::string& next : now.next)
        EXPECT_TRUE(std::find(now.entries.begin(), now.entries.end(), next) != now.entries.end())
            << "the record after the count holds " << next << ", which an addition would write over";
      // A later start asks nothing more, and the window lists what the files count.
      runUnlocked();
      if (HasFatalFailure()) return asked;
      if (table.shown)
        expectEachOnce(withoutBlanks(table.shown()), table.shownOf(before.entries), table.shownOf(after.entries),
                       "in the window");
      endProgram();
    }
    EXPECT_GT(journals, 0) << "no kill left the journal";
    return asked;
  }

  // A counted list of the module's latest month, read by its key.
  CountedTable listTable() {
    return {[this] {
              const std::vector<std::string> keys = storedKeys(), withNext = storedKeys(1);
              Counted c;
              c.entries = withoutBlanks(keys);
              if (withNext.size() > keys.size()) c.next = withoutBlanks({withNext.back()});
              return c;
            },
            [this] { return shownKeys(); }, [](const std::vector<std::string>& keys) { return keys; }};
  }

  const CountedList* list_ = &countedLists().front();
};

// ---- the lists ----

struct ListCase {
  const CountedList* list;
  int at, count;  // the entries deleted: from this place, so many
};

std::vector<ListCase> listCases() {
  std::vector<ListCase> cases;
  for (const CountedList& l : countedLists()) {
    // The first entry moves every later one up; a middle one some; a group moves them
    // by its size.
    cases.push_back({&l, 0, 1});
    cases.push_back({&l, l.middle, 1});
    if (l.group >= 0) cases.push_back({&l, l.group, l.groupSize});
  }
  return cases;
}

TEST_SHARDED(LostJournalTest, EachListDeletion, 3) {
  startedBooks();
  const DataFolder started = dataFolder();
  size_t place = 0;
  for (const ListCase& c : listCases()) {
    if (!shard().takes(place++)) continue;
    useList(*c.list);
    SCOPED_TRACE(std::string(c.list->name) + ": " + std::to_string(c.count) + " from entry " + std::to_string(c.at));
    const DataFolder books = booksWith(started, c.list->entries);
    const bool atOnce = c.list->storing == Storing::atOnce;
    // The window that stores the list when it is left deletes then; the others at the
    // deletion itself (a group at once).
    const auto lead = [&] {
      ASSERT_NO_FATAL_FAILURE(runUnlocked());
      ASSERT_NO_FATAL_FAILURE(open());
      if (!atOnce) remove(c.at);
    };
    const auto action = [&] {
      if (atOnce) remove(c.at);
      else leave();
    };
    expectEachEntryOnce(lead, action, listTable());
    restoreDataFolder(books);
    dialogs.checkDone();
    endProgram();
  }
}

// ---- the compactions ----

// A whole file written between runs.
void writeFile(const std::string& path, const std::string& bytes) { ASSERT_TRUE(plat::replaceFile(path, bytes)); }

// The records of a file before record `next`, decoded.
template <class R>
std::vector<R> recordsUpTo(const std::string& path, int next) {
  std::vector<R> v;
  for (int r = 1; r < next; ++r) v.push_back(readRecord<R>(path, r));
  return v;
}

std::string amountText(double v) { return plat::formatFixed(v, 2); }

// Voucher n of two lines: cash debited and the bank credited with n hundred.
std::string voucherBytes(int n) {
  std::string bytes;
  for (const bool debit : {true, false}) {
    PzRecord p;
    p.voucherDay = 5;
    p.voucherNumber = static_cast<std::int16_t>(n);
    p.summary = "凭证" + std::to_string(n);
    p.accountCode = debit ? "1001" : "1002";
    p.managementKind = " ";
    (debit ? p.debitAmount : p.creditAmount) = 100.0 * n;
    p.voucherMonth = 3;
    bytes += p.encode();
  }
  return bytes;
}

// A voucher line as an entry: its voucher, summary, account and amounts.
std::string lineEntry(const PzRecord& p) {
  return std::to_string(p.voucherNumber) + "|" + plat::trim(p.summary) + "|" + plat::trim(p.accountCode) + "|" +
         amountText(p.debitAmount) + "|" + amountText(p.creditAmount);
}

// The vouchers or documents of lines as entries: the numbers the entries begin with.
std::vector<std::string> numbersOf(const std::vector<std::string>& lines) {
  std::set<std::string> numbers;
  for (const std::string& l : lines) numbers.insert(l.substr(0, l.find('|')));
  return {numbers.begin(), numbers.end()};
}

// A catalogue item's or a document line's code as the files keep it: right-aligned.
std::string code8(const std::string& code) { return plat::spaces(8 - code.size()) + code; }

// A document line: its type, item, document number, quantity and price.
struct DocumentLine {
  int type;
  std::string item, number;
  double quantity, price = 0;
};

class CompactionTest : public LostJournalTest {
 protected:
  // Books started in March 2009 with these vouchers in the month, posted by a start.
  void booksWithVouchers(int vouchers) {
    startedBooks();
    std::string bytes;
    for (int n = 1; n <= vouchers; ++n) bytes += voucherBytes(n);
    writeFile(kPz3, bytes);
    LbfsRecord first = readRecord<LbfsRecord>(kLbfs, 1);
    first.nextVoucherRecord = static_cast<std::int16_t>(2 * vouchers + 1);
    first.voucherNumberCounter = static_cast<std::int16_t>(vouchers + 1);
    putRecord(kLbfs, 1, first);
    run();
    endProgram();
  }
  // The voucher at this place of the window's list deleted through the window, which
  // stays open.
  void deleteVoucher(int place) {
    run();
    menu("cd21");
    ASSERT_EQ(shown(), "qor4");
    user->pick("qor4.Li1", place);
    user->answer(plat::vbYes);
    user->click("qor4.an5");
  }
  // The voucher lines of the latest accounting month, with the window's voucher list.
  CountedTable voucherLines() {
    return {[] {
              const LatestMonth m = latestMonth(Module::accounting);
              const int next = readRecord<LbfsRecord>(kLbfs, m.period).nextVoucherRecord;
              const std::string pz = periodFileName("PZ", m.year, m.month);
              Counted c;
              for (const PzRecord& p : recordsUpTo<PzRecord>(pz, next))
                if (!plat::trim(p.accountCode).empty()) c.entries.push_back(lineEntry(p));
              const PzRecord after = readRecord<PzRecord>(pz, next);
              if (!plat::trim(after.accountCode).empty()) c.next.push_back(lineEntry(after));
              return c;
            },
            [this] {
              std::vector<std::string> numbers;
              menu("cd21");
              for (const std::string& line : user->get<plat::ListBox>("qor4.Li1").items())
                numbers.push_back(plat::trim(line));
              user->click("qor4.an3");
              if (shown() == "qor4") user->click("qor4.an4");  // the vacant numbers' panel
              return numbers;
            },
            numbersOf};
  }

  // Books started in March 2009 with asset cards of these codes, in this record order,
  // beside two categories and two departments.
  void booksWithCards(const std::vector<std::string>& codes) {
    startedBooks();
    std::string bytes;
    for (size_t i = 0; i < codes.size(); ++i) {
      GzcRecord r = GzcRecord::decode(std::string(GzcRecord::kLength, '\0'));
      r.assetCode = codes[i];
      r.assetName = "设备" + codes[i];
      r.unit = "台";
      r.quantity = 1;
      r.startDate = plat::parseDate("2008-01-01").value_or(0);
      r.originalValue = 1000.0 * static_cast<double>(i + 1);
      r.depreciationMethod = 1;
      r.usefulLifeYears = 5;
      r.salvageRate = 0.04;
      r.usageStatus = 1;
      r.categoryCode = 1;
      r.departmentCode = 1;
      if (i < 2) {
        r.categoryEntryCode = static_cast<std::int16_t>(i + 1);
        r.categoryEntryName = "类别" + std::to_string(i + 1);
        r.departmentEntryCode = static_cast<std::int16_t>(i + 1);
        r.departmentEntryName = "部门" + std::to_string(i + 1);
      }
      bytes += r.encode();
    }
    writeFile(kGzc3, bytes);
    GzfyRecord g = readRecord<GzfyRecord>(kGzfy, 1);
    g.periodYear = 2009;
    g.periodMonth = 3;
    g.latestPeriod = 1;
    g.setText(g.password, "");
    g.nextAssetRecord = static_cast<std::int16_t>(codes.size() + 1);
    g.nextCategoryRecord = 3;
    g.nextDepartmentRecord = 3;
    putRecord(kGzfy, 1, g);
  }
  // The asset cards of the latest asset month with the categories and departments
  // beside them, and the card list's codes.
  CountedTable assetCards() {
    return {[] {
              const LatestMonth m = latestMonth(Module::assets);
              const GzfyRecord period = readRecord<GzfyRecord>(kGzfy, m.period);
              const std::string gzc = periodFileName("GZC", m.year, m.month);
              Counted c;
              const auto read = [&](int next, auto entryOf) {
                for (const GzcRecord& r : recordsUpTo<GzcRecord>(gzc, next))
                  if (const std::string e = entryOf(r); !e.empty()) c.entries.push_back(e);
                if (const std::string e = entryOf(readRecord<GzcRecord>(gzc, next)); !e.empty()) c.next.push_back(e);
              };
              read(period.nextAssetRecord, [](const GzcRecord& r) { return plat::trim(r.assetCode); });
              read(period.nextCategoryRecord, [](const GzcRecord& r) {
                return r.categoryEntryCode ? "类别:" + std::to_string(r.categoryEntryCode) : std::string();
              });
              read(period.nextDepartmentRecord, [](const GzcRecord& r) {
                return r.departmentEntryCode ? "部门:" + std::to_string(r.departmentEntryCode) : std::string();
              });
              return c;
            },
            [this] {
              std::vector<std::string> codes;
              menu("cd53");
              for (int row = 1; row <= 18; ++row)
                if (const std::string code = user->caption("qor11.wg" + std::to_string(row)); !code.empty())
                  codes.push_back(code);
              user->click("qor11.an5");
              return codes;
            },
            [](const std::vector<std::string>& entries) {
              std::vector<std::string> cards;
              for (const std::string& e : entries)
                if (e.find(':') == std::string::npos) cards.push_back(e);
              return cards;
            }};
  }

  // Books started in March 2009 with these catalogue items (the first with stock) and
  // document lines in the inventory month, processing pending or not.
  void booksWithStock(const std::vector<std::string>& items, const std::vector<DocumentLine>& lines, bool pending) {
    startedBooks();
    plat::FileTable t;
    t.open(1, kLpfs, LpfsRecord::kLength);
    LpfsRecord p1 = t.get<LpfsRecord>(1, 1);
    p1.periodYear = 2009;
    p1.periodMonth = 3;
    p1.setText(p1.password, "");
    p1.nextItemRecord = static_cast<std::int16_t>(items.size() + 1);
    p1.nextLineRecord = static_cast<std::int16_t>(lines.size() + 1);
    p1.latestPeriodOrPending = 1;
    t.put(1, 1, p1);
    LpfsRecord p2 = t.get<LpfsRecord>(1, 2);
    p2.latestPeriodOrPending = pending ? -1 : 0;
    t.put(1, 2, p2);
    // Order links in code order.
    std::vector<std::string> codes;
    for (const std::string& code : items) codes.push_back(code8(code));
    const std::vector<std::string> inOrder = sorted(codes);
    t.open(2, kChm3, ChmRecord::kLength);
    for (size_t i = 0; i < items.size(); ++i) {
      ChmRecord r;
      r.setText(r.itemCode, codes[i]);
      r.setText(r.itemName, "物品" + items[i]);
      r.setText(r.model, "");
      r.setText(r.openingFromInitDoc, "");
      r.setText(r.unit, "个");
      if (i == 0) {
        r.figure(ChmFigure::openingQuantity) = 10;
        r.figure(ChmFigure::openingAmount) = 10;
      }
      r.figure(ChmFigure::countedQuantity) = Qor14::kNoCount;
      // Record i links the i-th item in code order.
      r.orderLink = static_cast<std::int16_t>(std::find(codes.begin(), codes.end(), inOrder[i]) - codes.begin() + 1);
      t.put(2, static_cast<long>(i + 1), r);
    }
    t.open(3, kChd3, ChdRecord::kLength);
    for (size_t i = 0; i < lines.size(); ++i) {
      const DocumentLine& l = lines[i];
      ChdRecord r;
      r.documentType = static_cast<std::int16_t>(l.type);
      r.day = 3;
      r.setText(r.documentNumber, plat::spaces(6 - l.number.size()) + l.number);
      r.setText(r.handler, "张三");
      r.setText(r.itemCode, code8(l.item));
      r.unitPrice = l.price;
      r.quantity = l.quantity;
      r.codeOrderLink = static_cast<std::int16_t>(i + 1);
      r.setText(r.remark, "");
      t.put(3, static_cast<long>(i + 1), r);
    }
    t.open(4, periodFileName("CHB", 2009, 3), ChbRecord::kLength);
    t.closeAll();
  }
  // The catalogue items of the latest inventory month, and the catalogue's codes.
  CountedTable catalogueItems() {
    return {[] {
              const LatestMonth m = latestMonth(Module::inventory);
              const int next = readRecord<LpfsRecord>(kLpfs, m.period).nextItemRecord;
              const std::string chm = periodFileName("CHM", m.year, m.month);
              Counted c;
              for (const ChmRecord& r : recordsUpTo<ChmRecord>(chm, next))
                if (!plat::trim(r.itemCode).empty()) c.entries.push_back(plat::trim(r.itemCode));
              if (const std::string e = plat::trim(readRecord<ChmRecord>(chm, next).itemCode); !e.empty())
                c.next.push_back(e);
              return c;
            },
            [this] {
              std::vector<std::string> codes;
              menu("cd62");
              for (int k = 1; k <= 12; ++k)
                if (const std::string code = user->caption("qor14.mb" + std::to_string(k)); !code.empty())
                  codes.push_back(code);
              user->click("qor14.an3");
              return codes;
            },
            [](const std::vector<std::string>& codes) { return codes; }};
  }
  // The document lines of the latest inventory month: a record holds one when it has
  // a type or an item; and the document screen's numbers.
  CountedTable documentLines() {
    return {[] {
              const LatestMonth m = latestMonth(Module::inventory);
              const int next = readRecord<LpfsRecord>(kLpfs, m.period).nextLineRecord;
              const std::string chd = periodFileName("CHD", m.year, m.month);
              const auto entry = [](const ChdRecord& r) {
                if (r.documentType == 0 && plat::trim(r.itemCode).empty()) return std::string();
                return plat::trim(r.documentNumber) + "|" + std::to_string(r.documentType) + "|" +
                       plat::trim(r.itemCode) + "|" + amountText(r.quantity) + "|" + amountText(r.unitPrice);
              };
              Counted c;
              for (const ChdRecord& r : recordsUpTo<ChdRecord>(chd, next))
                if (const std::string e = entry(r); !e.empty()) c.entries.push_back(e);
              if (const std::string e = entry(readRecord<ChdRecord>(chd, next)); !e.empty()) c.next.push_back(e);
              return c;
            },
            [this] {
              std::vector<std::string> numbers;
              menu("cd631");
              for (const std::string& line : user->get<plat::ListBox>("qor14.Li7").items())
                numbers.push_back(plat::trim(line));
              user->click("qor14.ah4");
              return numbers;
            },
            numbersOf};
  }

  const std::string kPz3 = "财务数据库\\PZ2009.3", kGzc3 = "财务数据库\\GZC2009.3", kChm3 = "财务数据库\\CHM2009.3",
                    kChd3 = "财务数据库\\CHD2009.3";
};

// Leaving the voucher window after a voucher was deleted: its blanked lines go and
// the later ones move up, lbfs counting the fewer, and the month is posted.
TEST_F(CompactionTest, VoucherLinesOnLeavingTheWindow) {
  booksWithVouchers(5);
  for (const int place : {0, 2}) {
    SCOPED_TRACE("the voucher at place " + std::to_string(place) + " deleted");
    const DataFolder books = dataFolder();
    expectEachEntryOnce([&] { deleteVoucher(place); }, [&] { user->click("qor4.an3"); }, voucherLines());
    restoreDataFolder(books);
  }
}

// A run that ended in the window after a deletion leaves the blanked lines counted:
// the next start takes them out and posts the month.
TEST_F(CompactionTest, VoucherLinesAtTheStartAfterARunEndedInTheWindow) {
  booksWithVouchers(5);
  for (const int place : {0, 2}) {
    SCOPED_TRACE("the voucher at place " + std::to_string(place) + " deleted");
    const DataFolder books = dataFolder();
    deleteVoucher(place);
    endProgram();
    // The start writes the smaller count before the lines: a kill between them asks.
    EXPECT_GT(expectEachEntryOnce([] {}, [&] { run(); }, voucherLines()), 0);
    restoreDataFolder(books);
  }
}

// Leaving the card list after a card was deleted: the cards left are written in code
// order from the first record, beside the categories and departments, which stay.
TEST_F(CompactionTest, AssetCardsOnLeavingTheList) {
  booksWithCards({"K3", "K1", "K5", "K2", "K4"});
  inModule(Module::assets);
  for (const int row : {1, 3}) {
    SCOPED_TRACE("the card in row " + std::to_string(row) + " deleted");
    const DataFolder books = dataFolder();
    expectEachEntryOnce(
        [&] {
          runUnlocked();
          menu("cd53");
          user->click("qor11.wg" + std::to_string(row));
          user->answer(plat::vbYes);
          user->click("qor11.an2");
        },
        [&] { user->click("qor11.an5"); }, assetCards());
    restoreDataFolder(books);
  }
}

// Leaving the catalogue after an item was deleted.
TEST_F(CompactionTest, CatalogueItemsOnLeavingTheCatalogue) {
  booksWithStock({"1", "2", "3", "4", "5"}, {}, false);
  inModule(Module::inventory);
  for (const int row : {2, 3}) {
    SCOPED_TRACE("the item in row " + std::to_string(row) + " deleted");
    const DataFolder books = dataFolder();
    expectEachEntryOnce(
        [&] {
          runUnlocked();
          menu("cd62");
          user->click("qor14.mb" + std::to_string(row));
          user->answer(plat::vbYes);
          user->click("qor14.an2");
        },
        [&] { user->click("qor14.an3"); }, catalogueItems());
    restoreDataFolder(books);
  }
}

// Leaving the document screen after a document was deleted.
TEST_F(CompactionTest, DocumentLinesOnLeavingTheDocuments) {
  booksWithStock({"1", "2", "10"},
                 {{1, "1", "3", 10, 2}, {1, "2", "3", 4, 1}, {1, "10", "7", 1, 1}, {1, "2", "7", 5, 3},
                  {1, "1", "12", 2, 9}},
                 false);
  inModule(Module::inventory);
  for (const int place : {0, 1}) {
    SCOPED_TRACE("the document at place " + std::to_string(place) + " deleted");
    const DataFolder books = dataFolder();
    expectEachEntryOnce(
        [&] {
          runUnlocked();
          menu("cd631");
          user->pick("qor14.Li7", place);
          user->answer(plat::vbYes);
          user->click("qor14.ah3");
        },
        [&] { user->click("qor14.ah4"); }, documentLines());
    restoreDataFolder(books);
  }
}

// Processing takes out the count lines that follow an item's period-end count.
TEST_F(CompactionTest, DocumentLinesInProcessing) {
  booksWithStock({"1"}, {{10, "1", "1", 8}, {4, "1", "2", 1, 2}, {9, "1", "3", -1, 1}, {10, "1", "4", 7}}, true);
  inModule(Module::inventory);
  expectEachEntryOnce([&] { runUnlocked(); },
                      [&] {
                        user->answer(plat::vbYes);
                        menu("cd632");
                      },
                      documentLines());
}

}  // namespace
