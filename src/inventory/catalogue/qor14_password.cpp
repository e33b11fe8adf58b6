// The inventory module password in the window's password frame: 614 asks it and
// unlocks the module, 615 changes it (the old password, then the new one as 1615).
// The password lives in lpfs record 1.
#include "inventory/catalogue/qor14.h"

void Qor14::setUpPassword() {
  if (m_.commandCode == kPassword) {
    password_.open("进销存管理", "管理员密码");
  } else {
    oldPasswordAccepted = 0;
    password_.open("设置或修改进销存管理密码", PasswordFrame::kAskOld);
  }
}

void Qor14::submitPassword(bool enter) {
  if (m_.commandCode == kPassword) {
    // Every key locks the module until the password is given again.
    m_.inventoryPasswordAccepted = 0;
    m_.lpfsBuffer = m_.files.get<LpfsRecord>(kFileLpfs, 1);
    typedPassword = password_.entry();
    if (enter) {
      const bool ok = password_.check(m_.lpfsBuffer.password);
      typedPassword = PasswordFrame::blank();
      if (ok) {
        m_.inventoryPasswordAccepted = -1;
        password_.hide();
        backToMenu();
      }
    }
  }
  if (m_.commandCode == kPasswordNew && oldPasswordAccepted == -1 && enter) {
    typedPassword = password_.takeEntry();
    // Read again just before the write, so that only the password of record 1 changes.
    m_.lpfsBuffer = m_.files.get<LpfsRecord>(kFileLpfs, 1);
    m_.lpfsBuffer.setText(m_.lpfsBuffer.password, typedPassword);
    m_.files.put(kFileLpfs, 1, m_.lpfsBuffer);
    password_.normalPrompt();
    password_.hide();
    backToMenu();
    oldPasswordAccepted = 0;
    typedPassword = PasswordFrame::blank();
    return;
  }
  if (m_.commandCode == kPasswordChange) {
    m_.lpfsBuffer = m_.files.get<LpfsRecord>(kFileLpfs, 1);
    typedPassword = password_.entry();
    if (enter) {
      const bool ok = password_.check(m_.lpfsBuffer.password);
      typedPassword = PasswordFrame::blank();
      if (ok) {
        oldPasswordAccepted = -1;
        m_.commandCode = kPasswordNew;
        password_.askNew();
      }
    }
  }
}

void Qor14::wb29_KeyDown(int& keyCode, int) { submitPassword(keyCode == plat::kKeyReturn); }

void Qor14::an5_Click() { submitPassword(true); }

void Qor14::bq7_Click() {
  password_.normalPrompt();
  // Whatever was typed goes with the frame: a password left in the box would let the
  // next user in with a bare Enter.
  wb29.setText("");
  typedPassword = PasswordFrame::blank();
  password_.hide();
  backToMenu();
}
