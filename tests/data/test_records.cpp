// Byte layouts of the data-file records: hand-made fixtures, the offset of every
// field, and the byte-for-byte round trip that read-modify-write relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "data/records.h"

namespace {

// "CF D6 BD F0" -> the four bytes.
std::string hex(const std::string& spaced) {
  // Each whitespace-separated token is parsed in base 16 and narrowed to one char, so the result
  // has one byte per token in the order written.
  std::istringstream in(spaced);
  std::string out, h;
  while (in >> h) out.push_back(static_cast<char>(std::stoi(h, nullptr, 16)));
  return out;
}

// Copies hex bytes into b at the offset.
void put(std::string& b, size_t offset, const std::string& spaced) {
  std::string bytes = hex(spaced);
  // Without this check replace would lengthen the fixture instead of failing. ASSERT returns only
  // from this void helper, and the test records the failure.
  ASSERT_LE(offset + bytes.size(), b.size());
  b.replace(offset, bytes.size(), bytes);
}

std::string blanks(size_t n) { return std::string(n, ' '); }

std::string randomBytes(size_t n, unsigned seed) {
  // A fixed seed gives the same bytes on every run, so a failure for a given seed reproduces; each
  // byte keeps the low 8 bits of one draw.
  std::mt19937 gen(seed);
  std::string s(n, '\0');
  for (auto& c : s) c = static_cast<char>(gen() & 0xFF);
  return s;
}

// Where the bytes of two records differ, as "offset.." ranges, for readable failures.
std::string diff(const std::string& a, const std::string& b) {
  std::string out;
  // Positions past the end of the shorter string count as different, so a length mismatch shows up
  // as the trailing offsets.
  for (size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    bool same = i < a.size() && i < b.size() && a[i] == b[i];
    if (!same) out += std::to_string(i) + " ";
  }
  return out;
}

// ---------------------------------------------------------------------------
// Hand-made fixtures.

TEST(ZhRecordLayout, EncodesAnAccountToTheHandMadeBytes) {
  // ZhRecord is 98 bytes. Starting from blanks supplies the 14 pad bytes of accountName (16 to
  // 29); every other byte is written by a put below.
  std::string expected(98, ' ');
  put(expected, 0, "31 30 30 31 20 20 20 20");       // accountCode "1001"
  put(expected, 8, "BF E2 B4 E6 CF D6 BD F0");       // accountName 库存现金 + 14 blanks
  put(expected, 30, "00 00 00 00 00 40 8F 40");      // openingDebit 1000
  put(expected, 38, "00 00 00 00 00 00 00 00");      // openingCredit 0
  put(expected, 46, "00 00 00 00 00 10 59 40");      // monthDebit 100.25
  put(expected, 54, "00 00 00 00 00 00 E0 BF");      // monthCredit -0.5
  put(expected, 62, "0A D7 A3 70 3D 4A 93 40");      // priorMonthsDebit 1234.56
  put(expected, 70, "00 00 00 00 00 00 00 00");      // priorMonthsCredit
  put(expected, 78, "00 00 00 00 00 00 F8 3F");      // closingDebit 1.5
  put(expected, 86, "00 00 00 00 00 00 00 00");      // closingCredit
  put(expected, 94, "FE FF");                        // reserved94 -2
  put(expected, 96, "52 78");                        // journalFlag "R", managementFlag "x"

  // A default record was never read, so encode writes each text from its value padded with blanks;
  // the doubles left unset appear as zero bytes at 38, 70 and 86.
  ZhRecord z;
  z.accountCode = "1001";
  z.accountName = "库存现金";
  z.openingDebit = 1000;
  z.monthDebit = 100.25;
  z.monthCredit = -0.5;
  z.priorMonthsDebit = 1234.56;
  z.closingDebit = 1.5;
  z.reserved94 = -2;
  z.journalFlag = "R";
  z.managementFlag = "x";
  std::string got = z.encode();
  EXPECT_EQ(got, expected) << "differs at " << diff(got, expected);

  ZhRecord back = ZhRecord::decode(expected);
  // decode keeps each text at its full field width, pad blanks included, so comparisons must
  // include the padding.
  EXPECT_EQ(back.accountCode, "1001    ");
  EXPECT_EQ(back.accountName, "库存现金" + blanks(14));  // padding kept
  EXPECT_EQ(back.openingDebit, 1000);
  EXPECT_EQ(back.monthDebit, 100.25);
  EXPECT_EQ(back.monthCredit, -0.5);
  EXPECT_EQ(back.priorMonthsDebit, 1234.56);
  EXPECT_EQ(back.closingDebit, 1.5);
  EXPECT_EQ(back.reserved94, -2);
  EXPECT_EQ(back.journalFlag, "R");
  EXPECT_EQ(back.managementFlag, "x");
}

TEST(PzRecordLayout, EncodesAVoucherLineToTheHandMadeBytes) {
  // PzRecord is 129 bytes. Starting from zero bytes leaves only reserved69 and creditAmount (78 to
  // 85) as zeros; every text field, blank ones included, is written explicitly.
  std::string expected(129, '\0');
  put(expected, 0, "0F 00");                          // voucherDay 15
  put(expected, 2, "CA D5 20 20 20 20 20 20");        // voucherCategory 收
  put(expected, 10, "2C 01");                         // voucherNumber 300
  put(expected, 12, "CC E1 CF D6");                   // summary 提现 ...
  expected.replace(16, 24, blanks(24));               // ... padded to 28
  put(expected, 40, "31 30 30 31 20 20 20 20");       // accountCode 1001
  expected.replace(48, 4, blanks(4));                 // managementCode blank
  expected.replace(52, 16, blanks(16));               // managementName blank
  put(expected, 68, "20");                            // managementKind blank
  // 69: reserved69 stays a zero byte
  put(expected, 70, "00 00 00 00 00 40 8F 40");       // debitAmount 1000
  // 78: creditAmount 0
  put(expected, 86, "D5 C5 C8 FD 20 20 20 20");       // cashier 张三
  expected.replace(94, 8, blanks(8));                 // supervisor blank
  expected.replace(102, 8, blanks(8));                // auditor blank
  put(expected, 110, "D5 C5 C8 FD 20 20 20 20");      // preparer 张三
  put(expected, 118, "02 00");                        // attachmentCount 2
  put(expected, 120, "00 80");                        // reserved120 -32768
  put(expected, 122, "20");                           // reserved122 blank
  put(expected, 123, "FF 7F");                        // dateOrderLink 32767
  put(expected, 125, "FF FF");                        // reserved125 -1
  put(expected, 127, "0C 00");                        // voucherMonth 12

  PzRecord p;
  p.voucherDay = 15;
  p.voucherCategory = "收";
  p.voucherNumber = 300;
  p.summary = "提现";
  p.accountCode = "1001";
  // The empty texts and the four-blank auditor all encode as a full field of blanks, so an empty
  // value and a short blank value are written the same way.
  p.managementCode = "";
  p.managementName = "";
  p.managementKind = " ";
  p.debitAmount = 1000;
  p.cashier = "张三";
  p.supervisor = "";
  p.auditor = "    ";
  p.preparer = "张三";
  p.attachmentCount = 2;
  // The int16 extremes and -1 exercise the sign of the two-byte fields, checked against the
  // fixture bytes above.
  p.reserved120 = -32768;
  p.reserved122 = " ";
  p.dateOrderLink = 32767;
  p.reserved125 = -1;
  p.voucherMonth = 12;
  std::string got = p.encode();
  EXPECT_EQ(got, expected) << "differs at " << diff(got, expected);

  PzRecord back = PzRecord::decode(expected);
  EXPECT_EQ(back.voucherDay, 15);
  // The category character fills 2 of the 8 bytes, so decode returns it followed by 6 blanks.
  EXPECT_EQ(back.voucherCategory, "收" + blanks(6));
  EXPECT_EQ(back.voucherNumber, 300);
  EXPECT_EQ(back.summary, "提现" + blanks(24));
  EXPECT_EQ(back.debitAmount, 1000);
  EXPECT_EQ(back.creditAmount, 0);
  EXPECT_EQ(back.cashier, "张三" + blanks(4));
  EXPECT_EQ(back.attachmentCount, 2);
  EXPECT_EQ(back.reserved120, -32768);
  // reserved69 is kept as a raw one-byte string, so its zero byte comes back as a zero byte rather
  // than as a blank.
  EXPECT_EQ(back.reserved69, std::string(1, '\0'));
  EXPECT_EQ(back.dateOrderLink, 32767);
  EXPECT_EQ(back.reserved125, -1);
  EXPECT_EQ(back.voucherMonth, 12);
  // Re-encoding the decoded record must give the fixture back exactly, the zero byte at 69
  // included.
  EXPECT_EQ(back.encode(), expected);
}

TEST(LbfsRecordLayout, EncodesTheSettingsRecordToTheHandMadeBytes) {
  // LbfsRecord is 144 bytes. Fields that are never put stay zero, and a new record with these
  // values set must encode to zeros there too.
  std::string expected(144, '\0');
  put(expected, 0, "CF D6 BD F0 20 20 20 20");        // categoryName 现金
  put(expected, 8, "07 00");                          // voucherNumberCounter 7
  put(expected, 22, "D9 07 03 00 01 00");             // periodYear 2009, periodMonth 3, settingValue 1
  put(expected, 28, "61 62 20 20 20 20");             // password "ab"
  // The company text is plain ASCII, so it is written directly, padded to its 32 bytes.
  expected.replace(34, 32, "ACME" + blanks(28));      // companyOrSummary
  put(expected, 66, "6A 00 05 00 03 00");             // next account 106, voucher 5, list 3
  put(expected, 142, "FF FF");                        // reverseCarryBlocked -1

  LbfsRecord l;
  l.categoryName = "现金";
  l.voucherNumberCounter = 7;
  l.periodYear = 2009;
  l.periodMonth = 3;
  l.settingValue = 1;
  l.password = "ab";
  l.companyOrSummary = "ACME";
  l.nextAccountRecord = 106;
  l.nextVoucherRecord = 5;
  l.nextListRecord = 3;
  l.reverseCarryBlocked = -1;
  std::string got = l.encode();
  EXPECT_EQ(got, expected) << "differs at " << diff(got, expected);
  // The two-letter password decodes at its 6-byte width.
  EXPECT_EQ(LbfsRecord::decode(expected).password, "ab    ");
}

// ---------------------------------------------------------------------------
// The offset of every field: setting one field changes exactly its own bytes.

template <class R>
struct FieldSpec {
  // name labels failure messages; offset and width give the bytes the field must occupy, and
  // checkLayout uses them both for the tiling check and to build the expected record.
  const char* name;
  size_t offset;
  size_t width;
  // Sets a recognisable value and gives the bytes expected in the field.
  std::function<std::string(R&)> set;
  // Checks where fieldSpan places the field and that its reader, if it has one,
  // gives what decode gives for these bytes.
  std::function<void(const std::string& bytes)> read = nullptr;
};

// The span of field m, and what readOne reads there against decode.
template <class R, class T, class Read>
std::function<void(const std::string&)> spanCheck(const char* name, size_t offset, size_t width, T R::*m,
                                                  Read readOne) {
  // Everything is captured by value, so the checker can be stored in a FieldSpec and run later on
  // any byte string. It compares fieldSpan's placement with the table and hands readOne the bytes,
  // the span and the value decode produced.
  return [=](const std::string& bytes) {
    const FieldSpan at = fieldSpan(m);
    EXPECT_EQ(at.offset, offset) << name;
    EXPECT_EQ(at.width, width) << name;
    // R::decode(bytes).*m is the member value decoded from the same bytes, so the in-place reader
    // and the whole-record codec are compared on identical input.
    readOne(bytes, at, R::decode(bytes).*m);
  };
}

// 0x1234 has two different bytes, so the expected 34 12 also checks that the low byte comes first;
// a swapped order would fail.
template <class R>
FieldSpec<R> i16(const char* name, size_t offset, std::int16_t R::*m) {
  return {name, offset, 2,
          [m](R& r) {
            r.*m = 0x1234;
            return hex("34 12");
          },
          spanCheck(name, offset, 2, m, [name](const std::string& b, FieldSpan at, std::int16_t decoded) {
            EXPECT_EQ(fieldI16(b.data(), at), decoded) << name;
          })};
}

// Every double field is set to -0.5, whose bytes are the same ones the ZhRecord fixture uses for
// monthCredit.
template <class R>
FieldSpec<R> f64(const char* name, size_t offset, double R::*m) {
  return {name, offset, 8,
          [m](R& r) {
            r.*m = -0.5;
            return hex("00 00 00 00 00 00 E0 BF");
          },
          spanCheck(name, offset, 8, m, [name](const std::string& b, FieldSpan at, double decoded) {
            // Bit for bit: random bytes may be a NaN.
            const double read = fieldF64(b.data(), at);
            EXPECT_EQ(std::memcmp(&read, &decoded, sizeof read), 0) << name;
          })};
}

// A text field: "现" and blanks, or "Q" in a one-byte field.
template <class R>
FieldSpec<R> txt(const char* name, size_t offset, size_t width, std::string R::*m) {
  return {name, offset, width,
          [m, width](R& r) {
            // A one-byte field cannot hold a two-byte character, so it gets "Q". Wider fields get
            // "现", whose two bytes the hex gives, followed by width - 2 blanks.
            if (width == 1) {
              r.*m = "Q";
              return std::string("Q");
            }
            r.*m = "现";
            return hex("CF D6") + blanks(width - 2);
          },
          spanCheck(name, offset, width, m, [name](const std::string& b, FieldSpan at, const std::string& decoded) {
            // fieldText read straight from the bytes must equal decode's text, padding included,
            // so in-place reads agree with the record codec.
            EXPECT_EQ(fieldText(b.data(), at), decoded) << name;
          })};
}

// A reserved field kept as raw bytes: shorter values are padded with zero bytes.
template <class R>
FieldSpec<R> raw(const char* name, size_t offset, size_t width, std::string R::*m) {
  // The read check passes a no-op, so raw fields only have their span checked: no typed in-place
  // reader is compared with decode.
  return {name, offset, width,
          [m, width](R& r) {
            r.*m = "\x7f";
            std::string b = "\x7f";
            b.resize(width, '\0');
            return b;
          },
          spanCheck(name, offset, width, m, [](const std::string&, FieldSpan, const std::string&) {})};
}

// Checks a record's field table: fields follow one another to exactly kLength, and each
// field's bytes land at its offset whatever the record held before (zero bytes of a
// never-written record, or arbitrary bytes), the rest of the record unchanged.
template <class R>
void checkLayout(const std::vector<FieldSpec<R>>& fields) {
  // The first loop checks that the fields tile the record. In Lbfs, categoryName ends at 0 + 8, so
  // voucherNumberCounter must start at exactly 8.
  size_t next = 0;
  for (const auto& f : fields) {
    EXPECT_EQ(f.offset, next) << "gap or overlap before " << f.name;
    next = f.offset + f.width;
  }
  // The last field must end at kLength; for Lbfs, reverseCarryBlocked gives 142 + 2 = 144.
  EXPECT_EQ(next, static_cast<size_t>(R::kLength));
  // Even a default, never-read record must encode at the full record length.
  EXPECT_EQ(R{}.encode().size(), static_cast<size_t>(R::kLength));

  // Seed 0 is the all-zero content of a never-written record; seeds 1 and 2 fill every
  // neighbouring field with arbitrary bytes, which must pass through untouched.
  for (unsigned seed : {0u, 1u, 2u}) {
    std::string before = seed == 0 ? std::string(R::kLength, '\0') : randomBytes(R::kLength, seed);
    for (const auto& f : fields) {
      // Decoding afresh for each field means only that one field differs from before, so a stray
      // write anywhere else shows up in the diff.
      R r = R::decode(before);
      std::string fieldBytes = f.set(r);
      std::string expected = before;
      expected.replace(f.offset, f.width, fieldBytes);
      std::string got = r.encode();
      EXPECT_EQ(got, expected) << f.name << " (seed " << seed << ") differs at "
                               << diff(got, expected);
      // The reader check runs on the unchanged bytes: zeros for seed 0, arbitrary bytes (NaNs
      // possible) for the others. Array-element entries have no read and skip it.
      if (f.read) f.read(before);
    }
  }
}

// Reserved fields are listed too, so the table accounts for every one of the 144 bytes.
TEST(RecordLayout, LbfsFields) {
  using R = LbfsRecord;
  checkLayout<R>({
      txt<R>("categoryName", 0, 8, &R::categoryName),
      i16<R>("voucherNumberCounter", 8, &R::voucherNumberCounter),
      i16<R>("reserved10", 10, &R::reserved10),
      raw<R>("reserved12", 12, 8, &R::reserved12),
      i16<R>("reserved20", 20, &R::reserved20),
      i16<R>("periodYear", 22, &R::periodYear),
      i16<R>("periodMonth", 24, &R::periodMonth),
      i16<R>("settingValue", 26, &R::settingValue),
      txt<R>("password", 28, 6, &R::password),
      txt<R>("companyOrSummary", 34, 32, &R::companyOrSummary),
      i16<R>("nextAccountRecord", 66, &R::nextAccountRecord),
      i16<R>("nextVoucherRecord", 68, &R::nextVoucherRecord),
      i16<R>("nextListRecord", 70, &R::nextListRecord),
      i16<R>("reserved72", 72, &R::reserved72),
      raw<R>("reserved74", 74, 16, &R::reserved74),
      raw<R>("reserved90", 90, 6, &R::reserved90),
      raw<R>("reserved96", 96, 6, &R::reserved96),
      i16<R>("reserved102", 102, &R::reserved102),
      i16<R>("reserved104", 104, &R::reserved104),
      raw<R>("reserved106", 106, 16, &R::reserved106),
      i16<R>("reserved122", 122, &R::reserved122),
      i16<R>("reserved124", 124, &R::reserved124),
      raw<R>("reserved126", 126, 16, &R::reserved126),
      i16<R>("reverseCarryBlocked", 142, &R::reverseCarryBlocked),
  });
}

// Two texts of 8 and 22 bytes, eight doubles from 30 to 93, an int16 and two one-byte flags reach
// 98.
TEST(RecordLayout, ZhFields) {
  using R = ZhRecord;
  checkLayout<R>({
      txt<R>("accountCode", 0, 8, &R::accountCode),
      txt<R>("accountName", 8, 22, &R::accountName),
      f64<R>("openingDebit", 30, &R::openingDebit),
      f64<R>("openingCredit", 38, &R::openingCredit),
      f64<R>("monthDebit", 46, &R::monthDebit),
      f64<R>("monthCredit", 54, &R::monthCredit),
      f64<R>("priorMonthsDebit", 62, &R::priorMonthsDebit),
      f64<R>("priorMonthsCredit", 70, &R::priorMonthsCredit),
      f64<R>("closingDebit", 78, &R::closingDebit),
      f64<R>("closingCredit", 86, &R::closingCredit),
      i16<R>("reserved94", 94, &R::reserved94),
      txt<R>("journalFlag", 96, 1, &R::journalFlag),
      txt<R>("managementFlag", 97, 1, &R::managementFlag),
  });
}

// The one-byte reserved122 puts dateOrderLink, reserved125 and voucherMonth at odd offsets 123,
// 125 and 127, so these int16 fields are not two-byte aligned.
TEST(RecordLayout, PzFields) {
  using R = PzRecord;
  checkLayout<R>({
      i16<R>("voucherDay", 0, &R::voucherDay),
      txt<R>("voucherCategory", 2, 8, &R::voucherCategory),
      i16<R>("voucherNumber", 10, &R::voucherNumber),
      txt<R>("summary", 12, 28, &R::summary),
      txt<R>("accountCode", 40, 8, &R::accountCode),
      txt<R>("managementCode", 48, 4, &R::managementCode),
      txt<R>("managementName", 52, 16, &R::managementName),
      txt<R>("managementKind", 68, 1, &R::managementKind),
      raw<R>("reserved69", 69, 1, &R::reserved69),
      f64<R>("debitAmount", 70, &R::debitAmount),
      f64<R>("creditAmount", 78, &R::creditAmount),
      txt<R>("cashier", 86, 8, &R::cashier),
      txt<R>("supervisor", 94, 8, &R::supervisor),
      txt<R>("auditor", 102, 8, &R::auditor),
      txt<R>("preparer", 110, 8, &R::preparer),
      i16<R>("attachmentCount", 118, &R::attachmentCount),
      i16<R>("reserved120", 120, &R::reserved120),
      txt<R>("reserved122", 122, 1, &R::reserved122),
      i16<R>("dateOrderLink", 123, &R::dateOrderLink),
      i16<R>("reserved125", 125, &R::reserved125),
      i16<R>("voucherMonth", 127, &R::voucherMonth),
  });
}

// reserved258 ends the record at 258 + 8 = 266 bytes.
TEST(RecordLayout, CbFields) {
  using R = CbRecord;
  checkLayout<R>({
      txt<R>("leftName", 0, 28, &R::leftName),
      raw<R>("reserved28", 28, 28, &R::reserved28),
      txt<R>("rightName", 56, 28, &R::rightName),
      raw<R>("reserved84", 84, 8, &R::reserved84),
      f64<R>("leftYearStart", 92, &R::leftYearStart),
      txt<R>("leftFormula", 100, 60, &R::leftFormula),
      f64<R>("rightYearStart", 160, &R::rightYearStart),
      txt<R>("rightFormula", 168, 60, &R::rightFormula),
      txt<R>("footerText", 228, 30, &R::footerText),
      f64<R>("reserved258", 258, &R::reserved258),
  });
}

// The unit fields run to nextUnitRecord at 152 and the item fields from 154 to 237, 238 bytes in
// all; the unit-saving test below relies on this split.
TEST(RecordLayout, HgFields) {
  using R = HgRecord;
  checkLayout<R>({
      txt<R>("unitCode", 0, 4, &R::unitCode),
      txt<R>("unitName", 4, 32, &R::unitName),
      f64<R>("unitOpeningBalance", 36, &R::unitOpeningBalance),
      f64<R>("unitMonthDebit", 44, &R::unitMonthDebit),
      f64<R>("unitMonthCredit", 52, &R::unitMonthCredit),
      f64<R>("unitClosingBalance", 60, &R::unitClosingBalance),
      txt<R>("unitAddress", 68, 30, &R::unitAddress),
      txt<R>("unitBank", 98, 28, &R::unitBank),
      txt<R>("unitBankAccount", 126, 18, &R::unitBankAccount),
      raw<R>("reserved144", 144, 8, &R::reserved144),
      i16<R>("nextUnitRecord", 152, &R::nextUnitRecord),
      txt<R>("itemCode", 154, 4, &R::itemCode),
      txt<R>("itemName", 158, 16, &R::itemName),
      f64<R>("itemPriorMonthsDebit", 174, &R::itemPriorMonthsDebit),
      f64<R>("itemPriorMonthsCredit", 182, &R::itemPriorMonthsCredit),
      raw<R>("reserved190", 190, 28, &R::reserved190),
      txt<R>("itemAccountCode", 218, 18, &R::itemAccountCode),
      i16<R>("nextItemRecord", 236, &R::nextItemRecord),
  });
}

// nextAssetRecord ends the record at 96 + 2 = 98 bytes.
TEST(RecordLayout, GzfyFields) {
  using R = GzfyRecord;
  checkLayout<R>({
      i16<R>("periodYear", 0, &R::periodYear),
      i16<R>("periodMonth", 2, &R::periodMonth),
      i16<R>("reserved4", 4, &R::reserved4),
      i16<R>("latestPeriod", 6, &R::latestPeriod),
      i16<R>("reserved8", 8, &R::reserved8),
      txt<R>("password", 10, 6, &R::password),
      raw<R>("reserved16", 16, 30, &R::reserved16),
      raw<R>("reserved46", 46, 30, &R::reserved46),
      f64<R>("reserved76", 76, &R::reserved76),
      f64<R>("reserved84", 84, &R::reserved84),
      i16<R>("nextCategoryRecord", 92, &R::nextCategoryRecord),
      i16<R>("nextDepartmentRecord", 94, &R::nextDepartmentRecord),
      i16<R>("nextAssetRecord", 96, &R::nextAssetRecord),
  });
}

// The fields from categoryEntryCode at 194 onward form the half that copyCardHalfFrom keeps; the
// record ends at 244 + 6 = 250.
TEST(RecordLayout, GzcFields) {
  using R = GzcRecord;
  checkLayout<R>({
      txt<R>("assetCode", 0, 18, &R::assetCode),
      txt<R>("assetName", 18, 20, &R::assetName),
      raw<R>("reserved38", 38, 20, &R::reserved38),
      txt<R>("model", 58, 20, &R::model),
      i16<R>("categoryCode", 78, &R::categoryCode),
      txt<R>("unit", 80, 6, &R::unit),
      f64<R>("quantity", 86, &R::quantity),
      f64<R>("acquisitionDate", 94, &R::acquisitionDate),
      f64<R>("startDate", 102, &R::startDate),
      f64<R>("originalValue", 110, &R::originalValue),
      i16<R>("depreciationMethod", 118, &R::depreciationMethod),
      i16<R>("usefulLifeYears", 120, &R::usefulLifeYears),
      f64<R>("salvageRate", 122, &R::salvageRate),
      i16<R>("departmentCode", 130, &R::departmentCode),
      i16<R>("usageStatus", 132, &R::usageStatus),
      txt<R>("remarks", 134, 50, &R::remarks),
      f64<R>("reserved184", 184, &R::reserved184),
      i16<R>("reserved192", 192, &R::reserved192),
      i16<R>("categoryEntryCode", 194, &R::categoryEntryCode),
      txt<R>("categoryEntryName", 196, 20, &R::categoryEntryName),
      i16<R>("reserved216", 216, &R::reserved216),
      i16<R>("departmentEntryCode", 218, &R::departmentEntryCode),
      txt<R>("departmentEntryName", 220, 20, &R::departmentEntryName),
      i16<R>("reserved240", 240, &R::reserved240),
      i16<R>("reserved242", 242, &R::reserved242),
      raw<R>("reserved244", 244, 6, &R::reserved244),
  });
}

// A 16-byte record: period, password, two record links and latestPeriodOrPending.
TEST(RecordLayout, LpfsFields) {
  using R = LpfsRecord;
  checkLayout<R>({
      i16<R>("periodYear", 0, &R::periodYear),
      i16<R>("periodMonth", 2, &R::periodMonth),
      txt<R>("password", 4, 6, &R::password),
      i16<R>("nextItemRecord", 10, &R::nextItemRecord),
      i16<R>("nextLineRecord", 12, &R::nextLineRecord),
      i16<R>("latestPeriodOrPending", 14, &R::latestPeriodOrPending),
  });
}

// The figures run in 8-byte steps from 48 up to orderLink at 344, so the tiling check holds only
// if kChmFigureCount * 8 = 296, that is 37 figures; the record ends at 346 + 8 = 354.
TEST(RecordLayout, ChmFields) {
  using R = ChmRecord;
  std::vector<FieldSpec<R>> fields = {
      txt<R>("itemCode", 0, 8, &R::itemCode),
      i16<R>("reserved8", 8, &R::reserved8),
      txt<R>("itemName", 10, 18, &R::itemName),
      txt<R>("model", 28, 15, &R::model),
      txt<R>("openingFromInitDoc", 43, 1, &R::openingFromInitDoc),
      txt<R>("unit", 44, 4, &R::unit),
  };
  // Array elements get hand-built entries with no read check, since fieldSpan takes a member
  // pointer, not an element.
  for (int k = 0; k < kChmFigureCount; ++k) {
    fields.push_back({"figures[k]", static_cast<size_t>(48 + 8 * k), 8, [k](R& r) {
                        r.figures[static_cast<size_t>(k)] = -0.5;
                        return hex("00 00 00 00 00 00 E0 BF");
                      }});
  }
  fields.push_back(i16<R>("orderLink", 344, &R::orderLink));
  fields.push_back(f64<R>("reserved346", 346, &R::reserved346));
  checkLayout<R>(fields);
}

// remark ends the record at 74 + 16 = 90 bytes.
TEST(RecordLayout, ChdFields) {
  using R = ChdRecord;
  checkLayout<R>({
      i16<R>("documentType", 0, &R::documentType),
      i16<R>("month", 2, &R::month),
      i16<R>("day", 4, &R::day),
      txt<R>("documentNumber", 6, 6, &R::documentNumber),
      txt<R>("handler", 12, 8, &R::handler),
      i16<R>("departmentNumber", 20, &R::departmentNumber),
      txt<R>("itemCode", 22, 8, &R::itemCode),
      f64<R>("unitPrice", 30, &R::unitPrice),
      f64<R>("quantity", 38, &R::quantity),
      f64<R>("otherAmount", 46, &R::otherAmount),
      f64<R>("unitCost", 54, &R::unitCost),
      i16<R>("codeOrderLink", 62, &R::codeOrderLink),
      i16<R>("dateOrderLink", 64, &R::dateOrderLink),
      f64<R>("vatAmount", 66, &R::vatAmount),
      txt<R>("remark", 74, 16, &R::remark),
  });
}

// The category, issuing and selling groups are contiguous, and the record ends at 282 + 28 = 310
// bytes.
TEST(RecordLayout, ChbFields) {
  using R = ChbRecord;
  checkLayout<R>({
      i16<R>("categoryNumber", 0, &R::categoryNumber),
      txt<R>("categoryName", 2, 16, &R::categoryName),
      txt<R>("firstItemCode", 18, 8, &R::firstItemCode),
      txt<R>("lastItemCode", 26, 8, &R::lastItemCode),
      i16<R>("nextCategoryRecord", 34, &R::nextCategoryRecord),
      f64<R>("categoryOpeningEstimatedAmount", 36, &R::categoryOpeningEstimatedAmount),
      f64<R>("categoryOpeningAmount", 44, &R::categoryOpeningAmount),
      f64<R>("categoryReceiptAmount", 52, &R::categoryReceiptAmount),
      f64<R>("categoryIssueCost", 60, &R::categoryIssueCost),
      f64<R>("categoryIssueSettlement", 68, &R::categoryIssueSettlement),
      f64<R>("categoryCountDifferenceAmount", 76, &R::categoryCountDifferenceAmount),
      f64<R>("categoryEstimatedAmount", 84, &R::categoryEstimatedAmount),
      f64<R>("reserved92", 92, &R::reserved92),
      f64<R>("reserved100", 100, &R::reserved100),
      i16<R>("issuingDeptNumber", 108, &R::issuingDeptNumber),
      txt<R>("issuingDeptName", 110, 16, &R::issuingDeptName),
      i16<R>("nextIssuingDeptRecord", 126, &R::nextIssuingDeptRecord),
      f64<R>("issuingMonthSettlement", 128, &R::issuingMonthSettlement),
      f64<R>("issuingMonthCost", 136, &R::issuingMonthCost),
      f64<R>("issuingPriorSettlement", 144, &R::issuingPriorSettlement),
      f64<R>("issuingPriorCost", 152, &R::issuingPriorCost),
      i16<R>("sellingDeptNumber", 160, &R::sellingDeptNumber),
      txt<R>("sellingDeptName", 162, 16, &R::sellingDeptName),
      i16<R>("nextSellingDeptRecord", 178, &R::nextSellingDeptRecord),
      f64<R>("sellingMonthSettlement", 180, &R::sellingMonthSettlement),
      f64<R>("sellingMonthCost", 188, &R::sellingMonthCost),
      f64<R>("sellingPriorSettlement", 196, &R::sellingPriorSettlement),
      f64<R>("sellingPriorCost", 204, &R::sellingPriorCost),
      i16<R>("reserved212", 212, &R::reserved212),
      raw<R>("reserved214", 214, 16, &R::reserved214),
      i16<R>("reserved230", 230, &R::reserved230),
      f64<R>("reserved232", 232, &R::reserved232),
      f64<R>("reserved240", 240, &R::reserved240),
      f64<R>("reserved248", 248, &R::reserved248),
      f64<R>("reserved256", 256, &R::reserved256),
      raw<R>("reserved264", 264, 18, &R::reserved264),
      raw<R>("reserved282", 282, 28, &R::reserved282),
  });
}

// Three one-byte raws at 62, 63 and 64 leave the last double at the odd offset 65, ending the
// record at 73.
TEST(RecordLayout, GxfsFields) {
  using R = GxfsRecord;
  checkLayout<R>({
      i16<R>("periodYear", 0, &R::periodYear),
      i16<R>("periodMonth", 2, &R::periodMonth),
      i16<R>("nextNodeRecord", 4, &R::nextNodeRecord),
      i16<R>("latestPeriodOrPending", 6, &R::latestPeriodOrPending),
      txt<R>("passwordOrSignature", 8, 6, &R::passwordOrSignature),
      raw<R>("reserved14", 14, 6, &R::reserved14),
      i16<R>("tableDay", 20, &R::tableDay),
      f64<R>("reserved22", 22, &R::reserved22),
      f64<R>("reserved30", 30, &R::reserved30),
      f64<R>("reserved38", 38, &R::reserved38),
      f64<R>("reserved46", 46, &R::reserved46),
      raw<R>("reserved54", 54, 8, &R::reserved54),
      raw<R>("reserved62", 62, 1, &R::reserved62),
      raw<R>("reserved63", 63, 1, &R::reserved63),
      raw<R>("reserved64", 64, 1, &R::reserved64),
      f64<R>("reserved65", 65, &R::reserved65),
  });
}

// The amounts start at 104 and must reach rollupMark at 744, so kGxAmountCount * 8 = 640, that is
// 80 amounts; the record ends at 755 + 2 = 757.
TEST(RecordLayout, GxFields) {
  using R = GxRecord;
  std::vector<FieldSpec<R>> fields = {
      txt<R>("slotName", 0, 8, &R::slotName),
      f64<R>("slotValue", 8, &R::slotValue),
      txt<R>("slotFlag", 16, 1, &R::slotFlag),
      txt<R>("nodeCode", 17, 6, &R::nodeCode),
      txt<R>("nodeName", 23, 16, &R::nodeName),
      txt<R>("sex", 39, 1, &R::sex),
      i16<R>("age", 40, &R::age),
      txt<R>("idNumber", 42, 18, &R::idNumber),
      txt<R>("address", 60, 32, &R::address),
      txt<R>("phone", 92, 12, &R::phone),
  };
  // Element entries use the same -0.5 bytes as f64 fields but carry no read check.
  for (int k = 0; k < kGxAmountCount; ++k) {
    fields.push_back({"amounts[k]", static_cast<size_t>(104 + 8 * k), 8, [k](R& r) {
                        r.amounts[static_cast<size_t>(k)] = -0.5;
                        return hex("00 00 00 00 00 00 E0 BF");
                      }});
  }
  fields.push_back(txt<R>("rollupMark", 744, 1, &R::rollupMark));
  fields.push_back(f64<R>("reserved745", 745, &R::reserved745));
  fields.push_back(i16<R>("reserved753", 753, &R::reserved753));
  fields.push_back(i16<R>("reserved755", 755, &R::reserved755));
  checkLayout<R>(fields);
}

// ---------------------------------------------------------------------------
// Round trip and text fields.

template <class R>
class RecordRoundTrip : public ::testing::Test {};
using AllRecords = ::testing::Types<LbfsRecord, ZhRecord, PzRecord, CbRecord, HgRecord, GzfyRecord,
                                    GzcRecord, LpfsRecord, ChmRecord, ChdRecord, ChbRecord,
                                    GxfsRecord, GxRecord>;
// Each TYPED_TEST below runs once per listed record type, with TypeParam bound to it.
TYPED_TEST_SUITE(RecordRoundTrip, AllRecords);

TYPED_TEST(RecordRoundTrip, AnyBytesSurviveDecodeAndEncode) {
  // Arbitrary bytes (invalid code page 936, NUL bytes, NaN payloads) and all-zero
  // bytes come back unchanged, so a read-modify-write of one role keeps the others.
  for (unsigned seed = 10; seed < 20; ++seed) {
    // Ten seeds, different from the layout seeds, give arbitrary contents of exactly the record
    // length.
    std::string b = randomBytes(TypeParam::kLength, seed);
    EXPECT_EQ(TypeParam::decode(b).encode(), b) << "seed " << seed;
  }
  std::string zeros(TypeParam::kLength, '\0');
  EXPECT_EQ(TypeParam::decode(zeros).encode(), zeros);
  std::string invalid(TypeParam::kLength, '\xFF');
  // All-FF bytes are no valid text, yet they must still be written back unchanged.
  EXPECT_EQ(TypeParam::decode(invalid).encode(), invalid);
}

TYPED_TEST(RecordRoundTrip, ACopiedRecordKeepsItsBytes) {
  std::string b = randomBytes(TypeParam::kLength, 99);
  TypeParam original = TypeParam::decode(b);
  // The copy must carry the bytes decode did not represent, not rebuild the record from its
  // decoded fields.
  TypeParam copy = original;
  EXPECT_EQ(copy.encode(), b);
}

TYPED_TEST(RecordRoundTrip, ShortOrLongInputIsTakenAsTheRecordLength) {
  // Bytes past the end of a file read as zero.
  EXPECT_EQ(TypeParam::decode("").encode(), std::string(TypeParam::kLength, '\0'));
  std::string longer = randomBytes(TypeParam::kLength + 5, 3);
  // Five extra bytes are dropped: encode always gives exactly kLength bytes, the prefix of the
  // input.
  EXPECT_EQ(TypeParam::decode(longer).encode(), longer.substr(0, TypeParam::kLength));
}

TEST(RecordText, ZeroBytesReadAsBlanksAndStayZeroWhenUntouched) {
  // Zero bytes decode as blanks, but the record keeps the bytes it was read from: a text still
  // equal to its decoded value is written back as those bytes, while a changed one is written from
  // its value.
  ZhRecord z = ZhRecord::decode(std::string(98, '\0'));
  EXPECT_EQ(z.accountCode, blanks(8));
  EXPECT_EQ(z.journalFlag, " ");
  EXPECT_EQ(z.managementFlag, " ");
  z.accountName = "银行存款";
  std::string out = z.encode();
  // accountCode and the two flags were left alone, so they stay zero bytes even though they read
  // as blanks.
  EXPECT_EQ(out.substr(0, 8), std::string(8, '\0'));
  EXPECT_EQ(out.substr(96, 2), std::string(2, '\0'));
  // The changed name is written as its text bytes followed by 14 blanks, not zeros.
  EXPECT_EQ(out.substr(8, 22), hex("D2 F8 D0 D0 B4 E6 BF EE") + blanks(14));
}

TEST(RecordText, SetTextWritesBlanksOverNeverWrittenBytes) {
  // A new lbfs record: a blank password, everything else zero.
  LbfsRecord l = LbfsRecord::decode(std::string(144, '\0'));
  l.password = "      ";
  // Assigning the same blanks decode produced looks unchanged, so the zero bytes are kept.
  EXPECT_EQ(l.encode(), std::string(144, '\0'));  // still reads the same: bytes kept
  // setText forces the field to be written from its value even when it equals the decoded text, so
  // the blanks replace the zero bytes at 28 to 33.
  l.setText(l.password, "      ");
  std::string expected(144, '\0');
  expected.replace(28, 6, blanks(6));
  EXPECT_EQ(l.encode(), expected);
  EXPECT_EQ(l.password, blanks(6));

  // Later changes of the field are written as usual.
  l.password = "abc";
  expected.replace(28, 6, "abc   ");
  EXPECT_EQ(l.encode(), expected);

  // Works on any text field of any record, also on a record never read.
  GxRecord g = GxRecord::decode(randomBytes(757, 4));
  std::string before = g.encode();
  g.setText(g.slotName, "基本工资");
  std::string out = g.encode();
  EXPECT_EQ(out.substr(0, 8), hex("BB F9 B1 BE B9 A4 D7 CA"));
  // Only bytes 0 to 7 change; the slot value, flag and every later field keep their bytes.
  EXPECT_EQ(out.substr(8), before.substr(8));
  CbRecord c;
  // On a new record an empty text is written as a full field of 30 blanks.
  c.setText(c.footerText, "");
  EXPECT_EQ(c.encode().substr(228, 30), blanks(30));
}

TEST(RecordText, ANewRecordPadsItsTextWithBlanks) {
  HgRecord h;  // never read: every text is written from its value
  h.unitCode = "01";
  std::string out = h.encode();
  EXPECT_EQ(out.substr(0, 4), "01  ");
  EXPECT_EQ(out.substr(4, 32), blanks(32));
  // Raw reserved fields of a new record encode as zero bytes, unlike text fields.
  EXPECT_EQ(out.substr(144, 8), std::string(8, '\0'));  // reserved: zero bytes
  EXPECT_EQ(out.substr(190, 28), std::string(28, '\0'));
}

TEST(RecordText, ALongNameIsCutBeforeACharacterThatWouldNotFit) {
  ZhRecord z;
  // 24 bytes do not fit the 22-byte field, so the last character is dropped and 11 characters fill
  // it exactly.
  z.accountName = "一二三四五六七八九十壹贰";  // 12 characters, 24 bytes
  EXPECT_EQ(ZhRecord::decode(z.encode()).accountName, "一二三四五六七八九十壹");
  // 1 + 22 = 23 bytes; keeping A and ten characters uses 21 bytes, and the remaining byte is
  // padded with a blank rather than half a character.
  z.accountName = "A一二三四五六七八九十壹";  // 23 bytes: the last character does not fit
  EXPECT_EQ(ZhRecord::decode(z.encode()).accountName, "A一二三四五六七八九十 ");
}

TEST(RecordText, SavingUnitsLeavesTheItemHalfOfANeverWrittenRecord) {
  // HG: the unit list is written into a record whose item half was never written.
  HgRecord h = HgRecord::decode(std::string(238, '\0'));
  h.unitCode = "A1";
  h.unitName = "宏达公司";
  h.unitOpeningBalance = 1000;
  h.nextUnitRecord = 2;
  std::string out = h.encode();
  // Only unit fields were set, nextUnitRecord at 152 among them, so the item part from 154 to 237
  // keeps its zero bytes.
  EXPECT_EQ(out.substr(154), std::string(238 - 154, '\0'));
  EXPECT_EQ(out.substr(0, 4), "A1  ");
}

// ---------------------------------------------------------------------------
// Halves of shared records and the index enumerations.

TEST(RecordText, TextBytesCarryAFieldByteForByte) {
  // Zero bytes and bytes that are no code page 936 read as text that would not
  // write them back; the field's bytes carry them.
  std::string b(CbRecord::kLength, '\0');
  // The footer gets two text bytes, a zero byte, an FF byte and a blank; the rest of the 30 bytes
  // stay zero.
  put(b, 228, "CF D6 00 FF 20");
  const CbRecord from = CbRecord::decode(b);
  // textBytes returns the field's stored 30 bytes, not a re-encoding of its decoded text, which
  // could not write them back.
  EXPECT_EQ(textBytes(from, from.footerText), b.substr(228, 30));
  CbRecord to = CbRecord::decode(randomBytes(CbRecord::kLength, 7));
  const std::string before = to.encode();
  // setTextBytes copies the raw bytes into the target's field and gives it the same text as the
  // source; every other byte of the random record stays as it was.
  setTextBytes(to, to.footerText, textBytes(from, from.footerText));
  EXPECT_EQ(to.footerText, from.footerText);
  std::string expected = before;
  expected.replace(228, 30, b.substr(228, 30));
  EXPECT_EQ(to.encode(), expected) << diff(to.encode(), expected);
  // Shorter bytes are completed with zero bytes; a new record gets them too.
  CbRecord fresh;
  // Two bytes are completed with 28 zero bytes, while the fresh record's other texts are still
  // written as blanks.
  setTextBytes(fresh, fresh.footerText, "ab");
  EXPECT_EQ(fresh.encode().substr(228, 30), "ab" + std::string(28, '\0'));
  EXPECT_EQ(fresh.encode().substr(0, 28), blanks(28));
}

TEST(GzcRecordHalves, CopyingTheCardHalfKeepsTheTableHalf) {
  std::string tableBytes = randomBytes(250, 5);
  std::string cardBytes = randomBytes(250, 6);
  GzcRecord target = GzcRecord::decode(tableBytes);
  // The first 194 bytes come from the card record and bytes 194 to 249 stay from the target.
  target.copyCardHalfFrom(GzcRecord::decode(cardBytes));
  EXPECT_EQ(target.encode(), cardBytes.substr(0, 194) + tableBytes.substr(194));

  // clearCardHalf zeroes bytes 0 to 193 and keeps the rest; the zeroed assetCode then reads as 18
  // blanks, as zero bytes always do.
  target.clearCardHalf();
  EXPECT_EQ(target.encode(), std::string(194, '\0') + tableBytes.substr(194));
  EXPECT_EQ(target.assetCode, blanks(18));  // no card in this record
}

TEST(GxRecordParts, CopyingTheNodePartKeepsTheSlot) {
  // Bytes 0 to 16 (slotName, slotValue, slotFlag) are the slot part. copyNodePartFrom replaces
  // everything from 17 to the end, amounts included, with the other record's bytes.
  std::string slotBytes = randomBytes(757, 7);
  GxRecord other;
  other.nodeCode = "0102";
  other.nodeName = "李四";
  other.amount(GxAmount::netPay) = 2500;
  GxRecord target = GxRecord::decode(slotBytes);
  target.copyNodePartFrom(other);
  std::string out = target.encode();
  EXPECT_EQ(out.substr(0, 17), slotBytes.substr(0, 17));
  EXPECT_EQ(out.substr(17), other.encode().substr(17));
  // The copied code reads back at its 6-byte width, padded with blanks.
  EXPECT_EQ(target.nodeCode, "0102  ");
  EXPECT_EQ(target.amount(GxAmount::netPay), 2500);
}

// Slots share one numbering. Item names 1 to 15 are slots 1 to 15 and deduction names follow at 16
// to 24. Divisors are 15 + i, coefficients 30 + i, deduction values 50 + i, tax rates 60 + i and
// bracket widths 70 + i. The allowance gives 81 for both 1 and 5. Mode, base and bearer number 1
// to 9, 10 to 18 and 19 to 27.
TEST(IndexEnumerations, GxSlotNumbers) {
  struct Case { GxSlot kind; int i; int slot; };
  for (const Case& c : std::vector<Case>{
           {GxSlot::itemName, 1, 1}, {GxSlot::itemName, 15, 15},
           {GxSlot::deductionName, 1, 16}, {GxSlot::deductionName, 9, 24},
           {GxSlot::itemBaseAmount, 7, 7}, {GxSlot::itemDivisor, 1, 16},
           {GxSlot::itemDivisor, 15, 30}, {GxSlot::itemCoefficient, 1, 31},
           {GxSlot::itemCoefficient, 15, 45}, {GxSlot::deductionValue, 1, 51},
           {GxSlot::deductionValue, 9, 59}, {GxSlot::taxRate, 1, 61}, {GxSlot::taxRate, 10, 70},
           {GxSlot::taxBracketWidth, 1, 71}, {GxSlot::taxBracketWidth, 10, 80},
           {GxSlot::taxAllowance, 1, 81}, {GxSlot::taxAllowance, 5, 81},
           {GxSlot::deductionMode, 1, 1}, {GxSlot::deductionMode, 9, 9},
           {GxSlot::deductionBase, 1, 10}, {GxSlot::deductionBase, 9, 18},
           {GxSlot::deductionBearer, 1, 19}, {GxSlot::deductionBearer, 9, 27}}) {
    EXPECT_EQ(gxSlot(c.kind, c.i), c.slot) << static_cast<int>(c.kind) << " " << c.i;
  }
}

// Each item has four amounts at 4 * (i - 1) + k, so item 2's base is 4 and item 15 spans 56 to 59.
// grossPay is 60 for both 1 and 9. Deduction i sits at 61 + 2 * (i - 1) and the next index, so
// deduction 9 is 77 and 78, and netPay is 79.
TEST(IndexEnumerations, GxAmountIndexes) {
  struct Case { GxAmount kind; int i; int index; };
  for (const Case& c : std::vector<Case>{
           {GxAmount::itemBase, 1, 0}, {GxAmount::itemAttendance, 1, 1},
           {GxAmount::itemCoefficient, 1, 2}, {GxAmount::itemAmount, 1, 3},
           {GxAmount::itemBase, 2, 4}, {GxAmount::itemBase, 15, 56},
           {GxAmount::itemAmount, 15, 59}, {GxAmount::grossPay, 1, 60},
           {GxAmount::grossPay, 9, 60}, {GxAmount::deductionFixed, 1, 61},
           {GxAmount::deductionAmount, 1, 62}, {GxAmount::deductionFixed, 9, 77},
           {GxAmount::deductionAmount, 9, 78}, {GxAmount::netPay, 1, 79}}) {
    EXPECT_EQ(gxAmountIndex(c.kind, c.i), c.index) << static_cast<int>(c.kind) << " " << c.i;
  }
  GxRecord g;
  // Deduction 3's amount lies at 61 + 2 * 2 + 1 = 66, and the value survives an encode and decode.
  g.amount(GxAmount::deductionAmount, 3) = 12.5;
  EXPECT_EQ(g.amounts[66], 12.5);
  EXPECT_EQ(GxRecord::decode(g.encode()).amount(GxAmount::deductionAmount, 3), 12.5);
}

TEST(IndexEnumerations, ChmFiguresLieAtTheirOffsets) {
  ChmRecord c;
  // plannedPrice is figure 0 at byte 48, countedQuantity is figure 27 at 48 + 216 = 264, and
  // openingEstimatedAmount is figure 36 at 48 + 288 = 336.
  c.figure(ChmFigure::plannedPrice) = 1.5;
  c.figure(ChmFigure::countedQuantity) = -0.111;
  c.figure(ChmFigure::openingEstimatedAmount) = 1000;
  std::string out = c.encode();
  EXPECT_EQ(out.substr(48, 8), hex("00 00 00 00 00 00 F8 3F"));
  double counted;
  // memcpy reads the double from the encoded bytes directly, so the check does not depend on the
  // record codec.
  std::memcpy(&counted, out.data() + 48 + 8 * 27, 8);
  EXPECT_EQ(counted, -0.111);
  EXPECT_EQ(out.substr(48 + 8 * 36, 8), hex("00 00 00 00 00 40 8F 40"));
  EXPECT_EQ(ChmRecord::decode(out).figure(ChmFigure::countedQuantity), -0.111);
}

}  // namespace

