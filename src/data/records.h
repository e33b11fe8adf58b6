// The records of the data files, one struct per record type, each with its exact
// byte layout: fields one after the other with nothing between them; text fields
// are code page 936, blank-padded (held here as UTF-8 with the padding kept);
// int16 little-endian; doubles IEEE 754 little-endian.
//
// Round trip: decode() keeps the bytes it read (storedBytes), and encode() writes a
// text field back as those bytes while the field still holds the text they decode
// to. So a record read, changed in some fields and written again keeps every other
// field byte for byte, even zero bytes of a never-written area or bytes that are
// not valid code page 936. A field given a new text is written from that text.
// Zero bytes read as blanks, so assigning blanks to a never-written field leaves its
// zero bytes; setText(field, text) sets a text field of this record and writes it
// from the text in every case (a blank password written as six blanks).
// Reserved text fields hold their raw bytes (zero bytes when never written).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// ---------------------------------------------------------------------------
// lbfs: accounting periods, settings, voucher categories, common summaries.
struct LbfsRecord {
  static constexpr int kLength = 144;

  std::string categoryName;              // text 8
  // The numbering of vouchers. With categories, record c holds the last number
  // given in category c; without them, record 1 holds the next number to give
  // (0 before the month's first voucher, which takes 1).
  std::int16_t voucherNumberCounter = 0;
  std::int16_t reserved10 = 0;
  std::string reserved12;                // raw 8
  std::int16_t reserved20 = 0;
  std::int16_t periodYear = 0;
  std::int16_t periodMonth = 0;
  std::int16_t settingValue = 0;
  std::string password;                  // text 6
  std::string companyOrSummary;          // text 32
  std::int16_t nextAccountRecord = 0;
  std::int16_t nextVoucherRecord = 0;
  std::int16_t nextListRecord = 0;
  std::int16_t reserved72 = 0;
  std::string reserved74;                // raw 16
  std::string reserved90;                // raw 6
  std::string reserved96;                // raw 6
  std::int16_t reserved102 = 0;
  std::int16_t reserved104 = 0;
  std::string reserved106;               // raw 16
  std::int16_t reserved122 = 0;
  std::int16_t reserved124 = 0;
  std::string reserved126;               // raw 16
  std::int16_t reverseCarryBlocked = 0;

  std::string storedBytes;  // what decode() read; empty for a new record

  static LbfsRecord decode(const std::string& bytes);
  std::string encode() const;
  void setText(std::string& field, const std::string& text);
};

// ---------------------------------------------------------------------------
// ZH: one account of a month's chart.
struct ZhRecord {
  static constexpr int kLength = 98;

  std::string accountCode;               // text 8
  std::string accountName;               // text 22
  double openingDebit = 0;
  double openingCredit = 0;
  double monthDebit = 0;
  double monthCredit = 0;
  double priorMonthsDebit = 0;
  double priorMonthsCredit = 0;
  double closingDebit = 0;
  double closingCredit = 0;
  std::int16_t reserved94 = 0;
  std::string journalFlag;               // text 1: "R" journal account
  std::string managementFlag;            // text 1: "x" units, "z" items

  std::string storedBytes;

  static ZhRecord decode(const std::string& bytes);
  std::string encode() const;
  void setText(std::string& field, const std::string& text);
};

// ---------------------------------------------------------------------------
// PZ (and its compaction copy PZB): one voucher line.
struct PzRecord {
  static constexpr int kLength = 129;

  std::int16_t voucherDay = 0;
  std::string voucherCategory;           // text 8
  std::int16_t voucherNumber = 0;
  std::string summary;                   // text 28
  std::string accountCode;               // text 8
  std::string managementCode;            // text 4
  std::string managementName;            // text 16
  std::string managementKind;            // text 1: "x", "z" or blank
  std::string reserved69;                // raw 1
  double debitAmount = 0;
  double creditAmount = 0;
  std::string cashier;                   // text 8
  std::string supervisor;                // text 8
  std::string auditor;                   // text 8
  std::string preparer;                  // text 8
  std::int16_t attachmentCount = 0;
  std::int16_t reserved120 = 0;
  std::string reserved122;               // text 1, written blank by blanking and compaction
  std::int16_t dateOrderLink = 0;
  std::int16_t reserved125 = 0;
  std::int16_t voucherMonth = 0;

