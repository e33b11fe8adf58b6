// The list window's voucher categories and common summaries.
#include "accounting/setup/qor6.h"
#include "common/helpers.h"
#include "common/record_field.h"
#include "data/counts.h"

#include "platform/dialogs.h"
#include "platform/text.h"

// Positions the controls before anything is shown, loads the usage notes into Li1 one line per
// entry, then routes each control's events to its handler.
Qor6::Qor6(plat::Application& app, Module1& m) : plat::Form(app, "qor6", plat::kProgramTitle), m_(m) {
  layOut();
  for (const std::string& line : usageNotes()) Li1.addItem(line);

  Activate = [this] { Form_Activate(); };
  bk4.KeyDown = [this](int& k, int s) { bk4_KeyDown(k, s); };
  // A click or Enter deletes the entry chosen; the arrow and page keys only move.
  bk1.setChooseOnEnter(true);
  bk1.Click = [this] { deleteSelectedEntry(); };
  an3.Click = [this] { an3_Click(); };
  an2.Click = [this] { an2_Click(); };
  an1.Click = [this] { an1_Click(); };
  // Esc leaves the notes as their exit does.
  leaveOnEscape({&Li1, &an2, &an1}, [this] { an1_Click(); });
}

void Qor6::layOut() {
  move(0, 0, 9600, 7200);
  bk3.move(600, 300, 3600, 330);
  bk3.setFontSize(12);
  bk3.setFontBold(true);
  bk1.move(600, 720, 3600, 5040);
  bk1.setBackColor(plat::kWhite);
  Label43.move(4440, 720, 3600, 300);
  bk4.move(4440, 1200, 3360, 360);
  bk4.setMaxLength(14);
  bk4.setBackColor(plat::kWhite);
  bk2.move(4440, 1800, 4560, 1500);
  an3.move(4440, 5340, 1320, 420);

  // The notes lie over the whole list screen.
  Fm1.move(0, 0, 9480, 6840);
  Fm1.setVisible(false);
  Li1.setContainer(&Fm1);
  Li1.move(240, 240, 9000, 5640);
  Li1.setBackColor(plat::kWhite);
  Li1.setFontSize(10);
  an2.setContainer(&Fm1);
  an2.move(5400, 6060, 1320, 420);
  an1.setContainer(&Fm1);
  an1.move(7200, 6060, 1320, 420);
}

void Qor6::Form_Activate() {
  // The command code set before the window opens picks one of three screens; any other code leaves
  // the window as it is.
  switch (m_.commandCode) {
    case kUsageNotes:
      Fm1.setVisible(true);
      // The arrow and page keys move through the text from the start.
      Li1.setFocus();
      break;
    case kCategories:
      bk1.clear();
      bk4.setText("");
      // Each voucher line's category is kept so that a later deletion can tell, without reading PZ
      // again, whether a category is in use.
      for (long r = 1; r < m_.nextVoucherRecord; ++r)
        voucherLineCategories[r] = m_.files.get<PzRecord>(kFilePZ, r).voucherCategory;
      bk2.setCaption(kCategoryHint);
      bk3.setCaption("    凭证类别");
      voucherCategories = readVoucherCategories(m_);
      for (long i = 1; i < m_.nextVoucherCategory; ++i) bk1.addItem(voucherCategories.at(i).name);
      // What is typed first is a new entry.
      bk4.setFocus();
      break;
    case kSummaries:
      bk1.clear();
      bk4.setText("");
      bk2.setCaption(" 常用摘要在14个字符以内");
      bk3.setCaption("    常用摘要");
      // Summaries start at lbfs record 2, so the work-list index and the record number stay equal;
      // with nextCommonSummary at 2 the list stays empty.
      for (long r = 2; r < m_.nextCommonSummary; ++r) {
        commonSummaries[r] = m_.files.get<LbfsRecord>(kFileLbfs, r).companyOrSummary;
        bk1.addItem(commonSummaries.at(r));
      }
      bk4.setFocus();
      break;
    default:
      break;
  }
}

