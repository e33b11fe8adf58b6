#include "data/records.h"

#include <cstring>

#include "platform/text.h"

namespace {

// Reads fields one after the other from a record's bytes.
class Reader {
 public:
  Reader(const std::string& bytes, size_t length) : b_(bytes) { b_.resize(length, '\0'); }

  const std::string& bytes() const { return b_; }

  std::int16_t i16() {
    auto lo = static_cast<unsigned char>(b_[pos_]);
    auto hi = static_cast<unsigned char>(b_[pos_ + 1]);
    pos_ += 2;
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
  }

  double f64() {
    std::uint64_t u = 0;
    for (int k = 7; k >= 0; --k) u = (u << 8) | static_cast<unsigned char>(b_[pos_ + k]);
    pos_ += 8;
    double d;
    std::memcpy(&d, &u, sizeof d);
    return d;
  }

  std::string text(size_t n) {
    std::string s = plat::fromField(b_.substr(pos_, n));
    pos_ += n;
    return s;
  }

  std::string raw(size_t n) {
    std::string s = b_.substr(pos_, n);
    pos_ += n;
    return s;
  }

  template <size_t N>
  void f64s(std::array<double, N>& a) {
    for (auto& d : a) d = f64();
  }

 private:
  std::string b_;
  size_t pos_ = 0;
};

// Writes fields one after the other. A text field that still decodes from the bytes
// the record was read from is written as those bytes.
class Writer {
 public:
  Writer(const std::string& stored, size_t length)
      : stored_(stored.size() == length ? &stored : nullptr) {
    out_.reserve(length);
  }

  std::string take() { return std::move(out_); }

  void i16(std::int16_t v) {
    auto u = static_cast<std::uint16_t>(v);
    out_.push_back(static_cast<char>(u & 0xFF));
    out_.push_back(static_cast<char>(u >> 8));
  }

  void f64(double d) {
    std::uint64_t u;
    std::memcpy(&u, &d, sizeof u);
    for (int k = 0; k < 8; ++k) out_.push_back(static_cast<char>((u >> (8 * k)) & 0xFF));
  }

