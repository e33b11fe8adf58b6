// The printed catalogue "存货目录表" of the catalogue screen's print button: the
// order links rebuilt, the screen's list reloaded in code order without deleted
// items, and 36 items to a page.
#include "common/helpers.h"
#include "inventory/catalogue/qor14.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "platform/text.h"

namespace {
void ruledLine(plat::Printer& p) {
  for (int x = 900; x <= 6300; x += 180) {
    p.setCurrentX(x);
    p.print({"─"}, false);
  }
  p.print();
}

void pageHead(plat::Printer& p, int page) {
  p.print({" "});
  p.print({" "});
  p.setFontName("宋体");
  p.setFontItalic(false);
  p.setFontBold(true);
  p.setFontSize(16);
  p.print({plat::Tab{12}, "存货目录表"});
  p.setFontBold(false);
  p.setFontSize(9);
  p.print({plat::Tab{60}, "第", page, "页"});
  ruledLine(p);
}
}  // namespace

void Qor14::dye() {
  plat::Printer& p = app().printer();
  p.newPage();
  ++m_.scratchI;
  pageHead(p, m_.scratchI);
  m_.scratchL = 6;
}

void Qor14::dy1_Click() {
  if (app().dialogs().msgBox("确实要打印吗？", plat::vbYesNo + plat::vbDefaultButton2, "目录表") != plat::vbYes)
    return;
  sortItemLinks();
  plat::FileTable& f = m_.files;
  const int n = m_.nextItemRecord - 1;
  nextWorkEntry = 1;
  for (int j = 1; j <= n; ++j) {
    const int r = workNumber1[j];
    m_.chmBuffer = f.get<ChmRecord>(kFileCHM, r);
    if (plat::trim(m_.chmBuffer.itemCode).empty()) continue;
    const int e = nextWorkEntry;
    workText1[e] = m_.chmBuffer.itemCode;
    workText2[e] = m_.chmBuffer.itemName;
    workText3[e] = m_.chmBuffer.model;
    workText4[e] = m_.chmBuffer.unit;
    workValue1[e] = m_.chmBuffer.figure(ChmFigure::plannedPrice);
    workNumber1[e] = static_cast<std::int16_t>(r);
    ++nextWorkEntry;
  }
  showCatalogueFromTop();

  plat::Printer& p = app().printer();
  p.setDocumentName("目录表");
  p.setDrawWidth(1);
  m_.scratchL = 6;
  m_.scratchI = 1;
  pageHead(p, 1);
  for (int e = 1; e < nextWorkEntry; ++e) {
    p.print({plat::Tab{11}, plat::ltrim(workText1[e]), plat::Tab{21}, plat::trim(workText2[e]), plat::Tab{41},
             workText3[e], plat::Tab{58}, workText4[e], plat::Tab{64},
             plat::alignRight(plat::formatFixed(workValue1[e], 2), 9)});
    ruledLine(p);
    m_.scratchL += 2;
    if (e + 1 < nextWorkEntry - 1 && m_.scratchL >= 78) dye();
  }
  p.newPage();
  p.endDoc();
}