// Posting and the vacant-number list read a few fields of every line straight from
// its bytes and write the date-order link in place: the same values as decode() and
// the same bytes as a decoded record changed and encoded again.
TEST(RecordFieldsInPlace, ReadAndWrittenAsTheWholeRecordCodecDoes) {
  // The offsets of the fields read or written in place are pinned against the layout tables above.
  EXPECT_EQ(fieldSpan(&PzRecord::voucherCategory).offset, 2u);
  EXPECT_EQ(fieldSpan(&PzRecord::voucherCategory).width, 8u);
  EXPECT_EQ(fieldSpan(&PzRecord::creditAmount).offset, 78u);
  EXPECT_EQ(fieldSpan(&PzRecord::dateOrderLink).offset, 123u);
  EXPECT_EQ(fieldSpan(&PzRecord::voucherMonth).offset, 127u);

  PzRecord hand;
  hand.voucherCategory = "收";
  hand.accountCode = "1001";
  hand.debitAmount = 1000.25;
  // The samples are a hand-built line, all zeros and all FF, followed by ten random records, so
  // the in-place readers see both valid and undecodable bytes.
  std::vector<std::string> samples = {hand.encode(), std::string(PzRecord::kLength, '\0'),
                                      std::string(PzRecord::kLength, '\xFF')};
  for (unsigned seed = 30; seed < 40; ++seed) samples.push_back(randomBytes(PzRecord::kLength, seed));
  for (size_t i = 0; i < samples.size(); ++i) {
    // Each failure is tagged with the sample index.
    SCOPED_TRACE(i);
    std::string bytes = samples[i];
    const PzRecord p = PzRecord::decode(bytes);
    EXPECT_EQ(fieldText(bytes.data(), fieldSpan(&PzRecord::voucherCategory)), p.voucherCategory);
    EXPECT_EQ(fieldText(bytes.data(), fieldSpan(&PzRecord::accountCode)), p.accountCode);
    EXPECT_EQ(fieldI16(bytes.data(), fieldSpan(&PzRecord::voucherNumber)), p.voucherNumber);
    const double credit = fieldF64(bytes.data(), fieldSpan(&PzRecord::creditAmount));
    // memcmp compares the bits, so a NaN from random bytes still matches decode.
    EXPECT_EQ(std::memcmp(&credit, &p.creditAmount, sizeof credit), 0);

    PzRecord linked = p;
    // The link steps by 97 from -300, giving negative and positive values across the 13 samples;
    // sample 12 gets -300 + 12 * 97 = 864.
    linked.dateOrderLink = static_cast<std::int16_t>(-300 + static_cast<int>(i) * 97);
    // Writing the two bytes in place must give the same record as changing the decoded field and
    // encoding it again.
    putFieldI16(bytes.data(), fieldSpan(&PzRecord::dateOrderLink), linked.dateOrderLink);
    EXPECT_EQ(bytes, linked.encode());
  }
  // The in-place read keeps the padding just as decode does: the category character plus 6 blanks.
  EXPECT_EQ(fieldText(samples[0].data(), fieldSpan(&PzRecord::voucherCategory)), "收" + blanks(6));
}
