#include "data/counts.h"

#include <algorithm>
#include <limits>
#include <set>
#include <string>

#include "data/module1.h"
#include "data/records.h"
#include "platform/text.h"

namespace {

bool filled(const std::string& text) { return !plat::trim(text).empty(); }

// Whether record bytes hold an entry of the table: its key field is not empty.
bool holdsEntry(CountedTable table, const std::string& bytes) {
  switch (table) {
    case CountedTable::accountingPeriods:
      return LbfsRecord::decode(bytes).periodYear != 0;
    case CountedTable::voucherCategories:
      return filled(LbfsRecord::decode(bytes).categoryName);
    case CountedTable::commonSummaries:
      return filled(LbfsRecord::decode(bytes).companyOrSummary);
    case CountedTable::accounts:
      return filled(ZhRecord::decode(bytes).accountCode);
    case CountedTable::voucherLines:
      return filled(PzRecord::decode(bytes).accountCode);
    case CountedTable::managementUnits:
      return filled(HgRecord::decode(bytes).unitCode);
    case CountedTable::managementItems:
      return filled(HgRecord::decode(bytes).itemCode);
    case CountedTable::assetPeriods:
      return GzfyRecord::decode(bytes).periodYear != 0;
    case CountedTable::assetCards:
      return filled(GzcRecord::decode(bytes).assetCode);
    case CountedTable::assetCategories: {
      const GzcRecord r = GzcRecord::decode(bytes);
      return r.categoryEntryCode != 0 || filled(r.categoryEntryName);
    }
    case CountedTable::assetDepartments: {
      const GzcRecord r = GzcRecord::decode(bytes);
      return r.departmentEntryCode != 0 || filled(r.departmentEntryName);
    }
    case CountedTable::inventoryPeriods:
      return LpfsRecord::decode(bytes).periodYear != 0;
    case CountedTable::catalogueItems:
      return filled(ChmRecord::decode(bytes).itemCode);
    case CountedTable::documentLines:
      return ChdRecord::decode(bytes).documentType != 0;
    case CountedTable::itemCategories: {
      const ChbRecord r = ChbRecord::decode(bytes);
      return r.categoryNumber != 0 || filled(r.categoryName);
    }
    case CountedTable::issuingDepartments: {
      const ChbRecord r = ChbRecord::decode(bytes);
      return r.issuingDeptNumber != 0 || filled(r.issuingDeptName);
    }
    case CountedTable::sellingDepartments: {
      const ChbRecord r = ChbRecord::decode(bytes);
      return r.sellingDeptNumber != 0 || filled(r.sellingDeptName);
    }
    case CountedTable::payrollPeriods:
      return GxfsRecord::decode(bytes).periodYear != 0;
    case CountedTable::payrollNodes:
      return filled(GxRecord::decode(bytes).nodeCode);
  }
  return false;
}

// How each table lies in its records and what its deletions write there.
enum class Deletion {
  none,           // periods: the settings files' own checks tell of them
  movesUp,        // the later entries move up over the deleted one (the lists, the chart, the payroll structure)
  blanksInPlace,  // the entry is blanked where it stands, and a compaction takes it out later
};
struct TableLayout {
  Deletion deletion = Deletion::none;
  int firstRecord = 1;  // the record of the first entry (common summaries: 2)
  // The table's fields, written blank when an entry leaves the count.
  FieldSpan fields{};
  // Its code: what a leftover of a deletion that moved entries up repeats.
  FieldSpan code{};
  bool textCode = true;
};

FieldSpan wholeRecord(int length) { return {0, static_cast<size_t>(length)}; }
// From the first field to the end of the last.
FieldSpan spanning(FieldSpan first, FieldSpan last) { return {first.offset, last.offset + last.width - first.offset}; }

TableLayout layoutOf(CountedTable table) {
  switch (table) {
    case CountedTable::accountingPeriods:
    case CountedTable::assetPeriods:
    case CountedTable::inventoryPeriods:
    case CountedTable::payrollPeriods:
      return {};
    case CountedTable::voucherCategories: {
      // The numbering counter beside the name stays: record 1's also numbers vouchers
      // without categories, and an addition writes its own.
      const FieldSpan name = fieldSpan(&LbfsRecord::categoryName);
      return {Deletion::movesUp, 1, name, name};
    }
    case CountedTable::commonSummaries: {
      const FieldSpan text = fieldSpan(&LbfsRecord::companyOrSummary);
      return {Deletion::movesUp, 2, text, text};
    }
    case CountedTable::accounts:
      return {Deletion::movesUp, 1, wholeRecord(ZhRecord::kLength), fieldSpan(&ZhRecord::accountCode)};
    case CountedTable::voucherLines:
      return {Deletion::blanksInPlace, 1, wholeRecord(PzRecord::kLength), fieldSpan(&PzRecord::accountCode)};
    case CountedTable::managementUnits:
      return {Deletion::movesUp, 1, spanning(fieldSpan(&HgRecord::unitCode), fieldSpan(&HgRecord::reserved144)),
              fieldSpan(&HgRecord::unitCode)};
    case CountedTable::managementItems:
      return {Deletion::movesUp, 1, spanning(fieldSpan(&HgRecord::itemCode), fieldSpan(&HgRecord::itemAccountCode)),
              fieldSpan(&HgRecord::itemCode)};
    case CountedTable::assetCards:
      return {Deletion::blanksInPlace, 1, {0, GzcRecord::kCardHalfLength}, fieldSpan(&GzcRecord::assetCode)};
    case CountedTable::assetCategories:
      return {Deletion::movesUp, 1,
              spanning(fieldSpan(&GzcRecord::categoryEntryCode), fieldSpan(&GzcRecord::categoryEntryName)),
              fieldSpan(&GzcRecord::categoryEntryCode), false};
    case CountedTable::assetDepartments:
      return {Deletion::movesUp, 1,
              spanning(fieldSpan(&GzcRecord::departmentEntryCode), fieldSpan(&GzcRecord::departmentEntryName)),
              fieldSpan(&GzcRecord::departmentEntryCode), false};
    case CountedTable::catalogueItems:
      return {Deletion::blanksInPlace, 1, wholeRecord(ChmRecord::kLength), fieldSpan(&ChmRecord::itemCode)};
    case CountedTable::documentLines:
      return {Deletion::blanksInPlace, 1, wholeRecord(ChdRecord::kLength), fieldSpan(&ChdRecord::documentType), false};
    case CountedTable::itemCategories:
      return {Deletion::movesUp, 1, spanning(fieldSpan(&ChbRecord::categoryNumber), fieldSpan(&ChbRecord::lastItemCode)),
              fieldSpan(&ChbRecord::categoryNumber), false};
    case CountedTable::issuingDepartments:
      return {Deletion::movesUp, 1,
              spanning(fieldSpan(&ChbRecord::issuingDeptNumber), fieldSpan(&ChbRecord::issuingDeptName)),
              fieldSpan(&ChbRecord::issuingDeptNumber), false};
    case CountedTable::sellingDepartments:
      return {Deletion::movesUp, 1,
              spanning(fieldSpan(&ChbRecord::sellingDeptNumber), fieldSpan(&ChbRecord::sellingDeptName)),
              fieldSpan(&ChbRecord::sellingDeptNumber), false};
    case CountedTable::payrollNodes:
      // The node part; the item slot that shares the record stays.
      return {Deletion::movesUp, 1,
              {GxRecord::kSlotPartLength, static_cast<size_t>(GxRecord::kLength - GxRecord::kSlotPartLength)},
              fieldSpan(&GxRecord::nodeCode)};
  }
  return {};
}

// A record's code as a leftover would repeat it: the text without its padding, or the
// number's bytes.
std::string codeOf(const TableLayout& t, const std::string& bytes) {
  return t.textCode ? plat::trim(fieldText(bytes.data(), t.code)) : bytes.substr(t.code.offset, t.code.width);
}

// The codes of records first to last.
std::set<std::string> codesOf(const plat::FileTable& f, int fileNo, const TableLayout& t, long first, long last) {
  std::set<std::string> codes;
  if (last < first) return codes;
  const std::string records = f.readRecords(fileNo, first, last - first + 1);
  const size_t length = static_cast<size_t>(f.recordLength(fileNo));
  for (size_t at = 0; at + length <= records.size(); at += length) codes.insert(codeOf(t, records.substr(at, length)));
  return codes;
}

}  // namespace