void Qor6::bk4_KeyDown(int& keyCode, int) {
  const bool categories = m_.commandCode == kCategories;
  // Any key typed in the box brings the hint back, replacing a rejection message left by an
  // earlier Enter.
  if (categories) bk2.setCaption(kCategoryHint);
  if (keyCode != plat::kKeyReturn) return;
  const std::string input = plat::trim(bk4.text());
  if (input.empty()) return;

  if (categories) {
    const long n = m_.nextVoucherCategory;
    // A category name keeps only its first three characters, and the duplicate test compares the
    // categoryKey of both names, not the raw text.
    const std::string name = plat::left(input, 3);
    // Two categories of the same name would share their vouchers' numbers.
    for (long i = 1; i < n; ++i) {
      if (categoryKey(voucherCategories.at(i).name) == categoryKey(name)) {
        bk2.setCaption(kCategoryExists);
        bk4.setText("");
        return;
      }
    }
    // The new category takes index n with 0 as its last number: with nextVoucherCategory 4 it
    // becomes entry 4 and the count becomes 5.
    voucherCategories[n] = {name, 0};
    bk1.addItem(name);
    m_.nextVoucherCategory = static_cast<std::int16_t>(n + 1);
  } else if (m_.commandCode == kSummaries) {
    const long n = m_.nextCommonSummary;
    commonSummaries[n] = plat::left(input, 14);
    bk1.addItem(commonSummaries.at(n));
    m_.nextCommonSummary = static_cast<std::int16_t>(n + 1);
  } else {
    return;
  }
  // Written at once, so the stored list matches the screen after each addition.
  storeList();
  bk4.setText("");
}

void Qor6::deleteSelectedEntry() {
  // listIndex is 0-based and negative when nothing is selected; list entry p is category p + 1 or
  // summary record p + 2.
  const int p = bk1.listIndex();
  if (p < 0) return;
  if (m_.commandCode == kCategories) {
    const long n = m_.nextVoucherCategory;
    // Marks every category 9 when some voucher line loaded at activation carries a category with
    // the same key, and 0 otherwise.
    for (long i = 1; i < n; ++i) {
      categoryInUse[i] = 0;
      for (long r = 1; r < m_.nextVoucherRecord; ++r) {
        if (categoryKey(voucherLineCategories.at(r)) == categoryKey(voucherCategories.at(i).name)) {
          categoryInUse[i] = 9;
          break;
        }
      }
    }
    if (app().dialogs().msgBox("要删除吗？", plat::vbOKCancel, "凭证类别") != plat::vbOK) return;
    if (categoryInUse.at(p + 1) == 9) {
      bk2.setCaption(kCategoryInUse);
      return;
    }
    bk1.removeItem(p);
    // Closes the gap: with n 5 (categories 1 to 4) and p 1, entries 3 and 4 move to 2 and 3, and
    // the count drops to 4.
    for (long i = p + 1; i < n - 1; ++i) voucherCategories[i] = voucherCategories.at(i + 1);
    m_.nextVoucherCategory = static_cast<std::int16_t>(n - 1);
  } else if (m_.commandCode == kSummaries) {
    const long n = m_.nextCommonSummary;
    if (app().dialogs().msgBox("要删除吗？", plat::vbOKCancel, "常用摘要") != plat::vbOK) return;
    bk1.removeItem(p);
    // The same shift for summaries from record p + 2: with n 6 and p 0, records 3 to 5 move to 2
    // to 4, and the count becomes 5.
    for (long r = p + 2; r < n - 1; ++r) commonSummaries[r] = commonSummaries.at(r + 1);
    m_.nextCommonSummary = static_cast<std::int16_t>(n - 1);
  } else {
    return;
  }
  storeList();
  // The record the last entry moved up from leaves the count.
  const bool categories = m_.commandCode == kCategories;
  const std::int16_t next = categories ? m_.nextVoucherCategory : m_.nextCommonSummary;
  // next is the count after the deletion, so the range next to next + 1 starts at the old last
  // record: record 4 in the category example above.
  blankTakenOut(m_.files, kFileLbfs, categories ? CountedTable::voucherCategories : CountedTable::commonSummaries,
                next, next + 1);
}

void Qor6::storeListInLbfs(long first, std::int16_t next, const std::function<void(LbfsRecord&, long)>& store) {
  // Each record is read first: its other fields belong to other lists.
  for (long r = first; r < next; ++r) {
    LbfsRecord l = m_.files.get<LbfsRecord>(kFileLbfs, r);
    store(l, r);
    m_.files.put(kFileLbfs, r, l);
  }
  // The count goes into the nextListRecord field of record first (1 for categories, 2 for
  // summaries) after the entries are written.
  storeField(m_.files, kFileLbfs, first, &LbfsRecord::nextListRecord, next);
}

void Qor6::storeList() {
  if (m_.commandCode == kCategories) {
    // Category i goes to lbfs record i, with its name and its last voucher number.
    storeListInLbfs(1, m_.nextVoucherCategory, [this](LbfsRecord& l, long i) {
      const VoucherCategory c = voucherCategories.at(i);
      l.categoryName = c.name;
      l.voucherNumberCounter = c.lastNumber;
    });
  } else if (m_.commandCode == kSummaries) {
    storeListInLbfs(2, m_.nextCommonSummary,
                    [this](LbfsRecord& l, long r) { l.companyOrSummary = commonSummaries.at(r); });
  }
}

void Qor6::an3_Click() {
  // Saves before clearing the list box, so leaving keeps the list as shown, then hands over to
  // qor2.
  storeList();
  bk1.clear();
  hide();
  app().show("qor2");
}
