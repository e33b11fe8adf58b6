/*
 * Loads the open month's chart (ZH) and voucher lines (PZ), builds the leaf-account list the
 * voucher window books against, and posts lines into the chart. postChartLines does the pure
 * in-memory work: it sums lines into leaves, recomputes closing balances, rolls up parents and
 * computes date-order links. postMonth feeds it the open files block by block and writes ZH and
 * the PZ link fields back inside one batch. The two start-up helpers compact blanked lines, for
 * the open month and for the month entered in advance, and post or recount within their own batch.
 */
#include "accounting/vouchers/posting.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

#include "accounting/rollup.h"
#include "accounting/vouchers/month_files.h"
#include "common/account_names.h"
#include "common/helpers.h"
#include "common/month_carry.h"
#include "common/period_files.h"
#include "common/record_field.h"
#include "platform/files.h"
#include "platform/text.h"

// Entries start at 1, so 0 can mean none; the early return makes the lowest matching entry win.
long LeafList::find(const std::string& code) const {
  for (long j = 1; j < nextLeaf; ++j)
    if (accounts.at(j).code == code) return j;
  return 0;
}

std::unordered_map<std::string, long> LeafList::firstLeaves() const {
  std::unordered_map<std::string, long> first;
  // emplace never overwrites, so a duplicated code keeps its lowest entry, agreeing with find.
  for (long j = 1; j < nextLeaf; ++j) first.emplace(accounts.at(j).code, j);
  return first;
}

namespace {

template <class R>
std::vector<R> decodeOpenRecords(const Module1& m, int fileNo, long count) {
  std::vector<R> out;
  const std::vector<std::string> records = readOpenRecords(m, fileNo, count);
  out.reserve(records.size());
  for (const std::string& r : records) out.push_back(R::decode(r));
  return out;
}

}  // namespace

std::vector<ZhRecord> loadChart(Module1& m) { return decodeOpenRecords<ZhRecord>(m, kFileZH, m.nextAccountRecord - 1); }

std::vector<PzRecord> loadVoucherLines(Module1& m) {
  return decodeOpenRecords<PzRecord>(m, kFilePZ, m.nextVoucherRecord - 1);
}

std::vector<PzRecord> loadVoucherFile(const std::string& path, long count) {
  std::vector<PzRecord> lines;
  // When count is below 1 or the file check fails, the result is empty rather than partial.
  if (count < 1 || !countedMonthFileThere(path, count + 1, PzRecord::kLength, CountedTable::voucherLines))
    return lines;
  const std::vector<std::string> records = readRecordFile(path, PzRecord::kLength);
  for (long r = 1; r <= count; ++r) {
    const size_t i = static_cast<size_t>(r - 1);
    // A file shorter than count still yields count lines, the missing ones decoded from an empty
    // string.
    lines.push_back(PzRecord::decode(i < records.size() ? records[i] : std::string()));
  }
  return lines;
}