// The entries the file holds of the table: up to the last record holding one.
std::int16_t entriesHeld(const plat::FileTable& f, int fileNo, CountedTable table) {
  // Counts are 16-bit: a file holding more records than that counts no further.
  long last = std::min<long>(f.recordCount(fileNo), std::numeric_limits<std::int16_t>::max() - 1);
  while (last > 0 && !holdsEntry(table, f.read(fileNo, last))) --last;
  return static_cast<std::int16_t>(last);
}

std::int16_t soundCount(const plat::FileTable& f, int fileNo, CountedTable table, long stored) {
  if (stored >= 0 && stored <= f.recordCount(fileNo)) return static_cast<std::int16_t>(stored);
  return entriesHeld(f, fileNo, table);
}

std::int16_t soundNextRecord(const plat::FileTable& f, int fileNo, CountedTable table, long stored) {
  if (stored == 0) return static_cast<std::int16_t>(entriesHeld(f, fileNo, table) + 1);
  return static_cast<std::int16_t>(soundCount(f, fileNo, table, stored - 1) + 1);
}

std::int16_t soundLink(long link, long count) {
  return link >= 1 && link <= count ? static_cast<std::int16_t>(link) : std::int16_t{0};
}

void loadAccountingCounters(Module1& m, const LbfsRecord& period) {
  const plat::FileTable& f = m.files;
  m.nextAccountRecord = soundNextRecord(f, kFileZH, CountedTable::accounts, period.nextAccountRecord);
  m.nextVoucherRecord = soundNextRecord(f, kFilePZ, CountedTable::voucherLines, period.nextVoucherRecord);
}

