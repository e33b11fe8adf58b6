// Leaving the voucher window: the categories' last numbers back to lbfs, the blanked
// voucher lines compacted out of the file, the month posted when vouchers changed,
// and the vacant voucher numbers of the month listed.
#include <algorithm>
#include <cstring>
#include <set>

#include "accounting/vouchers/month_files.h"
#include "accounting/vouchers/qor4.h"
#include "common/helpers.h"
#include "common/record_field.h"
#include "platform/dialogs.h"
#include "platform/text.h"

void Qor4::an3_Click() {
  Module1& m = m_;
  fm1.setVisible(false);
  Li1.setVisible(false);
  Li1.clear();
  Li1.setVisible(true);
  Li4.clear();
  Li5.clear();

  if (m.nextVoucherCategory > 1) {
    for (long j = 1; j < m.nextVoucherCategory; ++j) {
      if (bk5.listCount() > 0) bk5.removeItem(0);
      const VoucherCategory category = categories.at(j);
      LbfsRecord l = m.files.get<LbfsRecord>(kFileLbfs, j);
      l.categoryName = categoryKey(category.name);
      l.voucherNumberCounter = category.lastNumber;
      m.files.put(kFileLbfs, j, l);
    }
    for (plat::Control* c : std::initializer_list<plat::Control*>{&bq4, &bq23, &wb2, &bk5})
      c->setVisible(false);
  }
  Li3.clear();
  Li2.clear();

  if (linesBlanked == -1) compactVoucherFile();
  if (postingNeeded == -1) {
    if (m.nextVoucherCategory < 2)
      storeField(m.files, kFileLbfs, 1, &LbfsRecord::voucherNumberCounter, nextSingleNumber);
    reportUnbooked(postOpenMonth());
  }
  clearLeaves();

  hm1.setVisible(true);
  const int vacantNumbers = buildVacantNumbers();

  // Nothing of the voucher stays for the next visit.
  clearVoucher(false);
  entryStep = 0;

  if (vacantNumbers == 0) {
    clearWorkArrays();
    hm1.setVisible(false);
    backToMainWindow();
    return;
  }
  // The control that held the keys went with the voucher frame: the panel takes them.
  an4.setFocus();
}

void Qor4::an4_Click() {
  hm1.setVisible(false);
  hm3.clear();
  clearWorkArrays();
  backToMainWindow();
}

// Enter and space click the button; Esc leaves the panel as well.
void Qor4::an4_KeyDown(int& keyCode, int) {
  if (keyCode != plat::kKeyEscape) return;
  keyCode = 0;
  an4_Click();
}

void Qor4::backToMainWindow() {
  hide();
  app().show("qor2");
}

void Qor4::clearWorkArrays() { storedVouchers.clear(); }

// The lines still in use, in their order, become the whole voucher file and lbfs
// counts them; the action's commit writes both together.
void Qor4::compactVoucherFile() {
  Module1& m = m_;
  m.nextVoucherRecord = compactVoucherLines(m.files, kFilePZ, m.nextVoucherRecord - 1);
  storeField(m.files, kFileLbfs, m.accountingPeriod, &LbfsRecord::nextVoucherRecord, m.nextVoucherRecord);
}

// Lines that posting could not book are named to the user, voucher by voucher.
void Qor4::reportUnbooked(const std::vector<long>& records) {
  if (records.empty()) return;
  std::set<std::pair<std::string, int>> seen;
  std::string list;
  for (long r : records) {
    const PzRecord p = m_.files.get<PzRecord>(kFilePZ, r);
    const std::string category = plat::trim(categoryKey(p.voucherCategory));
    if (!seen.insert({category, p.voucherNumber}).second) continue;
    if (!list.empty()) list += "，";
    list += (category.empty() ? "" : category + " ") + std::to_string(p.voucherNumber) + "号";
  }
  app().dialogs().msgBox(std::string(kUnbookedReport) + list, plat::vbOKOnly + plat::vbExclamation,
                         "记账");
}

// The numbers missing below the highest number in use, of the single sequence or of
// each category in its order. Returns how many were listed.
int Qor4::buildVacantNumbers() {
  Module1& m = m_;
  const long n = m.nextVoucherRecord - 1;
  // Only the category and the number of each line are read from its bytes.
  static const FieldSpan category = fieldSpan(&PzRecord::voucherCategory), number = fieldSpan(&PzRecord::voucherNumber);
  constexpr size_t kLength = PzRecord::kLength;
  const std::string records = n > 0 ? m.files.readRecords(kFilePZ, 1, n) : std::string();
  // Each line's category and number.
  std::vector<std::pair<std::string, int>> lines;
  lines.reserve(static_cast<size_t>(std::max(n, 0L)));
  for (long r = 1; r <= n; ++r) {
    const char* p = records.data() + static_cast<size_t>(r - 1) * kLength;
    // The lines of a voucher share their category: its text is converted once.
    const bool sameCategory = r > 1 && std::memcmp(p + category.offset, p - kLength + category.offset, category.width) == 0;
    lines.emplace_back(sameCategory ? lines.back().first : fieldText(p, category), fieldI16(p, number));
  }
  std::stable_sort(lines.begin(), lines.end(),
                   [](const auto& a, const auto& b) { return a.second < b.second; });

  int listed = 0;
  auto gaps = [&](const std::vector<int>& numbers, const std::string& prefix) {
    int previous = 0;
    for (int b : numbers) {
      for (int v = previous + 1; v < b; ++v) {
        hm3.addItem(prefix + std::to_string(v));
        ++listed;
      }
      previous = b;
    }
  };
  hm3.clear();
  if (m.nextVoucherCategory <= 1) {
    std::vector<int> numbers;
    for (const auto& l : lines) numbers.push_back(l.second);
    gaps(numbers, "");
  } else {
    std::vector<std::string> keys;
    keys.reserve(lines.size());
    for (const auto& l : lines) keys.push_back(categoryKey(l.first));
    for (long c = 1; c < m.nextVoucherCategory; ++c) {
      const std::string key = categoryKey(categories.at(c).name);
      std::vector<int> numbers;
      for (size_t i = 0; i < lines.size(); ++i)
        if (keys[i] == key) numbers.push_back(lines[i].second);
      gaps(numbers, key + " ");
    }
  }
  return listed;
}
