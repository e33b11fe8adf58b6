/*
 * Helpers for the financial statement tests. They set up started books with a company name and
 * open the balance sheet or income statement window. They read a sheet row or statement line back
 * from the window's boxes and build expected record bytes by splicing doubles or text into copies.
 * They flatten recorded printer pages into PrintedItem lists that can be compared item by item.
 */
#include "qor12_fixture.h"

#include <algorithm>
#include <cstring>
#include <ostream>

#include <gtest/gtest.h>

#include "platform/text.h"

void FinancialStatementTest::startedWithCompany(const std::string& month) {
  // startedBooks writes lbfs record 1, so the company name is put in only after it; the other
  // order would lose the name.
  startedBooks(month);
  auto r = readRecord<LbfsRecord>(kLbfs, 1);
  r.companyOrSummary = "东方机械厂";
  putRecord(kLbfs, 1, r);
}

void FinancialStatementTest::openBalanceSheet() {
  // A failed ASSERT here only ends this helper; the calling test goes on.
  menu("cd361");
  ASSERT_EQ(shown(), "qor12");
}

void FinancialStatementTest::openIncomeStatement() {
  menu("cd363");
  ASSERT_EQ(shown(), "qor13");
}

// Returns boxes wb1 to wb8 of screen row s, so row[2] is wb3 (the left year-start) and row[6] is
// wb7.
std::vector<std::string> FinancialStatementTest::sheetRow(int s) {
  std::vector<std::string> out;
  for (int c = 1; c <= 8; ++c)
    out.push_back(user->text("qor12.wb" + std::to_string(c) + "(" + std::to_string(s) + ")"));
  return out;
}

std::vector<std::string> FinancialStatementTest::statementLine(int k) {
  // Returns wb5's text, wb4's caption, then wb1 and wb2 of line k.
  const std::string i = "(" + std::to_string(k) + ")";
  return {user->text("qor13.wb5" + i), user->caption("qor13.wb4" + i), user->text("qor13.wb1" + i),
          user->text("qor13.wb2" + i)};
}

std::string rightIn(const std::string& text, size_t n) {
  // Pads on the left to n characters as plat::len counts them, e.g. "40.00" with n = 16 gets 11
  // spaces; longer text is returned unchanged.
  const size_t len = plat::len(text);
  return len >= n ? text : std::string(n - len, ' ') + text;
}

std::string textBytes(const std::string& text, size_t n) { return plat::toField(text, n); }

std::string doubleBytes(double x) {
  // The raw 8 bytes of x in the machine's layout, to compare with amounts as stored in record
  // files.
  unsigned char b[8];
  std::memcpy(b, &x, 8);
  return std::string(reinterpret_cast<const char*>(b), 8);
}

std::string spliced(std::string bytes, size_t offset, const std::string& part) {
  // Overwrites part.size() bytes from offset in a copy, so the length stays the same when the part
  // fits.
  bytes.replace(offset, part.size(), part);
  return bytes;
}

std::ostream& operator<<(std::ostream& os, const PrintedItem& i) {
  // Used by gtest to print items in failure messages.
  if (i.text)
    return os << "text(" << i.x1 << ", " << i.y1 << ", \"" << i.content << "\", " << i.size
              << (i.bold ? ", bold" : "") << ")";
  return os << "rule(" << i.x1 << ", " << i.y1 << ", " << i.x2 << ", " << i.y2 << ")";
}

PrintedItem textAt(double x, double y, const std::string& s, double size, bool bold) {
  // Text items carry a zero end point and rules carry empty text, size 0 and no bold, so equality
  // only differs in the fields that matter.
  return {true, x, y, 0, 0, s, size, bold};
}

PrintedItem ruleFrom(double x1, double y1, double x2, double y2) {
  return {false, x1, y1, x2, y2, "", 0, false};
}

std::vector<PrintedItem> itemsOf(const plat::RecordingPrinter::Page& page) {
  std::vector<PrintedItem> out;
  // Each text item is checked for 宋体 and no italic, and each rule for width 1, so expected lists
  // need not state these.
  for (const auto& i : page.items) {
    if (i.kind == plat::RecordingPrinter::Item::Text) {
      EXPECT_EQ(i.font.name, "宋体");
      EXPECT_FALSE(i.font.italic);
      out.push_back(textAt(i.x1, i.y1, i.text, i.font.size, i.font.bold));
    } else {
      EXPECT_EQ(i.width, 1);
      out.push_back(ruleFrom(i.x1, i.y1, i.x2, i.y2));
    }
  }
  return out;
}

