// A number box (TextBox::numeric) takes the full-width figures of a Chinese input
// method (and the "。" its "." key sends) as their ASCII forms, whether typed,
// committed by the input method or pasted; the keys and characters its handlers see
// are those of the ASCII figure.
// Any other box keeps what is typed.
#include "forms_fixture.h"

namespace {

using NumberBoxTest = FormsTest;

TEST_F(NumberBoxTest, FullWidthFiguresTypeAsTheirAsciiKeys) {
  Panel& a = shown("A");
  a.t1.setNumeric(true);
  std::string keys;
  a.t1.KeyDown = [&](int& k, int) { keys += "D" + std::to_string(k) + " "; };
  a.t1.KeyPress = [&](int& c) { keys += "P" + std::to_string(c) + " "; };
  EXPECT_TRUE(in.type(a.t1, "－１．５"));
  EXPECT_EQ(a.t1.text(), "-1.5");
  EXPECT_EQ(keys, "D189 P45 D49 P49 D190 P46 D53 P53 ");
  // The ideographic full stop of the "." key is the point's key and character too.
  a.t1.setText("");
  keys.clear();
  EXPECT_TRUE(in.type(a.t1, "２。５"));
  EXPECT_EQ(a.t1.text(), "2.5");
  EXPECT_EQ(keys, "D50 P50 D190 P46 D53 P53 ");
  // So is the half-width ideographic full stop, which no other box can hold.
  a.t1.setText("");
  EXPECT_TRUE(in.type(a.t1, "３｡５"));
  EXPECT_EQ(a.t1.text(), "3.5");
}

TEST_F(NumberBoxTest, AHandlerThatTakesOnlyDigitsTakesFullWidthOnes) {
  Panel& a = shown("A");
  a.t1.setNumeric(true);
  a.t1.KeyPress = [](int& c) {
    if (c < '0' || c > '9') c = 0;
  };
  in.type(a.t1, "１５日");
  EXPECT_EQ(a.t1.text(), "15");
}

TEST_F(NumberBoxTest, OnlyANumberBoxTakesFullWidthFiguresAsAscii) {
  Panel& a = shown("A");
  a.t1.setNumeric(true);
  struct Case {
    const char* typed;
    const char* inNumberBox;
  };
  const Case cases[] = {
      {"１００１", "1001"},
      {"５００．５", "500.5"},
      {"－１２", "-12"},
      {"２００９．１２", "2009.12"},
      // The "." key of pinyin in full-width mode: the ideographic full stop is the point.
      {"1200。5", "1200.5"},
      {"１２００。５", "1200.5"},
      {"２００９。１２。１５", "2009.12.15"},
      // Other full-width signs and letters stay as typed.
      {"Ａ０１＋２", "Ａ01＋2"},
      {"现金１", "现金1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    a.t1.setText("");
    a.t2.setText("");
    in.type(a.t1, c.typed);
    in.type(a.t2, c.typed);
    EXPECT_EQ(a.t1.text(), c.inNumberBox);
    EXPECT_EQ(a.t2.text(), c.typed);
  }
}

TEST_F(NumberBoxTest, PastedFullWidthFiguresGoInAsAscii) {
  Panel& a = shown("A");
  a.t1.setNumeric(true);
  a.t1.setText("0");
  app.clipboard().setText("１２３．４５\n６");
  in.key(a.t1, 'A', plat::kCtrl);
  in.key(a.t1, 'V', plat::kCtrl);
  EXPECT_EQ(a.t1.text(), "123.45");
  in.key(a.t2, 'V', plat::kCtrl);
  EXPECT_EQ(a.t2.text(), "１２３．４５");
  // An amount copied from Chinese text, with the ideographic full stop for its point.
  app.clipboard().setText("１２００。５");
  in.key(a.t1, 'A', plat::kCtrl);
  in.key(a.t1, 'V', plat::kCtrl);
  EXPECT_EQ(a.t1.text(), "1200.5");
  in.key(a.t2, 'A', plat::kCtrl);
  in.key(a.t2, 'V', plat::kCtrl);
  EXPECT_EQ(a.t2.text(), "１２００。５");
}

TEST_F(NumberBoxTest, FiguresFitTheLimitsAsAscii) {
  // Four full-width digits are eight bytes; as ASCII they fit a four-byte code.
  Panel& a = shown("A");
  a.t1.setNumeric(true);
  a.t1.setMaxBytes(4);
  in.type(a.t1, "１００１");
  EXPECT_EQ(a.t1.text(), "1001");
}

}  // namespace