void loadLeafAccounts(Module1& m, LeafList& leaves) {
  const int l1 = m.level1CodeLength;
  // A negative level-one length is clamped to 0 so the size comparisons below stay unsigned-safe.
  const size_t L = static_cast<size_t>(std::max(l1, 0));

  std::vector<std::string> codes, names, flags;
  for (const ZhRecord& z : loadChart(m)) {
    codes.push_back(plat::trim(z.accountCode));
    names.push_back(accountShortName(z.accountName));
    flags.push_back(z.managementFlag);
  }
  // The names of each leaf's ancestors, looked up in the full chart (the first
  // account of a code).
  std::unordered_map<std::string, size_t> firstOf;
  // emplace keeps the first account of a repeated code, so ancestor names come from that one.
  for (size_t i = 0; i < codes.size(); ++i) firstOf.emplace(codes[i], i);
  auto nameOf = [&](const std::string& code) -> std::string {
    const auto it = firstOf.find(code);
    return it == firstOf.end() ? "" : names[it->second];
  };

  const std::vector<long> positions = leafPositions(codes, l1);
  // leafPositions gives 1-based chart positions, so leaf k + 1 comes from chart index positions[k]
  // - 1.
  leaves.nextLeaf = static_cast<std::int16_t>(positions.size() + 1);
  for (size_t k = 0; k < positions.size(); ++k) {
    const size_t i = static_cast<size_t>(positions[k] - 1);
    LeafAccount& leaf = leaves.accounts[static_cast<long>(k + 1)];
    const std::string& code = codes[i];
    const std::string& own = names[i];
    const size_t len = plat::len(code);
    std::string top, sub;
    // With L = 4: "1002" is level one and uses its own name as top. "100201" is level two and gets
    // top = name of "1002" and sub = own. "10020103" is level three and gets sub = name of
    // "100201" + "-" + own. Lengths L + 3 and below L match no branch and leave top and sub empty.
    if (len == L) {
      top = own;
    } else if (len > L && len < L + 3) {
      top = nameOf(plat::left(code, L));
      sub = own;
    } else if (len > L + 3) {
      top = nameOf(plat::left(code, L));
      sub = nameOf(plat::left(code, L + 2)) + "-" + own;
    }
    leaf.code = code;
    leaf.name = len == L ? top : top + "-" + sub;
    // Stored 1-based, matching ZH record numbers.
    leaf.record = static_cast<std::int16_t>(i + 1);
    leaf.flag = flags[i];
    leaf.topName = std::move(top);
    leaf.subName = std::move(sub);
  }
}

std::vector<PostingLine> postingLines(const std::string& records) {
  // Spans are computed once and reused. A trailing part shorter than kLength is not read as a
  // line.
  static const FieldSpan code = fieldSpan(&PzRecord::accountCode), debit = fieldSpan(&PzRecord::debitAmount),
                         credit = fieldSpan(&PzRecord::creditAmount), month = fieldSpan(&PzRecord::voucherMonth),
                         day = fieldSpan(&PzRecord::voucherDay), number = fieldSpan(&PzRecord::voucherNumber);
  constexpr size_t kLength = PzRecord::kLength;
  std::vector<PostingLine> lines(records.size() / kLength);
  for (size_t k = 0; k < lines.size(); ++k) {
    const char* r = records.data() + k * kLength;
    PostingLine& l = lines[k];
    l.accountCode = plat::trim(fieldText(r, code));
    l.debit = fieldF64(r, debit);
    l.credit = fieldF64(r, credit);
    l.month = fieldI16(r, month);
    l.day = fieldI16(r, day);
    l.number = fieldI16(r, number);
  }
  return lines;
}

std::vector<PostingLine> postingLines(const std::vector<PzRecord>& records) {
  std::vector<PostingLine> lines;
  lines.reserve(records.size());
  for (const PzRecord& p : records)
    lines.push_back({plat::trim(p.accountCode), p.debitAmount, p.creditAmount, p.voucherMonth, p.voucherDay,
                     p.voucherNumber});
  return lines;
}

MonthPosting postChart(std::vector<ZhRecord>& chart, const std::vector<PzRecord>& lines,
                       int level1CodeLength, int workingMonth) {
  // Decoded records are reduced to the fields posting uses, then posted the same way as the byte
  // path.
  return postChartLines(chart, postingLines(lines), level1CodeLength, workingMonth);
}

