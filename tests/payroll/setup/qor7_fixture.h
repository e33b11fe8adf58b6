// Runs of the whole program for the payroll window qor7: books started through the
// program's own 起用年月 (which writes the default payroll items), payroll nodes and
// definitions written with the record codecs where a test needs data of its own,
// and qor7 driven through the main menu as a user does.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/module1.h"
#include "data/records.h"
#include "payroll/setup/qor7.h"
#include "support/program_runs_test.h"

namespace qor7test {

inline const std::string kGxfs = "财务数据库\\gxfs";
inline const std::string kGx3 = "财务数据库\\GX2009.3";
inline const std::string kGx4 = "财务数据库\\GX2009.4";

// A structure node as a test writes it: code, name and whatever amounts it sets.
GxRecord node(const std::string& code, const std::string& name);
// Wage item i's inputs and deduction j's fixed amount of a node.
void setItem(GxRecord& r, int i, double base, double attendance, double coefficient);
double& amountOf(GxRecord& r, GxAmount kind, int i = 1);

class Qor7Test : public ProgramRunsTest {
 protected:
  // 管理员密码 with the password and Enter.
  void unlock(const std::string& password = "");
  void runUnlocked() {
    run();
    unlock();
  }

  // Between runs: the nodes into records 1 to n of the month's GX file (the slot
  // parts stay) and the period's node count into gxfs; the computation is marked
  // done. A definition slot of the month: name, value and flag as given.
  void installNodes(const std::vector<GxRecord>& nodes, const std::string& gxPath = kGx3, int period = 1);
  void setSlot(int n, std::optional<std::string> name, std::optional<double> value,
               std::optional<std::string> flag = std::nullopt, const std::string& gxPath = kGx3);
  void setPending(int flag);

  std::string focused() const { return user->focusedRef(); }
  std::string caption(const std::string& ref) { return user->caption("qor7." + ref); }
  std::string text(const std::string& ref) { return user->text("qor7." + ref); }
  bool visible(const std::string& ref) { return user->visible("qor7." + ref); }
  std::vector<std::string> items(const std::string& ref) {
    return user->get<plat::ListBox>("qor7." + ref).items();
  }
  // Types into a box of qor7 and presses Enter there; types nothing for "".
  void enter(const std::string& ref, const std::string& text);
  // Replaces the text of a box of qor7 as a user does (all selected, then typed) and
  // leaves the box by putting the focus on `then`.
  void retype(const std::string& ref, const std::string& text, const std::string& then);
  // Replaces the text of a box of qor7 as a user does; the focus stays in the box.
  void replaceText(const std::string& ref, const std::string& text);
  void click(const std::string& ref) { user->click("qor7." + ref); }
  void pick(const std::string& ref, int entry) { user->pick("qor7." + ref, entry); }

  Qor7& qor7() { return static_cast<Qor7&>(app().form("qor7")); }
};

// ---- data files ----
std::string fileBytes(const std::string& storedPath);
std::string recordBytes(const std::string& storedPath, int recordLength, int n);
void writeRecord(const std::string& storedPath, int recordLength, int n, const std::string& bytes);
template <class R>
R readRecord(const std::string& storedPath, int n) {
  return R::decode(recordBytes(storedPath, R::kLength, n));
}
template <class R>
void putRecord(const std::string& storedPath, int n, const R& r) {
  writeRecord(storedPath, R::kLength, n, r.encode());
}
long long sizeOf(const std::string& storedPath);
std::string gxRecordBytes(const std::string& path, int n);
// The slot part (bytes 0 to 16) and the node part (17 to 756) of a GX record.
std::string slotPart(const std::string& path, int n);
std::string nodePart(const std::string& path, int n);
// The 8 stored bytes of one amount of GX record n.
std::string amountBytes(const std::string& path, int n, GxAmount kind, int i = 1);
std::string field(const std::string& utf8, size_t n);
std::string zeros(size_t n);
std::string int16Bytes(int v);
std::string doubleBytes(double v);
// The trimmed code of GX record n.
std::string codeOf(const std::string& path, int n);

}  // namespace qor7test
