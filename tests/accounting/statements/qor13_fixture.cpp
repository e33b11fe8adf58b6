#include "qor13_fixture.h"

namespace {

// The month movements are set first and the earlier months' on the result; the record is taken by
// value and moved through both steps.
ZhRecord moved(ZhRecord z, double monthDebit, double monthCredit, double priorDebit, double priorCredit) {
  return withPrior(withMonth(std::move(z), monthDebit, monthCredit), priorDebit, priorCredit);
}

}  // namespace

std::vector<ZhRecord> incomeChart(double prior6001) {
  return {
      moved(account("1001", "库存现金"), 5000, 5000, 0, 0),
      moved(account("6001", "主营业务收入"), 100, 10000, 0, prior6001),
      moved(account("6051", "其他业务收入"), 0, 2000, 0, 1000),
      moved(account("6111", "投资收益"), 0, 500, 0, 0),
      moved(account("6301", "营业外收入"), 0, 300, 0, 200),
      moved(account("6401", "主营业务成本"), 6000, 0, 18000, 0),
      moved(account("6402", "其他业务支出"), 1500, 0, 500, 0),
      moved(account("6405", "营业税金及附加"), 400, 0, 1200, 0),
      moved(account("6601", "销售费用"), 700, 0, 2100, 0),
      moved(account("6602", "管理费用"), 900, 0, 2700, 0),
      moved(account("660201", "公司经费"), 600, 10, 1800, 0),
      moved(account("660202", "工会经费"), 300, 0, 900, 0),
      moved(account("6603", "财务费用"), 100, 20, 300, 0),
      moved(account("6711", "营业外支出"), 250, 0, 50, 0),
      moved(account("6801", "所得税"), 800, 0, 2400, 0),
      moved(account("6901", "以前年度损益调整"), 0, 150, 0, 0),
  };
}

// Index 0 is unused so that index k is statement line k; an empty entry is a line that shows no
// amount.
const char* const kMonthColumn[18] = {
    "",         "10,000.00", "6,000.00", "700.00", "400.00", "2,900.00", "500.00",
    "900.00",   "100.00",    "2,400.00", "500.00", "",       "300.00",   "250.00",
    "150.00",   "3,100.00",  "800.00",   "2,300.00"};
const char* const kYearColumn[18] = {
    "",         "40,000.00", "24,000.00", "2,800.00", "1,600.00", "11,600.00", "1,000.00",
    "3,600.00", "400.00",    "8,600.00",  "500.00",   "",         "500.00",    "300.00",
    "150.00",   "9,450.00",  "3,200.00",  "6,250.00"};

// A box with no amount reads back empty rather than as 20 blanks, so blank lines compare against
// "".
std::string amount20(const std::string& shown) { return shown.empty() ? "" : rightIn(shown, 20); }