  void text(const std::string& v, size_t n) {
    if (stored_) {
      std::string was = stored_->substr(out_.size(), n);
      if (plat::fromField(was) == v) {
        out_ += was;
        return;
      }
    }
    std::string f = plat::toField(v, n);
    f.resize(n, ' ');  // the field is exactly n bytes whatever the converter gives
    out_ += f;
  }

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

}  // namespace

// ---------------------------------------------------------------------------

LbfsRecord LbfsRecord::decode(const std::string& bytes) {
  Reader r(bytes, kLength);
  LbfsRecord x;
  x.categoryName = r.text(8);
  x.categoryLastNumber = r.i16();
  x.reserved10 = r.i16();
  x.reserved12 = r.raw(8);
  x.reserved20 = r.i16();
  x.periodYear = r.i16();
  x.periodMonth = r.i16();
  x.settingValue = r.i16();
  x.password = r.text(6);
  x.companyOrSummary = r.text(32);
  x.nextAccountRecord = r.i16();
  x.nextVoucherRecord = r.i16();
  x.nextListRecord = r.i16();
  x.reserved72 = r.i16();
  x.reserved74 = r.raw(16);
  x.reserved90 = r.raw(6);
  x.reserved96 = r.raw(6);
  x.reserved102 = r.i16();
  x.reserved104 = r.i16();
  x.reserved106 = r.raw(16);
  x.reserved122 = r.i16();
  x.reserved124 = r.i16();
  x.reserved126 = r.raw(16);
  x.reverseCarryBlocked = r.i16();
  x.storedBytes = r.bytes();
  return x;
}

std::string LbfsRecord::encode() const {
  Writer w(storedBytes, kLength);
  w.text(categoryName, 8);
  w.i16(categoryLastNumber);
  w.i16(reserved10);
  w.raw(reserved12, 8);
  w.i16(reserved20);
  w.i16(periodYear);
  w.i16(periodMonth);
  w.i16(settingValue);
  w.text(password, 6);
  w.text(companyOrSummary, 32);
  w.i16(nextAccountRecord);
  w.i16(nextVoucherRecord);
  w.i16(nextListRecord);
  w.i16(reserved72);
  w.raw(reserved74, 16);
  w.raw(reserved90, 6);
  w.raw(reserved96, 6);
  w.i16(reserved102);
  w.i16(reserved104);
  w.raw(reserved106, 16);
  w.i16(reserved122);
  w.i16(reserved124);
  w.raw(reserved126, 16);
  w.i16(reverseCarryBlocked);
  return w.take();
}

// ---------------------------------------------------------------------------

ZhRecord ZhRecord::decode(const std::string& bytes) {
  Reader r(bytes, kLength);
  ZhRecord x;
  x.accountCode = r.text(8);
  x.accountName = r.text(22);
  x.openingDebit = r.f64();
  x.openingCredit = r.f64();
  x.monthDebit = r.f64();
  x.monthCredit = r.f64();
  x.priorMonthsDebit = r.f64();
  x.priorMonthsCredit = r.f64();
  x.closingDebit = r.f64();
  x.closingCredit = r.f64();
  x.reserved94 = r.i16();
  x.journalFlag = r.text(1);
  x.managementFlag = r.text(1);
  x.storedBytes = r.bytes();
  return x;
}

std::string ZhRecord::encode() const {
  Writer w(storedBytes, kLength);
  w.text(accountCode, 8);
  w.text(accountName, 22);
  w.f64(openingDebit);
  w.f64(openingCredit);
  w.f64(monthDebit);
  w.f64(monthCredit);
  w.f64(priorMonthsDebit);
  w.f64(priorMonthsCredit);
  w.f64(closingDebit);
  w.f64(closingCredit);
  w.i16(reserved94);
  w.text(journalFlag, 1);
  w.text(managementFlag, 1);
  return w.take();
}

// ---------------------------------------------------------------------------

PzRecord PzRecord::decode(const std::string& bytes) {
  Reader r(bytes, kLength);
  PzRecord x;
  x.voucherDay = r.i16();
  x.voucherCategory = r.text(8);
  x.voucherNumber = r.i16();
  x.summary = r.text(28);
  x.accountCode = r.text(8);
  x.managementCode = r.text(4);
  x.managementName = r.text(16);
  x.managementKind = r.text(1);
  x.reserved69 = r.raw(1);
  x.debitAmount = r.f64();
  x.creditAmount = r.f64();
  x.cashier = r.text(8);
  x.supervisor = r.text(8);
  x.auditor = r.text(8);
  x.preparer = r.text(8);
  x.attachmentCount = r.i16();
  x.reserved120 = r.i16();
  x.reserved122 = r.text(1);
  x.dateOrderLink = r.i16();
  x.reserved125 = r.i16();
  x.voucherMonth = r.i16();
  x.storedBytes = r.bytes();
  return x;
}

std::string PzRecord::encode() const {
  Writer w(storedBytes, kLength);
  w.i16(voucherDay);
  w.text(voucherCategory, 8);
  w.i16(voucherNumber);
  w.text(summary, 28);
  w.text(accountCode, 8);
  w.text(managementCode, 4);
  w.text(managementName, 16);
  w.text(managementKind, 1);
  w.raw(reserved69, 1);
  w.f64(debitAmount);
  w.f64(creditAmount);
  w.text(cashier, 8);
  w.text(supervisor, 8);
  w.text(auditor, 8);
  w.text(preparer, 8);
  w.i16(attachmentCount);
  w.i16(reserved120);
  w.text(reserved122, 1);
  w.i16(dateOrderLink);
  w.i16(reserved125);
  w.i16(voucherMonth);
  return w.take();
}

// ---------------------------------------------------------------------------

CbRecord CbRecord::decode(const std::string& bytes) {
  Reader r(bytes, kLength);
  CbRecord x;
  x.leftName = r.text(28);
  x.reserved28 = r.raw(28);
  x.rightName = r.text(28);
  x.reserved84 = r.raw(8);
  x.leftYearStart = r.f64();
  x.leftFormula = r.text(60);
  x.rightYearStart = r.f64();
  x.rightFormula = r.text(60);
  x.footerText = r.text(30);
  x.reserved258 = r.f64();
  x.storedBytes = r.bytes();
  return x;
}

std::string CbRecord::encode() const {
  Writer w(storedBytes, kLength);
  w.text(leftName, 28);
  w.raw(reserved28, 28);
  w.text(rightName, 28);
  w.raw(reserved84, 8);
  w.f64(leftYearStart);
  w.text(leftFormula, 60);
  w.f64(rightYearStart);
  w.text(rightFormula, 60);
  w.text(footerText, 30);
  w.f64(reserved258);
  return w.take();
}

// ---------------------------------------------------------------------------

HgRecord HgRecord::decode(const std::string& bytes) {
  Reader r(bytes, kLength);
  HgRecord x;
  x.unitCode = r.text(4);
  x.unitName = r.text(32);
  x.unitOpeningBalance = r.f64();
  x.unitMonthDebit = r.f64();
  x.unitMonthCredit = r.f64();
  x.unitClosingBalance = r.f64();
  x.unitAddress = r.text(30);
  x.unitBank = r.text(28);
  x.unitBankAccount = r.text(18);
  x.reserved144 = r.raw(8);
  x.nextUnitRecord = r.i16();
  x.itemCode = r.text(4);
  x.itemName = r.text(16);
  x.itemPriorMonthsDebit = r.f64();
  x.itemPriorMonthsCredit = r.f64();
  x.reserved190 = r.raw(28);
  x.itemAccountCode = r.text(18);
  x.nextItemRecord = r.i16();
  x.storedBytes = r.bytes();
  return x;
}

std::string HgRecord::encode() const {
  Writer w(storedBytes, kLength);
  w.text(unitCode, 4);
  w.text(unitName, 32);
  w.f64(unitOpeningBalance);
  w.f64(unitMonthDebit);
  w.f64(unitMonthCredit);
  w.f64(unitClosingBalance);
  w.text(unitAddress, 30);
  w.text(unitBank, 28);
  w.text(unitBankAccount, 18);
  w.raw(reserved144, 8);
  w.i16(nextUnitRecord);
  w.text(itemCode, 4);
  w.text(itemName, 16);
  w.f64(itemPriorMonthsDebit);
  w.f64(itemPriorMonthsCredit);
  w.raw(reserved190, 28);
  w.text(itemAccountCode, 18);
  w.i16(nextItemRecord);
  return w.take();
}

// ---------------------------------------------------------------------------

GzfyRecord GzfyRecord::decode(const std::string& bytes) {
  Reader r(bytes, kLength);
  GzfyRecord x;
  x.periodYear = r.i16();
  x.periodMonth = r.i16();
  x.reserved4 = r.i16();
  x.latestPeriod = r.i16();
  x.reserved8 = r.i16();
  x.password = r.text(6);
  x.reserved16 = r.raw(30);
  x.reserved46 = r.raw(30);
  x.reserved76 = r.f64();
  x.reserved84 = r.f64();
  x.nextCategoryRecord = r.i16();
  x.nextDepartmentRecord = r.i16();
  x.nextAssetRecord = r.i16();
  x.storedBytes = r.bytes();
  return x;
}

std::string GzfyRecord::encode() const {
  Writer w(storedBytes, kLength);
  w.i16(periodYear);
  w.i16(periodMonth);
  w.i16(reserved4);
  w.i16(latestPeriod);
  w.i16(reserved8);
  w.text(password, 6);
  w.raw(reserved16, 30);
  w.raw(reserved46, 30);
  w.f64(reserved76);
  w.f64(reserved84);
  w.i16(nextCategoryRecord);
  w.i16(nextDepartmentRecord);
  w.i16(nextAssetRecord);
  return w.take();
}

// ---------------------------------------------------------------------------

GzcRecord GzcRecord::decode(const std::string& bytes) {
  Reader r(bytes, kLength);
  GzcRecord x;
  x.assetCode = r.text(18);
  x.assetName = r.text(20);
  x.reserved38 = r.raw(20);
  x.model = r.text(20);
  x.categoryCode = r.i16();
  x.unit = r.text(6);
  x.quantity = r.f64();
  x.acquisitionDate = r.f64();
  x.startDate = r.f64();
  x.originalValue = r.f64();
  x.depreciationMethod = r.i16();
  x.usefulLifeYears = r.i16();
  x.salvageRate = r.f64();
  x.departmentCode = r.i16();
  x.usageStatus = r.i16();
  x.remarks = r.text(50);
  x.reserved184 = r.f64();
  x.reserved192 = r.i16();
  x.categoryEntryCode = r.i16();
  x.categoryEntryName = r.text(20);
  x.reserved216 = r.i16();
  x.departmentEntryCode = r.i16();
  x.departmentEntryName = r.text(20);
  x.reserved240 = r.i16();
  x.reserved242 = r.i16();
  x.reserved244 = r.raw(6);
  x.storedBytes = r.bytes();
  return x;
}

std::string GzcRecord::encode() const {
  Writer w(storedBytes, kLength);
  w.text(assetCode, 18);
  w.text(assetName, 20);
  w.raw(reserved38, 20);
  w.text(model, 20);
  w.i16(categoryCode);
  w.text(unit, 6);
  w.f64(quantity);
  w.f64(acquisitionDate);
  w.f64(startDate);
  w.f64(originalValue);
  w.i16(depreciationMethod);
  w.i16(usefulLifeYears);
  w.f64(salvageRate);
  w.i16(departmentCode);
  w.i16(usageStatus);
  w.text(remarks, 50);
  w.f64(reserved184);
  w.i16(reserved192);
  w.i16(categoryEntryCode);
  w.text(categoryEntryName, 20);
  w.i16(reserved216);
  w.i16(departmentEntryCode);
  w.text(departmentEntryName, 20);
  w.i16(reserved240);
  w.i16(reserved242);
  w.raw(reserved244, 6);
  return w.take();
}

void GzcRecord::copyCardHalfFrom(const GzcRecord& other) {
  std::string mine = encode();
  *this = decode(other.encode().substr(0, kCardHalfLength) + mine.substr(kCardHalfLength));
}

void GzcRecord::clearCardHalf() {
  std::string mine = encode();
  *this = decode(std::string(kCardHalfLength, '\0') + mine.substr(kCardHalfLength));
}

// ---------------------------------------------------------------------------

LpfsRecord LpfsRecord::decode(const std::string& bytes) {
  Reader r(bytes, kLength);
  LpfsRecord x;
  x.periodYear = r.i16();
  x.periodMonth = r.i16();
  x.password = r.text(6);
  x.nextItemRecord = r.i16();
  x.nextLineRecord = r.i16();
  x.latestPeriodOrPending = r.i16();
  x.storedBytes = r.bytes();
  return x;
}

std::string LpfsRecord::encode() const {
  Writer w(storedBytes, kLength);
  w.i16(periodYear);
  w.i16(periodMonth);
  w.text(password, 6);
  w.i16(nextItemRecord);
  w.i16(nextLineRecord);
  w.i16(latestPeriodOrPending);
  return w.take();
}

// ---------------------------------------------------------------------------

ChmRecord ChmRecord::decode(const std::string& bytes) {
  Reader r(bytes, kLength);
  ChmRecord x;
  x.itemCode = r.text(8);
  x.reserved8 = r.i16();
  x.itemName = r.text(18);
  x.model = r.text(15);
  x.openingFromInitDoc = r.text(1);
  x.unit = r.text(4);
  r.f64s(x.figures);
  x.orderLink = r.i16();
  x.reserved346 = r.f64();
  x.storedBytes = r.bytes();
  return x;
}

std::string ChmRecord::encode() const {
  Writer w(storedBytes, kLength);
  w.text(itemCode, 8);
  w.i16(reserved8);
  w.text(itemName, 18);
  w.text(model, 15);
  w.text(openingFromInitDoc, 1);
  w.text(unit, 4);
  w.f64s(figures);
  w.i16(orderLink);
  w.f64(reserved346);
  return w.take();
}

// ---------------------------------------------------------------------------

ChdRecord ChdRecord::decode(const std::string& bytes) {
  Reader r(bytes, kLength);
  ChdRecord x;
  x.documentType = r.i16();
  x.month = r.i16();
  x.day = r.i16();
  x.documentNumber = r.text(6);
  x.handler = r.text(8);
  x.departmentNumber = r.i16();
  x.itemCode = r.text(8);
  x.unitPrice = r.f64();
  x.quantity = r.f64();
  x.otherAmount = r.f64();
  x.unitCost = r.f64();
  x.codeOrderLink = r.i16();
  x.dateOrderLink = r.i16();
  x.vatAmount = r.f64();
  x.remark = r.text(16);
  x.storedBytes = r.bytes();
  return x;
}

std::string ChdRecord::encode() const {
  Writer w(storedBytes, kLength);
  w.i16(documentType);
  w.i16(month);
  w.i16(day);
  w.text(documentNumber, 6);
  w.text(handler, 8);
  w.i16(departmentNumber);
  w.text(itemCode, 8);
  w.f64(unitPrice);
  w.f64(quantity);
  w.f64(otherAmount);
  w.f64(unitCost);
  w.i16(codeOrderLink);
  w.i16(dateOrderLink);
  w.f64(vatAmount);
  w.text(remark, 16);
  return w.take();
}

// ---------------------------------------------------------------------------

ChbRecord ChbRecord::decode(const std::string& bytes) {
  Reader r(bytes, kLength);
  ChbRecord x;
  x.categoryNumber = r.i16();
  x.categoryName = r.text(16);
  x.firstItemCode = r.text(8);
  x.lastItemCode = r.text(8);
  x.nextCategoryRecord = r.i16();
  x.categoryOpeningEstimatedAmount = r.f64();
  x.categoryOpeningAmount = r.f64();
  x.categoryReceiptAmount = r.f64();
  x.categoryIssueCost = r.f64();
  x.categoryIssueSettlement = r.f64();
  x.categoryCountDifferenceAmount = r.f64();
  x.categoryEstimatedAmount = r.f64();
  x.reserved92 = r.f64();
  x.reserved100 = r.f64();
  x.issuingDeptNumber = r.i16();
  x.issuingDeptName = r.text(16);
  x.nextIssuingDeptRecord = r.i16();
  x.issuingMonthSettlement = r.f64();
  x.issuingMonthCost = r.f64();
  x.issuingPriorSettlement = r.f64();
  x.issuingPriorCost = r.f64();
  x.sellingDeptNumber = r.i16();
  x.sellingDeptName = r.text(16);
  x.nextSellingDeptRecord = r.i16();
  x.sellingMonthSettlement = r.f64();
  x.sellingMonthCost = r.f64();
  x.sellingPriorSettlement = r.f64();
  x.sellingPriorCost = r.f64();
  x.reserved212 = r.i16();
  x.reserved214 = r.raw(16);
  x.reserved230 = r.i16();
  x.reserved232 = r.f64();
  x.reserved240 = r.f64();
  x.reserved248 = r.f64();
  x.reserved256 = r.f64();
  x.reserved264 = r.raw(18);
  x.reserved282 = r.raw(28);
  x.storedBytes = r.bytes();
  return x;
}

std::string ChbRecord::encode() const {
  Writer w(storedBytes, kLength);
  w.i16(categoryNumber);
  w.text(categoryName, 16);
  w.text(firstItemCode, 8);
  w.text(lastItemCode, 8);
  w.i16(nextCategoryRecord);
  w.f64(categoryOpeningEstimatedAmount);
  w.f64(categoryOpeningAmount);
  w.f64(categoryReceiptAmount);
  w.f64(categoryIssueCost);
  w.f64(categoryIssueSettlement);
  w.f64(categoryCountDifferenceAmount);
  w.f64(categoryEstimatedAmount);
  w.f64(reserved92);
  w.f64(reserved100);
  w.i16(issuingDeptNumber);
  w.text(issuingDeptName, 16);
  w.i16(nextIssuingDeptRecord);
  w.f64(issuingMonthSettlement);
  w.f64(issuingMonthCost);
  w.f64(issuingPriorSettlement);
  w.f64(issuingPriorCost);
  w.i16(sellingDeptNumber);
  w.text(sellingDeptName, 16);
  w.i16(nextSellingDeptRecord);
  w.f64(sellingMonthSettlement);
  w.f64(sellingMonthCost);
  w.f64(sellingPriorSettlement);
  w.f64(sellingPriorCost);
  w.i16(reserved212);
  w.raw(reserved214, 16);
  w.i16(reserved230);
  w.f64(reserved232);
  w.f64(reserved240);
  w.f64(reserved248);
  w.f64(reserved256);
  w.raw(reserved264, 18);
  w.raw(reserved282, 28);
  return w.take();
}

// ---------------------------------------------------------------------------

GxfsRecord GxfsRecord::decode(const std::string& bytes) {
  Reader r(bytes, kLength);
  GxfsRecord x;
  x.periodYear = r.i16();
  x.periodMonth = r.i16();
  x.nextNodeRecord = r.i16();
  x.latestPeriodOrPending = r.i16();
  x.passwordOrSignature = r.text(6);
  x.reserved14 = r.raw(6);
  x.tableDay = r.i16();
  x.reserved22 = r.f64();
  x.reserved30 = r.f64();
  x.reserved38 = r.f64();
  x.reserved46 = r.f64();
  x.reserved54 = r.raw(8);
  x.reserved62 = r.raw(1);
  x.reserved63 = r.raw(1);
  x.reserved64 = r.raw(1);
  x.reserved65 = r.f64();
  x.storedBytes = r.bytes();
  return x;
}

std::string GxfsRecord::encode() const {
  Writer w(storedBytes, kLength);
  w.i16(periodYear);
  w.i16(periodMonth);
  w.i16(nextNodeRecord);
  w.i16(latestPeriodOrPending);
  w.text(passwordOrSignature, 6);
  w.raw(reserved14, 6);
  w.i16(tableDay);
  w.f64(reserved22);
  w.f64(reserved30);
  w.f64(reserved38);
  w.f64(reserved46);
  w.raw(reserved54, 8);
  w.raw(reserved62, 1);
  w.raw(reserved63, 1);
  w.raw(reserved64, 1);
  w.f64(reserved65);
  return w.take();
}

// ---------------------------------------------------------------------------

GxRecord GxRecord::decode(const std::string& bytes) {
  Reader r(bytes, kLength);
  GxRecord x;
  x.slotName = r.text(8);
  x.slotValue = r.f64();
  x.slotFlag = r.text(1);
  x.nodeCode = r.text(6);
  x.nodeName = r.text(16);
  x.sex = r.text(1);
  x.age = r.i16();
  x.idNumber = r.text(18);
  x.address = r.text(32);
  x.phone = r.text(12);
  r.f64s(x.amounts);
  x.rollupMark = r.text(1);
  x.reserved745 = r.f64();
  x.reserved753 = r.i16();
  x.reserved755 = r.i16();
  x.storedBytes = r.bytes();
  return x;
}

std::string GxRecord::encode() const {
  Writer w(storedBytes, kLength);
  w.text(slotName, 8);
  w.f64(slotValue);
  w.text(slotFlag, 1);
  w.text(nodeCode, 6);
  w.text(nodeName, 16);
  w.text(sex, 1);
  w.i16(age);
  w.text(idNumber, 18);
  w.text(address, 32);
  w.text(phone, 12);
  w.f64s(amounts);
  w.text(rollupMark, 1);
  w.f64(reserved745);
  w.i16(reserved753);
  w.i16(reserved755);
  return w.take();
}

void GxRecord::copyNodePartFrom(const GxRecord& other) {
  std::string mine = encode();
  *this = decode(mine.substr(0, kSlotPartLength) + other.encode().substr(kSlotPartLength));
}
