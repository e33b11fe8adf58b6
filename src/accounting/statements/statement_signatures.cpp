/*
 * Ties the four signature boxes to the four name strings by position: box i, names()[i] and
 * records[i] always stand for the same signer, so wire, load and save all walk the same order.
 */
#include "accounting/statements/statement_signatures.h"

#include "common/record_field.h"
#include "platform/text.h"

void enterMovesTo(int& keyCode, plat::Control& next) {
  if (keyCode == plat::kKeyReturn) next.setFocus();
}

StatementSignatures::StatementSignatures(plat::TextBox& unitHead, plat::TextBox& financeHead,
                                         plat::TextBox& reviewer, plat::TextBox& preparer)
    : boxes_{&unitHead, &financeHead, &reviewer, &preparer} {}

void StatementSignatures::wire(plat::Control& after) {
  for (size_t i = 0; i < boxes_.size(); ++i) {
    plat::TextBox& box = *boxes_[i];
    // The last box has no box after it, so Enter there moves the focus to after.
    plat::Control& next = i + 1 < boxes_.size() ? static_cast<plat::Control&>(*boxes_[i + 1]) : after;
    std::string& name = *names()[i];
    box.setMaxBytes(30);
    box.KeyDown = [&next](int& k, int) { enterMovesTo(k, next); };
    // A name changes only when its box loses focus, so save writes what each box held at its last
    // focus change.
    box.LostFocus = [&box, &name] { name = plat::trim(box.text()); };
  }
}

void StatementSignatures::load(Module1& m, const std::array<int, 4>& records) {
  for (size_t i = 0; i < records.size(); ++i) {
    *names()[i] = plat::trim(m.files.get<CbRecord>(kFileCB, records[i]).footerText);
    // The box shows the trimmed name, not the raw footer text.
    boxes_[i]->setText(*names()[i]);
  }
}

void StatementSignatures::save(Module1& m, const std::array<int, 4>& records) {
  for (size_t i = 0; i < records.size(); ++i) {
    storeField(m.files, kFileCB, records[i], &CbRecord::footerText, *names()[i]);
  }
}
