/*
 * Helpers for the print tests. They press the ledger window's print button with a queued answer
 * and check the question it asks. They also turn a recorded page into one string per printed line,
 * so tests compare text and positions. Numbers are written without trailing zeros.
 */
#include "auxprint_fixture.h"

#include <gtest/gtest.h>

#include "common/helpers.h"
#include "platform/dialogs.h"

namespace {
std::string number(double v) {
  // std::to_string gives six decimals: 900.000000 becomes "900" and 9.500000 becomes "9.5".
  std::string s = std::to_string(v);
  while (!s.empty() && s.back() == '0') s.pop_back();
  if (!s.empty() && s.back() == '.') s.pop_back();
  return s;
}
}  // namespace

void AuxPrintTest::pressPrint(int answer) {
  // The answer is queued before the click, because the question is asked during it.
  user->answer(answer);
  ASSERT_TRUE(user->click("qor5.dy1"));
  const auto& shown = dialogs.shown();
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().prompt, "确实要打印吗？");
  EXPECT_EQ(shown.back().title, "打印账页");
  EXPECT_EQ(shown.back().style, plat::vbYesNo + plat::vbDefaultButton1);
}

std::vector<std::string> AuxPrintTest::flowLines(size_t job, size_t page) const {
  std::vector<std::string> out;
  const auto& items = printer.jobs().at(job).pages.at(page).items;
  size_t i = 0;
  while (i < items.size()) {
    const double y = items[i].y1;
    std::vector<const plat::RecordingPrinter::Item*> line;
    // Items are grouped by equal y1 only while they follow one another; a line broken by an item
    // at another y reads as two lines.
    for (; i < items.size() && items[i].y1 == y; ++i) line.push_back(&items[i]);
    bool rule = line.size() == 55;
    for (size_t k = 0; rule && k < line.size(); ++k)
      rule = line[k]->kind == plat::RecordingPrinter::Item::Text && line[k]->text == "─" &&
             line[k]->x1 == 900 + 180.0 * static_cast<double>(k);
    if (rule) {
      out.push_back("RULE");
      continue;
    }
    std::vector<std::string> parts;
    for (const auto* it : line) {
      std::string s = number(it->x1) + ":" + it->text;
      // A drawn line shows as LINE in place of its x and text.
      if (it->kind == plat::RecordingPrinter::Item::Line) s = "LINE";
      if (it->font.size != 9 || it->font.bold)
        s += "[" + number(it->font.size) + (it->font.bold ? "b" : "") + "]";
      parts.push_back(s);
    }
    out.push_back(joined(parts));
  }
  return out;
}

// Column 1 is at x 0 and column 3 at x 180.
std::string at(int column, const std::string& text) { return number(90.0 * (column - 1)) + ":" + text; }

std::string joined(const std::vector<std::string>& items) {
  std::string s;
  for (size_t k = 0; k < items.size(); ++k) s += (k ? "|" : "") + items[k];
  return s;
}

std::string amt(double x) { return formatAmount(x, 16); }
std::string bal(double x) { return printedBalance(x); }
