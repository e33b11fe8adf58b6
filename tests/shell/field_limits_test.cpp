// Every box whose text is stored in a fixed-width field takes, as the user types or
// pastes, no more than the field holds in bytes of code page 936 (and no more
// characters than the window allows), so what the box shows is what is stored. One
// table for the boxes of every window; the windows' own tests follow a few of them
// through to the files.
#include <gtest/gtest.h>

#include <memory>

#include "accounting/setup/qor3.h"
#include "accounting/statements/qor12.h"
#include "accounting/statements/qor13.h"
#include "accounting/vouchers/qor4.h"
#include "accounting/vouchers/qor8.h"
#include "fixedassets/qor11.h"
#include "inventory/catalogue/qor14.h"
#include "payroll/setup/qor7.h"
#include "payroll/tables/qor10.h"
#include "platform/text.h"
#include "shell/qor1.h"
#include "shell/qor2.h"

namespace {

TEST(FieldLimits, EveryBoxTakesWhatItsFieldHolds) {
  plat::Application app;
  Module1 m;
  Qor1 q1(app, m);
  Qor2 q2(app, m);
  Qor3 q3(app, m);
  Qor4 q4(app, m);
  Qor8 q8(app, m);
  Qor12 q12(app, m);
  Qor13 q13(app, m);
  Qor11 q11(app, m);
  Qor7 q7(app, m);
  Qor10 q10(app, m);
  Qor14 q14(app, m);
  struct Case {
    const char* what;
    plat::TextBox& box;
    int characters;  // 0: no limit
    int bytes;
  };
  const Case cases[] = {
      {"login password", q1.mm3, 6, 6},
      {"password frame", q2.ww1, 6, 6},
      {"company name", q2.bq3, 0, 32},
      {"account code", q3.wb2, 8, 8},
      {"account name", q3.wb1, 11, 22},
      {"voucher summary", *q4.summaryCell(1), 14, 28},
      {"voucher account code", *q4.codeCell(5), 8, 8},
      {"supervisor", q4.wb40, 6, 8},
      {"preparer", q4.wb42, 6, 8},
      {"cashier", q4.wb44, 6, 8},
      {"auditor", q8.ww41, 6, 8},
      {"balance-sheet name left", q12.wb1[1], 14, 28},
      {"balance-sheet name right", q12.wb5[26], 14, 28},
      {"balance-sheet formula", q12.wb4[3], 0, 60},
      {"balance-sheet signature", q12.wb13, 0, 30},
      {"income-statement name", q13.wb5[1], 0, 60},
      {"income-statement formula", q13.wb1[17], 0, 60},
      {"income-statement signature", q13.wb11, 0, 30},
      {"asset code", q11.Tx1, 12, 12},
      {"asset name", q11.Tx2, 0, 20},
      {"asset model", q11.Tx4, 0, 20},
      {"asset unit", q11.Tx6, 0, 6},
      {"asset remarks", q11.Tx16, 0, 50},
      {"asset category or department name", q11.Te2, 8, 20},
      {"asset password", q11.wb29, 6, 6},
      {"payroll node code", q7.wb2, 6, 6},
      {"payroll node name", q7.wb1, 11, 16},
      {"wage item name", q7.da(15), 4, 8},
      {"deduction name", q7.ka(1), 4, 8},
      {"id number", q7.df3, 0, 18},
      {"address", q7.df4, 0, 32},
      {"phone", q7.df5, 0, 12},
      {"payroll password", q7.wb29, 6, 6},
      {"wage table signature", q10.wb2, 0, 6},
      {"wage table signature", q10.wb4, 0, 6},
      {"inventory list name", q14.Te2, 7, 16},
      {"category first code", q14.Te3, 8, 8},
      {"category last code", q14.Te4, 8, 8},
      {"item code", q14.Tx1, 8, 8},
      {"item name", q14.Tx2, 9, 18},
      {"item model", q14.Tx3, 12, 12},
      {"item unit", q14.Tx4, 4, 4},
      {"document number", q14.wh4, 0, 6},
      {"document handler", q14.wh5, 0, 8},
      {"document remark", q14.wh7, 0, 16},
      {"inventory password", q14.wb29, 6, 6},
  };
  const std::string wide = "一二三四五六七八九十壹贰叁肆伍陆柒捌玖拾甲乙丙丁戊己庚辛壬癸子丑寅卯";
  const std::string narrow(70, 'x');
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.box.maxLength(), c.characters);
    EXPECT_EQ(c.box.maxBytes(), c.bytes);
    for (const std::string& typed : {wide, narrow, "1" + wide}) {
      // (A blank-padded box of a trimmed field is tried in the windows' own tests.)
      c.box.setText("");
      // Typed key by key, then pasted at once over the whole text: the same result.
      for (char32_t ch : plat::toU32(typed)) c.box.typeText(plat::fromCodePoint(ch));
      const std::string kept = c.box.text();
      const std::string counted = c.characters ? plat::left(typed, static_cast<size_t>(c.characters)) : typed;
      EXPECT_EQ(kept, plat::fitBytes(counted, static_cast<size_t>(c.bytes))) << typed;
      c.box.setSelStart(0);
      c.box.setSelLength(static_cast<int>(plat::len(kept)));
      c.box.typeText(typed);
      EXPECT_EQ(c.box.text(), kept) << typed;
      EXPECT_LE(plat::byteLength(kept), static_cast<size_t>(c.bytes));
    }
  }
}

}  // namespace
