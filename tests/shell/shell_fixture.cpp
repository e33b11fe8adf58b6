/*
 * Gives the shell tests their setup and file helpers: logging in, starting the books, stub windows
 * that log the command code at each activation, and raw reads and writes of stored files through a
 * file table. writeBooks builds the books for a run of periods in memory with FixtureFiles, one
 * record per period in each of the four control files plus that period's month files, and then
 * writes every file once. installMarchChart replaces one month's account chart and then moves lbfs
 * record 1's next-account counter to match the new chart.
 */
#include "shell_fixture.h"

#include <fstream>
#include <map>

#include "common/helpers.h"
#include "data/records.h"
#include "platform/files.h"
#include "platform/text.h"

// The password is typed only when one is given, and Enter is pressed only while the login window
// is still showing. The result is true only when the main window qor2 is the visible form.
bool ShellTest::login(const std::string& password) {
  if (!password.empty()) user->type("qor1.mm3", password);
  if (app().visibleForm() && app().visibleForm()->name() == "qor1") user->key("qor1.mm3", plat::kKeyReturn);
  return app().visibleForm() && app().visibleForm()->name() == "qor2";
}

void ShellTest::startBooks(const std::string& answer) {
  // The answer is queued before the menu entry so that the input prompt raised by the start
  // command finds it waiting.
  user->input(answer);
  user->menu("qor2.cd152");
}

StubWindow::StubWindow(plat::Application& app, Module1& m, const std::string& name)
    : plat::Form(app, name, name), m_(m) {
  // Each activation appends the command code held at that moment, so a test can see which command
  // brought the window up.
  Activate = [this] { activations.push_back(m_.commandCode); };
}

void registerStubs(Program& p, const std::vector<std::string>& names) {
  for (const std::string& n : names) {
    // The factory copies n because the loop variable goes out of scope. It holds p by reference,
    // so the Program must outlive any later creation of the form.
    p.app().registerForm(n, [&p, n](plat::Application& a) {
      return std::make_unique<StubWindow>(a, p.state(), n);
    });
  }
}

std::string fileBytes(const std::string& storedPath) {
  const long long n = plat::fileSize(storedPath);
  // A missing or empty file returns "" before any open, because its size cannot serve as a record
  // length.
  if (n <= 0) return "";
  // The whole file as one record.
  plat::FileTable t;
  t.open(99, storedPath, static_cast<int>(n));
  return t.read(99, 1);
}

long long sizeOf(const std::string& storedPath) { return plat::fileSize(storedPath); }

bool exists(const std::string& storedPath) { return plat::fileExists(storedPath); }

std::string recordBytes(const std::string& storedPath, int recordLength, int n) {
  // A missing file reads as recordLength zero bytes instead of failing.
  if (!plat::fileExists(storedPath)) return std::string(static_cast<size_t>(recordLength), '\0');
  plat::FileTable t;
  t.open(99, storedPath, recordLength);
  return t.read(99, n);
}

void writeRecord(const std::string& storedPath, int recordLength, int n, const std::string& bytes) {
  plat::FileTable t;
  t.open(99, storedPath, recordLength);
  t.write(99, n, bytes);
}

std::vector<std::string> dataFiles() { return plat::listFolder("财务数据库"); }

std::string field(const std::string& utf8, size_t n) { return plat::toField(utf8, n); }

std::string zeros(size_t n) { return std::string(n, '\0'); }

std::pair<int, int> periodMonth(int year, int month, int k) {
  // Months are counted from zero so that division carries the year. For example, 2009, month 11,
  // k=3 gives i=12 and the pair {2010, 1}.
  const int i = (month - 1) + (k - 1);
  return {year + i / 12, i % 12 + 1};
}

std::string monthFile(const std::string& prefix, std::pair<int, int> ym) {
  return periodFileName(prefix, ym.first, ym.second);
}