  std::string storedBytes;

  static PzRecord decode(const std::string& bytes);
  std::string encode() const;
  void setText(std::string& field, const std::string& text);
};

// ---------------------------------------------------------------------------
// CB: statement templates.
// The records the start of the books writes into the first month's CB (the balance
// sheet's rows from record 1, the income statement's formulas to record 56), which the
// close carries into every later month.
inline constexpr int kStatementLayoutRecords = 56;
struct CbRecord {
  static constexpr int kLength = 266;

  std::string leftName;                  // text 28
  std::string reserved28;                // raw 28
  std::string rightName;                 // text 28
  std::string reserved84;                // raw 8
  double leftYearStart = 0;
  std::string leftFormula;               // text 60
  double rightYearStart = 0;
  std::string rightFormula;              // text 60
  std::string footerText;                // text 30
  double reserved258 = 0;

  std::string storedBytes;

  static CbRecord decode(const std::string& bytes);
  std::string encode() const;
  void setText(std::string& field, const std::string& text);
};

// ---------------------------------------------------------------------------
// HG: receivable/payable unit i and expense item i side by side in record i.
struct HgRecord {
  static constexpr int kLength = 238;

  std::string unitCode;                  // text 4
  std::string unitName;                  // text 32
  double unitOpeningBalance = 0;
  double unitMonthDebit = 0;
  double unitMonthCredit = 0;
  double unitClosingBalance = 0;
  std::string unitAddress;               // text 30
  std::string unitBank;                  // text 28
  std::string unitBankAccount;           // text 18
  std::string reserved144;               // raw 8
  std::int16_t nextUnitRecord = 0;
  std::string itemCode;                  // text 4
  std::string itemName;                  // text 16
  double itemPriorMonthsDebit = 0;
  double itemPriorMonthsCredit = 0;
  std::string reserved190;               // raw 28
  std::string itemAccountCode;           // text 18
  std::int16_t nextItemRecord = 0;

  std::string storedBytes;

  static HgRecord decode(const std::string& bytes);
  std::string encode() const;
  void setText(std::string& field, const std::string& text);
};

// ---------------------------------------------------------------------------
// gzfy: fixed-asset periods and the module password.
struct GzfyRecord {
  static constexpr int kLength = 98;

  std::int16_t periodYear = 0;
  std::int16_t periodMonth = 0;
  std::int16_t reserved4 = 0;
  std::int16_t latestPeriod = 0;
  std::int16_t reserved8 = 0;
  std::string password;                  // text 6
  std::string reserved16;                // raw 30
  std::string reserved46;                // raw 30
  double reserved76 = 0;
  double reserved84 = 0;
  std::int16_t nextCategoryRecord = 0;
  std::int16_t nextDepartmentRecord = 0;
  std::int16_t nextAssetRecord = 0;

  std::string storedBytes;

  static GzfyRecord decode(const std::string& bytes);
  std::string encode() const;
  void setText(std::string& field, const std::string& text);
};

// ---------------------------------------------------------------------------
// GZC (and GZCB): asset card i, category entry i and department entry i.
struct GzcRecord {
  static constexpr int kLength = 250;
  // The card half is bytes 0 to 193, the table half 194 to 249.
  static constexpr int kCardHalfLength = 194;

  std::string assetCode;                 // text 18
  std::string assetName;                 // text 20
  std::string reserved38;                // raw 20
  std::string model;                     // text 20
  std::int16_t categoryCode = 0;
  std::string unit;                      // text 6
  double quantity = 0;
  double acquisitionDate = 0;            // day count from 30 December 1899, 0 = none
  double startDate = 0;
  double originalValue = 0;
  std::int16_t depreciationMethod = 0;
  std::int16_t usefulLifeYears = 0;
  double salvageRate = 0;
  std::int16_t departmentCode = 0;
  std::int16_t usageStatus = 0;
  std::string remarks;                   // text 50
  double reserved184 = 0;
  std::int16_t reserved192 = 0;
  std::int16_t categoryEntryCode = 0;
  std::string categoryEntryName;         // text 20
  std::int16_t reserved216 = 0;
  std::int16_t departmentEntryCode = 0;
  std::string departmentEntryName;       // text 20
  std::int16_t reserved240 = 0;
  std::int16_t reserved242 = 0;
  std::string reserved244;               // raw 6