MonthPosting postChartLines(std::vector<ZhRecord>& chart, const std::vector<PostingLine>& lines,
                            int level1CodeLength, int workingMonth) {
  MonthPosting out;
  std::vector<std::string> codes;
  codes.reserve(chart.size());
  for (const ZhRecord& z : chart) codes.push_back(plat::trim(z.accountCode));
  out.leaves = leafPositions(codes, level1CodeLength);
  out.leafDebits.assign(out.leaves.size(), 0);
  out.leafCredits.assign(out.leaves.size(), 0);

  // The first leaf of each code.
  std::unordered_map<std::string, size_t> leafOf;
  for (size_t j = 0; j < out.leaves.size(); ++j)
    leafOf.emplace(codes[static_cast<size_t>(out.leaves[j] - 1)], j);

  // Every account is zeroed, not just leaves, so parents and non-leaves start from nothing before
  // the roll-up; a rerun therefore gives the same result.
  for (ZhRecord& z : chart) z.monthDebit = z.monthCredit = z.closingDebit = z.closingCredit = 0;

  // Sums in record order.
  for (size_t k = 0; k < lines.size(); ++k) {
    const std::string& code = lines[k].accountCode;
    if (code.empty()) continue;  // a blanked record
    auto it = leafOf.find(code);
    if (it == leafOf.end()) {
      // Reported as the 1-based record number of the line, not its index.
      out.unpostedRecords.push_back(static_cast<long>(k + 1));
      continue;
    }
    out.leafDebits[it->second] += lines[k].debit;
    out.leafCredits[it->second] += lines[k].credit;
  }

  for (size_t j = 0; j < out.leaves.size(); ++j) {
    ZhRecord& z = chart[static_cast<size_t>(out.leaves[j] - 1)];
    // Opening debit 100, month debit 30 and month credit 50 give net 80, so closingDebit is 80. A
    // net of -20 gives closingCredit 20. A net of exactly 0 stores 0.0 rather than -0.
    const double net = z.openingDebit - z.openingCredit + out.leafDebits[j] - out.leafCredits[j];
    if (net > 0) z.closingDebit = net;
    else z.closingCredit = net == 0 ? 0.0 : -net;
    z.monthDebit = out.leafDebits[j];
    z.monthCredit = out.leafCredits[j];
  }
  rollUpParents(chart, level1CodeLength, RollupScope::OpeningMonthClosing);

  // Date order: by month and day, then by voucher number, then by record.
  struct Entry {
    int month, day, number;
    std::int16_t record;
  };
  std::vector<Entry> order;
  order.reserve(lines.size());
  for (size_t k = 0; k < lines.size(); ++k) {
    const PostingLine& p = lines[k];
    // A month of 0 is sorted as the working month. The record number kept here becomes the link
    // value.
    order.push_back({p.month == 0 ? workingMonth : p.month, p.day, p.number, static_cast<std::int16_t>(k + 1)});
  }
  std::stable_sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
    // The key is month * 100 + day, so 3/15 gives 315 and sorts before 4/1 at 401. The stable sort
    // keeps record order among equal dates.
    return a.month * 100 + a.day < b.month * 100 + b.day;
  });
  // Numbers are ordered within each run of one month and day.
  for (size_t i = 0; i < order.size();) {
    size_t j = i + 1;
    while (j < order.size() && order[j].month == order[i].month && order[j].day == order[i].day) ++j;
    std::stable_sort(order.begin() + static_cast<long>(i), order.begin() + static_cast<long>(j),
                     [](const Entry& a, const Entry& b) { return a.number < b.number; });
    i = j;
  }
  out.links.reserve(order.size());
  // Position i holds the record number that comes (i + 1)-th in date order; postMonth stores it
  // into PZ record i + 1.
  for (const Entry& e : order) out.links.push_back(e.record);
  return out;
}

std::vector<long> postMonth(Module1& m) {
  // Part of the action's commit; on its own (at start-up) a commit of its own.
  plat::beginBatch();
  try {
    std::vector<ZhRecord> chart = loadChart(m);
    const long count = m.nextVoucherRecord - 1;
    // The lines as their bytes, a block of records at a time: posting reads a few
    // fields and writes only the links, and a copy of the whole month's lines would
    // cost more memory than the posting itself.
    constexpr long kBlock = 256;
    std::vector<PostingLine> lines;
    // A negative count is clamped to 0 for the reserve; the loop below then runs no block.
    lines.reserve(static_cast<size_t>(std::max(count, 0L)));
    for (long first = 1; first <= count; first += kBlock) {
      // Each block is min(256, remaining) records, so a count of 600 reads 256, 256 and 88.
      std::vector<PostingLine> block = postingLines(m.files.readRecords(kFilePZ, first, std::min(kBlock, count - first + 1)));
      std::move(block.begin(), block.end(), std::back_inserter(lines));
    }
    const MonthPosting posted = postChartLines(chart, lines, m.level1CodeLength, m.accountingMonth);

    // Records beyond the counts stay as they are.
    if (!chart.empty()) m.files.writeRecords(kFileZH, 1, encodeRecords(chart));
    static const FieldSpan link = fieldSpan(&PzRecord::dateOrderLink);
    for (long first = 1; first <= count; first += kBlock) {
      const long n = std::min(kBlock, count - first + 1);
      std::string records = m.files.readRecords(kFilePZ, first, n);
      // Only the link field is overwritten in the bytes just read, so every other field of the
      // record is written back unchanged.
      for (long k = 0; k < n; ++k)
        putFieldI16(records.data() + k * PzRecord::kLength, link, posted.links[static_cast<size_t>(first - 1 + k)]);
      m.files.writeRecords(kFilePZ, first, records);
    }
    plat::commitBatch();
    return posted.unpostedRecords;
  } catch (...) {
    plat::abandonBatch();
    throw;
  }
}