namespace {
// Files of a fixture, built in memory and written once each.
class FixtureFiles {
 public:
  template <class R>
  R get(const std::string& path, int n) {
    const std::string& f = files_[path];
    // Records are numbered from 1, so record n starts at (n-1)*kLength.
    const size_t at = static_cast<size_t>(n - 1) * R::kLength;
    // A record past the end of the buffer decodes from kLength zero bytes.
    if (f.size() < at + R::kLength) return R::decode(std::string(R::kLength, '\0'));
    return R::decode(f.substr(at, R::kLength));
  }
  template <class R>
  void put(const std::string& path, int n, const R& r) {
    std::string& f = files_[path];
    const size_t at = static_cast<size_t>(n - 1) * R::kLength;
    // Growing with zero bytes lets records be put out of order; any gap stays zero-filled.
    if (f.size() < at + R::kLength) f.resize(at + R::kLength, '\0');
    f.replace(at, R::kLength, r.encode());
  }
  void writeAll() const {
    for (const auto& [path, bytes] : files_) {
      // trunc makes each written file replace whatever was on disk under that path.
      std::ofstream out(plat::nativePath(path), std::ios::binary | std::ios::trunc);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
  }

 private:
  std::map<std::string, std::string> files_;
};
}  // namespace

void writeBooks(int year, int month, int periods) {
  plat::createFolder("财务数据库");
  FixtureFiles mem;
  const std::string lbfs = "财务数据库\\lbfs", gzfy = "财务数据库\\gzfy", lpfs = "财务数据库\\lpfs",
                    gxfs = "财务数据库\\gxfs";
  // Period k is record k of lbfs, gzfy, lpfs and gxfs, and it gets its own month files named from
  // periodMonth.
  for (int k = 1; k <= periods; ++k) {
    const auto ym = periodMonth(year, month, k);
    const auto y = static_cast<std::int16_t>(ym.first);
    const auto m = static_cast<std::int16_t>(ym.second);

    auto l = mem.get<LbfsRecord>(lbfs, k);
    l.periodYear = y;
    l.periodMonth = m;
    l.nextAccountRecord = 3;
    l.nextVoucherRecord = 2;
    // Only the first period's lbfs record carries the number of periods.
    if (k == 1) l.settingValue = static_cast<std::int16_t>(periods);
    // The passwords of lbfs records 1 and 2 are blanked, which are the entry and audit passwords
    // in the settings tests.
    if (k <= 2) l.setText(l.password, "");
    mem.put(lbfs, k, l);
    ZhRecord a;
    a.accountCode = "1001";
    a.accountName = "库存现金";
    mem.put(monthFile("ZH", ym), 1, a);
    a.accountCode = "1002";
    a.accountName = "银行存款";
    mem.put(monthFile("ZH", ym), 2, a);
    PzRecord p;
    p.accountCode = "1001";
    p.debitAmount = 10;
    p.dateOrderLink = 1;  // posted: a line without a link is posted at the next start
    mem.put(monthFile("PZ", ym), 1, p);
    CbRecord cb;
    cb.leftName = "流动资产:";
    mem.put(monthFile("CB", ym), 1, cb);
    // The statement layout's records are there from the books' start on.
    mem.put(monthFile("CB", ym), kStatementLayoutRecords, CbRecord::decode(std::string(CbRecord::kLength, '\0')));
    HgRecord hg;
    hg.unitCode = "0001";
    hg.nextUnitRecord = 2;
    mem.put(monthFile("HG", ym), 1, hg);

    auto g = mem.get<GzfyRecord>(gzfy, k);
    g.periodYear = y;
    g.periodMonth = m;
    g.nextAssetRecord = 2;
    g.nextCategoryRecord = 2;
    g.nextDepartmentRecord = 2;
    // As in lbfs, only record 1 holds the latest period and the blank password.
    if (k == 1) {
      g.latestPeriod = static_cast<std::int16_t>(periods);
      g.setText(g.password, "");
    }
    mem.put(gzfy, k, g);
    GzcRecord card;
    card.assetCode = "K1";
    card.assetName = "车床";
    mem.put(monthFile("GZC", ym), 1, card);

    auto i = mem.get<LpfsRecord>(lpfs, k);
    i.periodYear = y;
    i.periodMonth = m;
    i.nextItemRecord = 2;
    i.nextLineRecord = 2;
    if (k == 1) {
      i.latestPeriodOrPending = static_cast<std::int16_t>(periods);
      i.setText(i.password, "");
    }
    mem.put(lpfs, k, i);
    ChmRecord item;
    item.itemCode = "       1";
    mem.put(monthFile("CHM", ym), 1, item);
    ChdRecord line;
    line.documentType = 1;
    line.itemCode = item.itemCode;
    mem.put(monthFile("CHD", ym), 1, line);
    ChbRecord chb;
    chb.categoryName = "原料";
    chb.nextCategoryRecord = 2;
    mem.put(monthFile("CHB", ym), 1, chb);

    auto x = mem.get<GxfsRecord>(gxfs, k);
    x.periodYear = y;
    x.periodMonth = m;
    x.nextNodeRecord = 2;
    if (k == 1) {
      x.latestPeriodOrPending = static_cast<std::int16_t>(periods);
      x.setText(x.passwordOrSignature, "");
    }
    mem.put(gxfs, k, x);
    GxRecord node;
    node.slotName = "基本工资";
    mem.put(monthFile("GX", ym), 1, node);
    // So are the payroll's item slots from the module's first use on.
    mem.put(monthFile("GX", ym), kGxSlotCount, GxRecord::decode(std::string(GxRecord::kLength, '\0')));
  }
  // The start-up load writes lbfs record 2 before the books can have a period.
  if (periods < 2) mem.put(lbfs, 2, mem.get<LbfsRecord>(lbfs, 2));
  // Writing happens once, after all periods, so each file gets all of its records in one write.
  mem.writeAll();
}

void installMarchChart(const std::vector<std::pair<std::string, std::string>>& accounts) {
  std::string bytes;
  for (const auto& [code, name] : accounts) {
    ZhRecord z;
    z.accountCode = code;
    z.accountName = name;
    z.journalFlag = " ";
    z.managementFlag = " ";
    bytes += z.encode();
  }
  // A failed ASSERT returns from this void function, leaving lbfs unchanged.
  ASSERT_TRUE(plat::replaceFile("财务数据库\\ZH2009.3", bytes));
  LbfsRecord r = readRecord<LbfsRecord>("财务数据库\\lbfs", 1);
  // The counter points one past the last account, so three accounts give 4.
  r.nextAccountRecord = static_cast<std::int16_t>(accounts.size() + 1);
  putRecord("财务数据库\\lbfs", 1, r);
}
