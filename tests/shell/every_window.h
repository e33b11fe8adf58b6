// The windows with boxes a user types into, made on one application and not shown,
// for tables of boxes across the modules.
#pragma once

#include "accounting/setup/qor3.h"
#include "accounting/statements/qor12.h"
#include "accounting/statements/qor13.h"
#include "accounting/vouchers/qor4.h"
#include "fixedassets/qor11.h"
#include "inventory/catalogue/qor14.h"
#include "inventory/reports/qor15.h"
#include "payroll/setup/qor7.h"
#include "payroll/tables/qor10.h"
#include "shell/qor2.h"

struct EveryWindow {
  plat::Application app;
  Module1 m;
  Qor2 q2{app, m};
  Qor3 q3{app, m};
  Qor4 q4{app, m};
  Qor12 q12{app, m};
  Qor13 q13{app, m};
  Qor11 q11{app, m};
  Qor7 q7{app, m};
  Qor10 q10{app, m};
  Qor14 q14{app, m};
  Qor15 q15{app, m};
};
