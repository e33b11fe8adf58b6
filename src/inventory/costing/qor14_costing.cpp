// The data-processing run: every item's month figures from the document lines, the
// month's weighted-average unit cost written into the issue, sale and count lines,
// the closing stock, the totals record, and the category and department sums left
// in the window's lists for the activation to store in CHB.
#include <array>
#include <cmath>
#include <functional>

#include "common/helpers.h"
#include "data/counts.h"
#include "inventory/catalogue/compaction.h"
#include "inventory/catalogue/qor14.h"
#include "platform/text.h"

namespace {
// Rounds to four decimals; every price-times-quantity product passes through it before it is
// added, so sums carry no more places than each product.
double R(double x) { return roundToFourDecimals(x); }
}  // namespace

// Empties a count line in place. Type 0 falls to the default of every later switch, so the walks
// pass the line over, and the -1 flag makes step 9 compact the line file.
void Qor14::blankLine(ChdRecord& line) {
  line.documentType = 0;
  line.day = 0;
  line.setText(line.documentNumber, "");
  line.setText(line.handler, "");
  line.setText(line.itemCode, "");
  line.setText(line.remark, "");
  line.departmentNumber = 0;
  line.unitPrice = 0;
  line.quantity = 0;
  documentLinesBlanked = -1;
}

