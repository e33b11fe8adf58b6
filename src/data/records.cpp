/*
 * Converts each record type between its fixed-length file bytes and its fields. One visit function
 * per type lists the fields in file order, and four walkers step through that list: Reader decodes
 * the fields, Writer encodes them, and Locator and SpanFinder add up widths until they reach a
 * given field's address, which gives its offset. Decoding keeps the padded bytes in storedBytes.
 * When encoding, a text field that still reads as its stored bytes is written as those bytes.
 * setText and setTextBytes update storedBytes together with the field.
 */
#include "data/records.h"

#include <algorithm>
#include <concepts>
#include <cstring>
#include <type_traits>

#include "platform/text.h"

namespace {

// Reads fields one after the other from a record's bytes.
class Reader {
 public:
  // Reads the fields from the record's bytes at p (a whole record).
  explicit Reader(const char* p) : p_(p) {}

  // Fields are taken in visit order, so pos_ always equals the field's offset; p_ must hold the
  // whole record, which decodeRecord ensures by padding first.
  void i16(std::int16_t& v) {
    v = fieldI16(p_, {pos_, 2});
    pos_ += 2;
  }

  void f64(double& v) {
    v = fieldF64(p_, {pos_, 8});
    pos_ += 8;
  }

  // The n bytes are converted to text by the platform layer; that conversion alone decides how
  // padding and code page are read.
  void text(std::string& v, size_t n) {
    v = plat::fromField(p_ + pos_, n);
    pos_ += n;
  }

  // Raw bytes are copied as they are, zero bytes included, so reserved areas pass through
  // unchanged.
  void raw(std::string& v, size_t n) {
    v.assign(p_ + pos_, n);
    pos_ += n;
  }

  // An array takes 8 * N consecutive bytes, its first element lowest.
  template <size_t N>
  void f64s(std::array<double, N>& a) {
    for (auto& d : a) f64(d);
  }

 private:
  const char* p_;
  size_t pos_ = 0;
};

// Whether the n bytes of a field at p read as the text v.
bool readsAs(const char* p, size_t n, const std::string& v) {
  // Non-ASCII bytes are compared after decoding. ASCII bytes are compared byte by byte, which
  // needs a text exactly n long: stored "AB\0\0" reads as "AB  " but not as "AB".
  if (!plat::isAscii(p, n)) return plat::fromField(p, n) == v;
  // Plain ASCII reads as itself, zero bytes as blanks.
  if (v.size() != n) return false;
  for (size_t i = 0; i < n; ++i)
    if ((p[i] == '\0' ? ' ' : p[i]) != v[i]) return false;
  return true;
}

// The bytes of a text field: code page 936, cut and blank-padded to n bytes.
std::string fieldBytes(const std::string& text, size_t n) {
  // For example, text "AB" with n 4 gives "AB" plus two blanks; the resize also cuts anything
  // longer than n.
  std::string f = plat::toField(text, n);
  f.resize(n, ' ');
  return f;
}

// Writes fields one after the other. A text field that still reads as the bytes the
// record was decoded from is written as those bytes.
class Writer {
 public:
  // storedBytes of any other length, as in a record built in code rather than decoded, leaves
  // stored_ null, and then every text field is freshly encoded.
  Writer(const std::string& stored, size_t length)
      : stored_(stored.size() == length ? &stored : nullptr) {
    out_.reserve(length);
  }

  // Moves the buffer out, so it is called once, after the last field.
  std::string take() { return std::move(out_); }

  // Little-endian, as fieldI16 reads it.
  void i16(std::int16_t v) {
    char b[2];
    putFieldI16(b, {0, 2}, v);
    out_.append(b, 2);
  }

  void f64(double d) {
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    char b[8];
    // The low byte comes first, matching fieldF64; the bits of the double are copied unchanged.
    for (int k = 0; k < 8; ++k) b[k] = static_cast<char>((u >> (8 * k)) & 0xFF);
    out_.append(b, 8);
  }

