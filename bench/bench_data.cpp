/*
 * Generates a deterministic month of books from a Size and writes it as the program's data files.
 * makeMonth draws the chart, vouchers, inventory catalogue, document lines and payroll nodes from
 * one seeded generator. writeBooks first lets a headless Program create the period's files through
 * scripted commands, then replaces the chart and voucher files and patches their counts. It then
 * calls writeInventory and writePayroll for the other subsystems. ledgerJournal renders the same
 * voucher lines as text for `ledger`.
 */
#include "bench/bench_data.h"

#include <algorithm>
#include <cstdio>
#include <random>
#include <stdexcept>

#include "common/helpers.h"
#include "data/records.h"
#include "inventory/catalogue/qor14.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "program.h"
#include "support/scripted_dialogs.h"
#include "support/user_driver.h"

namespace bench {

// The member defaults are the full size: 75 × (1 + 10 × 5) = 3,825 accounts and 8,192 × 4 − 2 =
// 32,766 lines.
Size fullSize() { return Size{}; }

// The seed stays the default, so half and full months come from the same sequence of draws.
Size halfSize() {
  Size s;
  s.level1 = 75;
  s.level2 = 5;  // 75 × (1 + 5 × 5) = 1,950 accounts, about half
  s.level3 = 4;
  s.vouchers = 4096;
  s.items = 6500;
  s.documentLines = 10000;
  s.departments = 9;
  return s;
}

// 3 × (1 + 2 × 3) = 21 accounts with 12 leaves, and 25 × 4 − 2 = 98 voucher lines.
Size testSize() {
  Size s;
  s.level1 = 3;
  s.level2 = 2;
  s.level3 = 2;
  s.vouchers = 25;
  s.items = 30;
  s.documentLines = 40;
  s.departments = 2;
  return s;
}

// Only debits are summed: every voucher's credits add up to its debits, so the credit total is the
// same.
long long Month::totalCents() const {
  long long t = 0;
  for (const Line& l : lines) t += l.debitCents;
  return t;
}

namespace {

// Only the last two digits are kept: 7 gives "07" and 105 gives "05".
std::string two(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", n % 100);
  return b;
}

// Eight texts, matching the summary distribution's range 0 to 7 below.
const char* const kSummaries[] = {"收到货款", "支付材料款", "报销差旅费", "提取现金",
                                  "购买办公用品", "计提折旧", "结转成本", "银行手续费"};

}  // namespace

// The chart is built first because the voucher lines draw their accounts from the leaves it
// collects.
Month makeMonth(const Size& size) {
  Month m;
  std::vector<std::string> leaves;
  for (int a = 1; a <= size.level1; ++a) {
    // a = 1 gives "1001", its children "100101" and so on, and their leaves "10010101": the 4-, 6-
    // and 8-character prefixes that ledgerJournal splits on.
    const std::string c1 = std::to_string(1000 + a);
    m.chart.push_back({c1, "一级科目" + std::to_string(a), false});
    for (int b = 1; b <= size.level2; ++b) {
      const std::string c2 = c1 + two(b);
      m.chart.push_back({c2, "二级科目" + c2, false});
      for (int c = 1; c <= size.level3; ++c) {
        const std::string c3 = c2 + two(c);
        // The journal flag is true only for the first two leaves, because leaves.size() is checked
        // before the push.
        m.chart.push_back({c3, "明细" + c3, true, leaves.size() < 2});
        leaves.push_back(c3);
      }
    }
  }
  // The month depends only on the seed and on the order of the draws; adding or moving a draw
  // changes every value after it.
  std::mt19937 rng(size.seed);
  std::uniform_int_distribution<int> day(1, 31), leaf(0, static_cast<int>(leaves.size()) - 1);
  std::uniform_int_distribution<long long> cents(100, 5'000'000);
  std::uniform_int_distribution<int> summary(0, 7);
  // As in real books a few accounts take a fixed share of the vouchers, so that the
  // books of one account grow with the month: the cash and bank journals an eighth
  // each, one receivable-like leaf in the middle of the chart a quarter.
  const std::string& busy = leaves[leaves.size() / 2];
  for (int v = 1; v <= size.vouchers; ++v) {
    const int d = day(rng);
    const std::string text = kSummaries[summary(rng)];
    auto add = [&](long long debit, long long credit, const std::string* account = nullptr) {
      // A leaf is drawn even when an account is given, so the number of draws per line, and with
      // it the rest of the sequence, does not depend on the override.
      const std::string& drawn = leaves[static_cast<size_t>(leaf(rng))];
      m.lines.push_back({d, v, text, account ? *account : drawn, debit, credit});
    };
    // This voucher has two lines, hence vouchers × 4 − 2 lines in all.
    if (v == size.vouchers) {  // the last voucher fills the file to its capacity
      const long long a = cents(rng);
      add(a, 0);
      add(0, a);
      continue;
    }
    const long long a = cents(rng), b = cents(rng);
    // The two credits are c and a + b − c, so the voucher balances exactly: a = 100 and b = 200
    // give credits of 100 and 200.
    const long long c = (a + b) / 3;
    // Vouchers with v % 4 == 0 hit the busy leaf; v % 8 == 1 and v % 8 == 5 below never overlap
    // with them.
    add(a, 0, v % 4 == 0 ? &busy : nullptr);
    add(b, 0);
    add(0, c, v % 8 == 1 ? &leaves[0] : v % 8 == 5 ? &leaves[1] : nullptr);
    add(0, a + b - c);
  }

  // The catalogue; the document lines name items in the top sixth of the codes,
  // after most items, and every eighth line the last item.
  for (int i = 1; i <= size.items; ++i) m.itemCodes.push_back("W" + std::to_string(100000 + i));
  // At full size top = 2,166, so items are drawn from 10,835 to 13,000.
  const int top = std::max(1, size.items / 6);
  std::uniform_int_distribution<int> item(size.items - top + 1, size.items);
  std::uniform_int_distribution<int> quantity(1, 20);
  for (int k = 0; k < size.documentLines; ++k) {
    DocumentLine d;
    // Documents in turn: a purchase, a sale, a purchase, a requisition.
    static constexpr int kTypes[4] = {1, 4, 1, 6};
    // Four consecutive lines form one document, and the types cycle over every sixteen lines: 0–3
    // purchase, 4–7 sale, 8–11 purchase, 12–15 requisition.
    d.type = kTypes[(k / 4) % 4];
    // Days rise with k from 1 to 31: at full size k = 19,999 gives 1 + 619,969 / 20,000 = 31.
    d.day = 1 + (k * 31) / std::max(1, size.documentLines);
    // The four lines of a document share this number, and the numbers keep counting across all
    // types.
    d.number = k / 4 + 1;
    d.item = item(rng);
    // This overrides the draw just made, which still runs to keep the sequence fixed.
    if (k % 8 == 0) d.item = size.items;
    d.quantity = quantity(rng);
    // Purchases cost 10 to 16 by line, sales 18 and requisitions 15.
    d.price = d.type == 1 ? 10 + (k % 7) : d.type == 4 ? 18 : 15;
    m.documentLines.push_back(d);
  }

  for (int a = 1; a <= size.departments; ++a) {
    const std::string c1 = two(a);
    m.nodes.push_back({c1, "部门" + c1, 0});
    for (int b = 1; b <= 9; ++b) {
      const std::string c2 = c1 + two(b);
      m.nodes.push_back({c2, "班组" + c2, 0});
      for (int c = 1; c <= 10; ++c) {
        const std::string c3 = c2 + two(c);
        // The pay runs from 3,000 to 3,000 + 37.5 × 96 = 6,600.
        m.nodes.push_back({c3, "职工" + c3, 3000.0 + 37.5 * ((a * 91 + b * 13 + c) % 97)});
      }
    }
  }
  return m;
}

namespace {

// Dialogs that a generator run answers from a queue; anything unexpected stops it.
struct Answers : ScriptedDialogs {
  // A dialog with no queued answer throws, and the exception ends writeBooks.
  Answers() {
    setFailureHandler([](const std::string& what) { throw std::runtime_error(what); });
  }
};

}  // namespace

namespace {

// Right-aligns a code in eight characters: "W100001" gets one leading space.
std::string code8(const std::string& code) { return plat::spaces(8 - code.size()) + code; }

// The inventory month as the catalogue and document screens leave it before data
// processing: items with opening stock and order links in code order, lines with
// their code links, the counts in lpfs, processing pending.
void writeInventory(const Month& month) {
  plat::FileTable t;
  t.open(1, "财务数据库\\lpfs", LpfsRecord::kLength);
  // Records are read, changed and put back, so fields not set here keep what the start-up wrote.
  LpfsRecord p1 = t.get<LpfsRecord>(1, 1);
  p1.periodYear = 2009;
  p1.periodMonth = 3;
  p1.setText(p1.password, "");
  // The next free record is the count + 1: 13,001 for the full catalogue.
  p1.nextItemRecord = static_cast<std::int16_t>(month.itemCodes.size() + 1);
  p1.nextLineRecord = static_cast<std::int16_t>(month.documentLines.size() + 1);
  p1.latestPeriodOrPending = 1;
  t.put(1, 1, p1);
  LpfsRecord p2 = t.get<LpfsRecord>(1, 2);
  p2.latestPeriodOrPending = -1;
  t.put(1, 2, p2);

  std::string bytes;
  for (size_t i = 0; i < month.itemCodes.size(); ++i) {
    ChmRecord r;
    r.setText(r.itemCode, code8(month.itemCodes[i]));
    r.setText(r.itemName, "物品" + month.itemCodes[i]);
    r.setText(r.model, "");
    r.setText(r.openingFromInitDoc, "");
    r.setText(r.unit, "个");
    r.figure(ChmFigure::openingQuantity) = 100;
    r.figure(ChmFigure::openingAmount) = 1000;
    r.figure(ChmFigure::countedQuantity) = Qor14::kNoCount;
    r.orderLink = static_cast<std::int16_t>(i + 1);  // codes are made in order
    bytes += r.encode();
  }
  if (!plat::replaceFile(periodFileName("CHM", 2009, 3), bytes)) throw std::runtime_error("cannot write CHM");
  bytes.clear();
  for (size_t i = 0; i < month.documentLines.size(); ++i) {
    const DocumentLine& l = month.documentLines[i];
    ChdRecord r;
    r.documentType = static_cast<std::int16_t>(l.type);
    r.day = static_cast<std::int16_t>(l.day);
    const std::string number = std::to_string(l.number);
    r.setText(r.documentNumber, plat::spaces(6 - number.size()) + number);
    r.setText(r.handler, "张三");
    // l.item is a 1-based catalogue record, hence the − 1.
    r.setText(r.itemCode, code8(month.itemCodes[static_cast<size_t>(l.item - 1)]));
    r.unitPrice = l.price;
    r.quantity = l.quantity;
    r.codeOrderLink = static_cast<std::int16_t>(i + 1);
    r.setText(r.remark, "");
    bytes += r.encode();
  }
  if (!plat::replaceFile(periodFileName("CHD", 2009, 3), bytes)) throw std::runtime_error("cannot write CHD");
}

}  // namespace

// The program runs in its own scope, so it and its windows are destroyed before the files it
// created are replaced.
void writeBooks(const Month& month) {
  {
    plat::RecordingPrinter printer;
    Answers dialogs;
    Program program;
    program.app().setPrinter(&printer);
    program.app().setDialogs(&dialogs);
    UserDriver user(program, &dialogs);
    program.start();
    user.key("qor1.mm3", plat::kKeyReturn);
    user.input("2009.3");
    user.menu("qor2.cd152");
    user.answer(plat::vbYes);
    user.menu("qor2.cd80");
  }
  const std::string zh = periodFileName("ZH", 2009, 3), pz = periodFileName("PZ", 2009, 3);
  std::string bytes;
  bytes.reserve(month.chart.size() * ZhRecord::kLength);
  for (const Account& a : month.chart) {
    ZhRecord z;
    z.accountCode = a.code;
    z.accountName = a.name;
    z.journalFlag = a.journal ? "R" : " ";
    z.managementFlag = " ";
    bytes += z.encode();
  }
  if (!plat::replaceFile(zh, bytes)) throw std::runtime_error("cannot write " + zh);
  bytes.clear();
  bytes.reserve(month.lines.size() * PzRecord::kLength);
  for (const Line& l : month.lines) {
    PzRecord p;
    p.voucherDay = static_cast<std::int16_t>(l.day);
    p.voucherCategory = "";
    p.voucherNumber = static_cast<std::int16_t>(l.number);
    p.summary = l.summary;
    p.accountCode = l.account;
    p.managementKind = " ";
    // Cents become currency units: 123,456 gives 1,234.56.
    p.debitAmount = static_cast<double>(l.debitCents) / 100;
    p.creditAmount = static_cast<double>(l.creditCents) / 100;
    p.preparer = "王会计";
    p.voucherMonth = 3;
    bytes += p.encode();
  }
  if (!plat::replaceFile(pz, bytes)) throw std::runtime_error("cannot write " + pz);

  const std::string lbfs = "财务数据库\\lbfs";
  plat::FileTable t;
  t.open(1, lbfs, LbfsRecord::kLength);
  LbfsRecord first = LbfsRecord::decode(t.read(1, 1));
  first.nextAccountRecord = static_cast<std::int16_t>(month.chart.size() + 1);
  first.nextVoucherRecord = static_cast<std::int16_t>(month.lines.size() + 1);
  // The books have no categories: record 1 holds the next number, as the voucher
  // window leaves it.
  first.voucherNumberCounter = static_cast<std::int16_t>(month.lines.empty() ? 1 : month.lines.back().number + 1);
  t.write(1, 1, first.encode());
  // The tables are closed here because writeInventory and writePayroll open their own.
  t.closeAll();
  writeInventory(month);
  writePayroll(month.nodes);
}

void writePayroll(const std::vector<Node>& nodes) {
  const std::string gx = periodFileName("GX", 2009, 3);
  plat::FileTable t;
  t.open(1, gx, GxRecord::kLength);
  for (size_t i = 0; i < nodes.size(); ++i) {
    const Node& n = nodes[i];
    // The node is built on a zeroed record, and only its node part is copied into the existing
    // record i + 1, so that record's other parts stay as the start-up wrote them.
    GxRecord node = GxRecord::decode(std::string(GxRecord::kLength, '\0'));
    node.setText(node.nodeCode, n.code);
    node.setText(node.nodeName, n.name);
    node.setText(node.sex, " ");
    node.setText(node.idNumber, "");
    node.setText(node.address, "");
    node.setText(node.phone, "");
    node.amount(GxAmount::itemBase, 1) = n.pay;
    node.amount(GxAmount::itemAttendance, 1) = 1;
    node.amount(GxAmount::itemCoefficient, 1) = 1;
    GxRecord r = t.get<GxRecord>(1, static_cast<long>(i + 1));
    r.copyNodePartFrom(node);
    t.put(1, static_cast<long>(i + 1), r);
  }
  // Wage item 1 is the monthly pay itself: attendance over a divisor of 1.
  GxRecord divisor = t.get<GxRecord>(1, 16);
  divisor.slotValue = 1;
  t.put(1, 16, divisor);
  t.open(2, "财务数据库\\gxfs", GxfsRecord::kLength);
  GxfsRecord g = t.get<GxfsRecord>(2, 1);
  // As in lpfs, the next free record is the count + 1.
  g.nextNodeRecord = static_cast<std::int16_t>(nodes.size() + 1);
  t.put(2, 1, g);
  GxfsRecord pending = t.get<GxfsRecord>(2, 2);
  pending.latestPeriodOrPending = -1;
  t.put(2, 2, pending);
  t.closeAll();
}

// Lines are grouped by runs of equal voucher number, so it relies on each voucher's lines being
// adjacent, as makeMonth makes them.
std::string ledgerJournal(const Month& month) {
  std::string out;
  out.reserve(month.lines.size() * 64);
  auto path = [](const std::string& code) {
    return "科目:" + code.substr(0, 4) + ":" + code.substr(0, 6) + ":" + code;
  };
  auto amount = [](long long cents) {
    char b[32];
    // Only non-negative cents occur here, so the % 100 part needs no sign handling.
    std::snprintf(b, sizeof b, "%lld.%02lld", cents / 100, cents % 100);
    return std::string(b);
  };
  size_t i = 0;
  while (i < month.lines.size()) {
    const Line& head = month.lines[i];
    char date[16];
    std::snprintf(date, sizeof date, "2009/03/%02d", head.day);
    out += std::string(date) + " (" + std::to_string(head.number) + ") " + head.summary + "\n";
    // This loop advances i past the voucher, and the outer loop continues from the next voucher.
    for (; i < month.lines.size() && month.lines[i].number == head.number; ++i) {
      const Line& l = month.lines[i];
      out += "    " + path(l.account) + "  " +
             (l.debitCents ? amount(l.debitCents) : "-" + amount(l.creditCents)) + "\n";
    }
    out += "\n";
  }
  return out;
}

}  // namespace bench