void Qor14::processOpenMonth() {
  plat::FileTable& f = m_.files;
  // Counts come from the next-free record numbers. With nextItemRecord 11 there are 10 items, and
  // record 11 is the totals record that step 8 rewrites.
  const int items = m_.nextItemRecord - 1;
  const int lines = m_.nextDocumentLineRecord - 1;
  const int categoryCount = m_.nextInventoryCategory - 1;
  // The item the run is on and the document line it reads or costs.
  ChmRecord item;
  ChdRecord documentLine;
  // Returns a reference into the loaded copy, so writes change only memory until f.put or putItem
  // stores the record.
  auto itemFigure = [&item](int k) -> double& { return item.figures[static_cast<std::size_t>(k)]; };

  // 1. Line order, unit costs cleared.
  orderDocumentLines(true);
  // 2. Item order.
  for (int k = 1; k <= items; ++k) workNumber2[k] = soundLink(f.get<ChmRecord>(kFileCHM, k).orderLink, items);
  // 3. Reset of the month's figures.
  for (int r = 1; r <= items; ++r) {
    item = f.get<ChmRecord>(kFileCHM, r);
    // Opening figures 1 and 2 that came from an opening line are cleared so that this run's
    // type-11 lines set them again. Carried openings stay. Figure 27 is set to kNoCount so that
    // step 7 can tell whether the item has a count line.
    if (item.openingFromInitDoc == "1") itemFigure(1) = itemFigure(2) = 0;
    for (int k = 3; k <= 28; ++k) itemFigure(k) = 0;
    itemFigure(27) = kNoCount;
    f.put(kFileCHM, r, item);
  }

  int itemRecord = 0;
  // Stores the current item at the record that walk last loaded.
  auto putItem = [&] { f.put(kFileCHM, itemRecord, item); };

  // The merge walk of the items in code order against the lines in code order. An
  // item whose start() returns false is passed over without moving the restart.
  auto walk = [&](const std::function<bool()>& start, const std::function<void(int)>& line) {
    // s is where the scan of the next item resumes. Lines before it have codes below every later
    // item's code. Both lists are compared as ascending strings.
    int s = 1;
    for (int k = 1; k <= items; ++k) {
      const int record = workNumber2[k];
      // A link outside 1..items is skipped instead of being read.
      if (record < 1 || record > items) continue;  // a link no sort has written yet
      item = f.get<ChmRecord>(kFileCHM, record);
      itemRecord = record;
      const std::string itemCode = item.itemCode;
      if (!start()) continue;
      for (int i = s; i <= lines; ++i) {
        const std::string& code = workText1[i];
        if (code > itemCode) {
          s = i;
          break;
        }
        // A line whose code matches no item is skipped. An item passed over by start leaves its
        // lines to be skipped this way.
        if (code < itemCode) continue;
        documentLine = f.get<ChdRecord>(kFileCHD, workNumber1[i]);
        line(workNumber1[i]);
      }
    }
  };

  // 4. Sums of the lines by type.
  bool counted = false;
  walk(
      [&] {
        // Only the first count line of each item is taken. Later type-9 or type-10 lines of the
        // same item are blanked below.
        counted = false;
        return true;
      },
      [&](int lineRecord) {
        ChdRecord& l = documentLine;
        const double q = l.quantity, p = l.unitPrice, o = l.otherAmount;
        auto add = [&](int fq, int fa, bool withOther) {
          itemFigure(fq) = q + itemFigure(fq);
          // Adds the quantity to figure fq and the priced amount to figure fa. Types 1, 2, 4, 5
          // and 8 also add otherAmount.
          itemFigure(fa) = withOther ? R(p * q) + itemFigure(fa) + o : R(p * q) + itemFigure(fa);
        };
        switch (l.documentType) {
          case 1: add(3, 4, true); break;
          case 2: add(5, 6, true); break;
          case 3: add(7, 8, false); break;
          // Types 4 to 7 sum only the priced amount here. Their cost figures (10, 13, 16, 19) are
          // filled in step 6, once the unit cost is known.
          case 4: add(9, 11, true); break;
          case 5: add(12, 14, true); break;
          case 6: add(15, 17, false); break;
          case 7: add(18, 20, false); break;
          case 8: add(21, 22, true); break;
          case 9:
          case 10:
            if (counted) {
              blankLine(l);
              f.put(kFileCHD, lineRecord, l);
              return;
            }
            if (l.documentType == 9) {
              itemFigure(23) = q;
              itemFigure(24) = R(p * q);
            } else {
              // Replaces kNoCount with the counted quantity, which tells step 7 that the item was
              // counted.
              itemFigure(27) = q;
            }
            counted = true;
            break;
          case 11:
            // An opening line is taken only for an item already flagged from opening lines, or for
            // one whose figures 1, 2, 29, 31 and 33 are all zero. A second such line replaces the
            // opening instead of adding to it.
            if (item.openingFromInitDoc == "1" ||
                (itemFigure(1) == 0 && itemFigure(2) == 0 && itemFigure(29) == 0 &&
                 itemFigure(31) == 0 && itemFigure(33) == 0)) {
              itemFigure(1) = q;
              itemFigure(2) = R(p * q) + o;
              item.setText(item.openingFromInitDoc, "1");
              break;
            }
            // A refused opening line or an unknown type leaves the item unwritten.
            return;
          default:
            return;
        }
        // Stores the item after each accepted line, so the record always holds the running sums.
        putItem();
      });

  // 5. Unit cost of each item, into its lines.
  double u = 0;
  walk(
      [&] {
        u = 0;
        // Weighted average. Example: opening 10 for 100 plus a type-1 receipt of 5 for 60 gives
        // q=15 and a=160, so u is about 10.6667.
        const double q = itemFigure(3) + itemFigure(1) - itemFigure(5) + itemFigure(7) + itemFigure(35) + itemFigure(21);
        const double a = itemFigure(4) + itemFigure(2) - itemFigure(6) + itemFigure(8) + itemFigure(36) + itemFigure(22);
        // When q rounds to zero, the item and its lines are passed over, so those lines get no
        // unit cost from this pass.
        if (R(q) == 0) return false;
        // fabs keeps the unit cost non-negative even when the amount and the quantity differ in
        // sign.
        u = std::fabs(a / q);
        return true;
      },
      [&](int lineRecord) {
        ChdRecord& l = documentLine;
        const double q = l.quantity;
        switch (l.documentType) {
          case 4: case 5: case 9:
            l.unitCost = u;
            f.put(kFileCHD, lineRecord, l);
            break;
          case 6: case 7:
            l.unitCost = u;
            f.put(kFileCHD, lineRecord, l);
            // An unpriced issue or return has no amount from step 4, so it is valued at the unit
            // cost in figure 17 or 20.
            if (l.unitPrice == 0) {
              const int k = l.documentType == 6 ? 17 : 20;
              itemFigure(k) = R(q * u) + itemFigure(k);
              putItem();
            }
            break;
          case 10:
            // Stores the quantity the item's figures give, less the counted quantity in figure 27.
            l.vatAmount = R(itemFigure(3) + itemFigure(1) - itemFigure(5) + itemFigure(21) - itemFigure(9) +
                            itemFigure(12) - itemFigure(15) + itemFigure(18) + itemFigure(7) + itemFigure(35) -
                            itemFigure(27));
            l.unitCost = u;
            f.put(kFileCHD, lineRecord, l);
            break;
          default:
            break;
        }
      });

  // 6. Costs at the unit cost, by item and by department.
  walk([] { return true; },
       [&](int) {
         const ChdRecord& l = documentLine;
         const double q = l.quantity, p = l.unitPrice, o = l.otherAmount, c = l.unitCost;
         const int type = l.documentType;
         if (type == 4 || type == 5) {
           const int k = type == 4 ? 10 : 13;
           itemFigure(k) = R(q * c) + itemFigure(k);
           putItem();
           // Every selling department whose number matches gets the line. Type 5 subtracts what
           // type 4 adds.
           for (int h = 1; h < m_.nextSellingDepartment; ++h) {
             if (sellingDepts[h].number != l.departmentNumber) continue;
             if (type == 4) {
               sellingDepts[h].monthSettlement = R(p * q) + sellingDepts[h].monthSettlement + o;
               sellingDepts[h].monthCost = R(q * c) + sellingDepts[h].monthCost;
             } else {
               sellingDepts[h].monthSettlement = sellingDepts[h].monthSettlement - R(p * q) - o;
               sellingDepts[h].monthCost = sellingDepts[h].monthCost - R(q * c);
             }
           }
         } else if (type == 6 || type == 7) {
           const int k = type == 6 ? 16 : 19;
           itemFigure(k) = R(q * c) + itemFigure(k);
           putItem();
           for (int h = 1; h < m_.nextIssuingDepartment; ++h) {
             if (issuingDepts[h].number != l.departmentNumber) continue;
             if (type == 6) {
               issuingDepts[h].monthSettlement = R(p * q) + issuingDepts[h].monthSettlement;
               issuingDepts[h].monthCost = R(q * c) + issuingDepts[h].monthCost;
               // With no price, the cost also stands as the settlement amount.
               if (p == 0) issuingDepts[h].monthSettlement = R(q * c) + issuingDepts[h].monthSettlement;
             } else {
               issuingDepts[h].monthSettlement = issuingDepts[h].monthSettlement - R(p * q);
               issuingDepts[h].monthCost = issuingDepts[h].monthCost - R(q * c);
               if (p == 0) issuingDepts[h].monthSettlement = issuingDepts[h].monthSettlement - R(q * c);
             }
           }
         } else if (type == 10) {
           // Values the counted quantity at the line's unit cost.
           itemFigure(28) = R(itemFigure(27) * c);
           putItem();
         }
       });

  // 7. Closing, totals and categories, in record order.
  std::array<double, kChmFigureCount> totals{};
  // Slot categoryCount+1 collects items that fall in no category's code range.
  for (int e = 1; e <= categoryCount + 1; ++e) {
    categoryFigure1[e] = categoryFigure2[e] = categoryFigure3[e] = categoryFigure4[e] = 0;
    categoryFigure5[e] = categoryFigure6[e] = categoryFigure7[e] = 0;
  }
  for (int r = 1; r <= items; ++r) {
    item = f.get<ChmRecord>(kFileCHM, r);
    auto F = [&](int k) -> double& { return itemFigure(k); };
    // The closing quantity as computed, without the leftover of binary arithmetic, so
    // that 0.1 + 0.2 - 0.3 leaves no stock and 1 - 0.33333 leaves 0.66667.
    if (F(27) == kNoCount) {
      F(25) = withoutBinaryLeftover(F(3) + F(1) - F(5) + F(21) - F(9) + F(12) - F(15) + F(18) + F(23));
      F(26) = F(4) + F(2) - F(6) + F(22) - F(10) + F(13) - F(16) + F(19) + F(24);
    } else {
      // For a counted item, closing comes from the count. Figures 23 and 24 become count minus
      // book: book 10 against a count of 8 gives -2.
      F(25) = withoutBinaryLeftover(F(27) - F(7) - F(35));
      F(26) = F(28) - F(8) - F(36);
      F(23) = -(F(3) + F(1) - F(5) + F(21) - F(9) + F(12) - F(15) + F(18) + F(7) + F(35) - F(27));
      F(24) = -(F(4) + F(2) - F(6) + F(22) - F(10) + F(13) - F(16) + F(19) + F(8) + F(36) - F(28));
    }
    // Index 0 of totals stays unused, so the indices match the item figures.
    for (int k = 1; k <= 36; ++k) totals[static_cast<size_t>(k)] = F(k) + totals[static_cast<size_t>(k)];
    f.put(kFileCHM, r, item);
    const std::string& code = item.itemCode;
    auto contribute = [&](int e) {
      categoryFigure1[e] = F(36) + categoryFigure1[e];
      categoryFigure2[e] = F(2) + categoryFigure2[e];
      categoryFigure3[e] = F(4) + categoryFigure3[e] - F(6) + F(22);
      categoryFigure4[e] = F(10) + categoryFigure4[e] - F(13) + F(16) - F(19);
      categoryFigure5[e] = F(11) + categoryFigure5[e] - F(14) + F(17) - F(20);
      categoryFigure6[e] = F(24) + categoryFigure6[e];
      categoryFigure7[e] = F(8) + categoryFigure7[e];
    };
    bool inCategory = false;
    for (int i = 1; i <= categoryCount; ++i) {
      // Codes are compared as strings. An item inside several ranges adds to each of them.
      if (categories[i].firstCode <= code && code <= categories[i].lastCode) {
        contribute(i);
        inCategory = true;
      }
    }
    if (!inCategory) contribute(categoryCount + 1);
  }

  // 8. Totals record.
  item = f.get<ChmRecord>(kFileCHM, items + 1);
  for (int k = 1; k <= 36; ++k) itemFigure(k) = totals[static_cast<size_t>(k)];
  f.put(kFileCHM, items + 1, item);

  // 9. Count lines deleted by this run leave the file.
  if (documentLinesBlanked == -1) {
    // Compacting moves line records, so the order lists are rebuilt without clearing unit costs.
    compactDocumentLines(m_);
    orderDocumentLines(false);
  }
}
