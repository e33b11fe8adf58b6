// The income statement's template: the activation reads the 17 formulas (CB records
// 41 to 57), the line names when record 9 says the month holds them, and the
// signature names (records 1, 2, 5, 6); every exit in the latest month writes
// formulas, names and signatures back and marks record 9, each record read first so
// that the fields of the balance sheet that share these records keep their bytes.
#include "accounting/statements/qor13.h"
#include "common/record_field.h"
#include "platform/text.h"

namespace {

// Signature names of the income statement: unit head, finance head, reviewer,
// preparer.
constexpr std::array<int, 4> kSignatureRecords = {1, 2, 5, 6};
// Record 9's footer text once the month's template holds the line names.
constexpr int kNamesFlagRecord = 9;
constexpr const char* kNamesSaved = "-1";

}  // namespace

void Qor13::Form_Activate() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  for (int k = 1; k <= kLines; ++k) {
    wb1[k].setText("");
    wb2[k].setText("");
    monthAmounts[k] = 0;
    yearAmounts[k] = 0;
  }
  statementComputed = 0;
  bq1.setCaption(m.companyName);
  bq2.setCaption(plat::str(m.accountingYear) + " 年" + plat::str(m.accountingMonth) + "月");

  for (int k = 1; k <= kLines; ++k) {
    lineFormulas[k] = plat::trim(f.get<CbRecord>(kFileCB, kFirstRecord - 1 + k).leftFormula);
  }
  if (plat::trim(f.get<CbRecord>(kFileCB, kNamesFlagRecord).footerText) == kNamesSaved) {
    for (int k = 1; k <= kLines; ++k) {
      // trailing blanks and all
      lineNames[k] = f.get<CbRecord>(kFileCB, kFirstRecord - 1 + k).rightFormula;
      wb5[k].setText(lineNames[k]);
    }
  } else if (m.accountingHistoryMode == -1) {
    // A past month without names of its own shows the default names, never those a
    // later month was given.
    for (int k = 1; k <= kLines; ++k) lineNames[k] = kDefaultNames[static_cast<size_t>(k)];
  } else {
    // No names of its own yet: those the window shows (its defaults, or the names
    // shown when it was last left in this run).
    for (int k = 1; k <= kLines; ++k) lineNames[k] = wb5[k].text();
  }

  bq15.setVisible(true);
  for (int k = 1; k <= kLines; ++k) {
    wb1[k].setText(lineFormulas[k]);
    wb5[k].setText(lineNames[k]);
  }
  for (long j = 1; j < m.nextAccountRecord; ++j) {
    accountCodes[j] = plat::trim(f.get<ZhRecord>(kFileZH, j).accountCode);
  }

  signatures.load(m, kSignatureRecords);
  // Every open starts in the first signature box, as the first open does, not on 退出
  // when that left the window (Enter would click it again).
  wb11.setFocus();
}

void Qor13::an1_Click() {
  Module1& m = m_;
  if (statementComputed == 0) bq15.setVisible(false);
  // A past month's template is read-only: nothing is written back.
  if (m.accountingHistoryMode != -1) saveTemplate();
  for (int k = 1; k <= kLines; ++k) {
    lineFormulas[k].clear();
    lineNames[k].clear();
  }
  clearWorkLists();
  hide();
  app().show("qor2");
}

void Qor13::saveTemplate() {
  Module1& m = m_;
  plat::FileTable& f = m.files;
  for (int k : {5, 9, 15, 17}) lineFormulas[k].clear();
  for (int k = 1; k <= kLines; ++k) {
    CbRecord line = f.get<CbRecord>(kFileCB, kFirstRecord - 1 + k);
    line.leftFormula = lineFormulas[k];
    line.rightFormula = lineNames[k];
    f.put(kFileCB, kFirstRecord - 1 + k, line);
  }
  signatures.save(m, kSignatureRecords);
  storeField(f, kFileCB, kNamesFlagRecord, &CbRecord::footerText, kNamesSaved);
}

void Qor13::clearWorkLists() {
  for (int k = 1; k <= kLines; ++k) {
    wb1[k].setText("");
    wb2[k].setText("");
    monthAmounts[k] = 0;
    yearAmounts[k] = 0;
  }
  lineFormulas.clear();
  accountCodes.clear();
}
