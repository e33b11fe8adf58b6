// The fixed-asset module password in the window's password frame: 513 asks it and
// unlocks the module, 514 changes it (the old password, then the new one as 1514).
// The password lives in gzfy record 1.
#include "fixedassets/qor11.h"

void Qor11::setUpPassword() {
  if (m_.commandCode == kPassword) {
    password_.open(" 固定资产管理", "管理员密码");
  } else {
    passwordStage = 0;
    password_.open("设置或修改固定资产管理密码", PasswordFrame::kAskOld);
  }
}

void Qor11::submitPassword() {
  if (m_.commandCode == kPassword) {
    m_.assetPasswordAccepted = 0;
    m_.gzfyBuffer = m_.files.get<GzfyRecord>(kFileGzfy, 1);
    passwordEntry = password_.entry();
    if (password_.check(m_.gzfyBuffer.password)) {
      m_.assetPasswordAccepted = -1;
      passwordEntry = PasswordFrame::blank();
      password_.hide();
      hide();
      app().show("qor2");
    }
    passwordEntry = PasswordFrame::blank();
    return;
  }
  if (m_.commandCode == kPasswordNew && passwordStage == -1) {
    passwordEntry = password_.takeEntry();
    // Read again just before the write, so that only the password of record 1 changes.
    m_.gzfyBuffer = m_.files.get<GzfyRecord>(kFileGzfy, 1);
    m_.gzfyBuffer.setText(m_.gzfyBuffer.password, passwordEntry);
    m_.files.put(kFileGzfy, 1, m_.gzfyBuffer);
    password_.normalPrompt();
    password_.hide();
    hide();
    app().show("qor2");
    passwordStage = 0;
    passwordEntry = PasswordFrame::blank();
    return;
  }
  if (m_.commandCode == kPasswordChange) {
    m_.gzfyBuffer = m_.files.get<GzfyRecord>(kFileGzfy, 1);
    const bool ok = password_.check(m_.gzfyBuffer.password);
    passwordEntry = PasswordFrame::blank();
    if (ok) {
      passwordStage = -1;
      m_.commandCode = kPasswordNew;
      password_.askNew();
    }
  }
}

void Qor11::an6_Click() { submitPassword(); }

void Qor11::wb29_KeyDown(int& keyCode, int) {
  // Typing in the frame locks the module until the password is given again.
  if (m_.commandCode == kPassword) m_.assetPasswordAccepted = 0;
  if (keyCode == plat::kKeyReturn) submitPassword();
}

void Qor11::bq7_Click() {
  password_.normalPrompt();
  // Whatever was typed goes with the frame: a password left in the box would let the
  // next user in with a bare Enter.
  wb29.setText("");
  password_.hide();
  hide();
  app().show("qor2");
}
