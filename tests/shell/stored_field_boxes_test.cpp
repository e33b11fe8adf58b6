// Every box that a window fills from a stored field, filled as that window fills it
// (the field as read, blank-padded; cut to the characters the window shows; or
// trimmed), then clicked after its text and typed into as a user does: the typed
// text continues the value, and the field the window writes holds the value and
// what was typed, as far as the field holds it. The windows' own tests follow each
// group through to the files.
#include <gtest/gtest.h>

#include "accounting/statements/qor12.h"
#include "accounting/statements/qor13.h"
#include "accounting/vouchers/qor4.h"
#include "accounting/vouchers/qor8.h"
#include "fixedassets/qor11.h"
#include "inventory/catalogue/qor14.h"
#include "payroll/setup/qor7.h"
#include "payroll/tables/qor10.h"
#include "platform/text.h"
#include "shell/qor2.h"

namespace {

enum class Filled {
  Field,       // the stored field as read: the value and its blank padding
  Characters,  // the field's first n characters (the window cuts it so)
  Trimmed      // the value without its blanks
};

TEST(StoredFieldBoxes, EveryBoxFilledFromAStoredFieldTakesTyping) {
  plat::Application app;
  Module1 m;
  Qor2 q2(app, m);
  Qor4 q4(app, m);
  Qor8 q8(app, m);
  Qor12 q12(app, m);
  Qor13 q13(app, m);
  Qor11 q11(app, m);
  Qor7 q7(app, m);
  Qor10 q10(app, m);
  Qor14 q14(app, m);
  struct Case {
    const char* window;
    const char* box;
    plat::TextBox& control;
    Filled filled;
    size_t width;  // the field's bytes (Filled::Field) or the characters shown
    const char* stored;
    const char* typed;
    size_t fieldBytes;
    const char* expected;  // the value the field then holds
  };
  using F = Filled;
  const Case cases[] = {
      {"qor2", "bq3 company name", q2.bq3, F::Characters, 16, "测试公司", "ABC", 32, "测试公司ABC"},
      {"qor4", "wd4 summary", *q4.summaryCell(1), F::Trimmed, 0, "办公费", "用品", 28, "办公费用品"},
      {"qor4", "wd4 summary, full", *q4.summaryCell(2), F::Trimmed, 0, "一二三四五六七八九十甲乙丙丁", "戊", 28,
       "一二三四五六七八九十甲乙丙丁"},
      {"qor4", "wd5 account code", *q4.codeCell(1), F::Trimmed, 0, "1001", "01", 8, "100101"},
      {"qor4", "wb40 supervisor", q4.wb40, F::Trimmed, 0, "张", "三丰", 8, "张三丰"},
      {"qor4", "wb42 preparer", q4.wb42, F::Trimmed, 0, "李", "四", 8, "李四"},
      {"qor4", "wb44 cashier", q4.wb44, F::Trimmed, 0, "王", "五", 8, "王五"},
      {"qor8", "ww41 auditor", q8.ww41, F::Field, 8, "张三", "丰", 8, "张三丰"},
      {"qor12", "wb1 left name", q12.wb1[1], F::Characters, 14, "货币资金", "合计", 28, "货币资金合计"},
      {"qor12", "wb5 right name", q12.wb5[1], F::Characters, 14, "短期借款", "合计", 28, "短期借款合计"},
      {"qor12", "wb4 left formula", q12.wb4[1], F::Trimmed, 0, "+1001", "+1002", 60, "+1001+1002"},
      {"qor12", "wb8 right formula", q12.wb8[1], F::Trimmed, 0, "+2001", "-2002", 60, "+2001-2002"},
      {"qor12", "wb13 signature", q12.wb13, F::Trimmed, 0, "甲", "乙", 30, "甲乙"},
      {"qor13", "wb5 line name", q13.wb5[1], F::Field, 60, "一、主营业务收入", "（含其他）", 60,
       "一、主营业务收入（含其他）"},
      {"qor13", "wb1 formula", q13.wb1[2], F::Trimmed, 0, "-6401", "-6402", 60, "-6401-6402"},
      {"qor13", "wb11 signature", q13.wb11, F::Trimmed, 0, "丙", "丁", 30, "丙丁"},
      {"qor11", "Tx1 asset code", q11.Tx1, F::Trimmed, 0, "A001", "-2", 12, "A001-2"},
      {"qor11", "Tx2 asset name", q11.Tx2, F::Trimmed, 0, "车床", "甲型", 20, "车床甲型"},
      {"qor11", "Tx4 model", q11.Tx4, F::Trimmed, 0, "C6140", "A", 20, "C6140A"},
      {"qor11", "Tx6 unit", q11.Tx6, F::Trimmed, 0, "台", "套", 6, "台套"},
      {"qor11", "Tx16 remarks", q11.Tx16, F::Trimmed, 0, "在用", "良好", 50, "在用良好"},
      {"qor7", "wb1 node name", q7.wb1, F::Characters, 6, "生产部", "一组", 16, "生产部一组"},
      {"qor7", "wb2 node code", q7.wb2, F::Trimmed, 0, "01", "02", 6, "0102"},
      {"qor7", "da wage item name", q7.da(1), F::Characters, 4, "工资", "基本", 8, "工资基本"},
      {"qor7", "ka deduction name", q7.ka(1), F::Characters, 4, "房租", "水电", 8, "房租水电"},
      {"qor7", "df3 ID number", q7.df3, F::Field, 18, "", "110101199001011234", 18, "110101199001011234"},
      {"qor7", "df4 address", q7.df4, F::Field, 32, "北京市", "海淀区", 32, "北京市海淀区"},
      {"qor7", "df5 phone", q7.df5, F::Field, 12, "139", "12345678", 12, "13912345678"},
      {"qor10", "wb2 signature", q10.wb2, F::Field, 6, "张", "三", 6, "张三"},
      {"qor10", "wb3 signature", q10.wb3, F::Field, 6, "", "李四", 6, "李四"},
      {"qor10", "wb4 signature", q10.wb4, F::Field, 6, "王", "五六", 6, "王五六"},
      {"qor14", "Tx1 item code", q14.Tx1, F::Trimmed, 0, "101", "01", 8, "10101"},
      {"qor14", "Tx2 item name", q14.Tx2, F::Trimmed, 0, "螺丝", "钉", 18, "螺丝钉"},
      {"qor14", "Tx3 item model", q14.Tx3, F::Trimmed, 0, "M6", "x20", 15, "M6x20"},
      {"qor14", "Tx4 item unit", q14.Tx4, F::Trimmed, 0, "个", "只", 4, "个只"},
      {"qor14", "wh4 document number", q14.wh4, F::Trimmed, 0, "7", "1", 6, "71"},
      {"qor14", "wh5 handler", q14.wh5, F::Field, 8, "张", "三丰", 8, "张三丰"},
      {"qor14", "wh7 remark", q14.wh7, F::Field, 16, "", "到货验收", 16, "到货验收"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.window) + " " + c.box);
    std::string shown = c.stored;
    if (c.filled == F::Field) shown = plat::fromField(plat::toField(c.stored, c.width));
    if (c.filled == F::Characters) shown = plat::fixedText(plat::fromField(plat::toField(c.stored, 2 * c.width)), c.width);
    c.control.setText(shown);
    // A click after the text puts the caret at its end; each character as typed.
    c.control.setSelStart(static_cast<int>(plat::len(shown)));
    for (char32_t ch : plat::toU32(c.typed)) c.control.typeText(plat::fromCodePoint(ch));
    EXPECT_EQ(c.control.text(), c.expected);
    // What the window writes: the text, trimmed or not, into its field.
    EXPECT_EQ(plat::toField(plat::trim(c.control.text()), c.fieldBytes), plat::toField(c.expected, c.fieldBytes));
    EXPECT_EQ(plat::toField(c.control.text(), c.fieldBytes), plat::toField(c.expected, c.fieldBytes));
  }
}

}  // namespace
