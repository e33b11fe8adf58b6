// Starting the books: the answer to the prompt, every file of the first month with
// its exact contents, and the counters of the run.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>

#include "data/records.h"
#include "platform/files.h"
#include "shell_fixture.h"

namespace {

// Encodes the low 16 bits of v as two bytes, low byte first, the way the record files store short
// integers; for example 2009 (0x07D9) becomes D9 07 and -1 becomes FF FF.
std::string i16(int v) {
  std::string s(2, '\0');
  s[0] = static_cast<char>(v & 0xFF);
  s[1] = static_cast<char>((v >> 8) & 0xFF);
  return s;
}

// Copies the double's bit pattern into an integer with memcpy, then writes it as eight bytes, low
// byte first, so record values can be compared byte for byte; for example 1.0 (0x3FF0000000000000)
// becomes 00 00 00 00 00 00 F0 3F.
std::string f64(double d) {
  std::uint64_t u;
  std::memcpy(&u, &d, sizeof u);
  std::string s(8, '\0');
  for (int k = 0; k < 8; ++k) s[static_cast<size_t>(k)] = static_cast<char>((u >> (8 * k)) & 0xFF);
  return s;
}

// Puts bytes into a record at an offset.
std::string& at(std::string& rec, size_t offset, const std::string& bytes) {
  // Overwrites bytes.size() bytes starting at offset and returns rec, so the expected records keep
  // their fixed length. This holds as long as callers keep offset plus the length inside the
  // record; past the end, replace would make the string longer.
  return rec.replace(offset, bytes.size(), bytes);
}

// Each test starts from a running program that is already logged in with the default password. A
// failed login stops the test at SetUp.
class StartBooksTest : public ShellTest {
 protected:
  void SetUp() override {
    startProgram();
    ASSERT_TRUE(login());
  }
};

// ---- the answer ----

struct AnswerCase {
  const char* answer;
  // The expected start year and month for the answer; zero in both means the answer is rejected.
  int year, month;  // 0: nothing is started
};

// The table also pins down how unusual input is handled. The boundary answers show the accepted
// years: 2005.1 and 2198.12 are taken, while 2004.12 and 2199.01 are not. Months 0 and 13 are
// refused, a bare year is refused, and an empty answer is refused. Odd forms map as listed:
// "200912" gives February 2009 and "2009..6" gives January 2009.
TEST_F(StartBooksTest, AnswerGivesTheStartMonth) {
  const AnswerCase cases[] = {
      {"2009.3", 2009, 3},  {"2009.03", 2009, 3}, {"2009-03", 2009, 3},   {"2009/3", 2009, 3},
      {"2009年3月", 2009, 3}, {"2009.03.15", 2009, 3}, {"200912", 2009, 2}, {"2005.1", 2005, 1},
      {"2198.12", 2198, 12}, {"2009..6", 2009, 1},
      // Typed with an input method in full-width mode.
      {"２００９．１２", 2009, 12}, {"２００９－０３", 2009, 3}, {"２００９年３月", 2009, 3},
      {"2004.12", 0, 0},    {"2199.01", 0, 0},    {"2009.0", 0, 0},      {"2009.13", 0, 0},
      {"2009", 0, 0},       {"", 0, 0},           {"abcd.12", 0, 0},
  };
  for (const AnswerCase& c : cases) {
    SCOPED_TRACE(c.answer);
    // Each case needs a new data folder and a new run. Books that are already started never show
    // the prompt again, so without this reset every case after the first accepted one would check
    // nothing.
    endProgram();
    plat::deleteFolder("财务数据库");
    startProgram();
    ASSERT_TRUE(login());
    startBooks(c.answer);
    // startBooks only answers the box. These lines check that the box actually appeared, with its
    // fixed prompt text and numeric input.
    ASSERT_NE(dialogs.lastInputBox(), nullptr);
    EXPECT_EQ(dialogs.lastInputBox()->prompt, "输入电子账务启用年月(****.**)");
    EXPECT_TRUE(dialogs.lastInputBox()->numeric);
    // Record 1 of lbfs holds the start setting and the first period's year and month, so a
    // rejected answer must leave all three at zero.
    const auto r1 = readRecord<LbfsRecord>("财务数据库\\lbfs", 1);
    if (c.year == 0) {
      EXPECT_EQ(r1.settingValue, 0);
      EXPECT_EQ(r1.periodYear, 0);
      EXPECT_EQ(r1.periodMonth, 0);
      EXPECT_EQ(qor2().booksState, 99);
      // A rejected answer creates no month files. Only the lock file and the settings file that
      // the login already made remain.
      EXPECT_EQ(dataFiles(), (std::vector<std::string>{".lock", "lbfs"}));
    } else {
      EXPECT_EQ(r1.settingValue, 1);
      EXPECT_EQ(r1.periodYear, c.year);
      EXPECT_EQ(r1.periodMonth, c.month);
      EXPECT_EQ(qor2().booksState, 0);
      EXPECT_EQ(state().accountingYear, c.year);
      EXPECT_EQ(state().accountingMonth, c.month);
    }
  }
}

TEST_F(StartBooksTest, CancellingThePromptStartsNothing) {
  // The cancel is set up before the menu command, so the input box that the command raises is
  // dismissed rather than answered.
  user->cancelInput();
  user->menu("qor2.cd152");
  EXPECT_EQ(qor2().booksState, 99);
  EXPECT_EQ(dataFiles(), (std::vector<std::string>{".lock", "lbfs"}));
}

TEST_F(StartBooksTest, StartedBooksAreNotStartedAgain) {
  startBooks("2009.3");
  // Snapshot of the chart, so the test can show that a second start does not rewrite it.
  const std::string zh = fileBytes("财务数据库\\ZH2009.3");
  // No prompt comes: an unexpected input box would fail the test.
  user->menu("qor2.cd152");
  // The second attempt runs with these two modes set to -1. This shows that the refusal does not
  // depend on them being zero.
  state().preprocessingMode = -1;
  state().accountingHistoryMode = -1;
  user->menu("qor2.cd152");
  // The only dialog is the input box from the first start.
  EXPECT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(readRecord<LbfsRecord>("财务数据库\\lbfs", 1).periodMonth, 3);
  EXPECT_EQ(fileBytes("财务数据库\\ZH2009.3"), zh);
}

// ---- the files of the first month ----

TEST_F(StartBooksTest, EveryFileOfTheFirstMonthIsMadeWithItsSize) {
  startBooks("2009.3");
  // The names are sorted by byte value, so the upper-case month files come before the lower-case
  // settings files.
  EXPECT_EQ(dataFiles(), (std::vector<std::string>{".lock", "CB2009.3", "CHB2009.3", "CHD2009.3",
                                                   "CHM2009.3", "GX2009.3", "GZC2009.3", "HG2009.3",
                                                   "PZ2009.3", "ZH2009.3", "gxfs", "gzfy", "lbfs",
                                                   "lpfs"}));
  // Each expected size is the record count times the record length. For example, ZH holds 105
  // accounts of 98 bytes each and lbfs holds 2 records of 144 bytes. The month files of vouchers,
  // assets and inventory are created but left empty.
  const std::pair<const char*, long long> sizes[] = {
      {"ZH2009.3", 105 * 98}, {"CB2009.3", 56 * 266}, {"GX2009.3", 81 * 757},
      {"PZ2009.3", 0},        {"HG2009.3", 0},        {"GZC2009.3", 0},
      {"CHM2009.3", 0},       {"CHD2009.3", 0},       {"CHB2009.3", 0},
      {"lbfs", 2 * 144},      {"gzfy", 98},           {"lpfs", 16},
      {"gxfs", 73},
  };
  for (auto [name, size] : sizes) EXPECT_EQ(sizeOf(std::string("财务数据库\\") + name), size) << name;
}

TEST_F(StartBooksTest, SettingsFilesHoldPeriodOne) {
  startBooks("2009.3");
  // Six blanks fill each six-byte password field, the same blank-padded width that gzfy's password
  // reads back with.
  const std::string blank6 = "      ";

  // Record 1 of lbfs is built from zeros. It gets year 2009 and month 3, a 1 at offset 26, blank
  // passwords, and 106 at offset 66. 106 is one past the 105 chart accounts, which is the same
  // value nextAccountRecord holds after the start.
  std::string lbfs1(144, '\0');
  at(lbfs1, 22, i16(2009));
  at(lbfs1, 24, i16(3));
  at(lbfs1, 26, i16(1));
  at(lbfs1, 28, blank6);
  at(lbfs1, 66, i16(106));
  // Record 2 of lbfs has no period. It gets 4 at offset 26 and 2 at offset 70, the values the
  // start-up test later expects as the load's own settings in record 2.
  std::string lbfs2(144, '\0');
  at(lbfs2, 26, i16(4));
  at(lbfs2, 28, blank6);
  at(lbfs2, 70, i16(2));
  EXPECT_EQ(fileBytes("财务数据库\\lbfs"), lbfs1 + lbfs2);

  // Each module's settings file holds one record for period one. The record starts with the year
  // and month, and the 1 and the blank password sit at offsets that differ from file to file.
  std::string gzfy(98, '\0');
  at(gzfy, 0, i16(2009));
  at(gzfy, 2, i16(3));
  at(gzfy, 6, i16(1));
  at(gzfy, 10, blank6);
  EXPECT_EQ(fileBytes("财务数据库\\gzfy"), gzfy);

  std::string lpfs(16, '\0');
  at(lpfs, 0, i16(2009));
  at(lpfs, 2, i16(3));
  at(lpfs, 4, blank6);
  at(lpfs, 14, i16(1));
  EXPECT_EQ(fileBytes("财务数据库\\lpfs"), lpfs);

  std::string gxfs(73, '\0');
  at(gxfs, 0, i16(2009));
  at(gxfs, 2, i16(3));
  at(gxfs, 6, i16(1));
  at(gxfs, 8, blank6);
  EXPECT_EQ(fileBytes("财务数据库\\gxfs"), gxfs);
}

TEST_F(StartBooksTest, CountersOfTheRunAreThoseOfPeriodOne) {
  // November 2010 is used so that the month-file names show a two-digit month written as is,
  // giving "ZH2010.11".
  startBooks("2010.11");
  const Module1& m = state();
  EXPECT_EQ(qor2().booksState, 0);
  // -2 is the value the payroll template flag holds after the start has just written the item
  // template.
  EXPECT_EQ(qor2().payrollTemplatePending, -2);
  for (std::int16_t p : {m.accountingPeriod, m.latestAccountingPeriod, m.assetPeriod,
                         m.latestAssetPeriod, m.inventoryPeriod, m.latestInventoryPeriod,
                         m.payrollPeriod, m.latestPayrollPeriod})
    EXPECT_EQ(p, 1);
  for (std::int16_t y : {m.accountingYear, m.assetYear, m.inventoryYear, m.payrollYear}) EXPECT_EQ(y, 2010);
  for (std::int16_t mo : {m.accountingMonth, m.assetMonth, m.inventoryMonth, m.payrollMonth})
    EXPECT_EQ(mo, 11);
  // 106 is one past the 105 default accounts. Every other list starts empty at 1, except common
  // summaries, which start at 2.
  EXPECT_EQ(m.nextAccountRecord, 106);
  for (std::int16_t c : {m.nextVoucherRecord, m.nextManagementUnit, m.nextManagementItem,
                         m.nextAssetCategory, m.nextAssetDepartment, m.nextAssetRecord,
                         m.nextItemRecord, m.nextDocumentLineRecord, m.nextInventoryCategory,
                         m.nextIssuingDepartment, m.nextSellingDepartment, m.nextPayrollNode,
                         m.nextVoucherCategory})
    EXPECT_EQ(c, 1);
  EXPECT_EQ(m.nextCommonSummary, 2);
  EXPECT_EQ(m.zhPath, "财务数据库\\ZH2010.11");
  EXPECT_EQ(m.pzPath, "财务数据库\\PZ2010.11");
  EXPECT_EQ(m.cbPath, "财务数据库\\CB2010.11");
  EXPECT_EQ(m.hgPath, "财务数据库\\HG2010.11");
  EXPECT_EQ(m.gzcPath, "财务数据库\\GZC2010.11");
  EXPECT_EQ(m.chmPath, "财务数据库\\CHM2010.11");
  EXPECT_EQ(m.chdPath, "财务数据库\\CHD2010.11");
  EXPECT_EQ(m.chbPath, "财务数据库\\CHB2010.11");
  EXPECT_EQ(m.gxPath, "财务数据库\\GX2010.11");
  // Each pair is a file number and the file the program has open under that number after the
  // start.
  const std::pair<int, const char*> open[] = {
      {1, "ZH2010.11"}, {2, "PZ2010.11"}, {3, "lbfs"},       {4, "gzfy"},       {5, "GZC2010.11"},
      {6, "CB2010.11"}, {7, "lpfs"},      {8, "CHM2010.11"}, {9, "CHD2010.11"}, {11, "HG2010.11"},
      {12, "GX2010.11"}, {13, "gxfs"},    {14, "CHB2010.11"},
  };
  for (auto [no, name] : open) {
    ASSERT_TRUE(m.files.isOpen(no)) << no;
    EXPECT_EQ(m.files.path(no), std::string("财务数据库\\") + name);
  }
  // The menu acts now.
  user->menu("qor2.cd151");
  EXPECT_TRUE(user->visible("qor2.bq1"));
}

// The default chart of accounts, every code, name and flag.
struct Account {
  const char* code;
  const char* name;
  // Only one of the two flag bytes is set per account: 'R' goes in the journal byte, and 'x' or
  // 'z' goes in the management byte.
  char flag;  // 'R' journal, 'x' / 'z' management, 0 none
};
// The 105 entries match the 105 records of the ZH file, in file order.
const Account kChart[105] = {
    {"1001", "库存现金", 'R'}, {"1002", "银行存款", 0}, {"1122", "应收账款", 'x'},
    {"1123", "预付账款", 'x'}, {"1231", "其他应收款", 'x'}, {"1241", "坏账准备", 0},
    {"1403", "原材料", 0}, {"140301", "主要材料", 0}, {"140302", "辅助材料", 0},
    {"1406", "库存商品", 0}, {"1407", "发出商品", 0}, {"1411", "委托加工物资", 0},
    {"1412", "包装物及低值易耗品", 0}, {"1461", "存货跌价准备", 0}, {"1501", "待摊费用", 0},
    {"1601", "固定资产", 0}, {"1602", "累计折旧", 0}, {"1603", "固定资产减值准备", 0},
    {"1604", "在建工程", 0}, {"1606", "固定资产清理", 0}, {"1701", "无形资产", 0},
    {"1702", "累计摊销", 0}, {"1703", "无形资产减值准备", 0}, {"1801", "长期待摊费用", 0},
    {"1811", "递延所得税资产", 0}, {"1901", "待处理财产损溢", 0}, {"2001", "短期借款", 0},
    {"2202", "应付账款", 'x'}, {"2205", "预收账款", 'x'}, {"2211", "应付职工薪酬", 0},
    {"2221", "应交税费", 0}, {"222101", "应交增值税", 0}, {"222103", "应交营业税", 0},
    {"222104", "应交消费税", 0}, {"222105", "应交资源税", 0}, {"222106", "应交所得税", 0},
    {"222107", "应交土地增值税", 0}, {"222108", "应交城市维护建设税", 0}, {"2241", "其他应付款", 'x'},
    {"2401", "预提费用", 0}, {"4001", "实收资本", 0}, {"4002", "资本公积", 0},
    {"400201", "资本（股本）溢价", 0}, {"400202", "股权投资", 0}, {"400207", "其他资本公积", 0},
    {"4101", "盈余公积", 0}, {"410101", "法定盈余公积", 0}, {"410102", "任意盈余公积", 0},
    {"410103", "法定公益金", 0}, {"4103", "本年利润", 0}, {"410301", "主营业务收入", 0},
    {"410302", "主营业务成本", 0}, {"410303", "主营业务税金及附加", 0}, {"410304", "其他业务收入", 0},
    {"410305", "其他业务支出", 0}, {"410306", "营业费用", 0}, {"410307", "管理费用", 0},
    {"410308", "财务费用", 0}, {"410311", "营业外收入", 0}, {"410312", "营业外支出", 0},
    {"410314", "所得税", 0}, {"4104", "利润分配", 0}, {"410401", "提取法定盈余公积", 0},
    {"410402", "提取法定公益金", 0}, {"410403", "提取储备基金", 0}, {"410404", "提取企业发展基金", 0},
    {"410405", "提取职工奖励及福利基金", 0}, {"410409", "提取任意盈余公积", 0},
    {"410410", "应付普通股股利", 0}, {"410411", "转作资本的普通股股利", 0}, {"410415", "未分配利润", 0},
    {"5001", "生产成本", 'z'}, {"5101", "制造费用", 'z'}, {"6001", "主营业务收入", 0},
    {"6051", "其他业务收入", 0}, {"6111", "投资收益", 0}, {"6301", "营业外收入", 0},
    {"6401", "主营业务成本", 'z'}, {"6402", "其他业务支出", 'z'}, {"6405", "营业税金及附加", 0},
    {"6601", "销售费用", 'z'}, {"6602", "管理费用", 0}, {"660201", "公司经费", 0},
    {"660202", "工会经费", 0}, {"660203", "职工教育经费", 0}, {"660204", "劳动保险费", 0},
    {"660205", "失业保险费", 0}, {"660207", "税金", 0}, {"660208", "技术转让开发费", 0},
    {"660209", "无形资产摊销", 0}, {"660210", "业务招待费", 0}, {"660211", "坏账准备", 0},
    {"660212", "存货跌价准备", 0}, {"660213", "存货盘亏（减盘盈）", 0}, {"660214", "上级管理费", 0},
    {"660215", "其他", 0}, {"6603", "财务费用", 0}, {"660301", "利息支出", 0},
    {"660302", "利息收入", 0}, {"660303", "手续费", 0}, {"660304", "汇兑净损失", 0},
    {"660305", "其他", 0}, {"6711", "营业外支出", 0}, {"6801", "所得税", 0},
    {"6901", "以前年度损益调整", 0},
};

TEST_F(StartBooksTest, ChartOfAccountsIsTheDefaultChartByteForByte) {
  startBooks("2009.3");
  const std::string zh = fileBytes("财务数据库\\ZH2009.3");
  ASSERT_EQ(zh.size(), 105u * 98u);
  for (int n = 0; n < 105; ++n) {
    const Account& a = kChart[n];
    SCOPED_TRACE(a.code);
    // A chart record is 98 bytes: an 8-byte code, a 22-byte name, 66 zero bytes, the journal flag
    // byte and the management flag byte (8 + 22 + 64 + 2 + 1 + 1). For example, "1001" is padded
    // with four blanks, and 库存现金 (8 bytes in code page 936) is padded with 14 blanks.
    std::string rec = field(a.code, 8) + field(a.name, 22) + zeros(64) + zeros(2);
    rec += a.flag == 'R' ? std::string("R") : zeros(1);
    rec += (a.flag == 'x' || a.flag == 'z') ? std::string(1, a.flag) : zeros(1);
    EXPECT_EQ(zh.substr(static_cast<size_t>(n) * 98, 98), rec);
  }
  // Ascending code order, every six-digit code right after its parent's run.
  for (int n = 1; n < 105; ++n) EXPECT_LT(std::string(kChart[n - 1].code), std::string(kChart[n].code));
}

// The balance-sheet rows and the income-statement formulas as listed.
struct SheetRow {
  const char* leftName;
  const char* leftFormula;
  const char* rightName;
  const char* rightFormula;
};
// The 37 rows match CB records 1 to 37. A null formula means the formula field is all zero bytes.
const SheetRow kSheet[37] = {
    {"流动资产:", nullptr, "流动负债:", nullptr},
    {"  货币资金", "#1001#1002", "  短期借款", nullptr},
    {"  短期投资", nullptr, "  应付票据", nullptr},
    {"  应收票据", nullptr, "  应付账款", "+1122+2202"},
    {"  应收账款", "+1122+2202", "  预收账款", nullptr},
    {"  减:坏账准备", "#1241", "  其他应付款", "+1231+2241"},
    {"  应收账款净额", nullptr, "  应付工资", "#2211"},
    {"  预付账款", nullptr, "  应付福利费", nullptr},
    {"  应收补贴款", nullptr, "  应缴税金", "#2221"},
    {"  其他应收款", "+1231+2241", "  应付利润", nullptr},
    {"  存 货", "#1403#1406#1407#1411#1412#1461#5001", "  其他应缴款", nullptr},
    {"  待摊费用", "#1501", "  预提费用", "#2401"},
    {"  待处理流动资产净损失", nullptr, "  一年内到期的流动负债", nullptr},
    {"  一年内到期的长期债券投资", nullptr, "  其他流动负债", nullptr},
    {"  其他流动资产", nullptr, "", nullptr},
    {"", nullptr, "  流动负债合计", nullptr},
    {"  流动资产合计", nullptr, "长期负债:", nullptr},
    {"长期投资:", nullptr, "  长期借款", nullptr},
    {"  长期投资", nullptr, "  应付债券", nullptr},
    {"固定资产:", nullptr, "  长期应付款", nullptr},
    {"  固定资产原值", "#1601", "  其他长期负债", nullptr},
    {"  减:累计折旧", "#1602", "  其中:住房周转金", nullptr},
    {"  固定资产净值", nullptr, "", nullptr},
    {"  固定资产清理", nullptr, "  长期负债合计", nullptr},
    {"  在建工程", nullptr, "递延税项", nullptr},
    {"  待处理固定资产净损失", nullptr, "  递延税款贷项", nullptr},
    {"  固定资产合计", nullptr, "", nullptr},
    {"无形资产及递延资产", nullptr, "  负债合计", nullptr},
    {"  无形资产", "#1701#1702#1703", "所有者权益", nullptr},
    {"  递延资产", "#1801", "  实收资本", "#4001"},
    {"", nullptr, "  资本公积", "#4002"},
    {"  无形资产及其他资产合计", nullptr, "  盈余公积", "#4101"},
    {"其他长期资产", nullptr, "  其中:公益金", nullptr},
    {"  其他长期资产", nullptr, "  未分配利润", "#4103#4104"},
    {"递延税项:", nullptr, "  所有者权益合计", nullptr},
    {"  递延税款借项", nullptr, "", nullptr},
    {"资产合计", nullptr, "负债及所有者权益合计", nullptr},
};
// Each formula is a string of five-character terms: a sign ('#', '+' or '-') followed by a
// four-digit account code.
const char* const kIncome[17] = {"+6001", "-6401", "-6601",      "-6405", nullptr, "+6051-6402",
                                 "-6602", "-6603", nullptr,      "+6111", nullptr, "+6301",
                                 "-6711", "+6901", nullptr,      "-6801", nullptr};

// A missing formula is 60 zero bytes, while a present one is padded with blanks to 60.
std::string formulaField(const char* f) { return f ? field(f, 60) : zeros(60); }

TEST_F(StartBooksTest, StatementTemplatesAreTheDefaultsByteForByte) {
  startBooks("2009.3");
  const std::string cb = fileBytes("财务数据库\\CB2009.3");
  ASSERT_EQ(cb.size(), 56u * 266u);
  // Records are numbered from 1, so record n starts at byte (n - 1) * 266.
  auto record = [&](int n) { return cb.substr(static_cast<size_t>(n - 1) * 266, 266); };
  for (int n = 1; n <= 37; ++n) {
    SCOPED_TRACE(n);
    const SheetRow& r = kSheet[n - 1];
    // A statement record is 266 bytes: three 28-byte fields (names, with zeros in between), 16
    // zero bytes, a 60-byte left formula, 8 zero bytes, a 60-byte right formula, a 30-byte field
    // and 8 trailing zeros. 28*3 + 16 + 60 + 8 + 60 + 30 + 8 = 266.
    std::string rec = field(r.leftName, 28) + zeros(28) + field(r.rightName, 28) + zeros(8) + zeros(8) +
                      formulaField(r.leftFormula) + zeros(8) + formulaField(r.rightFormula);
    // Only the first six rows hold 30 blanks in this field; the later rows hold zeros.
    rec += n <= 6 ? field("", 30) : zeros(30);
    rec += zeros(8);
    EXPECT_EQ(record(n), rec);
  }
  for (int n = 38; n <= 40; ++n) EXPECT_EQ(record(n), zeros(266)) << n;
  for (int line = 1; line <= 16; ++line) {
    SCOPED_TRACE(line);
    // Income-statement lines take records 41 to 56, after three empty records. Each has its
    // formula at offset 100, and 100 + 60 + 106 = 266.
    EXPECT_EQ(record(40 + line), zeros(100) + formulaField(kIncome[line - 1]) + zeros(106));
  }
  // Every account a formula names is in the default chart.
  auto inChart = [](const std::string& code) {
    for (const Account& a : kChart)
      if (code == a.code) return true;
    return false;
  };
  auto checkFormula = [&](const char* f) {
    if (!f) return;
    const std::string s(f);
    // This walks the formula five characters at a time and checks the four digits after each sign.
    // For example, "+6051-6402" checks 6051 and then 6402.
    for (size_t i = 0; i < s.size(); i += 5) EXPECT_TRUE(inChart(s.substr(i + 1, 4))) << s;
  };
  for (const SheetRow& r : kSheet) {
    checkFormula(r.leftFormula);
    checkFormula(r.rightFormula);
  }
  for (const char* f : kIncome) checkFormula(f);
}

// The payroll item template as listed: name ("" = blanks), value, flag per slot.
struct Slot {
  int slot;
  // An empty field leaves those bytes zero. An empty name ("") still writes 8 blanks, so it
  // differs from no name at all.
  std::optional<const char*> name;
  std::optional<double> value;
  std::optional<char> flag;
};
// Slots not listed stay as 757 zero bytes. From slot 25 on, only values are stored.
const Slot kTemplate[] = {
    {1, "基本工资", {}, '*'}, {2, "病假工资", {}, '*'}, {3, "加班工资", {}, '*'}, {4, "", {}, '*'},
    {5, "", {}, '*'},        {6, "绩效奖", {}, '-'},   {7, "", {}, {}},         {8, "", {}, {}},
    {9, "", {}, {}},         {10, "交通补助", {}, '1'}, {11, "", {}, '1'},       {12, "", {}, '1'},
    {13, "", {}, '1'},       {14, "", {}, '2'},        {15, "", {}, '3'},       {16, "住房公积", 21, {}},
    {17, "医疗保险", 21, {}}, {18, "养老保险", 21, {}}, {19, "企业房金", {}, 'g'}, {20, "所得税", 100, 'g'},
    {21, "个人欠款", 1, 'g'}, {22, "", {}, 'q'},       {23, "", {}, 'g'},       {24, "", {}, 'g'},
    {25, {}, 1, {}},         {32, {}, 0.7, {}},        {53, {}, 0.05, {}},      {61, {}, 0.05, {}},
    {62, {}, 0.10, {}},      {63, {}, 0.15, {}},       {64, {}, 0.20, {}},      {65, {}, 0.25, {}},
    {66, {}, 0.30, {}},      {67, {}, 0.35, {}},       {68, {}, 0.40, {}},      {69, {}, 0.45, {}},
    {71, {}, 500, {}},       {72, {}, 1500, {}},       {73, {}, 3000, {}},      {74, {}, 15000, {}},
    {75, {}, 20000, {}},     {76, {}, 20000, {}},      {77, {}, 20000, {}},     {78, {}, 20000, {}},
    {81, {}, 2000, {}},
};

TEST_F(StartBooksTest, PayrollTemplateIsTheDefaultByteForByte) {
  startBooks("2009.3");
  const std::string gx = fileBytes("财务数据库\\GX2009.3");
  ASSERT_EQ(gx.size(), 81u * 757u);
  for (int n = 1; n <= 81; ++n) {
    SCOPED_TRACE(n);
    std::string rec = zeros(757);
    for (const Slot& s : kTemplate) {
      if (s.slot != n) continue;
      // A GX record starts with an 8-byte name, then the value as a little-endian double at offset
      // 8, then one flag byte at offset 16. The rest of the 757 bytes stay zero.
      if (s.name) at(rec, 0, field(*s.name, 8));
      if (s.value) at(rec, 8, f64(*s.value));
      if (s.flag) at(rec, 16, std::string(1, *s.flag));
    }
    EXPECT_EQ(gx.substr(static_cast<size_t>(n - 1) * 757, 757), rec);
  }
}

TEST_F(StartBooksTest, NoticesAreHiddenByTheCommand) {
  // Both notices are shown first, and the answer given is rejected. This shows that the command
  // hides them even when nothing is started.
  qor2().wz1.setVisible(true);
  qor2().bq4.setVisible(true);
  startBooks("2009.13");
  EXPECT_FALSE(qor2().wz1.visible());
  EXPECT_FALSE(qor2().bq4.visible());
}

// Settings files that already have a period keep it; only a payroll module that
// gets its first period here gets the template.
TEST_F(StartBooksTest, ModulesWithAPeriodKeepItAndGetNoTemplate) {
  // The program is ended first, so the settings files are written while it is not holding them.
  // The next run then loads them.
  endProgram();
  GzfyRecord g;
  g.periodYear = 2008;
  g.periodMonth = 7;
  g.latestPeriod = 1;
  g.password = "asset";
  putRecord("财务数据库\\gzfy", 1, g);
  GxfsRecord x;
  x.periodYear = 2008;
  x.periodMonth = 9;
  x.latestPeriodOrPending = 1;
  x.nextNodeRecord = 4;
  putRecord("财务数据库\\gxfs", 1, x);
  startProgram();
  ASSERT_TRUE(login());
  startBooks("2009.3");
  // The five-letter password reads back padded with a blank to the six-byte field, which shows the
  // record was kept and not rewritten.
  EXPECT_EQ(readRecord<GzfyRecord>("财务数据库\\gzfy", 1).password, "asset ");
  EXPECT_EQ(state().assetYear, 2008);
  EXPECT_EQ(state().assetMonth, 7);
  EXPECT_EQ(state().payrollYear, 2008);
  EXPECT_EQ(state().payrollMonth, 9);
  // The nodes its count names are not in the empty GX file: none are counted.
  EXPECT_EQ(state().nextPayrollNode, 1);
  // 0 means no payroll template was written. The module kept its September 2008 period, so no GX
  // file is made for March 2009.
  EXPECT_EQ(qor2().payrollTemplatePending, 0);
  EXPECT_EQ(sizeOf("财务数据库\\GX2008.9"), 0);
  EXPECT_FALSE(exists("财务数据库\\GX2009.3"));
}

// What the program writes when the books begin, killed at any of its writes, leaves
// books that the next start takes without a box: 起用年月, the exit of books just
// started (which removes the settings files of the modules never used and the month
// files left empty), and the start after it, which gives those modules their first
// period (their first use).
TEST_F(StartBooksTest, TheBeginningOfTheBooksIsWholeAtEveryKillPoint) {
  // The program is ended so that each kill-point run can start it through the lead.
  endProgram();
  KillPointCase c = killPointCase();
  // The same case runs in three stages, changing only the command, and later the lead. Each stage
  // starts from the books the previous stage left.
  c.lead = [&] { run(); };
  c.command = [&] { startBooks("2009.3"); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);

  c.command = [&] { exitProgram(); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
  // gzfy is gone after the exit, because fixed assets was never used.
  EXPECT_FALSE(exists("财务数据库\\gzfy"));

  c.lead = [&] { startProgram(); };
  c.command = [&] { ASSERT_TRUE(login()); };
  EXPECT_GT(expectWholeAtEveryKillPoint(c), 2);
  // The start after the exit creates gzfy again, which gives fixed assets its first period.
  EXPECT_TRUE(exists("财务数据库\\gzfy"));
}

}  // namespace
