// The payroll module password in the window's password frame: 71 asks it and
// unlocks the payroll commands for the rest of the run, 735 changes it (the old
// password, then the new one as 1735). The password lives in gxfs record 1.
#include "payroll/setup/qor7.h"

void Qor7::setUpPassword() {
  if (m_.commandCode == kPassword) {
    password_.open("工资管理", "管理员密码");
  } else {
    passwordStep = 0;
    password_.open("设置或修改工资管理密码", PasswordFrame::kAskOld);
  }
}

// One key in the box (submit only on Enter) or a click on the confirm label.
void Qor7::passwordSteps(bool submit) {
  if (m_.commandCode == kPassword) {
    // Every attempt locks the module first.
    m_.payrollPasswordAccepted = 0;
    m_.gxfsBuffer = m_.files.get<GxfsRecord>(kFileGxfs, 1);
    if (submit) {
      if (password_.check(m_.gxfsBuffer.passwordOrSignature)) {
        m_.payrollPasswordAccepted = -1;
        password_.hide();
        hide();
        app().show("qor2");
      }
    }
  }
  if (m_.commandCode == kPasswordNew && passwordStep == -1) {
    if (!submit) return;
    const std::string typedPassword = password_.takeEntry();
    // Read again just before the write, so that only the password of record 1 changes.
    m_.gxfsBuffer = m_.files.get<GxfsRecord>(kFileGxfs, 1);
    m_.gxfsBuffer.setText(m_.gxfsBuffer.passwordOrSignature, typedPassword);
    m_.files.put(kFileGxfs, 1, m_.gxfsBuffer);
    password_.normalPrompt();
    password_.hide();
    hide();
    app().show("qor2");
    passwordStep = 0;
    return;
  }
  if (m_.commandCode == kPasswordChange) {
    m_.gxfsBuffer = m_.files.get<GxfsRecord>(kFileGxfs, 1);
    if (!submit) return;
    const bool ok = password_.check(m_.gxfsBuffer.passwordOrSignature);
    if (ok) {
      passwordStep = -1;
      m_.commandCode = kPasswordNew;
      password_.askNew();
    }
  }
}

void Qor7::wb29_KeyDown(int& keyCode, int) { passwordSteps(keyCode == plat::kKeyReturn); }

void Qor7::an2_Click() { passwordSteps(true); }

void Qor7::bq7_Click() {
  // Whatever was typed goes with the frame: a password left in the box would let the
  // next user in with a bare Enter.
  wb29.setText("");
  password_.hide();
  hide();
  app().show("qor2");
}