  void text(const std::string& v, size_t n) {
    if (stored_) {
      // out_.size() is the offset of this field, because every earlier field has already been
      // appended.
      const char* was = stored_->data() + out_.size();
      // Keeping bytes that read the same leaves zero padding or equivalent encodings in the file
      // as they were when only other fields changed.
      if (readsAs(was, n, v)) {
        out_.append(was, n);
        return;
      }
    }
    out_ += fieldBytes(v, n);
  }

  // A value longer than n is cut and a shorter one is padded with zero bytes, so the record length
  // always holds.
  void raw(const std::string& v, size_t n) {
    std::string f = v.substr(0, n);
    f.resize(n, '\0');
    out_ += f;
  }

  template <size_t N>
  void f64s(const std::array<double, N>& a) {
    for (double d : a) f64(d);
  }

 private:
  const std::string* stored_;
  std::string out_;
};

// Finds where a text field lies in the record.
class Locator {
 public:
  // The field is matched by its address, so it must be a member of the very object that is
  // visited; otherwise found() stays false.
  explicit Locator(const std::string* target) : target_(target) {}

  bool found() const { return found_; }
  size_t offset() const { return offset_; }
  size_t width() const { return width_; }

  // Only text fields can match; the other kinds only move the position on.
  void i16(const std::int16_t&) { pos_ += 2; }
  void f64(const double&) { pos_ += 8; }
  void text(const std::string& f, size_t n) {
    if (&f == target_) {
      found_ = true;
      offset_ = pos_;
      width_ = n;
    }
    pos_ += n;
  }
  void raw(const std::string&, size_t n) { pos_ += n; }  // written as given anyway
  template <size_t N>
  void f64s(const std::array<double, N>&) {
    pos_ += 8 * N;
  }

 private:
  const std::string* target_;
  size_t pos_ = 0;
  bool found_ = false;
  size_t offset_ = 0, width_ = 0;
};

// Finds where any field lies in the record, by its address.
class SpanFinder {
 public:
  // Matches a field of any kind by address. When nothing matches, span_ stays as FieldSpan
  // default-constructs it.
  explicit SpanFinder(const void* target) : target_(target) {}

  FieldSpan span() const { return span_; }

  void i16(const std::int16_t& f) { step(&f, 2); }
  void f64(const double& f) { step(&f, 8); }
  void text(const std::string& f, size_t n) { step(&f, n); }
  void raw(const std::string& f, size_t n) { step(&f, n); }
  template <size_t N>
  void f64s(const std::array<double, N>& a) {
    step(&a, 8 * N);
  }

