// The login window: makes sure the data folder exists and is not in use by another
// copy of the program, shows the company name, asks the entry password and opens
// the main window.
#pragma once

#include "common/password_frame.h"
#include "data/module1.h"
#include "platform/folder_lock.h"
#include "platform/dialogs.h"
#include "platform/forms/forms.h"

class Qor1 : public plat::Form {
 public:
  Qor1(plat::Application& app, Module1& m);

  void Form_Load();
  void an1_Click();
  void mm3_KeyDown(int& keyCode, int shift);
  void an2_Click();
  void an1_MouseDown();
  void an1_MouseUp();
  void an2_MouseDown();
  void an2_MouseUp();

  plat::Label cxm{*this, "cxm", plat::kProgramTitle};
  plat::Frame mm1{*this, "mm1", ""};
  plat::Shape Shape1{*this, "Shape1"};
  plat::Label mm2{*this, "mm2", "输入密码：　"};
  plat::TextBox mm3{*this, "mm3", ""};
  plat::Shape sh1{*this, "sh1"};
  plat::Label an1{*this, "an1", "  确 定"};
  plat::Shape Sh2{*this, "Sh2"};
  plat::Label an2{*this, "an2", "  退 出"};
  plat::Label bq1{*this, "bq1", ""};
  plat::Label Label1{*this, "Label1", "最简明实用的，就是最好的！"};
  plat::Label Label3{*this, "Label3", "版本 1.0"};

 private:
  // Password check shared by the two ways to submit; true when logged in.
  bool checkPassword();

  Module1& m_;
  PasswordFrame password_;
  plat::FolderLock lock_;
};
