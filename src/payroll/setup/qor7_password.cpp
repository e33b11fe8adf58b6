// The payroll module password in the window's password frame: 71 asks it and
// unlocks the payroll commands for the rest of the run, 735 changes it (the old
// password, then the new one as 1735). The password lives in gxfs record 1.
#include "payroll/setup/qor7.h"

ModulePassword Qor7::modulePassword() {
  return {password_,
          m_.commandCode,
          kPassword,
          kPasswordChange,
          kPasswordNew,
          m_.payrollPasswordAccepted,
          passwordStep,
          passwordInRecord(m_.files, kFileGxfs, &GxfsRecord::passwordOrSignature),
          [this] {
            hide();
            app().show("qor2");
          }};
}

void Qor7::setUpPassword() { modulePassword().open("工资管理", "设置或修改工资管理密码"); }

void Qor7::wb29_KeyDown(int& keyCode, int) { modulePassword().step(keyCode == plat::kKeyReturn); }

void Qor7::an2_Click() { modulePassword().step(true); }

// The prompt keeps its weight here, unlike the other modules' frames.
void Qor7::bq7_Click() { modulePassword().cancel(); }