 private:
  void step(const void* f, size_t n) {
    if (f == target_) span_ = {pos_, n};
    pos_ += n;
  }
  const void* target_;
  size_t pos_ = 0;
  FieldSpan span_;
};

// Ignoring const lets one visit serve both mutable records (Reader) and const ones (Writer,
// Locator, SpanFinder).
template <class R, class T>
concept Is = std::same_as<std::remove_const_t<R>, T>;

// The fields of each record in file order, with the widths of the text fields.

template <Is<LbfsRecord> R, class V>
void visit(R& x, V& v) {
  // This order and these widths are the file layout that all four walkers share: adding, dropping
  // or resizing a field moves the offset of every later field for all of them.
  v.text(x.categoryName, 8);
  v.i16(x.voucherNumberCounter);
  v.i16(x.reserved10);
  v.raw(x.reserved12, 8);
  v.i16(x.reserved20);
  v.i16(x.periodYear);
  v.i16(x.periodMonth);
  v.i16(x.settingValue);
  v.text(x.password, 6);
  v.text(x.companyOrSummary, 32);
  v.i16(x.nextAccountRecord);
  v.i16(x.nextVoucherRecord);
  v.i16(x.nextListRecord);
  v.i16(x.reserved72);
  v.raw(x.reserved74, 16);
  v.raw(x.reserved90, 6);
  v.raw(x.reserved96, 6);
  v.i16(x.reserved102);
  v.i16(x.reserved104);
  v.raw(x.reserved106, 16);
  v.i16(x.reserved122);
  v.i16(x.reserved124);
  v.raw(x.reserved126, 16);
  v.i16(x.reverseCarryBlocked);
}

template <Is<ZhRecord> R, class V>
void visit(R& x, V& v) {
  v.text(x.accountCode, 8);
  v.text(x.accountName, 22);
  v.f64(x.openingDebit);
  v.f64(x.openingCredit);
  v.f64(x.monthDebit);
  v.f64(x.monthCredit);
  v.f64(x.priorMonthsDebit);
  v.f64(x.priorMonthsCredit);
  v.f64(x.closingDebit);
  v.f64(x.closingCredit);
  v.i16(x.reserved94);
  v.text(x.journalFlag, 1);
  v.text(x.managementFlag, 1);
}

template <Is<PzRecord> R, class V>
void visit(R& x, V& v) {
  v.i16(x.voucherDay);
  v.text(x.voucherCategory, 8);
  v.i16(x.voucherNumber);
  v.text(x.summary, 28);
  v.text(x.accountCode, 8);
  v.text(x.managementCode, 4);
  v.text(x.managementName, 16);
  v.text(x.managementKind, 1);
  v.raw(x.reserved69, 1);
  v.f64(x.debitAmount);
  v.f64(x.creditAmount);
  v.text(x.cashier, 8);
  v.text(x.supervisor, 8);
  v.text(x.auditor, 8);
  v.text(x.preparer, 8);
  v.i16(x.attachmentCount);
  v.i16(x.reserved120);
  v.text(x.reserved122, 1);
  v.i16(x.dateOrderLink);
  v.i16(x.reserved125);
  v.i16(x.voucherMonth);
}

template <Is<CbRecord> R, class V>
void visit(R& x, V& v) {
  v.text(x.leftName, 28);
  v.raw(x.reserved28, 28);
  v.text(x.rightName, 28);
  v.raw(x.reserved84, 8);
  v.f64(x.leftYearStart);
  v.text(x.leftFormula, 60);
  v.f64(x.rightYearStart);
  v.text(x.rightFormula, 60);
  v.text(x.footerText, 30);
  v.f64(x.reserved258);
}

template <Is<HgRecord> R, class V>
void visit(R& x, V& v) {
  v.text(x.unitCode, 4);
  v.text(x.unitName, 32);
  v.f64(x.unitOpeningBalance);
  v.f64(x.unitMonthDebit);
  v.f64(x.unitMonthCredit);
  v.f64(x.unitClosingBalance);
  v.text(x.unitAddress, 30);
  v.text(x.unitBank, 28);
  v.text(x.unitBankAccount, 18);
  v.raw(x.reserved144, 8);
  v.i16(x.nextUnitRecord);
  v.text(x.itemCode, 4);
  v.text(x.itemName, 16);
  v.f64(x.itemPriorMonthsDebit);
  v.f64(x.itemPriorMonthsCredit);
  v.raw(x.reserved190, 28);
  v.text(x.itemAccountCode, 18);
  v.i16(x.nextItemRecord);
}

template <Is<GzfyRecord> R, class V>
void visit(R& x, V& v) {
  v.i16(x.periodYear);
  v.i16(x.periodMonth);
  v.i16(x.reserved4);
  v.i16(x.latestPeriod);
  v.i16(x.reserved8);
  v.text(x.password, 6);
  v.raw(x.reserved16, 30);
  v.raw(x.reserved46, 30);
  v.f64(x.reserved76);
  v.f64(x.reserved84);
  v.i16(x.nextCategoryRecord);
  v.i16(x.nextDepartmentRecord);
  v.i16(x.nextAssetRecord);
}

template <Is<GzcRecord> R, class V>
void visit(R& x, V& v) {
  v.text(x.assetCode, 18);
  v.text(x.assetName, 20);
  v.raw(x.reserved38, 20);
  v.text(x.model, 20);
  v.i16(x.categoryCode);
  v.text(x.unit, 6);
  v.f64(x.quantity);
  v.f64(x.acquisitionDate);
  v.f64(x.startDate);
  v.f64(x.originalValue);
  v.i16(x.depreciationMethod);
  v.i16(x.usefulLifeYears);
  v.f64(x.salvageRate);
  v.i16(x.departmentCode);
  v.i16(x.usageStatus);
  v.text(x.remarks, 50);
  v.f64(x.reserved184);
  v.i16(x.reserved192);
  v.i16(x.categoryEntryCode);
  v.text(x.categoryEntryName, 20);
  v.i16(x.reserved216);
  v.i16(x.departmentEntryCode);
  v.text(x.departmentEntryName, 20);
  v.i16(x.reserved240);
  v.i16(x.reserved242);
  v.raw(x.reserved244, 6);
}

template <Is<LpfsRecord> R, class V>
void visit(R& x, V& v) {
  v.i16(x.periodYear);
  v.i16(x.periodMonth);
  v.text(x.password, 6);
  v.i16(x.nextItemRecord);
  v.i16(x.nextLineRecord);
  v.i16(x.latestPeriodOrPending);
}

template <Is<ChmRecord> R, class V>
void visit(R& x, V& v) {
  v.text(x.itemCode, 8);
  v.i16(x.reserved8);
  v.text(x.itemName, 18);
  v.text(x.model, 15);
  v.text(x.openingFromInitDoc, 1);
  v.text(x.unit, 4);
  // The whole figures array is one run of doubles between unit and orderLink.
  v.f64s(x.figures);
  v.i16(x.orderLink);
  v.f64(x.reserved346);
}

template <Is<ChdRecord> R, class V>
void visit(R& x, V& v) {
  v.i16(x.documentType);
  v.i16(x.month);
  v.i16(x.day);
  v.text(x.documentNumber, 6);
  v.text(x.handler, 8);
  v.i16(x.departmentNumber);
  v.text(x.itemCode, 8);
  v.f64(x.unitPrice);
  v.f64(x.quantity);
  v.f64(x.otherAmount);
  v.f64(x.unitCost);
  v.i16(x.codeOrderLink);
  v.i16(x.dateOrderLink);
  v.f64(x.vatAmount);
  v.text(x.remark, 16);
}

template <Is<ChbRecord> R, class V>
void visit(R& x, V& v) {
  v.i16(x.categoryNumber);
  v.text(x.categoryName, 16);
  v.text(x.firstItemCode, 8);
  v.text(x.lastItemCode, 8);
  v.i16(x.nextCategoryRecord);
  v.f64(x.categoryOpeningEstimatedAmount);
  v.f64(x.categoryOpeningAmount);
  v.f64(x.categoryReceiptAmount);
  v.f64(x.categoryIssueCost);
  v.f64(x.categoryIssueSettlement);
  v.f64(x.categoryCountDifferenceAmount);
  v.f64(x.categoryEstimatedAmount);
  v.f64(x.reserved92);
  v.f64(x.reserved100);
  v.i16(x.issuingDeptNumber);
  v.text(x.issuingDeptName, 16);
  v.i16(x.nextIssuingDeptRecord);
  v.f64(x.issuingMonthSettlement);
  v.f64(x.issuingMonthCost);
  v.f64(x.issuingPriorSettlement);
  v.f64(x.issuingPriorCost);
  v.i16(x.sellingDeptNumber);
  v.text(x.sellingDeptName, 16);
  v.i16(x.nextSellingDeptRecord);
  v.f64(x.sellingMonthSettlement);
  v.f64(x.sellingMonthCost);
  v.f64(x.sellingPriorSettlement);
  v.f64(x.sellingPriorCost);
  v.i16(x.reserved212);
  v.raw(x.reserved214, 16);
  v.i16(x.reserved230);
  v.f64(x.reserved232);
  v.f64(x.reserved240);
  v.f64(x.reserved248);
  v.f64(x.reserved256);
  v.raw(x.reserved264, 18);
  v.raw(x.reserved282, 28);
}

template <Is<GxfsRecord> R, class V>
void visit(R& x, V& v) {
  v.i16(x.periodYear);
  v.i16(x.periodMonth);
  v.i16(x.nextNodeRecord);
  v.i16(x.latestPeriodOrPending);
  v.text(x.passwordOrSignature, 6);
  v.raw(x.reserved14, 6);
  v.i16(x.tableDay);
  v.f64(x.reserved22);
  v.f64(x.reserved30);
  v.f64(x.reserved38);
  v.f64(x.reserved46);
  v.raw(x.reserved54, 8);
  v.raw(x.reserved62, 1);
  v.raw(x.reserved63, 1);
  v.raw(x.reserved64, 1);
  v.f64(x.reserved65);
}

template <Is<GxRecord> R, class V>
void visit(R& x, V& v) {
  v.text(x.slotName, 8);
  v.f64(x.slotValue);
  v.text(x.slotFlag, 1);
  v.text(x.nodeCode, 6);
  v.text(x.nodeName, 16);
  v.text(x.sex, 1);
  v.i16(x.age);
  v.text(x.idNumber, 18);
  v.text(x.address, 32);
  v.text(x.phone, 12);
  v.f64s(x.amounts);
  v.text(x.rollupMark, 1);
  v.f64(x.reserved745);
  v.i16(x.reserved753);
  v.i16(x.reserved755);
}

template <class R>
R decodeRecord(const std::string& bytes) {
  // A short read, or bytes past the end of the file, is padded with zero bytes, and a longer one
  // is cut to kLength, so Reader never reads past the buffer and missing fields decode from zeros.
  std::string stored = bytes;
  stored.resize(R::kLength, '\0');
  Reader r(stored.data());
  R x;
  visit(x, r);
  // Kept for encode, so text fields that were not changed are written back byte for byte.
  x.storedBytes = std::move(stored);
  return x;
}

template <class R>
std::string encodeRecord(const R& x) {
  // Writer compares against storedBytes only when it is exactly kLength long.
  Writer w(x.storedBytes, R::kLength);
  visit(x, w);
  return w.take();
}

template <class R>
void setRecordText(R& x, std::string& field, const std::string& text) {
  // Locating before the assignment is not needed for correctness, since Locator matches the
  // field's address, not its value.
  Locator l(&field);
  visit(x, l);
  field = text;
  // The stored bytes of the field become those of the new text, so the text is
  // written even where the old bytes read the same (blanks over zero bytes).
  if (l.found() && x.storedBytes.size() == static_cast<size_t>(R::kLength))
    x.storedBytes.replace(l.offset(), l.width(), fieldBytes(text, l.width()));
}

}  // namespace