  std::string storedBytes;

  static GzcRecord decode(const std::string& bytes);
  std::string encode() const;
  void setText(std::string& field, const std::string& text);
  // Takes the card half (all card fields, reserved ones included) from another
  // record; the table half stays.
  void copyCardHalfFrom(const GzcRecord& other);
  // Makes the card half zero bytes, as in a record that never held a card.
  void clearCardHalf();
};

// ---------------------------------------------------------------------------
// lpfs: inventory periods, the module password, the processing-pending flag.
struct LpfsRecord {
  static constexpr int kLength = 16;

  std::int16_t periodYear = 0;
  std::int16_t periodMonth = 0;
  std::string password;                  // text 6
  std::int16_t nextItemRecord = 0;
  std::int16_t nextLineRecord = 0;
  std::int16_t latestPeriodOrPending = 0;

  std::string storedBytes;

  static LpfsRecord decode(const std::string& bytes);
  std::string encode() const;
  void setText(std::string& field, const std::string& text);
};

// The 37 figures of a catalogue item, by index into ChmRecord::figures.
enum class ChmFigure : int {
  plannedPrice = 0,
  openingQuantity = 1,
  openingAmount = 2,
  purchaseQuantity = 3,
  purchaseAmount = 4,
  purchaseReturnQuantity = 5,
  purchaseReturnAmount = 6,
  estimatedQuantity = 7,
  estimatedAmount = 8,
  salesQuantity = 9,
  salesCost = 10,
  salesSettlement = 11,
  salesReturnQuantity = 12,
  salesReturnCost = 13,
  salesReturnSettlement = 14,
  issueQuantity = 15,
  issueCost = 16,
  issueSettlement = 17,
  materialReturnQuantity = 18,
  materialReturnCost = 19,
  materialReturnSettlement = 20,
  productReceiptQuantity = 21,
  productReceiptAmount = 22,
  countDifferenceQuantity = 23,
  countDifferenceAmount = 24,
  closingQuantity = 25,
  closingAmount = 26,
  countedQuantity = 27,   // -0.111 when the month has no period-end count for the item
  countedAmount = 28,
  priorSalesCost = 29,
  priorSalesSettlement = 30,
  priorIssueCost = 31,
  priorIssueSettlement = 32,
  priorReceiptQuantity = 33,
  priorReceiptAmount = 34,
  openingEstimatedQuantity = 35,
  openingEstimatedAmount = 36,
};
inline constexpr int kChmFigureCount = 37;

// ---------------------------------------------------------------------------
// CHM (and BHM): one catalogue item with its month figures; the record after the
// last item holds the totals.
struct ChmRecord {
  static constexpr int kLength = 354;

  std::string itemCode;                  // text 8, right-aligned
  std::int16_t reserved8 = 0;
  std::string itemName;                  // text 18
  std::string model;                     // text 15
  std::string openingFromInitDoc;        // text 1: "1" or blank
  std::string unit;                      // text 4
  std::array<double, kChmFigureCount> figures{};
  std::int16_t orderLink = 0;
  double reserved346 = 0;

  std::string storedBytes;

  double& figure(ChmFigure f) { return figures[static_cast<std::size_t>(f)]; }
  double figure(ChmFigure f) const { return figures[static_cast<std::size_t>(f)]; }

  static ChmRecord decode(const std::string& bytes);
  std::string encode() const;
  void setText(std::string& field, const std::string& text);
};

// ---------------------------------------------------------------------------
// CHD (and BHD): one inventory document line.
struct ChdRecord {
  static constexpr int kLength = 90;

  std::int16_t documentType = 0;         // 1 to 11, 0 = blanked line
  std::int16_t month = 0;
  std::int16_t day = 0;
  std::string documentNumber;            // text 6, right-aligned
  std::string handler;                   // text 8
  std::int16_t departmentNumber = 0;
  std::string itemCode;                  // text 8, right-aligned
  double unitPrice = 0;
  double quantity = 0;
  double otherAmount = 0;
  double unitCost = 0;
  std::int16_t codeOrderLink = 0;
  std::int16_t dateOrderLink = 0;
  double vatAmount = 0;
  std::string remark;                    // text 16

  std::string storedBytes;

  static ChdRecord decode(const std::string& bytes);
  std::string encode() const;
  void setText(std::string& field, const std::string& text);
};

