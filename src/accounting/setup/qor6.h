// The list window: the voucher categories (261) and the common summary phrases (262)
// kept in lbfs, and the usage notes (155) in a frame over the list screen, shown and
// printed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "accounting/voucher_categories.h"
#include "data/module1.h"
#include "platform/forms/forms.h"
#include "data/work_list.h"

class Qor6 : public plat::Form {
 public:
  Qor6(plat::Application& app, Module1& m);

  static constexpr std::int16_t kUsageNotes = 155, kCategories = 261, kSummaries = 262;

  static constexpr const char* kCategoryHint =
      " 凭证类别在三个字符以内，如“收款”、“付款”、“转账Ａ”等。类别设定，开始录入凭证后即不可修改。";
  static constexpr const char* kCategoryInUse = "已录入此类别凭证，　　不可删除。";
  static constexpr const char* kCategoryExists = "   已有相同类别，不可重复。";

  // The usage notes, one list entry per line: a blank line, the title, the numbered
  // sections, the heading of the closing section and its lines.
  static const std::vector<std::string>& usageNotes();
  static constexpr int kNotesTitleLine = 1;
  static int notesClosingHeadingLine();

  // ---- events ----
  void Form_Activate();
  void bk4_KeyDown(int& keyCode, int shift);
  void an3_Click();
  void an2_Click();
  void an1_Click();

  // ---- window-level state ----
  WorkList<std::string> voucherLineCategories;
  WorkList<std::int16_t> categoryInUse;
  // The categories (261) in lbfs records 1 to nextVoucherCategory - 1, and the common
  // summaries (262) at the numbers of their lbfs records, 2 to nextCommonSummary - 1.
  WorkList<VoucherCategory> voucherCategories;
  WorkList<std::string> commonSummaries;

  // ---- list screen ----
  plat::Label bk3{*this, "bk3", ""};
  plat::ListBox bk1{*this, "bk1"};
  plat::Label Label43{*this, "Label43", "(点击列表项可以删除)"};
  plat::TextBox bk4{*this, "bk4", ""};
  plat::Label bk2{*this, "bk2", ""};
  plat::CommandButton an3{*this, "an3", "退  出"};

  // ---- usage notes, over the list screen ----
  plat::Frame Fm1{*this, "Fm1", ""};
  plat::ListBox Li1{*this, "Li1"};
  plat::CommandButton an2{*this, "an2", " 打 印"};
  plat::CommandButton an1{*this, "an1", "退 出"};

 private:
  void layOut();
  // Deletes the selected entry once the user confirms (the click or Enter on it).
  void deleteSelectedEntry();
  // The list as the window holds it, into lbfs with its count, at each addition and
  // deletion and on leaving: a run that ends inside the window keeps the list as the
  // window last showed it, never an addition written over an entry the deletion before
  // it moved up, nor the deleted entry back.
  void storeList();
  // Entries first to next - 1 of a list into the lbfs records of the same numbers
  // through store, and next into the count field of record first.
  void storeListInLbfs(long first, std::int16_t next, const std::function<void(LbfsRecord&, long)>& store);
  Module1& m_;
};