// Offsets do not depend on field values, so one static default record per member type is enough to
// find them.
template <class R, class T>
FieldSpan fieldSpan(T R::*field) {
  static const R sample{};
  SpanFinder f(&(sample.*field));
  visit(sample, f);
  return f.span();
}

template <class R>
std::string textBytes(const R& record, const std::string& field) {
  SpanFinder f(&field);
  visit(record, f);
  // Encoding the whole record gives the bytes that encode would actually write, kept stored bytes
  // included, and the field's span is cut out of them.
  return record.encode().substr(f.span().offset, f.span().width);
}

template <class R>
void setTextBytes(R& record, std::string& field, const std::string& bytes) {
  SpanFinder f(&field);
  visit(record, f);
  const FieldSpan at = f.span();
  // The given bytes are cut or zero-padded to the field's width, so the record length stays
  // kLength.
  std::string exact = bytes.substr(0, at.width);
  exact.resize(at.width, '\0');
  // A record without full stored bytes is first given its encoded bytes, so the other fields are
  // not lost when the span is replaced.
  if (record.storedBytes.size() != static_cast<size_t>(R::kLength)) record.storedBytes = record.encode();
  record.storedBytes.replace(at.offset, at.width, exact);
  // The field's text is set to what the new bytes read as, keeping the value and the stored bytes
  // in step.
  field = plat::fromField(exact);
}

