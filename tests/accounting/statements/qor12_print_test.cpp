// The printed balance sheet, compared item by item with the page the layout promises:
// title, heading, ruled head and 37 ruled rows, supplementary lines and signatures.
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "platform/dialogs.h"
#include "platform/text.h"
#include "qor12_fixture.h"

namespace {

constexpr double kRuleX[] = {500, 2860, 3140, 4450, 5800, 7900, 8200, 9550, 10900};

struct PrintedRow {
  std::string leftName, leftStart, leftEnd, rightName, rightStart, rightEnd;
};

class Page {
 public:
  void text(double x, double y, const std::string& s, double size = 9, bool bold = false) {
    items.push_back(textAt(x, y, s, size, bold));
  }
  // Pieces printed one after the other on a line; empty ones print nothing.
  void flow(double x, double y, const std::vector<std::string>& pieces) {
    for (const std::string& p : pieces) {
      if (p.empty()) continue;
      text(x, y, p);
      x += width9(p);
    }
  }
  void rule(double x1, double y1, double x2, double y2) { items.push_back(ruleFrom(x1, y1, x2, y2)); }
  std::vector<PrintedItem> items;
};

std::string amount13(const std::string& s) { return s.empty() ? "" : rightIn(s, 13); }

// The whole page for rows whose names and amounts are given (line numbers from the
// default table).
std::vector<PrintedItem> sheetPage(const std::vector<PrintedRow>& rows,
                                   const std::vector<std::string>& signature) {
  Page p;
  p.text(4580, 330, "资 产 负 债 表", 16, true);
  p.flow(530, 970, {"编制单位：东方机械厂"});
  p.flow(4880, 970, {" 2009 ", "年", " 3 ", "月 ", "31 日"});
  p.flow(9600, 970, {"单位：元"});
  p.rule(500, 1200, 10900, 1200);
  for (double x : kRuleX) p.rule(x, 1200, x, 1650);
  p.text(2910, 1250, "行");
  p.text(7960, 1250, "行");
  p.text(530, 1420, "        资产");
  p.text(2910, 1420, "次");
  p.text(3180, 1420, "    年初数");
  p.text(4530, 1420, "    期末数");
  p.text(6080, 1420, "  负债及所有者权益");
  p.text(7960, 1420, "次");
  p.text(8530, 1420, "  年初数");
  p.text(9880, 1420, "  期末数");
  for (int n = 1; n <= 37; ++n) {
    const double top = 330.0 * (n + 4), y = top + 100;
    p.rule(500, top, 10900, top);
    for (double x : kRuleX) p.rule(x, top, x, top + 330);
    const PrintedRow& r = rows[static_cast<size_t>(n)];
    p.flow(530, y, {r.leftName});
    p.flow(2910, y, {kDefaultSheet[n].leftNumber});
    p.flow(3160, y, {amount13(r.leftStart)});
    p.flow(4500, y, {amount13(r.leftEnd)});
    p.flow(5850, y, {r.rightName});
    p.flow(7960, y, {kDefaultSheet[n].rightNumber});
    p.flow(8250, y, {amount13(r.rightStart)});
    p.flow(9600, y, {amount13(r.rightEnd)});
  }
  p.rule(500, 13860, 10900, 13860);
  p.text(10900, 13860, " ");
  p.text(0, 14040, "      补充资料:1、已贴现的商业承兑汇票                  元；");
  p.text(7830, 14040, "4、法人资本　 　　　　　　　元；");
  p.text(0, 14220, "               2、已包括在固定资产原价内的融资租入固定资产原价              元；");
  p.text(7830, 14220, "5、个人资本                 元；");
  p.text(0, 14400, "               3、国家资本                     元；");
  p.text(7830, 14400, "6、外商资本                 元。");
  p.text(0, 14580, "  ");
  p.flow(0, 14760, {"      单位负责人：", signature[0], "          财务负责人：", signature[1],
                    "              复核：", signature[2], "          制表：", signature[3]});
  return p.items;
}

std::vector<PrintedRow> defaultRows() {
  std::vector<PrintedRow> rows(38);
  for (int n = 1; n <= 37; ++n) rows[static_cast<size_t>(n)] = {kDefaultSheet[n].leftName, "", "",
                                                                 kDefaultSheet[n].rightName, "", ""};
  return rows;
}

class BalanceSheetPrintTest : public FinancialStatementTest {
 protected:
  void SetUp() override {
    startedWithCompany();
    installChart({withClosing(account("1001", "库存现金"), 1000, 0),
                  withClosing(account("1002", "银行存款"), 0, 1234.5),
                  withClosing(account("1601", "固定资产"), 12345678901.5, 0),
                  withClosing(account("1602", "累计折旧"), 0, 0.004),
                  withClosing(account("4001", "实收资本"), 0, 500)});
    changeCb(2, [](CbRecord& r) {
      r.setText(r.leftName, " 货币资金");
      r.leftYearStart = 100;
    });
    changeCb(3, [](CbRecord& r) { r.setText(r.leftName, "   短期投资"); });
    changeCb(5, [](CbRecord& r) { r.leftYearStart = -5; });
    changeCb(30, [](CbRecord& r) { r.rightYearStart = 0.001; });
  }
  const plat::RecordingPrinter::Page& onlyPage(size_t job) {
    EXPECT_GT(printer.jobs().size(), job);
    const auto& j = printer.jobs()[job];
    EXPECT_EQ(j.title, "资产负债表");
    EXPECT_TRUE(j.ended);
    EXPECT_EQ(j.pages.size(), 1u);
    return j.pages.front();
  }
};

TEST_F(BalanceSheetPrintTest, ThePageItemByItem) {
  run();
  openBalanceSheet();
  user->retype("qor12.wb1(8)", "  预付账款及其他预付款项目明细");  // 16 characters
  user->retype("qor12.wb11", "欧阳长名字");
  user->retype("qor12.wb13", "张三");
  user->retype("qor12.wb14", "王五");
  user->key("qor12.wb14", plat::kKeyReturn);
  user->answer(plat::vbYes);
  user->click("qor12.an2");
  const auto* box = dialogs.lastMsgBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->prompt, "确实要打印吗？");
  EXPECT_EQ(box->title, "资产负债表");
  EXPECT_EQ(box->style, plat::vbYesNo + plat::vbDefaultButton2);

