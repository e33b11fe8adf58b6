// Printing the stored voucher on screen as a bookkeeping voucher form: the heading,
// a ruled table with one row per line, the totals row, the amount in capitals and the
// signature footer. The form is laid out in rows of 420 twips from the top of the
// page. A voucher whose rows do not fit on one sheet continues on further sheets,
// each with the heading and the table head again, and the totals, capitals and
// footer stand under the rows of the last sheet.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "accounting/vouchers/qor4.h"
#include "common/helpers.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace {

constexpr int kPitch = 420;
constexpr int kLeft = 1055, kRight = 10400;
// Rows (counted from the first row under the table head) that fit on a sheet: a
// sheet that goes on to the next holds its rows only; the last one also needs the
// totals row, the capitals row (80 deeper than a row) and the footer on the 9-point
// line below its closing rule.
constexpr int kRowsOnSheet = (plat::Printer::kPageBottom / kPitch) - 4;
constexpr int kFooterDepth = 80 + 2 * 180;
constexpr int kRowsOnLastSheet = (plat::Printer::kPageBottom - kFooterDepth) / kPitch - 6;

void textAt(plat::Printer& p, double x, double y, const std::vector<plat::PrintItem>& items) {
  p.setCurrentX(x);
  p.setCurrentY(y);
  p.print(items, false);
}

void rules(plat::Printer& p, double y1, double y2, std::initializer_list<int> xs) {
  for (int x : xs) p.line(x, y1, x, y2);
}

}  // namespace

void Qor4::dy1_Click() {
  if (editingExisting != -1 ||
      app().dialogs().msgBox("确实要打印吗？", plat::vbYesNo + plat::vbDefaultButton2, "凭证") != plat::vbYes) {
    Li1.setFocus();
    return;
  }
  const Module1& m = m_;
  plat::Printer& pr = app().printer();
  pr.setDocumentName("记账凭证");
  pr.setFontName("宋体");
  const int p = kPitch;
  const int n = std::max(nextLoadedLine - 1, 0);

  // Rows per sheet: every sheet but the last as full as it can be, leaving the last
  // at least one row.
  std::vector<int> sheets;
  for (int rest = n; ; ) {
    if (rest <= kRowsOnLastSheet) {
      sheets.push_back(rest);
      break;
    }
    const int take = std::min(kRowsOnSheet, rest - 1);
    sheets.push_back(take);
    rest -= take;
  }

  auto heading = [&](size_t sheet) {
    pr.setFontSize(17);
    pr.setFontBold(true);
    textAt(pr, 4660, 200, {"记 账 凭 证"});
    pr.setFontSize(9);
    pr.setFontBold(false);
    if (sheets.size() > 1)
      textAt(pr, 8710, 2 * p - 340,
             {"第" + std::to_string(sheet + 1) + "页/共" + std::to_string(sheets.size()) + "页"});
    textAt(pr, 8710, 2 * p - 100, {"凭证类别:" + plat::left(voucherCategory, 3)});
    textAt(pr, 1080, 2 * p + 160, {"编制单位:" + plat::trim(m.companyName)});
    textAt(pr, 4790, 2 * p + 160,
           {static_cast<int>(m.accountingYear), "年", static_cast<int>(voucherMonth), "月",
            static_cast<int>(voucherDay), "日"});
    textAt(pr, 7320, 2 * p + 160, {"单位:元"});
    textAt(pr, 8710, 2 * p + 160, {"凭证编号:", static_cast<int>(voucherNumber)});
    pr.line(kLeft, 3 * p, kRight, 3 * p);
    rules(pr, 3 * p, 4 * p, {1055, 3300, 7600, 9000, 10400});
    textAt(pr, 1100, 3 * p + 160, {"\u3000    摘    要"});
    textAt(pr, 4950, 3 * p + 160, {"会计科目"});
    textAt(pr, 7950, 3 * p + 160, {"借方金额"});
    textAt(pr, 9350, 3 * p + 160, {"贷方金额"});
    pr.line(kLeft, 4 * p, kRight, 4 * p);
  };

  int line = 0;
  int t = 0;  // the last row drawn above the totals, on the last sheet
  for (size_t sheet = 0; sheet < sheets.size(); ++sheet) {
    if (sheet > 0) pr.newPage();
    heading(sheet);
    for (int row = 1; row <= sheets[sheet]; ++row) {
      ++line;
      // The code padded so that the names stand in one column; the grid keeps it so.
      VoucherLine& l = lines[line];
      std::string& code = l.accountCode;
      const size_t len = plat::len(code);
      if (len == 3 || len == 4) code += "    ";
      else if (len == 5 || len == 6) code += "  ";

      const int y = (row + 3) * p;
      rules(pr, y, y + p, {1055, 3300, 6100, 7600, 9000, 10400});
      textAt(pr, 1080, y + 50, {plat::left(l.summary, 11)});
      textAt(pr, 3330, y + 50, {code + plat::trim(l.accountTopName)});
      textAt(pr, 6130, y + 50, {plat::left(l.managementName, 8)});
      if (!isZeroInCents(l.debit)) textAt(pr, 7610, y + 50, {amountText(l.debit, 14)});
      if (!isZeroInCents(l.credit)) textAt(pr, 9010, y + 50, {amountText(l.credit, 14)});
      const std::string& sub = l.accountSubName;
      if (plat::len(sub) > 2) textAt(pr, 3700, y + 240, {plat::trim(plat::left(sub, 15))});
      pr.line(kLeft, y + p, kRight, y + p);
    }
    t = sheets[sheet];
  }
  if (n < 4) {
    // A short voucher gets one empty row before the totals.
    const int y = (n + 4) * p;
    rules(pr, y, y + p, {1055, 3300, 6100, 7600, 9000, 10400});
    pr.line(kLeft, y + p, kRight, y + p);
    t = n + 1;
  }

  const int yTotals = (t + 4) * p;
  rules(pr, yTotals, yTotals + p, {1055, 7600, 9000, 10400});
  textAt(pr, 1200, yTotals + 200, {"     \u3000\u3000\u3000 合\u3000\u3000计"});
  textAt(pr, 7610, yTotals + 200, {amountText(debitTotal, 14)});
  textAt(pr, 9010, yTotals + 200, {amountText(creditTotal, 14)});
  pr.line(kLeft, yTotals + p, kRight, yTotals + p);

  const int yCapitals = (t + 5) * p;
  rules(pr, yCapitals, (t + 6) * p + 80, {1055, 10400});
  std::string capitals;
  if (debitTotal < 0) capitals = " 大写金额：(红字)" + capitalsText;
  else if (debitTotal > 0) capitals = " 大写金额：" + capitalsText;
  else capitals = " 大写金额：零整";
  textAt(pr, 1100, yCapitals + 260, {capitals});
  pr.line(kLeft, (t + 6) * p + 80, kRight, (t + 6) * p + 80);

  // The footer on the next text line below the rule, by print columns.
  pr.print({plat::Tab{12}, " 主管：" + supervisorName, plat::Tab{33}, "审核：" + auditorName,
            plat::Tab{55}, "制单：" + preparerName, plat::Tab{77}, "出纳：" + cashierName,
            plat::Tab{98}, "附件", static_cast<int>(attachmentCount), "张"});
  pr.newPage();
  pr.endDoc();
  Li1.setFocus();
}