// Little-endian: bytes 0x34 0x12 give 0x1234 (4660), and 0xFF 0xFF goes through uint16 65535 to
// -1.
std::int16_t fieldI16(const char* record, FieldSpan f) {
  const auto lo = static_cast<unsigned char>(record[f.offset]);
  const auto hi = static_cast<unsigned char>(record[f.offset + 1]);
  return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
}

double fieldF64(const char* record, FieldSpan f) {
  std::uint64_t u = 0;
  // Counting k down from 7 makes byte 7 the most significant, so the eight bytes read as a
  // little-endian double.
  for (int k = 7; k >= 0; --k) u = (u << 8) | static_cast<unsigned char>(record[f.offset + static_cast<size_t>(k)]);
  double v;
  std::memcpy(&v, &u, sizeof v);
  return v;
}

std::string fieldText(const char* record, FieldSpan f) {
  return plat::fromField(record + f.offset, f.width);
}

// The inverse of fieldI16: -1 is stored as 0xFF 0xFF.
void putFieldI16(char* record, FieldSpan f, std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  record[f.offset] = static_cast<char>(u & 0xFF);
  record[f.offset + 1] = static_cast<char>(u >> 8);
}

// Defines the members of one record type on top of the templates, and explicitly instantiates
// fieldSpan for its three member types and the byte helpers, so that other files can link against
// them.
#define RECORD_CODEC(R)                                                                    \
  R R::decode(const std::string& bytes) { return decodeRecord<R>(bytes); }                 \
  std::string R::encode() const { return encodeRecord(*this); }                            \
  void R::setText(std::string& field, const std::string& text) {                           \
    setRecordText(*this, field, text);                                                      \
  }                                                                                        \
  template FieldSpan fieldSpan(std::int16_t R::*);                                         \
  template FieldSpan fieldSpan(double R::*);                                               \
  template FieldSpan fieldSpan(std::string R::*);                                          \
  template std::string textBytes<R>(const R&, const std::string&);                         \
  template void setTextBytes<R>(R&, std::string&, const std::string&);

