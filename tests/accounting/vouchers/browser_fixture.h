// Runs of the voucher browser: books started in March 2009 with the small chart, the
// month's voucher lines written with the record codecs, and qor8 opened through the
// main menu, as 凭证浏览 (35) or as 记账凭证审核 (22, after the password frame).
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "accounting/accounting_fixture.h"
#include "accounting/vouchers/qor8.h"
#include "platform/text.h"

// One line of a voucher being built.
struct Line {
  std::string code;
  double debit = 0, credit = 0;
  std::string unitName = "";
};

// A voucher's lines as the voucher window saves them: header and footer in every line.
inline std::vector<PzRecord> voucher(const std::string& category, int number,
                                     const std::vector<Line>& lines, int day = 5, int month = 3) {
  std::vector<PzRecord> out;
  int n = 0;
  for (const Line& l : lines) {
    PzRecord p = voucherLine(l.code, l.debit, l.credit, l.unitName.empty() ? " " : "x",
                             l.unitName.empty() ? "" : "01", category);
    p.voucherNumber = static_cast<std::int16_t>(number);
    p.voucherDay = static_cast<std::int16_t>(day);
    p.voucherMonth = static_cast<std::int16_t>(month);
    p.summary = "第" + std::to_string(number) + "号摘要" + std::to_string(++n);
    p.managementName = l.unitName;
    p.cashier = "王五";
    p.supervisor = "赵六";
    p.preparer = "钱七";
    p.auditor = "";
    p.attachmentCount = 2;
    out.push_back(p);
  }
  return out;
}

// Vouchers joined in file order.
inline std::vector<PzRecord> join(std::initializer_list<std::vector<PzRecord>> vouchers) {
  std::vector<PzRecord> out;
  for (const auto& v : vouchers) out.insert(out.end(), v.begin(), v.end());
  return out;
}

// A text as a stored field of n bytes reads back: cut and blank-padded.
inline std::string padded(const std::string& s, size_t n) {
  return plat::fromField(plat::toField(s, n));
}

class BrowserTest : public AccountingTest {
 protected:
  void SetUp() override {
    startedBooks();
    installChart(smallChart());
    auto first = readRecord<LbfsRecord>(kLbfs, 1);
    first.setText(first.companyOrSummary, "测试公司");
    putRecord(kLbfs, 1, first);
  }

  // The voucher categories of lbfs records 1, 2, ... in that order.
  void setCategories(const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
      auto r = readRecord<LbfsRecord>(kLbfs, static_cast<int>(i + 1));
      r.setText(r.categoryName, names[i]);
      putRecord(kLbfs, static_cast<int>(i + 1), r);
    }
    auto first = readRecord<LbfsRecord>(kLbfs, 1);
    first.nextListRecord = static_cast<std::int16_t>(names.size() + 1);
    putRecord(kLbfs, 1, first);
  }

  void setAuditPassword(const std::string& password) {
    auto r = readRecord<LbfsRecord>(kLbfs, 2);
    r.setText(r.password, password);
    putRecord(kLbfs, 2, r);
  }

  // A new run with these lines in March's PZ, the browser opened under 35.
  void browse(const std::vector<PzRecord>& lines) {
    installVoucherLines(lines);
    run();
    menu("cd35");
    ASSERT_EQ(shown(), "qor8");
  }
  // A new run with these lines, the browser opened under 22 (no audit password set).
  void audit(const std::vector<PzRecord>& lines) {
    installVoucherLines(lines);
    run();
    openAudit("");
  }
  // 记账凭证审核 from the main menu, the password typed and confirmed with Enter.
  void openAudit(const std::string& password) {
    menu("CD22");
    if (!password.empty()) user->type("qor2.ww1", password);
    user->key("qor2.ww1", plat::kKeyReturn);
    ASSERT_EQ(shown(), "qor8");
  }

  Qor8& qor8() { return static_cast<Qor8&>(app().form("qor8")); }

  // The captions of list row r: month, day, category, number box, summary, debit
  // account, amount, credit account, amount, line count, auditor.
  std::vector<std::string> listRow(int r) {
    const std::string n = "(" + std::to_string(r) + ")";
    return {user->caption("qor8.bq1" + n), user->caption("qor8.bq2" + n),
            user->caption("qor8.bq3" + n), user->text("qor8.wb" + std::to_string(r)),
            user->caption("qor8.bq5" + n), user->caption("qor8.bq6" + n),
            user->caption("qor8.bq7" + n), user->caption("qor8.bq8" + n),
            user->caption("qor8.bq9" + n), user->caption("qor8.bq10" + n),
            user->caption("qor8.bq11" + n)};
  }
  // The numbers in the 22 number boxes, top row first ("" where empty).
  std::vector<std::string> numberBoxes() {
    std::vector<std::string> out;
    for (int r = 1; r <= 22; ++r) out.push_back(user->text("qor8.wb" + std::to_string(r)));
    return out;
  }
  // Row r of the voucher's line grid: number, summary, code, name, unit or item,
  // debit, credit.
  std::vector<std::string> lineRow(int r) {
    const std::string n = "(" + std::to_string(r) + ")";
    return {user->caption("qor8.xh1" + n), user->text("qor8.ww4" + n),
            user->text("qor8.ww5" + n),    user->caption("qor8.ww8" + n),
            user->caption("qor8.ww9" + n), user->text("qor8.ww6" + n),
            user->text("qor8.ww7" + n)};
  }
  // Opens the voucher of list row r.
  void open(int r) {
    user->click("qor8.wb" + std::to_string(r));
    ASSERT_TRUE(user->visible("qor8.fm2"));
  }
};

// Right-aligned in the list's 14 characters / the voucher frame's 13.
inline std::string a14(const std::string& s) { return plat::alignRight(s, 14); }
inline std::string a13(const std::string& s) { return plat::alignRight(s, 13); }

// Every byte of after equals before, except the auditor field (offset 102, 8 bytes)
// of the given records (numbered from 1), which holds `field`.
inline void expectOnlyAuditors(const std::string& before, const std::string& after,
                               const std::set<int>& records, const std::string& field) {
  ASSERT_EQ(after.size(), before.size());
  const size_t len = PzRecord::kLength;
  for (size_t i = 0; i < before.size(); ++i) {
    const int record = static_cast<int>(i / len) + 1;
    const size_t offset = i % len;
    if (records.count(record) && offset >= 102 && offset < 110) {
      EXPECT_EQ(after[i], field[offset - 102]) << "record " << record << " byte " << offset;
    } else if (after[i] != before[i]) {
      ADD_FAILURE() << "record " << record << " byte " << offset << " changed";
      return;
    }
  }
}
