// Damaged data files: every kind of data file is damaged in a few ways (cut short,
// a count negative or huge, an order link out of range, random bytes), and the main
// commands of its module run on it through the windows. The program must not fail,
// must not grow any file past what the undamaged books grow it to, and must keep
// every entry the damage left readable: in the files, and in the counters that
// show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "common/helpers.h"
#include "data/module1.h"
#include "data/records.h"
#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "program.h"
#include "shell_fixture.h"
#include "support/temp_dir.h"
#include "support/user_driver.h"

namespace {

const std::string kFolder = "财务数据库\\";

// A user who confirms every message box and cancels every input box.
class ConfirmingDialogs : public plat::Dialogs {
 public:
  std::string lastPrompt;
  std::vector<std::string> prompts;
  int msgBox(const std::string& prompt, int style, const std::string&) override {
    lastPrompt = prompt;
    prompts.push_back(prompt);
    const int buttons = style & 7;
    return buttons == plat::vbYesNo || buttons == 3 ? plat::vbYes : plat::vbOK;
  }
  std::string inputBox(const std::string&, const std::string&, const std::string&, bool) override { return ""; }
};

using Folder = std::map<std::string, std::string>;

Folder snapshot() {
  Folder files;
  for (const std::string& name : dataFiles())
    if (name != ".lock") files[name] = fileBytes(kFolder + name);
  return files;
}

void writeFile(const std::string& name, const std::string& bytes) {
  std::ofstream(plat::nativePath(kFolder + name), std::ios::binary | std::ios::trunc) << bytes;
}

void restore(const Folder& files) {
  for (const std::string& name : dataFiles())
    if (name != ".lock") plat::deleteFile(kFolder + name);
  for (const auto& [name, bytes] : files) writeFile(name, bytes);
}

// The record length of a data file by its name.
int recordLengthOf(const std::string& name) {
  const std::map<std::string, int> lengths = {
      {"lbfs", LbfsRecord::kLength}, {"gzfy", GzfyRecord::kLength}, {"lpfs", LpfsRecord::kLength},
      {"gxfs", GxfsRecord::kLength}, {"ZH", ZhRecord::kLength},     {"PZ", PzRecord::kLength},
      {"CB", CbRecord::kLength},     {"HG", HgRecord::kLength},     {"GZC", GzcRecord::kLength},
      {"CHM", ChmRecord::kLength},   {"CHD", ChdRecord::kLength},   {"CHB", ChbRecord::kLength},
      {"GX", GxRecord::kLength}};
  std::string prefix = name;
  const size_t digit = name.find_first_of("0123456789");
  if (digit != std::string::npos) prefix = name.substr(0, digit);
  const auto it = lengths.find(prefix);
  return it == lengths.end() ? 1 : it->second;
}

// What identifies the entries of one record: the keys of the tables the record holds
// an entry of. Blank keys are no entries.
std::vector<std::string> keysOf(const std::string& name, const std::string& bytes) {
  std::vector<std::string> keys;
  auto add = [&](const std::string& table, const std::string& key) {
    if (!plat::trim(key).empty()) keys.push_back(table + ":" + key);
  };
  auto period = [&](int year, int month) {
    if (year != 0) add("period", std::to_string(year) + "." + std::to_string(month));
  };
  const std::string prefix = name.substr(0, name.find_first_of("0123456789"));
  if (prefix == "lbfs") {
    const LbfsRecord r = LbfsRecord::decode(bytes);
    period(r.periodYear, r.periodMonth);
  } else if (prefix == "gzfy") {
    const GzfyRecord r = GzfyRecord::decode(bytes);
    period(r.periodYear, r.periodMonth);
  } else if (prefix == "lpfs") {
    const LpfsRecord r = LpfsRecord::decode(bytes);
    period(r.periodYear, r.periodMonth);
  } else if (prefix == "gxfs") {
    const GxfsRecord r = GxfsRecord::decode(bytes);
    period(r.periodYear, r.periodMonth);
  } else if (prefix == "ZH") {
    add("account", ZhRecord::decode(bytes).accountCode);
  } else if (prefix == "PZ") {
    const PzRecord r = PzRecord::decode(bytes);
    add("line", r.accountCode + "|" + std::to_string(r.voucherNumber) + "|" + plat::numberText(r.debitAmount) +
                    "|" + plat::numberText(r.creditAmount));
  } else if (prefix == "CB") {
    const CbRecord r = CbRecord::decode(bytes);
    add("left", r.leftName);
    add("right", r.rightName);
  } else if (prefix == "HG") {
    const HgRecord r = HgRecord::decode(bytes);
    add("unit", r.unitCode);
    add("item", r.itemCode);
  } else if (prefix == "GZC") {
    const GzcRecord r = GzcRecord::decode(bytes);
    add("card", r.assetCode);
    add("category", r.categoryEntryName);
    add("department", r.departmentEntryName);
  } else if (prefix == "CHM") {
    add("item", ChmRecord::decode(bytes).itemCode);
  } else if (prefix == "CHD") {
    const ChdRecord r = ChdRecord::decode(bytes);
    add("line", r.documentNumber + "|" + r.itemCode);
  } else if (prefix == "CHB") {
    const ChbRecord r = ChbRecord::decode(bytes);
    add("category", r.categoryName);
    add("issuing", r.issuingDeptName);
    add("selling", r.sellingDeptName);
  } else if (prefix == "GX") {
    add("node", GxRecord::decode(bytes).nodeCode);
  }
  return keys;
}

std::multiset<std::string> keysOfFile(const std::string& name, const std::string& bytes, long fromRecord = 1,
                                      long toRecord = -1) {
  std::multiset<std::string> keys;
  const size_t length = static_cast<size_t>(recordLengthOf(name));
  const long records = static_cast<long>(bytes.size() / length);
  for (long r = fromRecord; r <= (toRecord < 0 ? records : std::min(toRecord, records)); ++r)
    for (const std::string& k : keysOf(name, bytes.substr(static_cast<size_t>(r - 1) * length, length)))
      keys.insert(k);
  return keys;
}

// ---- the damage ----

enum class Damage { cutShort, randomBytes, field };

struct Case {
  std::string what;
  std::string file;   // the data file damaged
  std::string module; // whose commands run
  Damage damage = Damage::field;
  int record = 1;     // Damage::field: record and byte offset of an int16 written there
  int offset = 0;
  int value = 0;
  // A counter that must still name every entry after the start-up load.
  std::int16_t Module1::*counter = nullptr;
};

void putInt16(std::string& bytes, size_t at, int v) {
  const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
  bytes[at] = static_cast<char>(u & 0xFF);
  bytes[at + 1] = static_cast<char>(u >> 8);
}

// The byte offset of an int16 field of a record type: where a marker value set into
// it lands in the record's bytes.
template <class R>
int offsetOf(std::int16_t R::*field) {
  R r = R::decode(zeros(static_cast<size_t>(R::kLength)));
  r.*field = 0x5A3C;
  const size_t at = r.encode().find("\x3C\x5A");
  EXPECT_NE(at, std::string::npos);
  return static_cast<int>(at);
}

class DamagedFilesTest : public TempDirTest {
 protected:
  ~DamagedFilesTest() override { endProgram(); }

