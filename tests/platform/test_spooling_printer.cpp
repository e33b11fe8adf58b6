// The jobs of one user action reach the user together: without a system printer
// they become one file, written when the action ends, with one message box naming
// it; with a printer each job goes to it, with no box.
#include <gtest/gtest.h>

#include <stdexcept>

#include "forms_fixture.h"
#include "platform/printer.h"
#include "support/memory_spool_printer.h"

namespace {

using Pages = std::vector<std::vector<std::string>>;

// A job of the given title with one page per text.
void job(plat::Printer& p, const std::string& title, const std::vector<std::string>& pages) {
  p.setDocumentName(title);
  for (const std::string& text : pages) {
    p.print({text});
    p.newPage();
  }
  p.endDoc();
}

class SpoolingPrinterTest : public FormsTest {
 protected:
  SpoolingPrinterTest() {
    app.setPrinter(&printer);
    app.show("A");
    // The user's command: three reports in a row, as 打印全部 prints them.
    form("A").b1.Click = [this] {
      job(printer, "明细账", {"甲1"});
      job(printer, "明细账", {"乙1", "乙2"});
      job(printer, "总账", {"丙1"});
      boxesWhilePrinting = dialogs.shown().size();
    };
  }
  ~SpoolingPrinterTest() override { app.setPrinter(nullptr); }

  MemorySpoolPrinter printer{&dialogs};
  size_t boxesWhilePrinting = 99;
};

TEST_F(SpoolingPrinterTest, WithoutAPrinterTheJobsOfOneActionBecomeOneFileWithOneBox) {
  dialogs.answer(plat::vbOK);
  in.click(form("A").b1);
  EXPECT_EQ(boxesWhilePrinting, 0u);  // the box comes when the action has ended
  ASSERT_EQ(printer.files().size(), 1u);
  const MemorySpoolPrinter::File& f = printer.files()[0];
  EXPECT_EQ(f.name, "明细账");  // after the first job
  EXPECT_EQ(f.pages, (Pages{{"甲1"}, {"乙1"}, {"乙2"}, {"丙1"}}));
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].prompt, "没有设置默认打印机，打印内容已保存为文件：\n" + f.path);
  EXPECT_EQ(dialogs.shown()[0].title, "明细账");
  EXPECT_EQ(dialogs.shown()[0].style, plat::vbOKOnly + plat::vbInformation);

  // The next action is a file of its own.
  const std::string firstPath = f.path;  // f goes when the list of files grows
  dialogs.answer(plat::vbOK);
  in.click(form("A").b1);
  ASSERT_EQ(printer.files().size(), 2u);
  EXPECT_EQ(printer.files()[1].pages.size(), 4u);
  EXPECT_NE(printer.files()[1].path, firstPath);
  EXPECT_EQ(dialogs.shown().size(), 2u);
}

TEST_F(SpoolingPrinterTest, WithAPrinterEachJobGoesToItWithoutABox) {
  printer.setHasPrinter(true);
  in.click(form("A").b1);
  EXPECT_EQ(printer.printed(), (std::vector<std::string>{"明细账", "明细账", "总账"}));
  EXPECT_TRUE(printer.files().empty());
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SpoolingPrinterTest, AJobEndedOutsideAnyActionIsWrittenAtOnce) {
  dialogs.answer(plat::vbOK);
  job(printer, "科目表", {"一", "二"});
  ASSERT_EQ(printer.files().size(), 1u);
  EXPECT_EQ(printer.files()[0].pages, (Pages{{"一"}, {"二"}}));
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(SpoolingPrinterTest, WhatAFailedActionPrintedStillReachesTheUser) {
  form("A").b1.Click = [this] {
    job(printer, "凭证", {"一"});
    throw std::runtime_error("disk full");
  };
  dialogs.answer(plat::vbOK);
  EXPECT_THROW(in.click(form("A").b1), std::runtime_error);
  ASSERT_EQ(printer.files().size(), 1u);
  EXPECT_EQ(printer.files()[0].pages, (Pages{{"一"}}));
  EXPECT_EQ(dialogs.shown().size(), 1u);
}

TEST_F(SpoolingPrinterTest, AnActionThatPrintsNothingShowsNothing) {
  form("A").b1.Click = [] {};
  in.click(form("A").b1);
  in.type(form("A").t1, "abc");
  EXPECT_TRUE(printer.files().empty());
  EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
