// The inventory window's activation: the common prologue, the dispatch over the
// command codes, and the data-processing command with the run that feeds the CHB
// lists into the costing and writes their totals back.
#include <algorithm>

#include "inventory/catalogue/qor14.h"
#include "platform/dialogs.h"

void Qor14::Form_Activate() {
  bq10.setCaption("");
  bq11.setCaption("");
  bq12.setCaption("");
  bq3.setCaption("");
  bq4.setCaption(m_.companyName);
  bq1.setCaption(m_.companyName);
  editingExisting = 0;

  const std::int16_t code = m_.commandCode;
  // The detail table's frame is the whole window and wider than the other frames;
  // the document frame is wider too, for its figures at their widest.
  move(left(), top(),
       code == kDetailTable ? kDetailTableWidth : code == kDocuments ? kDocumentWidth : kWindowWidth, height());
  if (code == kCategories || code == kIssuingDepartments || code == kSellingDepartments) setUpList();
  if (code == kPassword || code == kPasswordChange) setUpPassword();
  if (code == kCarry) carryMonth();
  if (code == kCatalogue) setUpCatalogue();
  if (code == kDocuments) setUpDocuments();
  if (code == kProcessing) runProcessingCommand();
  if (code == kDetailTable) setUpDetailTable();
}

void Qor14::runProcessingCommand() {
  if (app().dialogs().msgBox("要处理吗？ (各项数据录入或修改后,须经数据处理才能取得正确结果)",
                             plat::vbYesNo, "数据处理") == plat::vbYes) {
    xs1.setCaption("数据处理进行中···");
    xs1.setVisible(true);
    runInventoryProcessing();
    xs1.setVisible(false);
  }
  backToMenu();
}

void Qor14::runInventoryProcessing() {
  workCount = static_cast<std::int16_t>(
      std::max({m_.nextInventoryCategory + 1, static_cast<int>(m_.nextIssuingDepartment),
                static_cast<int>(m_.nextSellingDepartment)}));
  plat::FileTable& f = m_.files;
  // Pending before any figure changes and cleared last: whatever part of the run
  // reaches the files, the month shows as not processed until all of it does.
  setProcessingPending();
  for (int j = 1; j < workCount; ++j) {
    const ChbRecord category = f.get<ChbRecord>(kFileCHB, j);
    categories[j].firstCode = category.firstItemCode;
    categories[j].lastCode = category.lastItemCode;
    categoryFigure1[j] = categoryFigure2[j] = categoryFigure3[j] = categoryFigure4[j] = 0;
    categoryFigure5[j] = categoryFigure6[j] = categoryFigure7[j] = 0;
    issuingDepts[j].number = category.issuingDeptNumber;
    issuingDepts[j].monthSettlement = issuingDepts[j].monthCost = 0;
    sellingDepts[j].number = category.sellingDeptNumber;
    sellingDepts[j].monthSettlement = sellingDepts[j].monthCost = 0;
  }
  documentLinesBlanked = 0;
  processOpenMonth();
  for (int j = 1; j < workCount; ++j) {
    ChbRecord category = f.get<ChbRecord>(kFileCHB, j);
    category.categoryOpeningEstimatedAmount = categoryFigure1[j];
    category.categoryOpeningAmount = categoryFigure2[j];
    category.categoryReceiptAmount = categoryFigure3[j];
    category.categoryIssueCost = categoryFigure4[j];
    category.categoryIssueSettlement = categoryFigure5[j];
    category.categoryCountDifferenceAmount = categoryFigure6[j];
    category.categoryEstimatedAmount = categoryFigure7[j];
    category.issuingMonthSettlement = issuingDepts[j].monthSettlement;
    category.issuingMonthCost = issuingDepts[j].monthCost;
    category.sellingMonthSettlement = sellingDepts[j].monthSettlement;
    category.sellingMonthCost = sellingDepts[j].monthCost;
    f.put(kFileCHB, j, category);
  }
  setProcessingPending(0);
}
