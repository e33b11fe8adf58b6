// A box for a number, a code, a day or a month in every module, typed into as a
// Chinese input method in full-width mode types (０-９, ． or 。 and －) and pasted into:
// it shows the ASCII figures the window reads. Boxes for names and other text keep
// the full-width characters. The windows' handlers are left out here (the box only
// has to take the figures); the windows' own tests follow a typed figure through.
#include <gtest/gtest.h>

#include "every_window.h"
#include "platform/forms/input.h"

namespace {

// Shows the box's window with nothing of the window's own running, and the box and
// the frames around it, so that a user can reach it.
void reach(plat::Application& app, plat::TextBox& box) {
  plat::Form& f = box.form();
  f.Load = nullptr;
  f.Activate = nullptr;
  app.show(f);
  for (plat::Control* c = &box; c; c = c->container()) {
    c->setVisible(true);
    c->setEnabled(true);
  }
  box.KeyDown = box.KeyUp = nullptr;
  box.KeyPress = nullptr;
  box.GotFocus = box.LostFocus = box.Change = nullptr;
  box.setLocked(false);
}

TEST(NumberBoxes, FullWidthFiguresTypedOrPastedIntoANumberBoxShowAsAscii) {
  EveryWindow w;
  plat::Application& app = w.app;
  plat::UserInput user(app);
  struct Case {
    const char* box;
    plat::TextBox& control;
    const char* typed;
    const char* shown;
  };
  const Case cases[] = {
      // The books' history years.
      {"qor2 li11 accounting years kept", w.q2.li11, "１０", "10"},
      {"qor2 Li3 years looked back", w.q2.Li3, "３", "3"},
      // The chart and its units and items.
      {"qor3 wb2 account code", w.q3.wb2, "１００１", "1001"},
      {"qor3 wb3 opening debit", w.q3.wb3, "５００．５", "500.5"},
      {"qor3 wb6 credit so far", w.q3.wb6, "－１２．３４", "-12.34"},
      {"qor3 we1 unit code", w.q3.we1[1], "０１", "01"},
      {"qor3 we3 unit balance", w.q3.we3[2], "－８００", "-800"},
      {"qor3 we6 bank account", w.q3.we6[3], "６２２２０２", "622202"},
      {"qor3 wb1 account name", w.q3.wb1, "现金１号", "现金１号"},
      {"qor3 we2 unit name", w.q3.we2[1], "第１分厂", "第１分厂"},
      // A voucher.
      {"qor4 bq3 month", w.q4.bq3, "１２", "12"},
      {"qor4 wb1 day", w.q4.wb1, "１５", "15"},
      {"qor4 wb3 voucher number", w.q4.wb3, "０００７", "0007"},
      {"qor4 wd5 account code", *w.q4.codeCell(1), "１００１", "1001"},
      {"qor4 wb6 debit", w.q4.wb6[1], "５００．５", "500.5"},
      {"qor4 wb7 credit", w.q4.wb7[5], "－３．２", "-3.2"},
      {"qor4 wb43 attachments", w.q4.wb43, "２", "2"},
      {"qor4 wd4 summary", *w.q4.summaryCell(1), "付１２月房租", "付１２月房租"},
      {"qor4 wb40 supervisor", w.q4.wb40, "张三", "张三"},
      // The statements.
      {"qor12 wb3 year start", w.q12.wb3[1], "１２３．４５", "123.45"},
      {"qor12 wb4 formula", w.q12.wb4[1], "+１００１－１００２", "+1001-1002"},
      {"qor12 wb5 line name", w.q12.wb5[1], "短期借款（１）", "短期借款（１）"},
      {"qor13 wb1 formula", w.q13.wb1[1], "－６４０１", "-6401"},
      // The fixed-asset card and the entry list.
      {"qor11 Tx1 asset code", w.q11.Tx1, "Ａ００１", "Ａ001"},
      {"qor11 Tx7 quantity", w.q11.Tx7, "３", "3"},
      {"qor11 Tx8 bought on", w.q11.Tx8, "２００９．１２．１５", "2009.12.15"},
      {"qor11 Tx9 started on, pinyin's points", w.q11.Tx9, "２００９。１２。１５", "2009.12.15"},
      {"qor11 Tx10 value", w.q11.Tx10, "１２０００．５", "12000.5"},
      {"qor11 Tx10 value, pinyin's point", w.q11.Tx10, "1200。5", "1200.5"},
      {"qor11 Tx12 years of use", w.q11.Tx12, "１０", "10"},
      {"qor11 Tx13 residual rate", w.q11.Tx13, "０．０５", "0.05"},
      {"qor11 Te1 entry number", w.q11.Te1, "１２", "12"},
      {"qor11 Tx2 asset name", w.q11.Tx2, "车床１号", "车床１号"},
      {"qor11 Tx16 remarks", w.q11.Tx16, "大修过。１次", "大修过。１次"},
      // Payroll set-up and the wage table.
      {"qor7 wb2 node code", w.q7.wb2, "０１", "01"},
      {"qor7 db wage base", w.q7.db(1), "３５００．５", "3500.5"},
      {"qor7 dc attendance", w.q7.dc(2), "２２", "22"},
      {"qor7 dd weight", w.q7.dd(3), "１．５", "1.5"},
      {"qor7 wk1 amount editor", w.q7.wk1, "０．０５", "0.05"},
      {"qor7 kf0 allowance", w.q7.kf0, "８００", "800"},
      {"qor7 ke tax rate", w.q7.ke(1), "０．１", "0.1"},
      {"qor7 kf taxable income", w.q7.kf(1), "５００", "500"},
      {"qor7 df2 age", w.q7.df2, "３５", "35"},
      {"qor7 df3 ID number", w.q7.df3, "１１０１０１", "110101"},
      {"qor7 df5 phone", w.q7.df5, "０１０－１２３４", "010-1234"},
      {"qor7 wb1 node name", w.q7.wb1, "一组（２）", "一组（２）"},
      {"qor7 df4 address", w.q7.df4, "北京路１２号", "北京路１２号"},
      {"qor10 wb1 table day", w.q10.wb1, "２８", "28"},
      {"qor10 wb2 signature", w.q10.wb2, "王１", "王１"},
      // Inventory: lists, catalogue, documents, the ledger's line box.
      {"qor14 Te1 list number", w.q14.Te1, "３", "3"},
      {"qor14 Te3 first item code", w.q14.Te3, "１０１", "101"},
      {"qor14 Tx1 item code", w.q14.Tx1, "１０１０１", "10101"},
      {"qor14 Tx5 planned price", w.q14.Tx5, "１２．５", "12.5"},
      {"qor14 wh10 month", w.q14.wh10, "１２", "12"},
      {"qor14 wh3 day", w.q14.wh3, "１５", "15"},
      {"qor14 wh4 document number", w.q14.wh4, "０１２", "012"},
      {"qor14 wa2 item code", *w.q14.waCode[0], "１０１", "101"},
      {"qor14 wa6 quantity", w.q14.wa6[1], "－２", "-2"},
      {"qor14 wa7 price", w.q14.wa7[2], "９．９", "9.9"},
      {"qor14 wa7 price, pinyin's point", w.q14.wa7[3], "１２００。５", "1200.5"},
      {"qor14 wa9 other amount", w.q14.wa9[3], "１．５", "1.5"},
      {"qor14 wa2 VAT", w.q14.wa2[4], "１７", "17"},
      {"qor14 Tx2 item name", w.q14.Tx2, "螺丝Ｍ６", "螺丝Ｍ６"},
      {"qor14 wh5 handler", w.q14.wh5, "李４", "李４"},
      {"qor15 dq25 ledger lines", w.q15.dq25, "２０", "20"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    reach(app, c.control);
    c.control.setText("");
    ASSERT_TRUE(user.type(c.control, c.typed));
    EXPECT_EQ(c.control.text(), c.shown);
    // Pasted over what is there, the same.
    app.clipboard().setText(c.typed);
    ASSERT_TRUE(user.key(c.control, 'A', plat::kCtrl));
    ASSERT_TRUE(user.key(c.control, 'V', plat::kCtrl));
    EXPECT_EQ(c.control.text(), c.shown);
  }
}

}  // namespace
