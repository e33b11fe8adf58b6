// Counts and order links as read from the data files. A stored count or link can be
// damaged (a crash of an older copy, a disk fault, a hand edit); every place that
// takes one from a file takes it through these, so that a damaged value never names
// a record outside the file: the program keeps running and loses nothing readable,
// and no command grows a file past the records its counts name.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/records.h"
#include "platform/files.h"

// The tables whose entries a count counts. Several tables can share one file (HG:
// units and items; GZC: cards, categories, departments; CHB: categories, issuing and
// selling departments; GX: item slots and structure nodes; lbfs: periods, voucher
// categories, common summaries): each has its own count.
enum class CountedTable {
  accountingPeriods, voucherCategories, commonSummaries,  // lbfs
  accounts,                                               // ZH
  voucherLines,                                           // PZ
  managementUnits, managementItems,                       // HG
  assetPeriods,                                           // gzfy
  assetCards, assetCategories, assetDepartments,          // GZC
  inventoryPeriods,                                       // lpfs
  catalogueItems,                                         // CHM
  documentLines,                                          // CHD
  itemCategories, issuingDepartments, sellingDepartments, // CHB
  payrollPeriods,                                         // gxfs
  payrollNodes,                                           // GX
};

// The entries the file holds of the table: up to the last record that holds one.
std::int16_t entriesHeld(const plat::FileTable& f, int fileNo, CountedTable table);

// A count as stored (the number of entries). A count that is negative or larger than
// the open file fileNo holds records is taken as what the file holds: the entries up
// to the last record that holds one of the table (records after it are empty).
std::int16_t soundCount(const plat::FileTable& f, int fileNo, CountedTable table, long stored);

// A next-record counter as stored (count + 1), made sound by the same rule. A stored 0
// counts as none when the file holds none; beside entries in the file it is taken
// as what the file holds, as the zero bytes of a settings file cut short are not a
// count: a count of none would let the next entry overwrite them and the exit
// delete their file.
std::int16_t soundNextRecord(const plat::FileTable& f, int fileNo, CountedTable table, long stored);

// An order link read from a file: a record number of a list of count entries. A link
// outside 1..count is taken as 0, the link that names no record.
std::int16_t soundLink(long link, long count);

// The record a sound link names; for link 0, an empty record (as one never written).
template <class R>
R linkedRecord(const plat::FileTable& f, int fileNo, long link) {
  return link >= 1 ? f.get<R>(fileNo, link) : R::decode(std::string(static_cast<size_t>(R::kLength), '\0'));
}

// A count the books keep of a file's table: its next-record counter as stored (the
// number of entries + 1). A stored 0 or less is no count: the record holding it was
// never written (a period before its first save, a file's own head record never
// written).
struct StoredCount {
  CountedTable table;
  long storedNext;
};

// How a file disagrees with the counts the books keep of it: it holds fewer whole
// records than a count names (emptied, cut at or within a record), or an entry of a
// table in the record right after that table's count (the file that counts is an
// older copy, or the count was damaged lower): what the program takes out of a count
// it writes blank (blankTakenOut), so that it never leaves an entry there, but for a
// leftover of books written before it did: in a list whose deletion moves the later
// entries up, a record that repeats the code of an entry the count holds (what such a
// deletion left after the new count). Compared before a month is used, as the file
// would otherwise be read as holding only what is left, or have its uncounted entries
// written over.
struct CountFault {
  long counted;  // the entries the books count
  long holds;    // the whole records the file holds (short), or the entries Yes counts (past)
  bool past;
  bool empty;    // short, and the file has no byte
  CountedTable table;  // the table of the count: the largest (short), the one past
  // The count is more than any month's file can hold of its table (payroll nodes past
  // the structure's limit): the count is damaged, not the file.
  bool beyondAny = false;
};
// The first fault of an open file against the counts, none when it agrees.
std::optional<CountFault> countFault(const plat::FileTable& f, int fileNo, const std::vector<StoredCount>& counts);
// What the file holds against its count, as the messages say it after the count:
// "文件是空的", "文件中只有 3 条完整的记录", "文件中却有 6 条记录" ("文件中却有 5 张固定资产
// 卡片" of a table that shares its file with others).
std::string countFaultText(const CountFault& fault);
// A count of a table as the messages give it: "2 条记录", or for a table that shares its
// file with others, the table named: "2 张固定资产卡片", "5 个固定资产分类".
std::string countedEntries(CountedTable table, long count);
// The most entries of the table that a month's file can hold.
long mostEntries(CountedTable table);

