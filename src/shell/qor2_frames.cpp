// The frames of the main window: the password frame (audit-and-closing password
// before the close, the audit and the step back; changing the entry and the
// audit-and-closing passwords), the company name and the history years.
#include <optional>

#include "common/record_field.h"
#include "data/records.h"
#include "platform/dialogs.h"
#include "platform/text.h"
#include "shell/qor2.h"

// ---- password frame ----

void Qor2::openPasswordFrame(MenuCommand code) {
  m_.commandCode = code;
  std::string title, prompt = "输入密码：";
  switch (code) {
    case kCmdEntryPassword:
      title = "  设置或修改入机密码";
      prompt = PasswordFrame::kAskOld;
      oldPasswordAccepted = false;
      break;
    case kCmdAuditPassword:
      title = " 设置或修改审核结账密码";
      prompt = PasswordFrame::kAskOld;
      oldPasswordAccepted = false;
      break;
    case kCmdStepBack:
      title = "  反结转至上月";
      break;
    case kCmdMonthEndClose:
      title = "  结账结转下月";
      break;
    case kCmdVoucherAudit:
      title = "  记账凭证审核";
      break;
    default:
      return;
  }
  password_.normalPrompt();
  password_.open(title, prompt);
}

void Qor2::an3_Click() { submitPassword(); }

void Qor2::ww1_KeyDown(int& keyCode, int /*shift*/) {
  if (keyCode == plat::kKeyReturn) submitPassword();
}

void Qor2::an1_Click() {
  password_.normalPrompt();
  password_.hide();
}

void Qor2::submitPassword() {
  const std::int16_t code = m_.commandCode;
  // The second step is tested first, so the submit that completes the first step
  // does not also store a new password.
  if ((code == kCmdEntryPasswordNew || code == kCmdAuditPasswordNew) && oldPasswordAccepted) {
    passwordSecondStep(code == kCmdEntryPasswordNew ? 1 : 2);
    return;
  }
  switch (code) {
    case kCmdStepBack:
      stepBackBooks();
      break;
    case kCmdMonthEndClose:
    case kCmdVoucherAudit: {
      const std::string stored = m_.files.get<LbfsRecord>(kFileLbfs, 2).password;
      const bool ok = PasswordFrame::matches(password_.takeEntry(), stored);
      if (!ok) {
        ww1.setFocus();
        break;
      }
      password_.hide();
      showWindow(code == kCmdMonthEndClose ? "qor4" : "qor8");
      break;
    }
    case kCmdEntryPassword:
      passwordFirstStep(1);
      break;
    case kCmdAuditPassword:
      passwordFirstStep(2);
      break;
    default:
      break;
  }
}

void Qor2::passwordFirstStep(int record) {
  const std::string stored = m_.files.get<LbfsRecord>(kFileLbfs, record).password;
  const bool ok = PasswordFrame::matches(password_.takeEntry(), stored);
  if (ok) {
    oldPasswordAccepted = true;
    m_.commandCode = record == 1 ? kCmdEntryPasswordNew : kCmdAuditPasswordNew;
    password_.askNew();
  } else {
    ww1.setFocus();
  }
}

void Qor2::passwordSecondStep(int record) {
  const std::string typedPassword = password_.takeEntry();
  // The frame is not modal: another command may have changed the record since the
  // first step, so the record is read again and only its password changes.
  LbfsRecord r = m_.files.get<LbfsRecord>(kFileLbfs, record);
  r.setText(r.password, typedPassword);
  m_.files.put(kFileLbfs, record, r);
  password_.normalPrompt();
  password_.hide();
  oldPasswordAccepted = false;
}

// ---- company name ----

void Qor2::cd151_Click() {
  hideNotices();
  if (booksState == 99) return;
  bq3.setText(m_.companyName);
  bq1.setVisible(true);
  bq3.setFocus();
}

void Qor2::bq3_KeyDown(int& keyCode, int /*shift*/) {
  companyNameEntry = plat::trim(bq3.text());
  if (keyCode != plat::kKeyReturn) return;
  LbfsRecord first = m_.files.get<LbfsRecord>(kFileLbfs, 1);
  first.setText(first.companyOrSummary, companyNameEntry);
  m_.files.put(kFileLbfs, 1, first);
  m_.companyName = plat::left(m_.files.get<LbfsRecord>(kFileLbfs, 1).companyOrSummary, 16);
  bq1.setVisible(false);
}

// ---- history years ----

void Qor2::cd156_Click() {
  // Unlike the other entries this one leaves the notices as they are.
  if (booksState == 99) return;
  fm3.setVisible(true);
  m_.commandCode = kCmdHistoryYears;
  fillHistoryYears();
  // Typing goes into the frame just opened, not into one it now lies over.
  li11.setFocus();
}

void Qor2::fillHistoryYears() {
  li11.setText(std::to_string(m_.accountingRetentionYears));
  li12.setText(std::to_string(m_.assetRetentionYears));
  li13.setText(std::to_string(m_.inventoryRetentionYears));
  li14.setText(std::to_string(m_.payrollRetentionYears));
  Li3.setText(std::to_string(m_.browseYears));
}

void Qor2::an4_Click() {
  if (app().dialogs().msgBox("再次确认！！是否保存修改？", plat::vbYesNo, "历史记录") != plat::vbYes) {
    fillHistoryYears();
    return;
  }
  // The start-up purge counts the retention in months (12 x years) in 16 bits, so
  // a retention above 2730 years cannot be kept; the browse years only need 16 bits.
  constexpr int kMaxRetentionYears = 2730;
  constexpr int kMaxBrowseYears = 32767;
  struct Setting {
    plat::TextBox* box;
    int record;
    std::int16_t* value;
    int max;
  };
  const Setting settings[] = {
      {&li11, 4, &m_.accountingRetentionYears, kMaxRetentionYears},
      {&li12, 5, &m_.assetRetentionYears, kMaxRetentionYears},
      {&li13, 6, &m_.inventoryRetentionYears, kMaxRetentionYears},
      {&li14, 7, &m_.payrollRetentionYears, kMaxRetentionYears},
      {&Li3, 3, &m_.browseYears, kMaxBrowseYears},
  };
  for (const Setting& s : settings) {
    const double typed = plat::leadingNumber(s.box->text());
    if (!(typed > 0)) continue;
    const std::optional<std::int16_t> years = plat::toInt16(typed);
    if (!years || *years > s.max) continue;  // refused: the setting stays
    storeField(m_.files, kFileLbfs, s.record, &LbfsRecord::settingValue, *years);
    *s.value = *years;
  }
  fm3.setVisible(false);
}

void Qor2::an5_Click() { fm3.setVisible(false); }
