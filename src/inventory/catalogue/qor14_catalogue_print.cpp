// The printed catalogue "存货目录表" of the catalogue screen's print button: the
// order links rebuilt, the screen's list reloaded in code order without deleted
// items, and 36 items to a page.
#include "common/helpers.h"
#include "common/report_form.h"
#include "inventory/catalogue/compaction.h"
#include "inventory/catalogue/qor14.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace {
void ruledLine(plat::Printer& p) {
  // Draws a rule of 31 dashes at 180-twip steps, from x 900 to 6300, and then ends the line.
  for (int x = 900; x <= 6300; x += 180) {
    p.setCurrentX(x);
    p.print({"─"}, false);
  }
  p.print();
}

void pageHead(plat::Printer& p, int page) {
  titleLead(p);
  p.print({plat::Tab{12}, "存货目录表"});
  p.setFontBold(false);
  p.setFontSize(9);
  // The page number is printed at tab 60, in 9-point type that is not bold.
  p.print({plat::Tab{60}, "第", page, "页"});
  ruledLine(p);
}
}  // namespace

int Qor14::breakCataloguePage(int& page) {
  plat::Printer& p = app().printer();
  // The page count goes up before the heading. 6 is the same first body line that dy1 starts the
  // first page on.
  p.newPage();
  pageHead(p, ++page);
  return 6;
}

void Qor14::dy1_Click() {
  if (app().dialogs().msgBox("确实要打印吗？", plat::vbYesNo + plat::vbDefaultButton2, "目录表") != plat::vbYes)
    return;
  // Rebuilding the links gives the records in code order. The screen list is reloaded from that
  // order, so new items take their code position.
  const std::vector<std::int16_t> order = sortItemLinks(m_);
  plat::FileTable& f = m_.files;
  CatalogueScreen rebuilt;
  rebuilt.nextWorkEntry = 1;
  for (const std::int16_t r : order) {
    const ChmRecord item = f.get<ChmRecord>(kFileCHM, r);
    // Items that were deleted but not yet compacted are blank, and are neither listed nor printed.
    if (plat::trim(item.itemCode).empty()) continue;
    const int e = rebuilt.nextWorkEntry;
    rebuilt.items[e].code = item.itemCode;
    rebuilt.items[e].name = item.itemName;
    rebuilt.items[e].model = item.model;
    rebuilt.items[e].unit = item.unit;
    rebuilt.items[e].plannedPrice = item.figure(ChmFigure::plannedPrice);
    rebuilt.items[e].record = r;
    // The item open in the boxes keeps pointing at its own row in the new order.
    if (r == catalogue.editedItemRecord) rebuilt.editedItemEntry = static_cast<std::int16_t>(e);
    ++rebuilt.nextWorkEntry;
  }
  catalogue.items = rebuilt.items;
  catalogue.nextWorkEntry = rebuilt.nextWorkEntry;
  catalogue.editedItemEntry = rebuilt.editedItemEntry;
  showCatalogueFromTop();

  plat::Printer& p = app().printer();
  p.setDocumentName("目录表");
  p.setDrawWidth(1);
  // line counts the printed lines. Each item uses two lines, its text and a rule, so starting at 6
  // a page reaches 78 after 36 items.
  int line = 6;
  int page = 1;
  pageHead(p, page);
  for (int e = 1; e < catalogue.nextWorkEntry; ++e) {
    p.print({plat::Tab{11}, plat::ltrim(catalogue.items[e].code), plat::Tab{21}, plat::trim(catalogue.items[e].name), plat::Tab{41},
             catalogue.items[e].model, plat::Tab{58}, catalogue.items[e].unit, plat::Tab{64},
             plainAmountText(catalogue.items[e].plannedPrice, 9)});
    ruledLine(p);
    line += 2;
    if (e + 1 < catalogue.nextWorkEntry - 1 && line >= 78) line = breakCataloguePage(page);
  }
  // The last page is closed before the document goes to the printer.
  p.newPage();
  p.endDoc();
}