// How a file falls short of the records the program keeps in it at fixed places from
// its first write on, beyond any count (keptRecords of them): it holds fewer whole
// records, or part of a record after its whole ones. As the messages say it after what
// those records hold: "文件是空的", "文件中只有 40 条完整的记录", "文件中有 81 条完整的记录，
// 其后还有不完整的一条"; "" when the file holds them whole.
std::string keptRecordsFault(long long size, int recordLength, int keptRecords);
// Whether the file holds fewer whole records than it keeps (emptied, cut at or within
// one of them): some of them are lost, not only part of a record after them.
bool keptRecordsShort(long long size, int recordLength, int keptRecords);
// What those records hold, as the messages name it before the fault: "这个文件的前 81 条
// 记录存有工资项目设置和所得税税率表", "这个文件的第 1 条记录存有……".
std::string keptRecordsText(int keptRecords, const std::string& hold);
// The next-record counter that counts what the file holds of the table: its entries up
// to the last record that holds one.
std::int16_t nextRecordHeld(const plat::FileTable& f, int fileNo, CountedTable table);
// The counter the books take where they go on with the file as it is, from the one
// stored: a count never written (0) counts what the file holds (nextRecordHeld), as
// does one past the last entry; one followed by entries counts on over them, up to the
// last (over records blanked in place where the table's deletions blank them so, the
// start taking those out) but never over a leftover of books written before, nor past
// a blank record of a table whose deletions move entries up, so that no deleted entry
// comes back and none is counted twice.
std::int16_t nextRecordCounted(const plat::FileTable& f, int fileNo, CountedTable table, long storedNext);

// What a deletion or a compaction takes out of a count: records nextNow to
// nextBefore - 1 of the open file (the counters after and before it, each the count
// + 1) get the table's fields blank, holding no entry; the fields of other tables that
// share the record stay as they were. Every write that makes a count smaller calls it
// in the same action as the entries it moves or keeps, so that the commit writes them
// together and the record right after a count never holds an entry the program left
// there, however the action ends.
void blankTakenOut(plat::FileTable& f, int fileNo, CountedTable table, long nextNow, long nextBefore);
// The same for a file's records held in memory (record 1 first), as a write that
// replaces the file whole builds them; records past those held are none.
void blankTakenOut(std::string& records, int recordLength, CountedTable table, long nextNow, long nextBefore);

// Whether any of records 1 to count of the open file has its code (the text field at
// `code`) blank: an entry deleted in place that no compaction has taken out yet
// (voucher lines, asset cards, catalogue items, document lines). The records are read at
// once and only the code looked at, as every start asks this of the latest months.
bool holdsBlankedRecord(const plat::FileTable& f, int fileNo, FieldSpan code, long count);

// The counts a month file keeps of its own tables in its record 1 (HG: units and items;
// CHB: categories, issuing and selling departments), as stored; none for other files.
std::vector<StoredCount> ownCounts(const plat::FileTable& f, int fileNo, const std::string& prefix);
// Sets them to what the file holds, as the books take it (nextRecordCounted).
void countOwnEntries(plat::FileTable& f, int fileNo, const std::string& prefix);

struct Module1;
struct LbfsRecord;
struct GzfyRecord;
struct LpfsRecord;
struct GxfsRecord;

// The program-wide counters of a module's open month files, loaded from the module's
// period record and made sound against the open files: accounts and voucher lines
// from the lbfs period, assets from the gzfy period, items and document lines from
// the lpfs period, payroll nodes from the gxfs period; HG and CHB from their own
// record 1.
void loadAccountingCounters(Module1& m, const LbfsRecord& period);
void loadHgCounters(Module1& m);
void loadAssetCounters(Module1& m, const GzfyRecord& period);
void loadInventoryCounters(Module1& m, const LpfsRecord& period);
void loadChbCounters(Module1& m);
void loadPayrollCounters(Module1& m, const GxfsRecord& period);
