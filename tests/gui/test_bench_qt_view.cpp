// The benchmark's windows opened with the Qt view, and its table printed into a PDF,
// at a small size: each passes its check, and the view shows the lists the model
// holds.
#include <gtest/gtest.h>

#include <QListWidget>
#include <filesystem>
#include <string>

#include "bench/bench_data.h"
#include "bench/qt/bench_qt_view.h"
#include "gui/qt_test_app.h"
#include "support/temp_dir.h"

namespace {

class BenchQtView : public ::testing::Test {
 protected:
  void SetUp() override {
    guitest::qtApp();
    month = bench::makeMonth(bench::testSize());
    CurrentDir here(books.path());
    bench::writeBooks(month);
  }
  bench::Month month;
  TempDir books;
};

TEST_F(BenchQtView, EachWindowOpensWithTheViewShowingItsLists) {
  for (const auto& [title, r] : bench::openEachWindow(month, books.path(), &bench::qtView())) {
    EXPECT_TRUE(r.ok) << title << ": " << r.note;
    EXPECT_NE(r.note.find("the Qt lists show the model's entries"), std::string::npos) << title << ": " << r.note;
  }
}

TEST_F(BenchQtView, AListTheViewDoesNotShowFailsTheCheck) {
  // A view whose list widget lost an entry is caught by the check.
  const bench::ViewUnderTest& qt = bench::qtView();
  bench::ViewUnderTest broken = qt;
  broken.shows = [&qt](plat::Form& form, std::string& note) {
    for (plat::Control* c : form.controls())
      if (c->kind() == plat::Kind::ListBox && c->name() == "Li1") {
        auto& l = static_cast<plat::ListBox&>(*c);
        l.setView(nullptr);  // the model goes on alone
        l.addItem("多余");
      }
    return qt.shows(form, note);
  };
  TempDir copy;
  std::filesystem::copy(books.path(), copy.path(), std::filesystem::copy_options::recursive);
  CurrentDir here(copy.path());
  ASSERT_TRUE(bench::firstPosting(month).ok);
  const bench::Result r = bench::openWindow(month, bench::windowsOpened().front(), &broken);
  EXPECT_FALSE(r.ok) << r.note;
  EXPECT_NE(r.note.find("differs from the model's"), std::string::npos) << r.note;
  guitest::settle();
}

TEST_F(BenchQtView, TheDetailTableGoesIntoAPdfWithEveryPage) {
  CurrentDir here(books.path());
  const bench::Result r = bench::inventoryDetailTableToPdf(month);
  EXPECT_TRUE(r.ok) << r.note;
  EXPECT_NE(r.note.find("打印输出"), std::string::npos) << r.note;
  guitest::settle();
}

}  // namespace
