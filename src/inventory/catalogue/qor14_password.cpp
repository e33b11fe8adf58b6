// The inventory module password in the window's password frame: 614 asks it and
// unlocks the module, 615 changes it (the old password, then the new one as 1615).
// The password lives in lpfs record 1.
#include "inventory/catalogue/qor14.h"

ModulePassword Qor14::modulePassword() {
  return {password_,
          m_.commandCode,
          kPassword,
          kPasswordChange,
          kPasswordNew,
          m_.inventoryPasswordAccepted,
          oldPasswordAccepted,
          passwordInRecord(m_.files, kFileLpfs, &LpfsRecord::password),
          [this] { backToMenu(); }};
}

void Qor14::setUpPassword() { modulePassword().open("进销存管理", "设置或修改进销存管理密码"); }

void Qor14::wb29_KeyDown(int& keyCode, int) { modulePassword().step(keyCode == plat::kKeyReturn); }

void Qor14::an5_Click() { modulePassword().step(true); }

void Qor14::bq7_Click() {
  password_.normalPrompt();
  modulePassword().cancel();
}
