// The default chart of accounts written into the first accounting month when the
// books are started: 105 accounts in ascending code order.
#include <iterator>

#include "data/records.h"
#include "shell/qor2.h"

namespace {

// One row of the default chart: code and name are always written, and each flag is written only
// when it is not nullptr.
struct DefaultAccount {
  const char* code;
  const char* name;
  const char* journalFlag;     // "R" or nullptr
  // A nullptr flag leaves the record's field as it was read from the file; it does not clear it.
  const char* managementFlag;  // "x", "z" or nullptr
};

// Short names for the flag texts, so that each table row stays on one line.
constexpr const char* R = "R";
constexpr const char* X = "x";
constexpr const char* Z = "z";

// A row's position gives its record number in the ZH file: the first row, "1001", goes to record 1
// and the last, "6901", to record 105. A six-digit code comes right after the four-digit code it
// starts with, as 140301 and 140302 follow 1403. Inserting a row moves every later account to the
// next record.
const DefaultAccount kDefaultChart[] = {
    {"1001", "库存现金", R, nullptr},
    {"1002", "银行存款", nullptr, nullptr},
    {"1122", "应收账款", nullptr, X},
    {"1123", "预付账款", nullptr, X},
    {"1231", "其他应收款", nullptr, X},
    {"1241", "坏账准备", nullptr, nullptr},
    {"1403", "原材料", nullptr, nullptr},
    {"140301", "主要材料", nullptr, nullptr},
    {"140302", "辅助材料", nullptr, nullptr},
    {"1406", "库存商品", nullptr, nullptr},
    {"1407", "发出商品", nullptr, nullptr},
    {"1411", "委托加工物资", nullptr, nullptr},
    {"1412", "包装物及低值易耗品", nullptr, nullptr},
    {"1461", "存货跌价准备", nullptr, nullptr},
    {"1501", "待摊费用", nullptr, nullptr},
    {"1601", "固定资产", nullptr, nullptr},
    {"1602", "累计折旧", nullptr, nullptr},
    {"1603", "固定资产减值准备", nullptr, nullptr},
    {"1604", "在建工程", nullptr, nullptr},
    {"1606", "固定资产清理", nullptr, nullptr},
    {"1701", "无形资产", nullptr, nullptr},
    {"1702", "累计摊销", nullptr, nullptr},
    {"1703", "无形资产减值准备", nullptr, nullptr},
    {"1801", "长期待摊费用", nullptr, nullptr},
    {"1811", "递延所得税资产", nullptr, nullptr},
    {"1901", "待处理财产损溢", nullptr, nullptr},
    {"2001", "短期借款", nullptr, nullptr},
    {"2202", "应付账款", nullptr, X},
    {"2205", "预收账款", nullptr, X},
    {"2211", "应付职工薪酬", nullptr, nullptr},
    {"2221", "应交税费", nullptr, nullptr},
    {"222101", "应交增值税", nullptr, nullptr},
    {"222103", "应交营业税", nullptr, nullptr},
    {"222104", "应交消费税", nullptr, nullptr},
    {"222105", "应交资源税", nullptr, nullptr},
    {"222106", "应交所得税", nullptr, nullptr},
    {"222107", "应交土地增值税", nullptr, nullptr},
    {"222108", "应交城市维护建设税", nullptr, nullptr},
    {"2241", "其他应付款", nullptr, X},
    {"2401", "预提费用", nullptr, nullptr},
    {"4001", "实收资本", nullptr, nullptr},
    {"4002", "资本公积", nullptr, nullptr},
    {"400201", "资本（股本）溢价", nullptr, nullptr},
    {"400202", "股权投资", nullptr, nullptr},
    {"400207", "其他资本公积", nullptr, nullptr},
    {"4101", "盈余公积", nullptr, nullptr},
    {"410101", "法定盈余公积", nullptr, nullptr},
    {"410102", "任意盈余公积", nullptr, nullptr},
    {"410103", "法定公益金", nullptr, nullptr},
    {"4103", "本年利润", nullptr, nullptr},
    {"410301", "主营业务收入", nullptr, nullptr},
    {"410302", "主营业务成本", nullptr, nullptr},
    {"410303", "主营业务税金及附加", nullptr, nullptr},
    {"410304", "其他业务收入", nullptr, nullptr},
    {"410305", "其他业务支出", nullptr, nullptr},
    {"410306", "营业费用", nullptr, nullptr},
    {"410307", "管理费用", nullptr, nullptr},
    {"410308", "财务费用", nullptr, nullptr},
    {"410311", "营业外收入", nullptr, nullptr},
    {"410312", "营业外支出", nullptr, nullptr},
    {"410314", "所得税", nullptr, nullptr},
    {"4104", "利润分配", nullptr, nullptr},
    {"410401", "提取法定盈余公积", nullptr, nullptr},
    {"410402", "提取法定公益金", nullptr, nullptr},
    {"410403", "提取储备基金", nullptr, nullptr},
    {"410404", "提取企业发展基金", nullptr, nullptr},
    {"410405", "提取职工奖励及福利基金", nullptr, nullptr},
    {"410409", "提取任意盈余公积", nullptr, nullptr},
    {"410410", "应付普通股股利", nullptr, nullptr},
    {"410411", "转作资本的普通股股利", nullptr, nullptr},
    {"410415", "未分配利润", nullptr, nullptr},
    {"5001", "生产成本", nullptr, Z},
    {"5101", "制造费用", nullptr, Z},
    {"6001", "主营业务收入", nullptr, nullptr},
    {"6051", "其他业务收入", nullptr, nullptr},
    {"6111", "投资收益", nullptr, nullptr},
    {"6301", "营业外收入", nullptr, nullptr},
    {"6401", "主营业务成本", nullptr, Z},
    {"6402", "其他业务支出", nullptr, Z},
    {"6405", "营业税金及附加", nullptr, nullptr},
    {"6601", "销售费用", nullptr, Z},
    {"6602", "管理费用", nullptr, nullptr},
    {"660201", "公司经费", nullptr, nullptr},
    {"660202", "工会经费", nullptr, nullptr},
    {"660203", "职工教育经费", nullptr, nullptr},
    {"660204", "劳动保险费", nullptr, nullptr},
    {"660205", "失业保险费", nullptr, nullptr},
    {"660207", "税金", nullptr, nullptr},
    {"660208", "技术转让开发费", nullptr, nullptr},
    {"660209", "无形资产摊销", nullptr, nullptr},
    {"660210", "业务招待费", nullptr, nullptr},
    {"660211", "坏账准备", nullptr, nullptr},
    {"660212", "存货跌价准备", nullptr, nullptr},
    {"660213", "存货盘亏（减盘盈）", nullptr, nullptr},
    {"660214", "上级管理费", nullptr, nullptr},
    {"660215", "其他", nullptr, nullptr},
    {"6603", "财务费用", nullptr, nullptr},
    {"660301", "利息支出", nullptr, nullptr},
    {"660302", "利息收入", nullptr, nullptr},
    {"660303", "手续费", nullptr, nullptr},
    {"660304", "汇兑净损失", nullptr, nullptr},
    {"660305", "其他", nullptr, nullptr},
    {"6711", "营业外支出", nullptr, nullptr},
    {"6801", "所得税", nullptr, nullptr},
    {"6901", "以前年度损益调整", nullptr, nullptr},
};

// The file's header promises 105 accounts. Adding or removing a row stops the build until this
// count is changed, and the count is also how many ZH records get written.
static_assert(std::size(kDefaultChart) == 105);

}  // namespace

// Each row is written by reading the record at its number, setting the fields the row gives, and
// writing the record back to the same number. Fields the row does not set keep whatever the record
// held. Records past 105 are neither read nor written.
void Qor2::writeDefaultChart() {
  plat::FileTable& f = m_.files;
  // n is incremented before it is used, so record numbers start at 1 and run in table order.
  int n = 0;
  for (const DefaultAccount& a : kDefaultChart) {
    ++n;
    // The record is read before it is changed so that fields this loop never sets keep their
    // stored values. Building a fresh record would lose them.
    ZhRecord r = f.get<ZhRecord>(kFileZH, n);
    r.accountCode = a.code;
    r.accountName = a.name;
    // Rows without a journal flag skip this assignment. Only "1001" carries "R".
    if (a.journalFlag) r.journalFlag = a.journalFlag;
    // Only the receivable and payable rows carry "x", and only the cost and expense rows 5001,
    // 5101, 6401, 6402 and 6601 carry "z".
    if (a.managementFlag) r.managementFlag = a.managementFlag;
    f.put(kFileZH, n, r);
  }
}
