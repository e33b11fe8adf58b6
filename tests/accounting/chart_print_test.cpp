// 打印科目表: the chart of accounts with the units and items, three columns per
// section, checked item by item on the recorded page.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <tuple>

#include "accounting_fixture.h"

namespace {

struct Printed {
  double x, y, size;
  bool bold;
  std::string text;
  bool operator==(const Printed&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Printed& p) {
  return os << "(" << p.x << ", " << p.y << ", " << p.size << (p.bold ? " bold" : "") << ", \""
            << p.text << "\")";
}

class ChartPrintTest : public AccountingTest {
 protected:
  void SetUp() override {
    startedBooks();
    auto first = readRecord<LbfsRecord>(kLbfs, 1);
    first.companyOrSummary = "测试公司";
    putRecord(kLbfs, 1, first);
  }
  void open(const std::vector<ZhRecord>& chart) {
    installChart(chart);
    run();
    menu("cd11");
    ASSERT_EQ(shown(), "qor3");
  }
  std::vector<Printed> page(size_t job, size_t n) {
    std::vector<Printed> out;
    for (const auto& i : printer.jobs().at(job).pages.at(n).items)
      if (i.kind == plat::RecordingPrinter::Item::Text)
        out.push_back({i.x1, i.y1, i.font.size, i.font.bold, i.text});
    return out;
  }
  // The account codes of the printed lines after the head, line by line.
  std::vector<std::vector<std::string>> accountLines() {
    std::map<double, std::vector<std::string>> lines;
    for (const Printed& p : page(0, 0))
      if (p.y >= 1220 && (p.x == 0 || p.x == 3600 || p.x == 7200) && !p.text.empty() &&
          std::isdigit(static_cast<unsigned char>(p.text[0])))
        lines[p.y].push_back(p.text);
    std::vector<std::vector<std::string>> out;
    for (auto& [y, codes] : lines) out.push_back(codes);
    return out;
  }
};

std::vector<ZhRecord> levelOneChart(int n) {
  std::vector<ZhRecord> chart;
  for (int i = 1; i <= n; ++i) chart.push_back(account(std::to_string(1000 + i), "账户"));
  return chart;
}

TEST_F(ChartPrintTest, PrintsTheChartUnitsAndItemsInThreeColumns) {
  installManagement({item(unit("01", "华东公司", 0), "A1", "办公用品", "660201"),
                     unit("02", "张三", 0)},
                    2, 1);
  open(smallChart());
  user->answer(plat::vbYes);
  user->click("qor3.dy1");
  user->expectMsgBox("确实要打印吗？", "科目表");
  EXPECT_EQ(dialogs.lastMsgBox()->style, plat::vbYesNo + plat::vbDefaultButton2);

  ASSERT_EQ(printer.jobs().size(), 1u);
  const auto& job = printer.jobs()[0];
  EXPECT_EQ(job.title, "科目表");
  EXPECT_TRUE(job.ended);
  ASSERT_EQ(job.pages.size(), 1u);
  const std::string company = state().companyName;
  ASSERT_EQ(company.substr(0, 12), "测试公司");
  const std::string unit1 = "华东公司            ", unit2 = "张三" + std::string(14, ' ');
  const std::vector<Printed> expected = {
      {0, 0, 9, false, " "},
      {0, 180, 9, false, " "},
      {3840, 360, 16, true, "会计科目表"},
      {0, 680, 9, true, " "},
      {0, 860, 9, true, company},
      {0, 1040, 9, false, " "},
      // 11 accounts: entries 1-4 down the first column, 5-8 the second, 9-11 the third.
      {0, 1220, 9, false, "1001"}, {810, 1220, 9, false, "库存现金"},
      {3600, 1220, 9, false, "10020201"}, {4410, 1220, 9, false, "人民币户"},
      {7200, 1220, 9, false, "6602"}, {8010, 1220, 9, false, "管理费用"},
      {0, 1400, 9, false, "1002"}, {810, 1400, 9, false, "银行存款"},
      {3600, 1400, 9, false, "10020202"}, {4410, 1400, 9, false, "美元户"},
      {7200, 1400, 9, false, "660201"}, {8010, 1400, 9, false, "办公费"},
      {0, 1580, 9, false, "100201"}, {810, 1580, 9, false, "工商银行"},
      {3600, 1580, 9, false, "1122"}, {4410, 1580, 9, false, "应收账款"},
      {7200, 1580, 9, false, "660202"}, {8010, 1580, 9, false, "差旅费"},
      {0, 1760, 9, false, "100202"}, {810, 1760, 9, false, "建设银行"},
      {3600, 1760, 9, false, "2202"}, {4410, 1760, 9, false, "应付账款"},
      // Units: two entries, the first two columns of one line.
      {0, 1940, 9, false, " "},
      {0, 2120, 9, false, " "},
      {0, 2300, 9, true, "应收应付类管理单位:"},
      {0, 2480, 9, false, " "},
      {0, 2660, 9, false, "01"}, {450, 2660, 9, false, unit1},
      {3600, 2660, 9, false, "02"}, {4050, 2660, 9, false, unit2},
      // Items: one entry.
      {0, 2840, 9, false, " "},
      {0, 3020, 9, false, " "},
      {0, 3200, 9, true, "费用损益类管理项目:"},
      {0, 3380, 9, false, " "},
      {0, 3560, 9, false, "A1"}, {450, 3560, 9, false, "办公用品    "},
  };
  EXPECT_EQ(page(0, 0), expected);
}

TEST_F(ChartPrintTest, AnswerNoPrintsNothing) {
  open(smallChart());
  user->answer(plat::vbNo);
  user->click("qor3.dy1");
  EXPECT_TRUE(printer.jobs().empty());
}

TEST_F(ChartPrintTest, EntriesRunDownTheColumnsWhateverTheRemainder) {
  struct Case {
    int accounts;
    std::vector<std::vector<int>> firstLines, lastLines;
    size_t lineCount;
  };
  const Case cases[] = {
      {1, {{1}}, {{1}}, 1},
      {2, {{1, 2}}, {{1, 2}}, 1},
      {105, {{1, 36, 71}}, {{35, 70, 105}}, 35},
      {106, {{1, 37, 72}}, {{35, 71, 106}, {36}}, 36},
      {107, {{1, 37, 73}}, {{35, 71, 107}, {36, 72}}, 36},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.accounts);
    endProgram();
    printer.clear();
    open(levelOneChart(c.accounts));
    user->answer(plat::vbYes);
    user->click("qor3.dy1");
    ASSERT_EQ(printer.jobs().size(), 1u);
    auto lines = accountLines();
    // The unit and item sections are empty: only their headings follow.
    ASSERT_EQ(lines.size(), c.lineCount);
    auto codes = [](const std::vector<int>& entries) {
      std::vector<std::string> out;
      for (int e : entries) out.push_back(std::to_string(1000 + e));
      return out;
    };
    EXPECT_EQ(lines.front(), codes(c.firstLines.front()));
    for (size_t k = 0; k < c.lastLines.size(); ++k)
      EXPECT_EQ(lines[lines.size() - c.lastLines.size() + k], codes(c.lastLines[k]));
  }
}

// A chart longer than a page: every line of accounts lies on a page inside the
// printable area (A4, 16838 twips high, less a quarter inch top and bottom), and
// the lines that do not fit go on at the top of the next page, none lost.
TEST_F(ChartPrintTest, ALongChartKeepsEveryLineAcrossItsPages) {
  constexpr double kPrintableHeight = 16838 - 2 * 360;
  const int accounts = 600, lines = accounts / 3;
  open(levelOneChart(accounts));
  user->answer(plat::vbYes);
  user->click("qor3.dy1");
  ASSERT_EQ(printer.jobs().size(), 1u);
  const auto& pages = printer.jobs()[0].pages;
  ASSERT_EQ(pages.size(), 3u);
  // The account lines of every page, top to bottom: line k holds entries k,
  // k + 200 and k + 400.
  std::vector<std::vector<std::string>> printed;
  for (size_t n = 0; n < pages.size(); ++n) {
    SCOPED_TRACE(n);
    std::map<double, std::vector<std::string>> byY;
    for (const Printed& p : page(0, n)) {
      EXPECT_LE(p.y + 20 * p.size, kPrintableHeight) << p;
      if ((p.x == 0 || p.x == 3600 || p.x == 7200) && !p.text.empty() &&
          std::isdigit(static_cast<unsigned char>(p.text[0])))
        byY[p.y].push_back(p.text);
    }
    // The first page's lines start under the head; a later page's at its top.
    ASSERT_FALSE(byY.empty());
    EXPECT_EQ(byY.begin()->first, n == 0 ? 1220 : 0);
    for (auto& [y, codes] : byY) printed.push_back(codes);
  }
  ASSERT_EQ(printed.size(), static_cast<size_t>(lines));
  for (int k = 1; k <= lines; ++k)
    EXPECT_EQ(printed[static_cast<size_t>(k - 1)],
              (std::vector<std::string>{std::to_string(1000 + k), std::to_string(1000 + lines + k),
                                        std::to_string(1000 + 2 * lines + k)}));
  // A page holds as many lines as fit: the first up to the line that would cross
  // the printable area's bottom.
  const double lastOnFirst = 1220 + 180 * static_cast<int>((kPrintableHeight - 1220) / 180 - 1);
  EXPECT_EQ(page(0, 0).back().y, lastOnFirst);
}

}  // namespace