  void startProgram() {
    endProgram();
    program = std::make_unique<Program>();
    program->app().setPrinter(&printer);
    program->app().setDialogs(&dialogs);
    user = std::make_unique<UserDriver>(*program, nullptr);
    program->start();
  }
  void endProgram() {
    user.reset();
    program.reset();
  }
  Module1& state() { return program->state(); }
  std::string shown() const {
    const plat::Form* f = program->app().visibleForm();
    return f ? f->name() : "";
  }
  // A click on a menu entry or a control, when the user can reach it.
  bool act(const std::string& ref, const std::function<void()>& action) {
    std::string why;
    plat::Control* c = resolveControl(program->app(), ref, why);
    if (!c || !unusableReason(*c).empty()) return false;
    action();
    return true;
  }
  void menu(const std::string& entry) {
    act("qor2." + entry, [&] { user->menu("qor2." + entry); });
  }
  void enter(const std::string& ref) {
    act(ref, [&] { user->key(ref, plat::kKeyReturn); });
  }
  // A new run up to the main window; false when the login window stays.
  bool run() {
    startProgram();
    if (shown() == "qor1") act("qor1.mm3", [&] { user->key("qor1.mm3", plat::kKeyReturn); });
    return shown() == "qor2";
  }

  // The books of one month, March 2009, started through the program, with a little
  // of everything in every module.
  void writeFixture();