void loadHgCounters(Module1& m) {
  const plat::FileTable& f = m.files;
  const HgRecord head = f.get<HgRecord>(kFileHG, 1);
  m.nextManagementItem = soundNextRecord(f, kFileHG, CountedTable::managementItems, head.nextItemRecord);
  m.nextManagementUnit = soundNextRecord(f, kFileHG, CountedTable::managementUnits, head.nextUnitRecord);
}

void loadAssetCounters(Module1& m, const GzfyRecord& period) {
  const plat::FileTable& f = m.files;
  m.nextAssetRecord = soundNextRecord(f, kFileGZC, CountedTable::assetCards, period.nextAssetRecord);
  m.nextAssetCategory = soundNextRecord(f, kFileGZC, CountedTable::assetCategories, period.nextCategoryRecord);
  m.nextAssetDepartment =
      soundNextRecord(f, kFileGZC, CountedTable::assetDepartments, period.nextDepartmentRecord);
}

void loadInventoryCounters(Module1& m, const LpfsRecord& period) {
  const plat::FileTable& f = m.files;
  m.nextItemRecord = soundNextRecord(f, kFileCHM, CountedTable::catalogueItems, period.nextItemRecord);
  m.nextDocumentLineRecord = soundNextRecord(f, kFileCHD, CountedTable::documentLines, period.nextLineRecord);
}

void loadChbCounters(Module1& m) {
  const plat::FileTable& f = m.files;
  const ChbRecord head = f.get<ChbRecord>(kFileCHB, 1);
  m.nextInventoryCategory =
      soundNextRecord(f, kFileCHB, CountedTable::itemCategories, head.nextCategoryRecord);
  m.nextIssuingDepartment =
      soundNextRecord(f, kFileCHB, CountedTable::issuingDepartments, head.nextIssuingDeptRecord);
  m.nextSellingDepartment =
      soundNextRecord(f, kFileCHB, CountedTable::sellingDepartments, head.nextSellingDeptRecord);
}

void loadPayrollCounters(Module1& m, const GxfsRecord& period) {
  m.nextPayrollNode = soundNextRecord(m.files, kFileGX, CountedTable::payrollNodes, period.nextNodeRecord);
}

std::optional<CountFault> countFault(const plat::FileTable& f, int fileNo, const std::vector<StoredCount>& counts) {
  const long whole = f.recordCount(fileNo);
  long counted = 0;
  for (const StoredCount& c : counts) counted = std::max(counted, c.storedNext - 1);
  // A partial record past the whole ones is part of the count's last record.
  if (counted > whole) {
    CountFault fault{counted, whole, false, whole == 0 && plat::fileSize(f.path(fileNo)) == 0, counts.front().table};
    for (auto c = counts.rbegin(); c != counts.rend(); ++c)
      if (c->storedNext - 1 == counted) fault.table = c->table;  // the first that counts that many
    fault.beyondAny = counted > mostEntries(fault.table);
    return fault;
  }
  // Past its count where the record right after it holds an entry: the program writes
  // that record blank whenever a count gets smaller, so one there was written after the
  // count was taken, unless it repeats an entry of the count, as a deletion that moved
  // the later entries up left it in books written before.
  for (const StoredCount& c : counts) {
    const TableLayout t = layoutOf(c.table);
    if (t.deletion == Deletion::none || c.storedNext < 1 || c.storedNext > whole ||
        !holdsEntry(c.table, f.read(fileNo, c.storedNext)))
      continue;
    if (t.deletion == Deletion::movesUp &&
        codesOf(f, fileNo, t, t.firstRecord, c.storedNext - 1).count(codeOf(t, f.read(fileNo, c.storedNext))) != 0)
      continue;
    return CountFault{c.storedNext - 1, nextRecordCounted(f, fileNo, c.table, c.storedNext) - 1L, true, false, c.table};
  }
  return std::nullopt;
}

