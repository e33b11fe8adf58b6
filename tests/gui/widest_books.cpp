#include "gui/widest_books.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_data.h"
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

namespace guitour {

namespace {

// The widest amount a leaf holds: the month's totals (about five of them) still fit
// the 13-character boxes ("50,370,370.37").
constexpr double kWide = 9876543.21;

// A text exactly n characters long, or the writer stops: the point of these books is
// that every field is full.
std::string full(const std::string& s, size_t n) {
  if (plat::len(s) < n) throw std::runtime_error("too short for its field: " + s);
  return plat::left(s, n);
}

struct Answers : ScriptedDialogs {
  Answers() {
    setFailureHandler([](const std::string& what) { throw std::runtime_error(what); });
  }
};

// One run of the program, logged in.
struct Session {
  plat::RecordingPrinter printer;
  Answers dialogs;
  Program program;
  UserDriver user{program, &dialogs};
  Session() {
    program.app().setPrinter(&printer);
    program.app().setDialogs(&dialogs);
    program.start();
    user.key("qor1.mm3", plat::kKeyReturn);
  }
};

struct Account {
  const char* code;
  const char* name;
  double debit, credit;  // opening balance
  const char* flag;      // management flag
  const char* journal;
};

// Three levels, every name 11 characters, the leaves with 8-character codes where
// the chart allows; the opening balances balance.
const Account kChart[] = {
    {"1001", "库存现金及各种外币现钞", kWide, 0, " ", "R"},
    {"1002", "银行存款及其他货币资金", 2 * kWide, 0, " ", " "},
    {"100201", "中国工商银行北京市分行", 2 * kWide, 0, " ", " "},
    {"10020101", "人民币基本存款账户一号", kWide, 0, " ", "R"},
    {"10020102", "美元外汇资本金存款账户", kWide, 0, " ", " "},
    {"1122", "应收账款客户往来明细账", kWide, 0, "x", " "},
    {"1601", "固定资产房屋建筑物原值", 0, 0, " ", " "},
    {"2202", "应付账款供应商往来明细", 0, kWide, "x", " "},
    {"4001", "实收资本国家投入资本金", 0, 3 * kWide, " ", " "},
    {"6602", "管理费用及其他期间费用", 0, 0, "z", " "},
    {"660201", "办公费用及办公用品购置", 0, 0, "z", " "},
    {"660202", "差旅费用及会议培训费用", 0, 0, "z", " "},
};

struct VoucherLine {
  const char* account;
  double debit, credit;
  const char* kind;  // "x" unit, "z" item, " "
  const char* code;  // the unit's or item's code
  const char* name;
};

const char* const kUnitNames[] = {"北京海淀区中关村科技发展有限公司", "上海浦东新陆家嘴金融贸易有限公司"};
const char* const kItemNames[] = {"办公用品文具耗材", "差旅交通住宿补助"};

void writeAccounting() {
  std::string bytes;
  for (const Account& a : kChart) {
    ZhRecord z;
    z.accountCode = a.code;
    z.accountName = full(a.name, 11);
    z.openingDebit = z.closingDebit = a.debit;
    z.openingCredit = z.closingCredit = a.credit;
    z.journalFlag = a.journal;
    z.managementFlag = a.flag;
    bytes += z.encode();
  }
  if (!plat::replaceFile(periodFileName("ZH", 2009, 3), bytes)) throw std::runtime_error("cannot write ZH");

  // Units with 16-character names, one of them owing (a credit balance), and items.
  bytes.clear();
  for (int i = 0; i < 2; ++i) {
    HgRecord h;
    h.unitCode = i == 0 ? "9901" : "9902";
    h.unitName = full(kUnitNames[i], 16);
    h.unitOpeningBalance = h.unitClosingBalance = i == 0 ? kWide : -kWide;
    h.unitAddress = full("北京市海淀区中关村南大街甲十二号", 15);
    h.unitBank = full("中国工商银行北京市海淀区支行", 14);
    h.unitBankAccount = "020000100901234567";
    h.itemCode = i == 0 ? "9901" : "9902";
    h.itemName = full(kItemNames[i], 8);
    h.itemAccountCode = i == 0 ? "660201" : "660202";
    h.itemPriorMonthsDebit = kWide;
    if (i == 0) {
      h.nextUnitRecord = 3;
      h.nextItemRecord = 3;
    }
    bytes += h.encode();
  }
  if (!plat::replaceFile(periodFileName("HG", 2009, 3), bytes)) throw std::runtime_error("cannot write HG");

  // Vouchers: the first with eight lines (more than the voucher window's five rows),
  // then two-line ones up to the widest number; every summary 14 characters, every
  // signature 4. Saved but not posted: the next start posts them.
  const std::string summary = full("收到北京海淀区客户支付的货款", 14);
  const std::vector<VoucherLine> first = {
      {"10020101", kWide, 0, " ", "", ""},       {"1122", 0, kWide, "x", "9901", kUnitNames[0]},
      {"660201", kWide, 0, "z", "9901", kItemNames[0]}, {"1001", 0, kWide, " ", "", ""},
      {"660202", kWide, 0, "z", "9902", kItemNames[1]}, {"10020102", 0, kWide, " ", "", ""},
      {"2202", kWide, 0, "x", "9902", kUnitNames[1]},   {"4001", 0, kWide, " ", "", ""},
  };
  std::vector<std::vector<VoucherLine>> vouchers = {first};
  // The cash account ends the month owing: a credit balance on a debit account.
  for (int v = 2; v <= 12; ++v)
    vouchers.push_back({{"660201", kWide / 10, 0, "z", "9901", kItemNames[0]}, {"1001", 0, kWide / 10, " ", "", ""}});
  bytes.clear();
  int lines = 0;
  for (size_t v = 0; v < vouchers.size(); ++v) {
    const int number = v + 1 == vouchers.size() ? 9999 : static_cast<int>(v + 1);
    for (const VoucherLine& l : vouchers[v]) {
      PzRecord p;
      p.voucherDay = static_cast<std::int16_t>(v + 1 == vouchers.size() ? 31 : 10 + v);
      p.voucherCategory = "";
      p.voucherNumber = static_cast<std::int16_t>(number);
      p.summary = summary;
      p.accountCode = l.account;
      p.managementKind = l.kind;
      p.managementCode = l.code;
      p.managementName = *l.name ? full(l.name, 8) : "";
      p.debitAmount = l.debit;
      p.creditAmount = l.credit;
      p.cashier = full("王出纳员", 4);
      p.supervisor = full("赵主管员", 4);
      p.preparer = full("李制单员", 4);
      p.attachmentCount = 99;
      p.voucherMonth = 3;
      bytes += p.encode();
      ++lines;
    }
  }
  if (!plat::replaceFile(periodFileName("PZ", 2009, 3), bytes)) throw std::runtime_error("cannot write PZ");

  plat::FileTable t;
  t.open(1, "财务数据库\\lbfs", LbfsRecord::kLength);
  LbfsRecord r = LbfsRecord::decode(t.read(1, 1));
  r.nextAccountRecord = static_cast<std::int16_t>(std::size(kChart) + 1);
  r.nextVoucherRecord = static_cast<std::int16_t>(lines + 1);
  // As the voucher window leaves it: each saved voucher moves the proposal on by one,
  // the last one's number typed over it.
  r.voucherNumberCounter = static_cast<std::int16_t>(vouchers.size() + 1);
  r.setText(r.companyOrSummary, full("北京市海淀区中关村科技开发有限公司", 16));
  t.write(1, 1, r.encode());
  t.closeAll();
}

void writeFixedAssets() {
  GzcRecord c = GzcRecord::decode(std::string(GzcRecord::kLength, '\0'));
  // The card takes a code of at most 12 characters, and the entry box of the
  // category and department tables names of at most 8.
  c.assetCode = "FA2009030001";
  c.assetName = full("数控加工中心生产线设备", 10);
  c.model = "XK-2009/MC-9999-ABCD";
  c.categoryCode = 1;
  c.unit = full("台套件", 3);
  c.quantity = 9999;
  c.acquisitionDate = plat::parseDate("2008-12-31").value_or(0);
  c.startDate = c.acquisitionDate;
  c.originalValue = 3 * kWide;
  c.depreciationMethod = 1;
  c.usefulLifeYears = 50;
  c.salvageRate = 0.05;
  c.departmentCode = 1;
  c.usageStatus = 1;
  c.remarks = full("二零零八年年底购入并安装调试完毕当月投入生产使用中", 25);
  c.categoryEntryCode = 1;
  c.categoryEntryName = full("机器设备生产专用", 8);
  c.departmentEntryCode = 1;
  c.departmentEntryName = full("第一车间机加工班", 8);
  if (!plat::replaceFile(periodFileName("GZC", 2009, 3), c.encode())) throw std::runtime_error("cannot write GZC");
  plat::FileTable t;
  t.open(1, "财务数据库\\gzfy", GzfyRecord::kLength);
  GzfyRecord g = GzfyRecord::decode(t.read(1, 1));
  g.periodYear = 2009;
  g.periodMonth = 3;
  g.nextAssetRecord = g.nextCategoryRecord = g.nextDepartmentRecord = 2;
  if (g.latestPeriod < 1) g.latestPeriod = 1;
  g.setText(g.password, "");
  t.write(1, 1, g.encode());
  t.closeAll();
}

std::string code8(const std::string& code) { return plat::alignRight(code, 8); }

// The inventory month as the catalogue and document screens leave it before data
// processing: two categories of items, purchases, sales and issues, processing pending.
void writeInventory() {
  struct Item {
    const char* code;
    const char* name;
  };
  const Item items[] = {{"10000001", "高速钢麻花钻头合金刀具"}, {"10000002", "硬质合金机夹可转位刀片"},
                        {"20000001", "不锈钢六角头螺栓紧固件"}};
  struct Line {
    int type, day;
    const char* number;
    int item, department;
    double price, quantity;
  };
  const Line lines[] = {
      {1, 1, "999901", 0, 0, 9876.54, 2000}, {1, 2, "999902", 1, 0, 9876.54, 2000}, {1, 3, "999903", 2, 0, 9876.54, 2000},
      {4, 20, "999904", 0, 1, 9999.99, 999}, {4, 21, "999905", 2, 2, 9999.99, 999}, {6, 25, "999906", 1, 1, 0, 999},
      {6, 26, "999907", 2, 2, 0, 999},
  };
  std::string bytes;
  for (size_t i = 0; i < std::size(items); ++i) {
    ChmRecord r;
    r.setText(r.itemCode, code8(items[i].code));
    r.setText(r.itemName, full(items[i].name, 9));
    r.setText(r.model, "GB/T5783-M24X99");
    r.setText(r.openingFromInitDoc, "");
    r.setText(r.unit, full("千克", 2));
    r.figure(ChmFigure::openingQuantity) = 9999;
    r.figure(ChmFigure::openingAmount) = kWide;
    r.figure(ChmFigure::countedQuantity) = Qor14::kNoCount;
    r.orderLink = static_cast<std::int16_t>(i + 1);
    bytes += r.encode();
  }
  if (!plat::replaceFile(periodFileName("CHM", 2009, 3), bytes)) throw std::runtime_error("cannot write CHM");
  bytes.clear();
  for (size_t i = 0; i < std::size(lines); ++i) {
    const Line& l = lines[i];
    ChdRecord r;
    r.documentType = static_cast<std::int16_t>(l.type);
    r.day = static_cast<std::int16_t>(l.day);
    r.setText(r.documentNumber, l.number);
    r.setText(r.handler, full("孙保管员", 4));
    r.departmentNumber = static_cast<std::int16_t>(l.department);
    r.setText(r.itemCode, code8(items[l.item].code));
    r.unitPrice = l.price;
    r.quantity = l.quantity;
    r.codeOrderLink = static_cast<std::int16_t>(i + 1);
    r.dateOrderLink = static_cast<std::int16_t>(i + 1);
    r.setText(r.remark, full("按合同第九十九号条款", 8));
    bytes += r.encode();
  }
  if (!plat::replaceFile(periodFileName("CHD", 2009, 3), bytes)) throw std::runtime_error("cannot write CHD");

  plat::FileTable t;
  t.open(3, periodFileName("CHB", 2009, 3), ChbRecord::kLength);
  const char* const categories[] = {"金属切削刀具及其附件", "标准紧固件及连接件类"};
  const char* const departments[] = {"华北地区销售一部门", "第一生产车间机加工"};
  for (int i = 1; i <= 2; ++i) {
    ChbRecord b = t.get<ChbRecord>(3, i);
    b.categoryNumber = static_cast<std::int16_t>(i);
    b.setText(b.categoryName, full(categories[i - 1], 8));
    b.setText(b.firstItemCode, code8(i == 1 ? "10000001" : "20000001"));
    b.setText(b.lastItemCode, code8(i == 1 ? "10000002" : "20000001"));
    b.sellingDeptNumber = b.issuingDeptNumber = static_cast<std::int16_t>(i);
    b.setText(b.sellingDeptName, full(departments[0], 8));
    b.setText(b.issuingDeptName, full(departments[1], 8));
    if (i == 1) b.nextCategoryRecord = b.nextSellingDeptRecord = b.nextIssuingDeptRecord = 3;
    t.put(3, i, b);
  }
  t.open(1, "财务数据库\\lpfs", LpfsRecord::kLength);
  LpfsRecord p1 = t.get<LpfsRecord>(1, 1);
  p1.periodYear = 2009;
  p1.periodMonth = 3;
  p1.setText(p1.password, "");
  p1.nextItemRecord = static_cast<std::int16_t>(std::size(items) + 1);
  p1.nextLineRecord = static_cast<std::int16_t>(std::size(lines) + 1);
  p1.latestPeriodOrPending = 1;
  t.put(1, 1, p1);
  LpfsRecord p2 = t.get<LpfsRecord>(1, 2);
  p2.latestPeriodOrPending = -1;
  t.put(1, 2, p2);
  t.closeAll();
}

// A department, a team and three employees with full names, personal data and
// five-figure wages.
void writePayroll() {
  bench::writePayroll({{"99", full("第一生产车间机加工部", 8), 0},
                       {"9999", full("数控加工中心甲班组长", 8), 0},
                       {"999901", full("欧阳司马诸葛慕容", 8), 99999.99},
                       {"999902", full("上官东方皇甫公孙", 8), 98765.43},
                       {"999903", full("令狐长孙宇文尉迟", 8), 87654.32}});
  plat::FileTable t;
  t.open(1, periodFileName("GX", 2009, 3), GxRecord::kLength);
  for (long i = 3; i <= 5; ++i) {
    GxRecord r = t.get<GxRecord>(1, i);
    r.setText(r.sex, "i");
    r.age = 59;
    r.setText(r.idNumber, "11010819500101999X");
    r.setText(r.address, full("北京市海淀区中关村南大街甲十二号院九号楼", 16));
    r.setText(r.phone, "010-99999999");
    t.put(1, i, r);
  }
  t.closeAll();
}

}  // namespace

void writeWidestBooks() {
  {
    Session s;
    s.user.input("2009.3");
    s.user.menu("qor2.cd152");
    s.user.answer(plat::vbYes);
    s.user.menu("qor2.cd80");
  }
  writeAccounting();
  writeFixedAssets();
  writeInventory();
  writePayroll();
  // The month's figures computed by the program itself: the start posts the
  // vouchers, then the inventory data processing and the payroll computation.
  Session s;
  s.user.menu("qor2.cd614");
  s.user.key("qor14.wb29", plat::kKeyReturn);
  s.user.answer(plat::vbYes);
  s.user.menu("qor2.cd632");
  s.user.menu("qor2.cd71");
  s.user.key("qor7.wb29", plat::kKeyReturn);
  s.user.answer(plat::vbYes);
  s.user.menu("qor2.cd732");
  s.user.answer(plat::vbYes);
  s.user.menu("qor2.cd80");
}

}  // namespace guitour