  auto rows = defaultRows();
  rows[2].leftName = "  货币资金";   // one leading blank made two
  rows[3].leftName = "  短期投资";   // three made two
  rows[8].leftName = "  预付账款及其他预付款项目";  // the first 14 characters
  rows[2].leftStart = "100.00";
  rows[2].leftEnd = "-234.50";       // 1000 less a credit balance, no grouping
  rows[5].leftStart = "-5.00";
  rows[7].leftStart = "-5.00";
  rows[17].leftStart = "95.00";
  rows[17].leftEnd = "-234.50";
  rows[21].leftEnd = "12345678901.50";  // longer than its 13 places
  rows[23].leftEnd = "12345678901.50";  // row 22 rounds to no amount
  rows[27].leftEnd = "12345678901.50";
  rows[37].leftStart = "95.00";
  rows[37].leftEnd = "12345678667.00";
  rows[30].rightEnd = "500.00";
  rows[35].rightEnd = "500.00";
  rows[37].rightEnd = "500.00";
  expectSamePage(itemsOf(onlyPage(0)), sheetPage(rows, {"欧阳长名", "", "张三", "王五"}));

  // Only the page is indented: the window keeps its names and the exit stores them
  // as they were.
  user->click("qor12.an1");
  EXPECT_EQ(plat::rtrim(readRecord<CbRecord>(kCb3, 3).leftName), "   短期投资");
  EXPECT_EQ(plat::rtrim(readRecord<CbRecord>(kCb3, 2).leftName), " 货币资金");
}

// A print changes nothing the window holds: the names on screen stay as typed, and
// the exit after it leaves the template file as it was.
TEST_F(BalanceSheetPrintTest, PrintingChangesNothingTheWindowHolds) {
  run();
  // The template as an exit without a print stores it.
  openBalanceSheet();
  user->click("qor12.an1");
  const std::string before = fileBytes(kCb3);
  openBalanceSheet();
  user->answer(plat::vbYes);
  user->click("qor12.an2");
  ASSERT_EQ(printer.jobs().size(), 1u);
  const auto rows = itemsOf(onlyPage(0));
  EXPECT_NE(std::find(rows.begin(), rows.end(), textAt(530, 2410, "  短期投资")), rows.end());
  EXPECT_EQ(user->text("qor12.wb1(2)"), " 货币资金");
  EXPECT_EQ(user->text("qor12.wb1(3)"), "   短期投资");
  user->click("qor12.an1");
  EXPECT_TRUE(fileBytes(kCb3) == before) << "the exit after a print changed the template file";
}

TEST_F(BalanceSheetPrintTest, AnsweringNoPrintsNothingButTheSheetStaysComputed) {
  run();
  openBalanceSheet();
  user->answer(plat::vbNo);
  user->click("qor12.an2");
  EXPECT_TRUE(printer.jobs().empty());
  EXPECT_EQ(qor12().statementComputed, -1);
  EXPECT_FALSE(user->visible("qor12.bq15"));
  EXPECT_EQ(user->text("qor12.wb4(2)"), rightIn("-234.50", 16));
  EXPECT_EQ(qor12().leftNames[3], "   短期投资");
}

TEST_F(BalanceSheetPrintTest, PrintingAgainPrintsTheSameAmountsWithoutRecomputing) {
  run();
  openBalanceSheet();
  user->answer(plat::vbYes);
  user->click("qor12.an2");
  // The chart changes under the open window; the second print does not read it.
  auto z = readRecord<ZhRecord>(kZh3, 1);
  z.closingDebit = 7000;
  putRecord(kZh3, 1, z);
  user->answer(plat::vbYes);
  user->click("qor12.an2");
  ASSERT_EQ(printer.jobs().size(), 2u);
  EXPECT_EQ(itemsOf(onlyPage(1)), itemsOf(onlyPage(0)));
}

}  // namespace
