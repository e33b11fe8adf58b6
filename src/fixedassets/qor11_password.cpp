// The fixed-asset module password in the window's password frame: 513 asks it and
// unlocks the module, 514 changes it (the old password, then the new one as 1514).
// The password lives in gzfy record 1.
#include "fixedassets/qor11.h"

ModulePassword Qor11::modulePassword() {
  return {password_,
          m_.commandCode,
          kPassword,
          kPasswordChange,
          kPasswordNew,
          m_.assetPasswordAccepted,
          passwordStage,
          passwordInRecord<GzfyRecord>(m_.files, kFileGzfy, &GzfyRecord::password),
          [this] {
            hide();
            app().show("qor2");
          }};
}

void Qor11::setUpPassword() { modulePassword().open(" 固定资产管理", "设置或修改固定资产管理密码"); }

void Qor11::an6_Click() { modulePassword().step(true); }

void Qor11::wb29_KeyDown(int& keyCode, int) { modulePassword().step(keyCode == plat::kKeyReturn); }

void Qor11::bq7_Click() {
  password_.normalPrompt();
  modulePassword().cancel();
}
