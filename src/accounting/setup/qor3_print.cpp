// The chart window under command 11: printing the chart of accounts with the
// receivable/payable units and the expense items, each section in three columns.
#include <vector>

#include "accounting/setup/qor3.h"
#include "common/report_form.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace {

struct Columns {
  int code1, name1, code2, name2, code3, name3;
};

// The entries run down the first column, then the second, then the third; with a
// remainder the first column (and with two the second) gets one entry more.
void printThreeColumns(plat::Printer& p, const std::vector<std::string>& codes,
                       const std::vector<std::string>& names, const Columns& c) {
  const int n = static_cast<int>(codes.size());
  const int rest = n % 3;
  const int full = (n - rest) / 3;
  const int q = rest == 0 ? 0 : 1;
  const int s = rest == 0 ? 0 : rest == 1 ? 1 : 2;
  auto code = [&](int e) { return codes[static_cast<size_t>(e - 1)]; };
  auto name = [&](int e) { return names[static_cast<size_t>(e - 1)]; };
  for (int k = 1; k <= full; ++k) {
    const int e2 = full + k + q, e3 = 2 * full + k + s;
    p.print({plat::Tab{c.code1}, code(k), plat::Tab{c.name1}, name(k), plat::Tab{c.code2},
             code(e2), plat::Tab{c.name2}, name(e2), plat::Tab{c.code3}, code(e3),
             plat::Tab{c.name3}, name(e3)});
  }
  if (rest == 1) {
    p.print({plat::Tab{c.code1}, code(full + 1), plat::Tab{c.name1}, name(full + 1)});
  } else if (rest == 2) {
    p.print({plat::Tab{c.code1}, code(full + 1), plat::Tab{c.name1}, name(full + 1),
             plat::Tab{c.code2}, code(2 * full + 2), plat::Tab{c.name2}, name(2 * full + 2)});
  }
}

}  // namespace

void Qor3::dy1_Click() {
  if (app().dialogs().msgBox("确实要打印吗？", plat::vbYesNo + plat::vbDefaultButton2, "科目表") !=
      plat::vbYes)
    return;

  plat::Printer& p = app().printer();
  p.setDocumentName("科目表");
  p.setDrawWidth(1);
  titleLead(p);
  p.print({plat::Tab{25}, "会计科目表"});
  p.setFontSize(9);
  p.print({" "});
  p.print({m_.companyName});
  p.setFontBold(false);
  p.print({" "});

  // Accounts: the rows of the account list, in chart order.
  std::vector<std::string> codes, names;
  for (long e = 1; e < m_.nextAccountRecord; ++e) {
    codes.push_back(rowCode.at(e));
    names.push_back(rowName.at(e));
  }
  printThreeColumns(p, codes, names, {1, 10, 41, 50, 81, 90});

  const Columns lists{1, 6, 41, 46, 81, 86};
  auto section = [&](const char* heading, long next, bool unitList) {
    codes.clear();
    names.clear();
    for (long j = 1; j < next; ++j) {
      const HgRecord h = m_.files.get<HgRecord>(kFileHG, j);
      if (unitList) {
        codes.push_back(plat::trim(h.unitCode));
        names.push_back(plat::left(h.unitName, 16));
      } else {
        codes.push_back(plat::trim(h.itemCode));
        names.push_back(plat::left(h.itemName, 8));
      }
    }
    p.print({" "});
    p.print({" "});
    p.setFontBold(true);
    p.print({heading});
    p.setFontBold(false);
    p.print({" "});
    printThreeColumns(p, codes, names, lists);
  };
  section("应收应付类管理单位:", m_.nextManagementUnit, true);
  section("费用损益类管理项目:", m_.nextManagementItem, false);

  p.newPage();
  p.endDoc();
}
