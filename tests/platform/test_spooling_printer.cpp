// The jobs of one user action reach the user together: with a system printer they
// go to it as one job, without a word; without one they become one file, written
// when the action ends, with one message box naming it; a job the printer refuses
// becomes that file all the same, with one box that names the report, the printer
// and the reason.
#include <gtest/gtest.h>

#include <stdexcept>

#include "forms_fixture.h"
#include "platform/printer.h"
#include "support/memory_spool_printer.h"

namespace {

using Pages = MemorySpoolPrinter::Pages;

// A job of the given title with one page per text.
void job(plat::Printer& p, const std::string& title, const std::vector<std::string>& pages) {
  p.setDocumentName(title);
  for (const std::string& text : pages) {
    p.print({text});
    p.newPage();
  }
  p.endDoc();
}

const Pages kThreeReports = {{"甲1"}, {"乙1"}, {"乙2"}, {"丙1"}};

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
      offersWhilePrinting = printer.offers();
    };
  }
  ~SpoolingPrinterTest() override { app.setPrinter(nullptr); }

  MemorySpoolPrinter printer{&dialogs};
  size_t boxesWhilePrinting = 99;
  int offersWhilePrinting = 99;
};

TEST_F(SpoolingPrinterTest, WithoutAPrinterTheJobsOfOneActionBecomeOneFileWithOneBox) {
  dialogs.answer(plat::vbOK);
  in.click(form("A").b1);
  EXPECT_EQ(boxesWhilePrinting, 0u);  // the box comes when the action has ended
  ASSERT_EQ(printer.files().size(), 1u);
  const MemorySpoolPrinter::File& f = printer.files()[0];
  EXPECT_EQ(f.name, "明细账");  // after the first job
  EXPECT_EQ(f.pages, kThreeReports);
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

TEST_F(SpoolingPrinterTest, WithAPrinterEverythingOneActionPrintsGoesToItAsOneJobWithoutABox) {
  printer.setHasPrinter(true);
  in.click(form("A").b1);
  EXPECT_EQ(offersWhilePrinting, 0);  // offered when the action has ended
  ASSERT_EQ(printer.printed().size(), 1u);
  EXPECT_EQ(printer.printed()[0].title, "明细账");  // after the first report
  EXPECT_EQ(printer.printed()[0].pages, kThreeReports);
  EXPECT_EQ(printer.offers(), 1);
  EXPECT_TRUE(printer.files().empty());
  EXPECT_TRUE(dialogs.shown().empty());

  // The next action is a job of its own.
  in.click(form("A").b1);
  ASSERT_EQ(printer.printed().size(), 2u);
  EXPECT_EQ(printer.printed()[1].pages, kThreeReports);
  EXPECT_TRUE(dialogs.shown().empty());
}

TEST_F(SpoolingPrinterTest, ARefusedJobBecomesTheFileWithOneBoxNamingTheReportAndTheReason) {
  printer.setHasPrinter(true);
  printer.setRefusal("Destination \"PDF\" is not accepting jobs.");
  dialogs.answer(plat::vbOK);
  in.click(form("A").b1);
  EXPECT_EQ(boxesWhilePrinting, 0u);
  EXPECT_EQ(printer.offers(), 1);  // one job for the action, refused once
  EXPECT_TRUE(printer.printed().empty());
  // Nothing is lost: every page of the action is in the file.
  ASSERT_EQ(printer.files().size(), 1u);
  EXPECT_EQ(printer.files()[0].name, "明细账");
  EXPECT_EQ(printer.files()[0].pages, kThreeReports);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  const ScriptedDialogs::Shown& box = dialogs.shown()[0];
  EXPECT_EQ(box.prompt,
            "打印机“打印机1”没有接受“明细账”的打印任务：\nDestination \"PDF\" is not accepting jobs.\n"
            "打印内容已保存为文件：\n" + printer.files()[0].path);
  EXPECT_EQ(box.title, "明细账");
  EXPECT_EQ(box.style, plat::vbOKOnly + plat::vbExclamation);
}

// When the file cannot be written either, the one box says both.
TEST_F(SpoolingPrinterTest, ARefusedJobWhoseFileFailsTooSaysBoth) {
  printer.setHasPrinter(true);
  printer.setRefusal("printer on fire");
  printer.setFileError("无法写入打印文件：/x/明细账-1.pdf");
  dialogs.answer(plat::vbOK);
  in.click(form("A").b1);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].prompt, "打印机“打印机1”没有接受“明细账”的打印任务：\nprinter on fire\n无法写入打印文件：/x/明细账-1.pdf");
  EXPECT_EQ(dialogs.shown()[0].title, "明细账");
}

// Without a printer, a file that cannot be written is a failure: its box gives the
// reason with the warning icon, where a file written is told with the information icon.
TEST_F(SpoolingPrinterTest, WithoutAPrinterAFileThatFailsIsToldAsAWarning) {
  printer.setFileError("无法写入打印文件“/x/明细账-1.pdf”：磁盘空间不足");
  dialogs.answer(plat::vbOK);
  in.click(form("A").b1);
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].prompt, "无法写入打印文件“/x/明细账-1.pdf”：磁盘空间不足");
  EXPECT_EQ(dialogs.shown()[0].title, "明细账");
  EXPECT_EQ(dialogs.shown()[0].style, plat::vbOKOnly + plat::vbExclamation);
}

TEST_F(SpoolingPrinterTest, AJobEndedOutsideAnyActionIsDeliveredAtOnce) {
  for (bool hasPrinter : {false, true}) {
    SCOPED_TRACE(hasPrinter);
    printer.setHasPrinter(hasPrinter);
    if (!hasPrinter) dialogs.answer(plat::vbOK);
    job(printer, "科目表", {"一", "二"});
    EXPECT_EQ(printer.offers(), hasPrinter ? 2 : 1);
  }
  ASSERT_EQ(printer.files().size(), 1u);
  EXPECT_EQ(printer.files()[0].pages, (Pages{{"一"}, {"二"}}));
  ASSERT_EQ(printer.printed().size(), 1u);
  EXPECT_EQ(printer.printed()[0].pages, (Pages{{"一"}, {"二"}}));
  EXPECT_EQ(dialogs.shown().size(), 1u);  // the file's box only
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

  printer.setHasPrinter(true);
  EXPECT_THROW(in.click(form("A").b1), std::runtime_error);
  ASSERT_EQ(printer.printed().size(), 1u);
  EXPECT_EQ(printer.printed()[0].pages, (Pages{{"一"}}));
}

TEST_F(SpoolingPrinterTest, AnActionThatPrintsNothingShowsNothing) {
  printer.setHasPrinter(true);
  form("A").b1.Click = [] {};
  in.click(form("A").b1);
  in.type(form("A").t1, "abc");
  EXPECT_EQ(printer.offers(), 0);
  EXPECT_TRUE(printer.files().empty());
  EXPECT_TRUE(dialogs.shown().empty());
}

}  // namespace