// ---------------------------------------------------------------------------
// CHB: item category i, issuing department i and selling department i.
struct ChbRecord {
  static constexpr int kLength = 310;

  std::int16_t categoryNumber = 0;
  std::string categoryName;              // text 16
  std::string firstItemCode;             // text 8
  std::string lastItemCode;              // text 8
  std::int16_t nextCategoryRecord = 0;
  double categoryOpeningEstimatedAmount = 0;
  double categoryOpeningAmount = 0;
  double categoryReceiptAmount = 0;
  double categoryIssueCost = 0;
  double categoryIssueSettlement = 0;
  double categoryCountDifferenceAmount = 0;
  double categoryEstimatedAmount = 0;
  double reserved92 = 0;
  double reserved100 = 0;
  std::int16_t issuingDeptNumber = 0;
  std::string issuingDeptName;           // text 16
  std::int16_t nextIssuingDeptRecord = 0;
  double issuingMonthSettlement = 0;
  double issuingMonthCost = 0;
  double issuingPriorSettlement = 0;
  double issuingPriorCost = 0;
  std::int16_t sellingDeptNumber = 0;
  std::string sellingDeptName;           // text 16
  std::int16_t nextSellingDeptRecord = 0;
  double sellingMonthSettlement = 0;
  double sellingMonthCost = 0;
  double sellingPriorSettlement = 0;
  double sellingPriorCost = 0;
  std::int16_t reserved212 = 0;
  std::string reserved214;               // raw 16
  std::int16_t reserved230 = 0;
  double reserved232 = 0;
  double reserved240 = 0;
  double reserved248 = 0;
  double reserved256 = 0;
  std::string reserved264;               // raw 18
  std::string reserved282;               // raw 28

  std::string storedBytes;

  static ChbRecord decode(const std::string& bytes);
  std::string encode() const;
  void setText(std::string& field, const std::string& text);
};

// ---------------------------------------------------------------------------
// gxfs: payroll periods, the module password, the computation-pending flag, the
// signature names and the table day.
struct GxfsRecord {
  static constexpr int kLength = 73;

  std::int16_t periodYear = 0;
  std::int16_t periodMonth = 0;
  std::int16_t nextNodeRecord = 0;
  std::int16_t latestPeriodOrPending = 0;
  std::string passwordOrSignature;       // text 6
  std::string reserved14;                // raw 6
  std::int16_t tableDay = 0;
  double reserved22 = 0;
  double reserved30 = 0;
  double reserved38 = 0;
  double reserved46 = 0;
  std::string reserved54;                // raw 8
  std::string reserved62;                // raw 1
  std::string reserved63;                // raw 1
  std::string reserved64;                // raw 1
  double reserved65 = 0;

  std::string storedBytes;

  static GxfsRecord decode(const std::string& bytes);
  std::string encode() const;
  void setText(std::string& field, const std::string& text);
};

// The item-definition slots of a GX file: slot n is the slot part of record n.
// Each enumerator is the base of its run of slots; gxSlot(kind, i) gives the slot
// (record) number of item, deduction or bracket i, counted from 1.
enum class GxSlot : int {
  // slotName
  itemName = 0,          // wage item i (1-15): slot i
  deductionName = 15,    // deduction j (1-9): slot 15 + j
  // slotValue
  itemBaseAmount = 0,    // wage item i: slot i
  itemDivisor = 15,      // wage item i: slot 15 + i
  itemCoefficient = 30,  // wage item i: slot 30 + i
  deductionValue = 50,   // deduction j: slot 50 + j
  taxRate = 60,          // bracket k (1-10): slot 60 + k
  taxBracketWidth = 70,  // bracket k: slot 70 + k, 0 = open-ended
  taxAllowance = 81,     // slot 81 itself
  // slotFlag
  deductionMode = 0,     // deduction j: slot j, "*" rate, "-" fixed amount
  deductionBase = 9,     // deduction j: slot 9 + j, "1", "2" or "3"
  deductionBearer = 18,  // deduction j: slot 18 + j, "g" employee, "q" enterprise
};
inline constexpr int kGxSlotCount = 81;
// What the item slots hold, as the messages name it.
inline constexpr const char* kGxSlotsHold = "工资项目设置和所得税税率表";
// Structure nodes a month's GX holds at most.
inline constexpr int kMaxPayrollNodes = 1800;
inline constexpr int kWageItemCount = 15;
inline constexpr int kDeductionCount = 9;
inline constexpr int kTaxBracketCount = 10;

