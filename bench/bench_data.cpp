#include "bench/bench_data.h"

#include <cstdio>
#include <random>
#include <stdexcept>

#include "common/helpers.h"
#include "data/records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "program.h"
#include "support/scripted_dialogs.h"
#include "support/user_driver.h"

namespace bench {

Size fullSize() { return Size{}; }

Size halfSize() {
  Size s;
  s.level1 = 75;
  s.level2 = 5;  // 75 × (1 + 5 × 5) = 1,950 accounts, about half
  s.level3 = 4;
  s.vouchers = 4096;
  return s;
}

long long Month::totalCents() const {
  long long t = 0;
  for (const Line& l : lines) t += l.debitCents;
  return t;
}

namespace {

std::string two(int n) {
  char b[16];
  std::snprintf(b, sizeof b, "%02d", n % 100);
  return b;
}

const char* const kSummaries[] = {"收到货款", "支付材料款", "报销差旅费", "提取现金",
                                  "购买办公用品", "计提折旧", "结转成本", "银行手续费"};

}  // namespace

Month makeMonth(const Size& size) {
  Month m;
  std::vector<std::string> leaves;
  for (int a = 1; a <= size.level1; ++a) {
    const std::string c1 = std::to_string(1000 + a);
    m.chart.push_back({c1, "一级科目" + std::to_string(a), false});
    for (int b = 1; b <= size.level2; ++b) {
      const std::string c2 = c1 + two(b);
      m.chart.push_back({c2, "二级科目" + c2, false});
      for (int c = 1; c <= size.level3; ++c) {
        const std::string c3 = c2 + two(c);
        m.chart.push_back({c3, "明细" + c3, true});
        leaves.push_back(c3);
      }
    }
  }
  std::mt19937 rng(size.seed);
  std::uniform_int_distribution<int> day(1, 31), leaf(0, static_cast<int>(leaves.size()) - 1);
  std::uniform_int_distribution<long long> cents(100, 5'000'000);
  std::uniform_int_distribution<int> summary(0, 7);
  for (int v = 1; v <= size.vouchers; ++v) {
    const int d = day(rng);
    const std::string text = kSummaries[summary(rng)];
    auto add = [&](long long debit, long long credit) {
      m.lines.push_back({d, v, text, leaves[static_cast<size_t>(leaf(rng))], debit, credit});
    };
    if (v == size.vouchers) {  // the last voucher fills the file to its capacity
      const long long a = cents(rng);
      add(a, 0);
      add(0, a);
      continue;
    }
    const long long a = cents(rng), b = cents(rng);
    const long long c = (a + b) / 3;
    add(a, 0);
    add(b, 0);
    add(0, c);
    add(0, a + b - c);
  }
  return m;
}

namespace {

// Dialogs that a generator run answers from a queue; anything unexpected stops it.
struct Answers : ScriptedDialogs {
  Answers() {
    setFailureHandler([](const std::string& what) { throw std::runtime_error(what); });
  }
};

}  // namespace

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
    z.journalFlag = " ";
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
  first.categoryLastNumber = static_cast<std::int16_t>(month.lines.empty() ? 0 : month.lines.back().number);
  t.write(1, 1, first.encode());
}

std::string ledgerJournal(const Month& month) {
  std::string out;
  out.reserve(month.lines.size() * 64);
  auto path = [](const std::string& code) {
    return "科目:" + code.substr(0, 4) + ":" + code.substr(0, 6) + ":" + code;
  };
  auto amount = [](long long cents) {
    char b[32];
    std::snprintf(b, sizeof b, "%lld.%02lld", cents / 100, cents % 100);
    return std::string(b);
  };
  size_t i = 0;
  while (i < month.lines.size()) {
    const Line& head = month.lines[i];
    char date[16];
    std::snprintf(date, sizeof date, "2009/03/%02d", head.day);
    out += std::string(date) + " (" + std::to_string(head.number) + ") " + head.summary + "\n";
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