RECORD_CODEC(LbfsRecord)
RECORD_CODEC(ZhRecord)
RECORD_CODEC(PzRecord)
RECORD_CODEC(CbRecord)
RECORD_CODEC(HgRecord)
RECORD_CODEC(GzfyRecord)
RECORD_CODEC(GzcRecord)
RECORD_CODEC(LpfsRecord)
RECORD_CODEC(ChmRecord)
RECORD_CODEC(ChdRecord)
RECORD_CODEC(ChbRecord)
RECORD_CODEC(GxfsRecord)
RECORD_CODEC(GxRecord)

void GzcRecord::copyCardHalfFrom(const GzcRecord& other) {
  // Takes the first kCardHalfLength bytes from other and the rest from this record. Decoding the
  // joined bytes updates both the fields and storedBytes.
  std::string mine = encode();
  *this = decode(other.encode().substr(0, kCardHalfLength) + mine.substr(kCardHalfLength));
}

// Zero bytes over the first kCardHalfLength bytes; the rest of the record's bytes stay as encoded.
void GzcRecord::clearCardHalf() {
  std::string mine = encode();
  *this = decode(std::string(kCardHalfLength, '\0') + mine.substr(kCardHalfLength));
}

// The opposite split: this record's first kSlotPartLength bytes are kept and the rest comes from
// other, so the two parts can hold different entries in one record.
void GxRecord::copyNodePartFrom(const GxRecord& other) {
  std::string mine = encode();
  *this = decode(mine.substr(0, kSlotPartLength) + other.encode().substr(kSlotPartLength));
}