constexpr int gxSlot(GxSlot kind, int i = 1) {
  return kind == GxSlot::taxAllowance ? 81 : static_cast<int>(kind) + i;
}

// The 80 amounts of a structure node, by index into GxRecord::amounts.
enum class GxAmount : int {
  itemBase = 0,          // wage item i (1-15): 4i - 4
  itemAttendance = 1,    // 4i - 3
  itemCoefficient = 2,   // 4i - 2
  itemAmount = 3,        // 4i - 1
  grossPay = 60,
  deductionFixed = 61,   // deduction j (1-9): 59 + 2j
  deductionAmount = 62,  // 60 + 2j
  netPay = 79,
};
inline constexpr int kGxAmountCount = 80;

// Index into GxRecord::amounts of the amount of wage item or deduction i (from 1);
// i is ignored for grossPay and netPay.
constexpr int gxAmountIndex(GxAmount kind, int i = 1) {
  switch (kind) {
    case GxAmount::itemBase:
    case GxAmount::itemAttendance:
    case GxAmount::itemCoefficient:
    case GxAmount::itemAmount:
      return 4 * (i - 1) + static_cast<int>(kind);
    case GxAmount::deductionFixed:
    case GxAmount::deductionAmount:
      return 2 * (i - 1) + static_cast<int>(kind);
    case GxAmount::grossPay:
    case GxAmount::netPay:
      break;
  }
  return static_cast<int>(kind);
}

// ---------------------------------------------------------------------------
// GX: item-definition slot n and structure node n share record n.
struct GxRecord {
  static constexpr int kLength = 757;
  // The slot part is bytes 0 to 16, the node part 17 to 756.
  static constexpr int kSlotPartLength = 17;

  std::string slotName;                  // text 8
  double slotValue = 0;
  std::string slotFlag;                  // text 1
  std::string nodeCode;                  // text 6
  std::string nodeName;                  // text 16
  std::string sex;                       // text 1: "i" 男, "o" 女
  std::int16_t age = 0;
  std::string idNumber;                  // text 18
  std::string address;                   // text 32
  std::string phone;                     // text 12
  std::array<double, kGxAmountCount> amounts{};
  std::string rollupMark;                // text 1: "Q" or blank
  double reserved745 = 0;
  std::int16_t reserved753 = 0;
  std::int16_t reserved755 = 0;

  std::string storedBytes;

  double& amount(GxAmount kind, int i = 1) {
    return amounts[static_cast<std::size_t>(gxAmountIndex(kind, i))];
  }
  double amount(GxAmount kind, int i = 1) const {
    return amounts[static_cast<std::size_t>(gxAmountIndex(kind, i))];
  }

  static GxRecord decode(const std::string& bytes);
  std::string encode() const;
  void setText(std::string& field, const std::string& text);
  // Takes the node part (every field from nodeCode on) from another record; the
  // slot part stays.
  void copyNodePartFrom(const GxRecord& other);
};

// ---------------------------------------------------------------------------
// A few fields of many records read or written straight in their bytes, for commands
// that walk a whole month of lines and need two or three fields of each: the same
// values decode() gives and the same bytes encode() writes, without decoding every
// field of every record.
struct FieldSpan {
  std::size_t offset = 0;
  std::size_t width = 0;
};
// Where a field of R lies in its record, e.g. fieldSpan(&PzRecord::dateOrderLink).
template <class R, class T>
FieldSpan fieldSpan(T R::*field);
std::int16_t fieldI16(const char* record, FieldSpan f);
double fieldF64(const char* record, FieldSpan f);
// A text field as decode() reads it (code page 936 as UTF-8, zero bytes as blanks).
std::string fieldText(const char* record, FieldSpan f);
void putFieldI16(char* record, FieldSpan f, std::int16_t v);

// The bytes a text field of the record is written as.
template <class R>
std::string textBytes(const R& record, const std::string& field);
// Gives a text field of the record exactly these bytes (cut to its width, zero bytes
// after them): for carrying a field byte for byte where its text alone would not
// keep zero bytes or bytes that are no code page 936.
template <class R>
void setTextBytes(R& record, std::string& field, const std::string& bytes);