namespace {
// The measure word and name of a table that shares its file with other tables; none
// for a file of one table, whose entries are its records.
const char* sharedTableEntries(CountedTable table) {
  switch (table) {
    case CountedTable::voucherCategories: return " 个凭证类别";
    case CountedTable::commonSummaries: return " 条常用摘要";
    case CountedTable::managementUnits: return " 个应收应付管理单位";
    case CountedTable::managementItems: return " 个费用损益管理项目";
    case CountedTable::assetCards: return " 张固定资产卡片";
    case CountedTable::assetCategories: return " 个固定资产分类";
    case CountedTable::assetDepartments: return " 个使用部门";
    case CountedTable::itemCategories: return " 个存货分类";
    case CountedTable::issuingDepartments: return " 个领用部门";
    case CountedTable::sellingDepartments: return " 个销售部门";
    default: return nullptr;
  }
}
}  // namespace

std::string countedEntries(CountedTable table, long count) {
  const char* entries = sharedTableEntries(table);
  return std::to_string(count) + (entries ? entries : " 条记录");
}

long mostEntries(CountedTable table) {
  if (table == CountedTable::payrollNodes) return kMaxPayrollNodes;
  // A next-record counter is 16-bit: it counts no more than this.
  return std::numeric_limits<std::int16_t>::max() - 1;
}

std::string countFaultText(const CountFault& fault) {
  if (fault.past) return "文件中却有 " + countedEntries(fault.table, fault.holds);
  if (fault.empty) return "文件是空的";
  return "文件中只有 " + std::to_string(fault.holds) + " 条完整的记录";
}

std::string keptRecordsFault(long long size, int recordLength, int keptRecords) {
  if (keptRecords <= 0) return "";
  const long long whole = size / recordLength;
  if (size == 0) return "文件是空的";
  if (whole < keptRecords) return "文件中只有 " + std::to_string(whole) + " 条完整的记录";
  if (size % recordLength != 0) return "文件中有 " + std::to_string(whole) + " 条完整的记录，其后还有不完整的一条";
  return "";
}

bool keptRecordsShort(long long size, int recordLength, int keptRecords) {
  return keptRecords > 0 && size / recordLength < keptRecords;
}

std::string keptRecordsText(int keptRecords, const std::string& hold) {
  return (keptRecords == 1 ? std::string("这个文件的第 1 条记录") : "这个文件的前 " + std::to_string(keptRecords) +
                                                                       " 条记录") +
         "存有" + hold;
}

std::int16_t nextRecordHeld(const plat::FileTable& f, int fileNo, CountedTable table) {
  return static_cast<std::int16_t>(entriesHeld(f, fileNo, table) + 1);
}

std::int16_t nextRecordCounted(const plat::FileTable& f, int fileNo, CountedTable table, long storedNext) {
  const std::int16_t held = nextRecordHeld(f, fileNo, table);
  if (storedNext < 1 || storedNext >= held) return held;
  const TableLayout t = layoutOf(table);
  long counted = storedNext - 1;
  std::set<std::string> codes;
  if (t.deletion == Deletion::movesUp) codes = codesOf(f, fileNo, t, t.firstRecord, counted);
  for (long r = counted + 1; r < held; ++r) {
    const std::string bytes = f.read(fileNo, r);
    if (!holdsEntry(table, bytes)) {
      // Blanked in place: a deleted entry among later ones, which the start takes out.
      if (t.deletion == Deletion::blanksInPlace) continue;
      break;
    }
    if (t.deletion == Deletion::movesUp && !codes.insert(codeOf(t, bytes)).second) break;  // a leftover
    counted = r;
  }
  return static_cast<std::int16_t>(counted + 1);
}

namespace {
// The table's fields of the records in `records` (record length `length`) blanked.
void blankFields(std::string& records, size_t length, const TableLayout& t) {
  for (size_t at = 0; at + length <= records.size(); at += length)
    std::fill_n(records.begin() + static_cast<std::ptrdiff_t>(at + t.fields.offset), t.fields.width, '\0');
}
}  // namespace