  // The module's main commands, each in a run of its own that the program leaves as
  // a killed run would; then one run that ends through the exit.
  // afterLoad runs in the first run, right after the start-up load.
  void runCommands(const std::string& module, const std::function<void()>& afterLoad = {});

  ConfirmingDialogs dialogs;
  plat::RecordingPrinter printer;
  std::unique_ptr<Program> program;
  std::unique_ptr<UserDriver> user;
};

void DamagedFilesTest::writeFixture() {
  // 起用年月 in March 2009, then the exit.
  {
    ScriptedDialogs scripted;
    Program p;
    p.app().setPrinter(&printer);
    p.app().setDialogs(&scripted);
    UserDriver u(p, &scripted);
    p.start();
    u.key("qor1.mm3", plat::kKeyReturn);
    u.input("2009.3");
    u.menu("qor2.cd152");
    u.answer(plat::vbYes);
    u.menu("qor2.cd80");
  }
  const std::string lbfs = kFolder + "lbfs", gzfy = kFolder + "gzfy", lpfs = kFolder + "lpfs",
                    gxfs = kFolder + "gxfs";
  const std::string pz = kFolder + "PZ2009.3", hg = kFolder + "HG2009.3", gzc = kFolder + "GZC2009.3",
                    chm = kFolder + "CHM2009.3", chd = kFolder + "CHD2009.3", chb = kFolder + "CHB2009.3",
                    gx = kFolder + "GX2009.3";

  // Two vouchers of two lines, in date order.
  const struct {
    int day, number;
    const char* code;
    double debit, credit;
  } lines[] = {{5, 1, "1001", 100, 0}, {5, 1, "1002", 0, 100}, {9, 2, "660201", 30, 0}, {9, 2, "1001", 0, 30}};
  for (int i = 0; i < 4; ++i) {
    PzRecord p = PzRecord::decode(zeros(PzRecord::kLength));
    p.voucherDay = static_cast<std::int16_t>(lines[i].day);
    p.setText(p.voucherCategory, "记账");
    p.voucherNumber = static_cast<std::int16_t>(lines[i].number);
    p.setText(p.summary, "摘要");
    p.setText(p.accountCode, lines[i].code);
    p.debitAmount = lines[i].debit;
    p.creditAmount = lines[i].credit;
    p.voucherMonth = 3;
    p.dateOrderLink = static_cast<std::int16_t>(i + 1);
    putRecord(pz, i + 1, p);
  }
  auto period = readRecord<LbfsRecord>(lbfs, 1);
  period.nextVoucherRecord = 5;
  putRecord(lbfs, 1, period);

  HgRecord h = HgRecord::decode(zeros(HgRecord::kLength));
  h.setText(h.unitCode, "0001");
  h.setText(h.unitName, "华东公司");
  h.setText(h.itemCode, "A1");
  h.setText(h.itemName, "办公用品");
  h.setText(h.itemAccountCode, "660201");
  h.nextUnitRecord = 2;
  h.nextItemRecord = 2;
  putRecord(hg, 1, h);

  GzcRecord card = GzcRecord::decode(zeros(GzcRecord::kLength));
  card.setText(card.assetCode, "GZ001");
  card.setText(card.assetName, "车床");
  card.categoryCode = 1;
  card.departmentCode = 1;
  card.quantity = 1;
  card.acquisitionDate = card.startDate = 38718;  // 2006-01-01
  card.originalValue = 12000;
  card.depreciationMethod = 1;
  card.usefulLifeYears = 10;
  card.salvageRate = 0.05;
  card.categoryEntryCode = 1;
  card.setText(card.categoryEntryName, "机器设备");
  card.departmentEntryCode = 1;
  card.setText(card.departmentEntryName, "生产车间");
  putRecord(gzc, 1, card);
  // The first periods of fixed assets and inventory, at the accounting month, as the
  // start gives modules never used before (the exit deleted their settings files).
  auto g = readRecord<GzfyRecord>(gzfy, 1);
  g.periodYear = 2009;
  g.periodMonth = 3;
  g.setText(g.password, "");
  g.latestPeriod = 1;
  g.nextAssetRecord = g.nextCategoryRecord = g.nextDepartmentRecord = 2;
  putRecord(gzfy, 1, g);

  ChbRecord c = ChbRecord::decode(zeros(ChbRecord::kLength));
  c.categoryNumber = 1;
  c.setText(c.categoryName, "原材料");
  c.setText(c.firstItemCode, "     100");
  c.setText(c.lastItemCode, "     199");
  c.issuingDeptNumber = 1;
  c.setText(c.issuingDeptName, "一车间");
  c.sellingDeptNumber = 1;
  c.setText(c.sellingDeptName, "门市部");
  c.nextCategoryRecord = c.nextIssuingDeptRecord = c.nextSellingDeptRecord = 2;
  putRecord(chb, 1, c);
  for (int i = 1; i <= 2; ++i) {
    ChmRecord item = ChmRecord::decode(zeros(ChmRecord::kLength));
    item.setText(item.itemCode, "     10" + std::to_string(i));
    item.setText(item.itemName, i == 1 ? "钢板" : "螺栓");
    item.setText(item.unit, "个");
    item.figure(ChmFigure::openingQuantity) = 10 * i;
    item.figure(ChmFigure::openingAmount) = 100 * i;
    item.orderLink = static_cast<std::int16_t>(i);
    putRecord(chm, i, item);
    ChdRecord d = ChdRecord::decode(zeros(ChdRecord::kLength));
    d.documentType = 1;
    d.month = 3;
    d.day = static_cast<std::int16_t>(4 + i);
    d.setText(d.documentNumber, "     " + std::to_string(i));
    d.setText(d.itemCode, item.itemCode);
    d.unitPrice = 10;
    d.quantity = 5;
    d.codeOrderLink = d.dateOrderLink = static_cast<std::int16_t>(i);
    putRecord(chd, i, d);
  }
  auto l = readRecord<LpfsRecord>(lpfs, 1);
  l.periodYear = 2009;
  l.periodMonth = 3;
  l.setText(l.password, "");
  l.latestPeriodOrPending = 1;
  l.nextItemRecord = l.nextLineRecord = 3;
  putRecord(lpfs, 1, l);
  auto pending = readRecord<LpfsRecord>(lpfs, 2);
  pending.latestPeriodOrPending = -1;
  putRecord(lpfs, 2, pending);

  for (int i = 1; i <= 3; ++i) {
    GxRecord r = readRecord<GxRecord>(gx, i);
    r.setText(r.nodeCode, "0" + std::to_string(i));
    r.setText(r.nodeName, "职工" + std::to_string(i));
    r.amount(GxAmount::itemBase, 1) = 1000 * i;
    putRecord(gx, i, r);
  }
  auto x = readRecord<GxfsRecord>(gxfs, 1);
  x.nextNodeRecord = 4;
  putRecord(gxfs, 1, x);
  auto computed = readRecord<GxfsRecord>(gxfs, 2);
  computed.latestPeriodOrPending = -1;
  putRecord(gxfs, 2, computed);
}

void DamagedFilesTest::runCommands(const std::string& module, const std::function<void()>& afterLoad) {
  // Per module: its password entry and box ("" for none), then its runs, each a few
  // menu entries given while the main window is shown (an action returns to it, a
  // window stays).
  struct Commands {
    std::string unlock, box;
    std::vector<std::vector<std::string>> runs;
  };
  const std::map<std::string, Commands> commands = {
      {"accounting", {"", "", {{"cd42"}, {"cd31"}, {"cd361"}}}},
      {"assets", {"cd513", "qor11.wb29", {{"cd53"}, {"cd541"}}}},
      {"inventory", {"cd614", "qor14.wb29", {{"cd632", "cd641"}, {"cd646"}}}},
      {"payroll", {"cd71", "qor7.wb29", {{"cd732", "cd741"}}}},
  };
  const Commands& c = commands.at(module);
  bool first = true;
  for (const std::vector<std::string>& entries : c.runs) {
    SCOPED_TRACE(entries.front());
    try {
      if (!run()) return;
      if (first && afterLoad) afterLoad();
      first = false;
      if (!c.unlock.empty()) {
        menu(c.unlock);
        enter(c.box);
      }
      for (const std::string& entry : entries) menu(entry);
      // A book or an item to choose from: its first entry.
      for (const char* list : {"qor5.bk", "qor15.bk4"})
        act(list, [&] {
          if (user->get<plat::ListBox>(list).listCount() > 0) user->pick(list, 0);
        });
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the program failed: " << e.what();
    }
    endProgram();
  }
  try {
    if (run()) menu("cd80");
  } catch (const std::exception& e) {
    ADD_FAILURE() << "the exit failed: " << e.what();
  }
  endProgram();
}

TEST_F(DamagedFilesTest, EveryKindOfDataFileDamagedKeepsTheProgramRunningAndItsEntries) {
  writeFixture();
  const Folder fixture = snapshot();

  // What the commands make of the undamaged books: the sizes no damage may exceed,
  // and the counters the start-up load gives.
  std::map<std::string, Folder> reference;
  for (const char* module : {"accounting", "assets", "inventory", "payroll"}) {
    restore(fixture);
    runCommands(module);
    reference[module] = snapshot();
  }
  restore(fixture);
  ASSERT_TRUE(run());
  const Module1& sound = state();
  const std::vector<std::pair<std::int16_t Module1::*, std::int16_t>> soundCounters = {
      {&Module1::latestAccountingPeriod, sound.latestAccountingPeriod},
      {&Module1::nextAccountRecord, sound.nextAccountRecord},
      {&Module1::nextVoucherRecord, sound.nextVoucherRecord},
      {&Module1::nextManagementUnit, sound.nextManagementUnit},
      {&Module1::nextManagementItem, sound.nextManagementItem},
      {&Module1::latestAssetPeriod, sound.latestAssetPeriod},
      {&Module1::nextAssetRecord, sound.nextAssetRecord},
      {&Module1::nextAssetCategory, sound.nextAssetCategory},
      {&Module1::nextAssetDepartment, sound.nextAssetDepartment},
      {&Module1::latestInventoryPeriod, sound.latestInventoryPeriod},
      {&Module1::nextItemRecord, sound.nextItemRecord},
      {&Module1::nextDocumentLineRecord, sound.nextDocumentLineRecord},
      {&Module1::nextInventoryCategory, sound.nextInventoryCategory},
      {&Module1::nextIssuingDepartment, sound.nextIssuingDepartment},
      {&Module1::nextSellingDepartment, sound.nextSellingDepartment},
      {&Module1::latestPayrollPeriod, sound.latestPayrollPeriod},
      {&Module1::nextPayrollNode, sound.nextPayrollNode},
  };
  EXPECT_EQ(sound.nextVoucherRecord, 5);
  EXPECT_EQ(sound.nextItemRecord, 3);
  EXPECT_EQ(sound.nextPayrollNode, 4);
  endProgram();

  std::vector<Case> cases;
  auto counts = [&](const std::string& file, const std::string& module, int record, int offset,
                    std::int16_t Module1::*counter, const std::string& name) {
    for (int v : {-5, 5000})
      cases.push_back({name + " " + std::to_string(v), file, module, Damage::field, record, offset, v, counter});
  };
  auto links = [&](const std::string& file, const std::string& module, int offset, const std::string& name) {
    for (int v : {-5, 5000}) cases.push_back({name + " " + std::to_string(v), file, module, Damage::field, 2, offset, v});
  };
  const std::pair<const char*, const char*> files[] = {
      {"lbfs", "accounting"},      {"ZH2009.3", "accounting"}, {"PZ2009.3", "accounting"},
      {"CB2009.3", "accounting"},  {"HG2009.3", "accounting"}, {"gzfy", "assets"},
      {"GZC2009.3", "assets"},     {"lpfs", "inventory"},      {"CHM2009.3", "inventory"},
      {"CHD2009.3", "inventory"},  {"CHB2009.3", "inventory"}, {"gxfs", "payroll"},
      {"GX2009.3", "payroll"}};
  for (const auto& [file, module] : files) {
    cases.push_back({std::string(file) + " cut short", file, module, Damage::cutShort});
    cases.push_back({std::string(file) + " random bytes", file, module, Damage::randomBytes});
  }
  counts("lbfs", "accounting", 1, offsetOf(&LbfsRecord::settingValue), &Module1::latestAccountingPeriod, "periods");
  counts("lbfs", "accounting", 1, offsetOf(&LbfsRecord::nextAccountRecord), &Module1::nextAccountRecord, "accounts");
  counts("lbfs", "accounting", 1, offsetOf(&LbfsRecord::nextVoucherRecord), &Module1::nextVoucherRecord, "voucher lines");
  counts("lbfs", "accounting", 1, offsetOf(&LbfsRecord::nextListRecord), nullptr, "voucher categories");
  counts("HG2009.3", "accounting", 1, offsetOf(&HgRecord::nextUnitRecord), &Module1::nextManagementUnit, "units");
  counts("HG2009.3", "accounting", 1, offsetOf(&HgRecord::nextItemRecord), &Module1::nextManagementItem, "items");
  links("PZ2009.3", "accounting", offsetOf(&PzRecord::dateOrderLink), "voucher date link");
  counts("gzfy", "assets", 1, offsetOf(&GzfyRecord::latestPeriod), &Module1::latestAssetPeriod, "periods");
  counts("gzfy", "assets", 1, offsetOf(&GzfyRecord::nextAssetRecord), &Module1::nextAssetRecord, "cards");
  counts("gzfy", "assets", 1, offsetOf(&GzfyRecord::nextCategoryRecord), &Module1::nextAssetCategory, "categories");
  counts("gzfy", "assets", 1, offsetOf(&GzfyRecord::nextDepartmentRecord), &Module1::nextAssetDepartment, "departments");
  counts("lpfs", "inventory", 1, offsetOf(&LpfsRecord::latestPeriodOrPending), &Module1::latestInventoryPeriod, "periods");
  counts("lpfs", "inventory", 1, offsetOf(&LpfsRecord::nextItemRecord), &Module1::nextItemRecord, "items");
  counts("lpfs", "inventory", 1, offsetOf(&LpfsRecord::nextLineRecord), &Module1::nextDocumentLineRecord, "lines");
  counts("CHB2009.3", "inventory", 1, offsetOf(&ChbRecord::nextCategoryRecord), &Module1::nextInventoryCategory, "categories");
  counts("CHB2009.3", "inventory", 1, offsetOf(&ChbRecord::nextIssuingDeptRecord), &Module1::nextIssuingDepartment, "issuing");
  counts("CHB2009.3", "inventory", 1, offsetOf(&ChbRecord::nextSellingDeptRecord), &Module1::nextSellingDepartment, "selling");
  links("CHM2009.3", "inventory", offsetOf(&ChmRecord::orderLink), "item order link");
  links("CHD2009.3", "inventory", offsetOf(&ChdRecord::codeOrderLink), "line code link");
  links("CHD2009.3", "inventory", offsetOf(&ChdRecord::dateOrderLink), "line date link");
  counts("gxfs", "payroll", 1, offsetOf(&GxfsRecord::latestPeriodOrPending), &Module1::latestPayrollPeriod, "periods");
  counts("gxfs", "payroll", 1, offsetOf(&GxfsRecord::nextNodeRecord), &Module1::nextPayrollNode, "nodes");

  std::mt19937 random(20091);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    restore(fixture);
    std::string bytes = fixture.at(c.file);
    const size_t length = static_cast<size_t>(recordLengthOf(c.file));
    const long records = static_cast<long>(bytes.size() / length);
    // The records the damage leaves readable.
    long keptFrom = 1, keptTo = records, lostFrom = 0, lostTo = -1;
    switch (c.damage) {
      case Damage::cutShort:
        bytes.resize(bytes.size() / 2 + length / 3);  // within a record
        keptTo = static_cast<long>(bytes.size() / length);
        break;
      case Damage::randomBytes: {
        const size_t from = bytes.size() / 3, n = std::min<size_t>(bytes.size() / 3, 400);
        for (size_t k = from; k < from + n; ++k) bytes[k] = static_cast<char>(random() & 0xFF);
        lostFrom = static_cast<long>(from / length) + 1;
        lostTo = static_cast<long>((from + n - 1) / length) + 1;
        break;
      }
      case Damage::field:
        putInt16(bytes, static_cast<size_t>(c.record - 1) * length + static_cast<size_t>(c.offset), c.value);
        break;
    }
    writeFile(c.file, bytes);
    const Folder damaged = snapshot();

    dialogs.lastPrompt.clear();
    dialogs.prompts.clear();
    bool loaded = false;
    runCommands(c.module, [&] {
      loaded = true;
      if (!c.counter) return;
      const auto it = std::find_if(soundCounters.begin(), soundCounters.end(),
                                   [&](const auto& e) { return e.first == c.counter; });
      ASSERT_NE(it, soundCounters.end());
      EXPECT_EQ(state().*c.counter, it->second) << "the counter after the start-up load";
    });
    // A settings file that gives no period beside its module's month files (cut
    // within its only record), or whose latest period names no month the books can
    // have had, ends every start with the box that names it, before anything is
    // written.
    if (!loaded && dialogs.lastPrompt.rfind("设置文件“" + kFolder + c.file + "”", 0) == 0) {
      EXPECT_TRUE(snapshot() == damaged) << "a refused start wrote";
      continue;
    }
    EXPECT_TRUE(loaded) << "the main window did not come";

    // No file grew past what the undamaged books grow it to.
    const Folder after = snapshot();
    const Folder& ref = reference.at(c.module);
    for (const auto& [name, now] : after) {
      size_t bound = damaged.count(name) ? damaged.at(name).size() : 0;
      if (ref.count(name)) bound = std::max(bound, ref.at(name).size());
      EXPECT_LE(now.size(), bound) << name << " grew";
    }
    // Every entry the damage left readable is still there, in every file.
    for (const auto& [name, before] : damaged) {
      std::multiset<std::string> kept;
      if (name == c.file) {
        kept = keysOfFile(name, before, keptFrom, keptTo);
        for (long r = lostFrom; r <= lostTo; ++r)
          for (const std::string& k : keysOfFile(name, before, r, r)) kept.erase(kept.find(k));
      } else {
        kept = keysOfFile(name, before);
      }
      if (kept.empty()) continue;
      // Yes to the start's question on a month file that holds no whole entry went on
      // with the month empty: the exit removes it and, where it is the module's only
      // month, the module's settings file, as for a module never used.
      const bool emptiedAtTheStart =
          !after.count(c.file) && std::any_of(dialogs.prompts.begin(), dialogs.prompts.end(), [&](const std::string& p) {
            return p.rfind("以下数据文件与账簿中的记数不符：\n“" + kFolder + c.file + "”", 0) == 0;
          });
      if (!after.count(name) && emptiedAtTheStart) continue;
      if (!after.count(name)) {
        ADD_FAILURE() << name << " is gone";
        continue;
      }
      const std::multiset<std::string> now = keysOfFile(name, after.at(name));
      for (const std::string& k : kept) EXPECT_TRUE(now.count(k)) << name << " lost " << k;
    }
  }
}

}  // namespace