bool postUnpostedVoucherLines(Module1& m) {
  // A record without an account code is blanked: a deleted line the window did not
  // take out. Every start-up asks this of the whole month: the lines read at once, two
  // fields looked at in their bytes.
  static const FieldSpan link = fieldSpan(&PzRecord::dateOrderLink), code = fieldSpan(&PzRecord::accountCode);
  const long count = m.nextVoucherRecord - 1;
  const std::string records = count > 0 ? m.files.readRecords(kFilePZ, 1, count) : std::string();
  bool unposted = false, blanked = false;
  // The scan stops at the first blank record; an earlier non-blank line whose link is still 0
  // marks the month unposted.
  for (size_t at = 0; at + PzRecord::kLength <= records.size() && !blanked; at += PzRecord::kLength) {
    const char* r = records.data() + at;
    const bool blank = plat::trim(fieldText(r, code)).empty();
    blanked = blank;
    unposted = unposted || (!blank && fieldI16(r, link) == 0);
  }
  // Neither case holds, so nothing is opened or written.
  if (!unposted && !blanked) return false;
  // The month's chart still holds what the blanked lines booked: posted again with them
  // out, in one commit.
  plat::beginBatch();
  try {
    if (blanked) {
      // Compaction returns the new next record number, which is stored into lbfs record
      // accountingPeriod so the count survives.
      m.nextVoucherRecord = compactVoucherLines(m.files, kFilePZ, count);
      storeField(m.files, kFileLbfs, m.accountingPeriod, &LbfsRecord::nextVoucherRecord, m.nextVoucherRecord);
    }
    // postMonth runs inside this batch, so compaction and posting commit together.
    postMonth(m);
    plat::commitBatch();
  } catch (...) {
    plat::abandonBatch();
    throw;
  }
  return true;
}

void takeOutBlankedAdvanceLines(Module1& m) {
  const long period = m.accountingPeriod + 1;
  // The advance month is counted in lbfs record accountingPeriod + 1, and its file is named for
  // the month after the open one.
  const long count = m.files.get<LbfsRecord>(kFileLbfs, period).nextVoucherRecord - 1;
  const CarriedMonth next = monthAfter(m.accountingYear, m.accountingMonth);
  const std::string path = periodFileName("PZ", next.year, next.month);
  if (count < 1 || !countedMonthFileThere(path, count + 1, PzRecord::kLength, CountedTable::voucherLines)) return;
  plat::FileTable advance;
  constexpr int kAdvance = 1;
  // The advance file is opened in a local table under number 1, separate from the module's open
  // files.
  advance.open(kAdvance, path, PzRecord::kLength);
  // A deleted voucher's lines, or those a correction no longer has: no account code.
  if (!holdsBlankedRecord(advance, kAdvance, fieldSpan(&PzRecord::accountCode), count)) return;
  plat::beginBatch();
  try {
    // Only the lbfs count is stored here; posting the advance month waits until pre-processing
    // opens it.
    storeField(m.files, kFileLbfs, period, &LbfsRecord::nextVoucherRecord, compactVoucherLines(advance, kAdvance, count));
    plat::commitBatch();
  } catch (...) {
    plat::abandonBatch();
    throw;
  }
}