void blankTakenOut(plat::FileTable& f, int fileNo, CountedTable table, long nextNow, long nextBefore) {
  const TableLayout t = layoutOf(table);
  const long first = std::max<long>(nextNow, t.firstRecord);
  if (t.fields.width == 0 || first >= nextBefore) return;
  // In a list whose deletions move entries up, entries right after the old count are
  // what a deletion of an earlier version left there, repeats of entries the count
  // held: they go too, or the one that stays would read as an entry once the entry it
  // repeats is gone.
  long last = nextBefore - 1;
  if (t.deletion == Deletion::movesUp)
    while (last < f.recordCount(fileNo) && holdsEntry(table, f.read(fileNo, last + 1))) ++last;
  std::string records = f.readRecords(fileNo, first, last - first + 1);
  blankFields(records, static_cast<size_t>(f.recordLength(fileNo)), t);
  f.writeRecords(fileNo, first, records);
}

void blankTakenOut(std::string& records, int recordLength, CountedTable table, long nextNow, long nextBefore) {
  const TableLayout t = layoutOf(table);
  const size_t length = static_cast<size_t>(recordLength);
  const long held = static_cast<long>(records.size() / length);
  const long first = std::max<long>(nextNow, t.firstRecord), last = std::min(nextBefore - 1, held);
  if (t.fields.width == 0 || first > last) return;
  std::string part = records.substr(static_cast<size_t>(first - 1) * length, static_cast<size_t>(last - first + 1) * length);
  blankFields(part, length, t);
  records.replace(static_cast<size_t>(first - 1) * length, part.size(), part);
}

bool holdsBlankedRecord(const plat::FileTable& f, int fileNo, FieldSpan code, long count) {
  const std::string records = count > 0 ? f.readRecords(fileNo, 1, count) : std::string();
  const size_t length = static_cast<size_t>(f.recordLength(fileNo));
  for (size_t at = 0; at + length <= records.size(); at += length)
    if (plat::trim(fieldText(records.data() + at, code)).empty()) return true;
  return false;
}

namespace {
// The fields of record 1 that count a file's own tables, with their tables.
template <class R>
struct OwnCount {
  CountedTable table;
  std::int16_t R::*next;
};
constexpr OwnCount<HgRecord> kHgCounts[] = {{CountedTable::managementUnits, &HgRecord::nextUnitRecord},
                                            {CountedTable::managementItems, &HgRecord::nextItemRecord}};
constexpr OwnCount<ChbRecord> kChbCounts[] = {
    {CountedTable::itemCategories, &ChbRecord::nextCategoryRecord},
    {CountedTable::issuingDepartments, &ChbRecord::nextIssuingDeptRecord},
    {CountedTable::sellingDepartments, &ChbRecord::nextSellingDeptRecord}};

template <class R, size_t N>
std::vector<StoredCount> ownCountsOf(const plat::FileTable& f, int fileNo, const OwnCount<R> (&fields)[N]) {
  const R head = f.get<R>(fileNo, 1);
  std::vector<StoredCount> counts;
  for (const OwnCount<R>& c : fields) counts.push_back({c.table, head.*c.next});
  return counts;
}

template <class R, size_t N>
void countOwnEntriesOf(plat::FileTable& f, int fileNo, const OwnCount<R> (&fields)[N]) {
  R head = f.get<R>(fileNo, 1);
  // A count never written stays so while its table holds nothing.
  for (const OwnCount<R>& c : fields)
    if (head.*c.next >= 1 || entriesHeld(f, fileNo, c.table) > 0)
      head.*c.next = nextRecordCounted(f, fileNo, c.table, head.*c.next);
  f.put(fileNo, 1, head);
}
}  // namespace

std::vector<StoredCount> ownCounts(const plat::FileTable& f, int fileNo, const std::string& prefix) {
  if (prefix == "HG") return ownCountsOf(f, fileNo, kHgCounts);
  if (prefix == "CHB") return ownCountsOf(f, fileNo, kChbCounts);
  return {};
}

void countOwnEntries(plat::FileTable& f, int fileNo, const std::string& prefix) {
  if (prefix == "HG") countOwnEntriesOf(f, fileNo, kHgCounts);
  else if (prefix == "CHB") countOwnEntriesOf(f, fileNo, kChbCounts);
}