void expectSamePage(const std::vector<PrintedItem>& actual, const std::vector<PrintedItem>& expected) {
  EXPECT_EQ(actual.size(), expected.size()) << "items on the page";
  // Goes on up to the shorter length after a size mismatch, so the first differing items are still
  // reported.
  for (size_t i = 0; i < std::min(actual.size(), expected.size()); ++i)
    EXPECT_EQ(actual[i], expected[i]) << "item " << i;
}

double width9(const std::string& s) {
  double w = 0;
  // Each ASCII character counts 90 and any other 180, e.g. "A甲" gives 270.
  for (char32_t c : plat::toU32(s)) w += c < 0x80 ? 90 : 180;
  return w;
}

// Indexed by screen row, with row 0 blank. Each row holds a left caption, line number and formula,
// then a right caption, line number and formula.
const SheetRow kDefaultSheet[38] = {
    {"", "", "", "", "", ""},
    {"流动资产:", "", "", "流动负债:", "", ""},
    {"  货币资金", "1", "#1001#1002", "  短期借款", "30", ""},
    {"  短期投资", "2", "", "  应付票据", "31", ""},
    {"  应收票据", "3", "", "  应付账款", "32", "+1122+2202"},
    {"  应收账款", "4", "+1122+2202", "  预收账款", "33", ""},
    {"  减:坏账准备", "5", "#1241", "  其他应付款", "34", "+1231+2241"},
    {"  应收账款净额", "6", "", "  应付工资", "35", "#2211"},
    {"  预付账款", "7", "", "  应付福利费", "36", ""},
    {"  应收补贴款", "8", "", "  应缴税金", "37", "#2221"},
    {"  其他应收款", "9", "+1231+2241", "  应付利润", "38", ""},
    {"  存 货", "10", "#1403#1406#1407#1411#1412#1461#5001", "  其他应缴款", "39", ""},
    {"  待摊费用", "11", "#1501", "  预提费用", "40", "#2401"},
    {"  待处理流动资产净损失", "12", "", "  一年内到期的流动负债", "41", ""},
    {"  一年内到期的长期债券投资", "13", "", "  其他流动负债", "42", ""},
    {"  其他流动资产", "14", "", "", "", ""},
    {"", "", "", "  流动负债合计", "43", ""},
    {"  流动资产合计", "15", "", "长期负债:", "", ""},
    {"长期投资:", "", "", "  长期借款", "44", ""},
    {"  长期投资", "16", "", "  应付债券", "45", ""},
    {"固定资产:", "", "", "  长期应付款", "46", ""},
    {"  固定资产原值", "17", "#1601", "  其他长期负债", "47", ""},
    {"  减:累计折旧", "18", "#1602", "  其中:住房周转金", "48", ""},
    {"  固定资产净值", "19", "", "", "", ""},
    {"  固定资产清理", "20", "", "  长期负债合计", "49", ""},
    {"  在建工程", "21", "", "递延税项", "", ""},
    {"  待处理固定资产净损失", "22", "", "  递延税款贷项", "50", ""},
    {"  固定资产合计", "23", "", "", "", ""},
    {"无形资产及递延资产", "", "", "  负债合计", "51", ""},
    {"  无形资产", "24", "#1701#1702#1703", "所有者权益", "", ""},
    {"  递延资产", "25", "#1801", "  实收资本", "52", "#4001"},
    {"", "", "", "  资本公积", "53", "#4002"},
    {"  无形资产及其他资产合计", "26", "", "  盈余公积", "54", "#4101"},
    {"其他长期资产", "", "", "  其中:公益金", "55", ""},
    {"  其他长期资产", "27", "", "  未分配利润", "56", "#4103#4104"},
    {"递延税项:", "", "", "  所有者权益合计", "57", ""},
    {"  递延税款借项", "28", "", "", "", ""},
    {"资产合计", "29", "", "负债及所有者权益合计", "58", ""},
};
