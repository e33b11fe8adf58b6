// Runs of the voucher window: books started in March 2009 with the small three-level
// chart, and qor4 opened through the main menu (记账凭证增删或修改, 21) and typed into
// as a user does: into the box that has the focus, then Enter.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "accounting/accounting_fixture.h"
#include "accounting/vouchers/qor4.h"
#include "platform/files.h"
#include "platform/text.h"

class Qor4Test : public AccountingTest {
 protected:
  void SetUp() override {
    startedBooks();
    installChart(smallChart());
    auto first = readRecord<LbfsRecord>(kLbfs, 1);
    first.setText(first.companyOrSummary, "测试公司");
    putRecord(kLbfs, 1, first);
  }

  // Voucher categories in lbfs records 1, 2, ... with their last numbers.
  void setCategories(const std::vector<std::string>& names, const std::vector<int>& last = {}) {
    for (size_t i = 0; i < names.size(); ++i) {
      auto r = readRecord<LbfsRecord>(kLbfs, static_cast<int>(i + 1));
      r.setText(r.categoryName, names[i]);
      r.voucherNumberCounter = static_cast<std::int16_t>(i < last.size() ? last[i] : 0);
      putRecord(kLbfs, static_cast<int>(i + 1), r);
    }
    auto first = readRecord<LbfsRecord>(kLbfs, 1);
    first.nextListRecord = static_cast<std::int16_t>(names.size() + 1);
    putRecord(kLbfs, 1, first);
  }
  // Common summaries in lbfs records 2, 3, ...
  void setSummaries(const std::vector<std::string>& phrases) {
    for (size_t i = 0; i < phrases.size(); ++i) {
      auto r = readRecord<LbfsRecord>(kLbfs, static_cast<int>(i + 2));
      r.setText(r.companyOrSummary, phrases[i]);
      putRecord(kLbfs, static_cast<int>(i + 2), r);
    }
    auto second = readRecord<LbfsRecord>(kLbfs, 2);
    second.nextListRecord = static_cast<std::int16_t>(phrases.size() + 2);
    putRecord(kLbfs, 2, second);
  }
  // The single sequence's next number (lbfs record 1).
  void setSingleNumber(int next) {
    auto first = readRecord<LbfsRecord>(kLbfs, 1);
    first.voucherNumberCounter = static_cast<std::int16_t>(next);
    putRecord(kLbfs, 1, first);
  }

  // A new run with the voucher window open on command 21.
  void open() {
    run();
    menu("cd21");
    ASSERT_EQ(shown(), "qor4");
  }
  Qor4& w() { return static_cast<Qor4&>(app().form("qor4")); }

  // Typing into the box that has the focus, then Enter.
  void here(const std::string& text) {
    const std::string ref = user->focusedRef();
    ASSERT_FALSE(ref.empty()) << "nothing has the focus";
    if (!text.empty()) user->type(ref, text);
    user->key(user->focusedRef(), plat::kKeyReturn);
  }
  // Day and number of a new voucher without categories: the day box proposes the
  // number, which is taken as proposed or retyped.
  void begin(const std::string& day, const std::string& number = "") {
    enter("qor4.wb1", day);
    ASSERT_EQ(user->focusedRef(), "qor4.wb3");
    if (!number.empty()) user->retype("qor4.wb3", number);
    user->key("qor4.wb3", plat::kKeyReturn);
  }
  // One line typed cell by cell: summary, code, debit (and the credit when the debit
  // is empty). A unit or item list that opens gets its entry picked first.
  void line(const std::string& summary, const std::string& code, const std::string& debit,
            const std::string& credit = "", int pick = -1) {
    here(summary);
    here(code);
    if (pick >= 0) {
      const std::string list = user->focusedRef();
      user->pick(list, pick);
      user->key(list, plat::kKeyReturn);
    }
    here(debit);
    if (plat::leadingNumber(debit) == 0) here(credit);
  }
  void save() { user->click("qor4.an1"); }
  // Empties a box as a user does: everything selected, then Delete.
  void clear(const std::string& ref) {
    user->retype(ref, "");
    user->key(ref, plat::kKeyDelete);
  }

  // Every record of a voucher-line file.
  static std::vector<PzRecord> pz(const std::string& path = kPz3) {
    std::vector<PzRecord> out;
    const long long size = plat::fileSize(path);
    for (long long i = 1; i * PzRecord::kLength <= size; ++i)
      out.push_back(readRecord<PzRecord>(path, static_cast<int>(i)));
    return out;
  }
  static LbfsRecord lbfs(int n) { return readRecord<LbfsRecord>(kLbfs, n); }
  std::string status() { return user->caption("qor4.bq22"); }
};

// A line as the save writes it into a record that held nothing: every text
// blank-padded, the auditor blank, the fields the save leaves alone zero bytes.
struct SavedLine {
  int day = 15;
  std::string category;
  int number = 1;
  std::string summary, code, unitCode, unitName, kind;
  double debit = 0, credit = 0;
  std::string cashier, supervisor, preparer;
  int attachments = 0;
  int month = 3;
};

inline std::string savedLineBytes(const SavedLine& l) {
  std::string b;
  auto i16 = [&b](int v) {
    b += static_cast<char>(v & 0xff);
    b += static_cast<char>((v >> 8) & 0xff);
  };
  auto f64 = [&b](double d) {
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    for (int k = 0; k < 8; ++k) b += static_cast<char>((u >> (8 * k)) & 0xff);
  };
  auto text = [&b](const std::string& t, size_t n) { b += plat::toField(t, n); };
  i16(l.day);
  text(l.category, 8);
  i16(l.number);
  text(l.summary, 28);
  text(l.code, 8);
  text(l.unitCode, 4);
  text(l.unitName, 16);
  text(l.kind, 1);
  b += '\0';  // reserved69
  f64(l.debit);
  f64(l.credit);
  text(l.cashier, 8);
  text(l.supervisor, 8);
  text("", 8);  // auditor
  text(l.preparer, 8);
  i16(l.attachments);
  b += std::string(7, '\0');  // reserved120, reserved122, dateOrderLink, reserved125
  i16(l.month);
  return b;
}

// A text as a stored field of n bytes reads back: cut and blank-padded.
inline std::string storedText(const std::string& s, size_t n) {
  return plat::fromField(plat::toField(s, n));
}
