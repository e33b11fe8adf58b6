// The scenario runner against two small test windows standing in for the program's
// own: commands, expectations, printed output, and failures reported with their line.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "platform/dialogs.h"
#include "platform/files.h"
#include "platform/printer.h"
#include "platform/text.h"
#include "program.h"
#include "support/scenario.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;
namespace {

// A login window in miniature: a password box, a confirm label and an exit label
// that asks first; a save button writing a record, a print button, a name asked in
// an input box, a list, a scroll bar and a check box.
class TinyLogin : public plat::Form {
 public:
  // Registered as window "qor1", so scenarios address these controls as qor1.pw, qor1.li and so
  // on; the handlers installed below are what the commands trigger.
  explicit TinyLogin(plat::Application& app) : plat::Form(app, "qor1", "Tiny") {
    // The mask is what the printed window dump shows, so the walk-through can check for asterisks
    // and check that the typed password appears nowhere in the output.
    pw.setPasswordChar("*");
    pw.setMaxLength(6);
    ok.setFontBold(true);
    li.addItem("甲");
    li.addItem("乙");
    sb.setMax(9);
    // Arguments are left, top, width and height in twips, printed back as "@120,2000 3000x1500".
    box.move(120, 2000, 3000, 1500);
    inBox.move(240, 360, 1500, 300);
    // Once placed in the frame, the dump prints inBox's position relative to the frame and adds
    // "in box".
    inBox.setContainer(&box);
    // The ends are given right to left, but the dump prints the box they span: the left edge is
    // the smaller x, and the width is 3000 - 120 = 2880 with height 0, giving "@120,900 2880x0".
    rule.setCoords(3000, 900, 120, 900);
    // Return in the password box acts as a click on ok; the walk-through sends it once as enter
    // and once as 13, and both reach this handler.
    pw.KeyDown = [this](int& k, int) {
      if (k == plat::kKeyReturn) ok.Click();
    };
    // Only "abc" opens the main window. Any other text clears the box and puts the focus back,
    // which is why the scenario then expects an empty text.
    ok.Click = [this] {
      if (pw.text() == "abc") {
        hide();
        this->app().show("qor2");
      } else {
        pw.setText("");
        pw.setFocus();
      }
    };
    quit.Click = [this] {
      // Yes/no with the second button as default; only a yes answer ends the program, so scenarios
      // queue "answer no" or "answer yes" before clicking quit.
      if (this->app().dialogs().msgBox("确实要退出吗？", plat::vbYesNo + plat::vbDefaultButton2, "退出") == plat::vbYes)
        this->app().end();
    };
    // Opens file 1 with records of 8 bytes and fills record 2 with a 6-byte field and two raw
    // bytes. Writing record 2 of a new file leaves record 1 as zeros, so the file is 2 × 8 = 16
    // bytes, as the size and record expectations check.
    save.Click = [] {
      plat::createFolder("财务数据库");
      plat::FileTable t;
      t.open(1, "财务数据库\\PZ2009.3", 8);
      t.write(1, 2, plat::toField("中A", 6) + std::string("\x01\x02", 2));
      t.close(1);
    };
    print.Click = [this] {
      plat::Printer& p = this->app().printer();
      p.setDocumentName("tiny");
      p.setCurrentX(100);
      p.setCurrentY(200);
      p.print({std::string("Hello 表")});
      p.endDoc();
    };
    // An empty default text; "input cancel" in a scenario makes the caption empty.
    ask.Click = [this] { title.setCaption(this->app().dialogs().inputBox("名称", "输入", "")); };
    // Keeps the file open and reads record 2 from it, as a window reads its month's file.
    load.Click = [this] {
      // held is a member, so the file stays open across clicks, and a later putfield must be seen
      // through this open handle.
      if (!held.isOpen(1)) held.open(1, "财务数据库\\PZ2009.3", 8);
      // The first 6 bytes are the text field with its trailing blanks kept, so the caption is "中A
      // " and not "中A".
      title.setCaption(plat::fromField(held.read(1, 2).substr(0, 6)));
    };
  }

  plat::Label title{*this, "title", "Tiny"};
  plat::TextBox pw{*this, "pw"};
  plat::Label ok{*this, "ok", "  确 定"};
  plat::Label quit{*this, "quit", "  退 出"};
  plat::CommandButton save{*this, "save", "存"};
  plat::CommandButton print{*this, "print", "印"};
  plat::Label ask{*this, "ask", "名"};
  plat::ListBox li{*this, "li"};
  plat::ScrollBar sb{*this, "sb"};
  plat::CheckBox ck{*this, "ck", "勾"};
  // Visible by default; the hidden-and-disabled test builds a variant with this label hidden.
  plat::Label hiddenLabel{*this, "hiddenLabel", "x"};
  plat::CommandButton load{*this, "load", "读"};
  plat::Frame box{*this, "box", "框"};
  plat::TextBox inBox{*this, "inBox"};
  plat::LineControl rule{*this, "rule"};
  plat::FileTable held;
};

class TinyMain : public plat::Form {
 public:
  explicit TinyMain(plat::Application& app) : plat::Form(app, "qor2", "Main") {
    m11.Click = [this] { note.setCaption("chosen"); };
  }
  plat::Label note{*this, "note", ""};
  plat::Menu m1{*this, "m1", "菜单"};
  // Passing &m1 makes m11 an entry under m1; "menu qor2.m11" fires its Click.
  plat::Menu m11{*this, "m11", "选择", &m1};
};

class ScenarioTest : public TempDirTest {
 protected:
  // Each call builds a new runner whose setup registers both test windows, so no program state
  // carries over between runs inside one test.
  ScenarioResult run(const std::string& text) {
    ScenarioRunner runner([](Program& p) {
      p.app().registerForm("qor1", [](plat::Application& a) { return std::make_unique<TinyLogin>(a); });
      p.app().registerForm("qor2", [](plat::Application& a) { return std::make_unique<TinyMain>(a); });
    });
    return runner.run(text);
  }
};

TEST_F(ScenarioTest, AWholeWalkThroughPasses) {
  ScenarioResult r = run(R"(# log in with a wrong and a right password
start
expect visible qor1
expect hidden qor2
expect focus qor1.pw
type qor1.pw "ab"    # wrong
key qor1.pw enter
expect text qor1.pw ""
type qor1.pw "abc"
show qor1
key qor1.pw 13
expect visible qor2
expect hidden qor1
expect caption qor2 "Main"
menu qor2.m11
expect caption qor2.note "chosen"
)");
  EXPECT_TRUE(r.ok) << r.message();
  // A window with no geometry of its own is printed at 0,0 with a size of 9600x7200.
  EXPECT_NE(r.output.find("window qor1 \"Tiny\" shown @0,0 9600x7200\n"), std::string::npos) << r.output;
  // A password box shows its mask, never the password.
  EXPECT_NE(r.output.find("  pw TextBox visible enabled focus text \"***\" @0,0 1200x300\n"), std::string::npos) << r.output;
  // The typed password must not appear anywhere in the output, not just in the pw line.
  EXPECT_EQ(r.output.find("abc"), std::string::npos);
  EXPECT_NE(r.output.find("  ok Label visible enabled bold caption \"  确 定\" @0,0 1200x300\n"), std::string::npos) << r.output;
  // Index -1 means nothing is picked; the entries follow on indented lines with their positions.
  EXPECT_NE(r.output.find("  li ListBox visible enabled index -1 count 2 @0,0 1200x300\n    0 \"甲\"\n    1 \"乙\"\n"),
            std::string::npos);
  // Geometry in twips: a control in a frame relative to the frame, a line as the box
  // its ends span.
  EXPECT_NE(r.output.find("  box Frame visible enabled caption \"框\" @120,2000 3000x1500\n"), std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("  inBox TextBox visible enabled text \"\" @240,360 1500x300 in box\n"), std::string::npos)
      << r.output;
  EXPECT_NE(r.output.find("  rule Line visible enabled @120,900 2880x0\n"), std::string::npos) << r.output;
}

TEST_F(ScenarioTest, ControlsDialogsAndExpectations) {
  ScenarioResult r = run(R"(start
pick qor1.li 1
expect value qor1.li 1
expect text qor1.li "乙"
expect listcount qor1.li 2
expect list qor1.li 0 "甲"
scroll qor1.sb 7
expect value qor1.sb 7
click qor1.ck
expect value qor1.ck 1
expect focus qor1.ck
input "新名"
click qor1.ask
expect caption qor1.title "新名"
input cancel
click qor1.ask
expect caption qor1.title ""
mousedown qor1
mousemove qor1.title
expect enabled qor1.save
expect regular qor1.title
expect bold qor1.ok
answer no
click qor1.quit
expect msgbox "确实要退出吗？"
expect visible qor1
answer yes
click qor1.quit
expect ended
)");
  EXPECT_TRUE(r.ok) << r.message();
}

TEST_F(ScenarioTest, FilesRecordsAndPages) {
  ScenarioResult r = run(R"(start
expect missing 财务数据库\PZ2009.3
click qor1.save
expect exists 财务数据库\PZ2009.3
expect size 财务数据库/PZ2009.3 16
expect record 财务数据库\PZ2009.3 2 8 0 "d6d0 41 20 20 20 01 02"
expect record 财务数据库\PZ2009.3 1 8 0 "0000000000000000"
expect field 财务数据库\PZ2009.3 2 8 0 "中A"
record 财务数据库\PZ2009.3 2 8
files
click qor1.print
pages
pages
)");
  // ASSERT stops the test here, so the output checks below never run against a scenario that
  // failed partway.
  ASSERT_TRUE(r.ok) << r.message();
  // The record command dumps the bytes in hex after the offset 0000.
  EXPECT_NE(r.output.find("record 财务数据库\\PZ2009.3 2 8\n  0000  d6 d0 41 20 20 20 01 02"), std::string::npos)
      << r.output;
  // The text column shows the field as text and each of the two raw bytes as a dot.
  EXPECT_NE(r.output.find("|中A   ..|"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("files 财务数据库\n  PZ2009.3 16\n"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"Hello 表\""), std::string::npos) << r.output;
  // The second `pages` finds the pages forgotten.
  EXPECT_NE(r.output.find("pages: nothing printed\n"), std::string::npos) << r.output;
}

// Whatever stands in the data folder is listed: the listing shows what an action left.
TEST_F(ScenarioTest, TheFolderListingNamesEntriesThatAreNoRegularFile) {
  // Creates a folder, a FIFO, a link whose target does not exist and a link to a device before the
  // save, so each kind of entry appears in the listing.
  fs::create_directory("财务数据库");
  fs::create_directory("财务数据库/sub");
  ASSERT_EQ(::mkfifo("财务数据库/fifo", 0666), 0);
  fs::create_symlink("missing", "财务数据库/dangling");
  fs::create_symlink("/dev/null", "财务数据库/dev");
  // The save must succeed when the data folder already exists.
  ScenarioResult r = run("start\nclick qor1.save\nfiles\n");
  ASSERT_TRUE(r.ok) << r.message();
  // The expected listing puts the entries in byte order of their names, so the uppercase PZ2009.3
  // comes first, and the kind of each non-regular entry replaces its size.
  EXPECT_NE(r.output.find("files 财务数据库\n  PZ2009.3 16\n  dangling link to nothing\n  dev link to device\n"
                          "  fifo FIFO\n  sub folder\n"),
            std::string::npos)
      << r.output;
}

TEST_F(ScenarioTest, PagesCompareWithARecordedFile) {
  ScenarioResult first = run("start\nclick qor1.print\npages\n");
  ASSERT_TRUE(first.ok) << first.message();
  // The first run's output becomes the reference file; wrong.txt is a reference whose very first
  // line cannot match.
  std::ofstream("pages.txt") << first.output;
  std::ofstream("wrong.txt") << "job 1 \"other\"\n";
  std::filesystem::remove_all("财务数据库");

  // Both "expect pages" and the pages command forget the compared pages, so the count drops back
  // to 0.
  EXPECT_TRUE(run("start\nexpect pagecount 0\nclick qor1.print\nexpect pagecount 1\nexpect printed \"Hello 表\"\n"
                  "expect pages \"pages.txt\"\nexpect pagecount 0\n").ok);
  ScenarioResult missing = run("start\nclick qor1.print\nexpect printed \"Hello\"\n");
  // Failures read "line N: the command as written: the reason".
  EXPECT_EQ(missing.message(), "line 3: expect printed \"Hello\": no page printed since the last `pages` holds the text \"Hello\"");
  ScenarioResult count = run("start\nclick qor1.print\nexpect pagecount 2\n");
  EXPECT_EQ(count.message(), "line 3: expect pagecount 2: the count of pages printed is 1");
  ScenarioResult bad = run("start\nclick qor1.print\nexpect pages \"wrong.txt\"\n");
  EXPECT_FALSE(bad.ok);
  EXPECT_EQ(bad.line, 3);
  // A mismatch also names the line of the reference file where the comparison broke.
  EXPECT_NE(bad.error.find("at line 1"), std::string::npos) << bad.error;
}

TEST_F(ScenarioTest, AFailingCommandStopsTheScenarioAndSaysWhere) {
  struct Case {
    const char* text;
    int line;
    const char* error;
  };
  // Each case gives the script, the script line where it must stop, and a part of the error. Blank
  // and comment lines still count, which is why the third case stops at 4.
  const Case cases[] = {
      {"start\ntype qor1.pw \"ab\"\nexpect text qor1.pw \"ax\"\nclick qor1.quit\n", 3,
       "the text of qor1.pw is \"ab\""},
      {"start\nexpect visible qor2\n", 2, "qor2 is hidden"},
      {"start\n\n# comment\nclick qor1.quit\n", 4, "message box \"确实要退出吗？\" (title \"退出\", buttons yes/no) came "
                                                  "with no answer queued"},
      {"start\nanswer yes\nexpect visible qor1\n", 2, "no dialog came for this answer"},
      {"start\ninput \"x\"\nclick qor1.quit\n", 3, "came where an input box was expected"},
      {"start\nanswer ok\nclick qor1.quit\n", 3, "has no button ok"},
      {"start\nclick qor1.nothing\n", 2, "window qor1 has no control nothing"},
      {"click qor1.pw\n", 1, "window qor1 is not loaded yet"},
      {"start\nclick qor99.a\n", 2, "there is no window qor99"},
      {"start\nclick qor2.note\n", 2, "window qor2 is not loaded yet"},
      {"start\nclick qor1.pw(2)\n", 2, "window qor1 has no control pw(2)"},
      {"start\nclick pw\n", 2, "not a control name"},
      {"start\njump qor1.pw\n", 2, "unknown command \"jump\""},
      {"start\nexpect colour qor1.pw 1\n", 2, "unknown expectation \"colour\""},
      {"start\ntype qor1.pw \"ab\n", 2, "not closed"},
      {"start\npick qor1.li 5\n", 2, "qor1.li has 2 entries, no entry 5"},
      {"start\npick qor1.pw 0\n", 2, "qor1.pw is a TextBox, not a ListBox"},
      {"start\nscroll qor1.sb 10\n", 2, "qor1.sb runs from 0 to 9"},
      {"start\nfocus qor1.title\n", 2, "takes no focus"},
      {"start\nstart\n", 2, "started already"},
      {"start\nexpect msgbox \"x\"\n", 2, "no message box was shown"},
      {"start\nexpect value qor1.sb x\n", 2, "must be a number"},
      {"start\nexpect record nofile 1 8 0 \"00\"\n", 2, "there is no file nofile"},
      {"start\nanswer yes\nclick qor1.quit\nclick qor1.ok\n", 4, "the program has ended"},
      {"start\nexpect ended\n", 2, "still running"},
      {"start\nexpect bold qor1.title\n", 2, "qor1.title is regular"},
  };
  for (const Case& k : cases) {
    // Clears what an earlier case's save left behind, so each case starts without a data folder.
    std::filesystem::remove_all("财务数据库");
    ScenarioResult r = run(k.text);
    EXPECT_FALSE(r.ok) << k.text;
    EXPECT_EQ(r.line, k.line) << k.text << "\n" << r.message();
    EXPECT_NE(r.error.find(k.error), std::string::npos) << k.text << "\n" << r.message();
  }
}

// A disk error ends the scenario in the words of the box the program ends with: a
// save lost before the commit point, and one its journal keeps for the next start.
TEST_F(ScenarioTest, ADiskErrorIsReportedAsTheProgramsBoxSaysIt) {
  struct Case {
    plat::FileCall call;
    std::string file, error;
  };
  const Case cases[] = {
      {plat::FileCall::Rename, "财务数据库/commit~.tmp~",
       "数据文件读写失败，本次操作未保存，数据文件仍是操作前的样子。程序将退出。\n无法写入“财务数据库\\commit~”：读写错误"},
      {plat::FileCall::Flush, "财务数据库/PZ2009.3",
       "本次操作已保存，但数据文件尚未写完，下次启动时将自动完成，请勿重复这次操作。程序将退出。\n"
       "无法保存“财务数据库\\PZ2009.3”：读写错误"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::filesystem::remove_all("财务数据库");
    // The hook fails only the chosen call on the chosen native path with EIO and returns 0 for
    // every other call. Native paths use '/' while the program's box shows '\\'.
    plat::setFileCallFaultHook([&c](plat::FileCall call, const std::string& native) {
      return call == c.call && native == c.file ? EIO : 0;
    });
    const ScenarioResult r = run("start\nclick qor1.save\nexpect exists 财务数据库\\PZ2009.3\n");
    // Cleared right after the run, because the hook captures c by reference and c goes out of
    // scope when this pass of the loop ends.
    plat::setFileCallFaultHook(nullptr);
    // The run stops at the click, so the third script line never runs.
    EXPECT_EQ(r.message(), "line 2: click qor1.save: the program failed: " + c.error);
  }
}

TEST_F(ScenarioTest, HiddenAndDisabledControlsCannotBeUsed) {
  ScenarioResult r = run("start\nclick qor1.hiddenLabel\n");
  EXPECT_TRUE(r.ok) << r.message();  // visible so far
  // The factory changes the controls after the window is built, so this runner's qor1 starts with
  // the label hidden and the save button disabled.
  ScenarioRunner runner([](Program& p) {
    p.app().registerForm("qor1", [](plat::Application& a) {
      auto f = std::make_unique<TinyLogin>(a);
      f->hiddenLabel.setVisible(false);
      f->save.setEnabled(false);
      return f;
    });
  });
  // The two expectations pass; only the click on the hidden label fails, on the fourth script
  // line.
  r = runner.run("start\nexpect hidden qor1.hiddenLabel\nexpect disabled qor1.save\nclick qor1.hiddenLabel\n");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.line, 4);
  EXPECT_EQ(r.error, "qor1.hiddenLabel is hidden");
  // The same runner runs again, and the factory builds a new window for this run.
  r = runner.run("start\nclick qor1.save\n");
  EXPECT_EQ(r.message(), "line 2: click qor1.save: qor1.save is disabled");
}

TEST_F(ScenarioTest, RestartEndsTheRunAndStartsAFreshProgram) {
  ScenarioResult r = run(R"(start
pick qor1.li 1
click qor1.print
type qor1.pw "abc"
key qor1.pw enter
expect visible qor2
# A fresh run: the login window loads again with nothing of the old one.
restart
expect visible qor1
expect hidden qor2
expect value qor1.li -1
expect focus qor1.pw
# The pages of the old run are still there to read.
pages
# A run that ended can be started again, too.
answer yes
click qor1.quit
expect ended
restart
expect visible qor1
)");
  ASSERT_TRUE(r.ok) << r.message();
  EXPECT_NE(r.output.find("\"Hello 表\""), std::string::npos) << r.output;

  // Restart before any start is an error, not a start.
  r = run("restart\n");
  EXPECT_EQ(r.message(), "line 1: restart: the program was not started");
}

// Against the real program: a second run in the same folder is refused while the
// first one holds the folder, so the restart must have let it go.
TEST_F(ScenarioTest, RestartReleasesTheDataFolder) {
  // Without a setup function the runner drives the program's own windows, so mm3 and qor2 here are
  // that program's names.
  ScenarioRunner runner;
  ScenarioResult r = runner.run(R"(start
key qor1.mm3 enter
expect visible qor2
restart
expect visible qor1
key qor1.mm3 enter
expect visible qor2
)");
  EXPECT_TRUE(r.ok) << r.message();
}

TEST_F(ScenarioTest, PutWritesFixturesIntoRecords) {
  // "put" takes file, record, record length, offset and hex bytes. Record 3 of length 4 makes the
  // file 12 bytes, and aa bb at offset 1 gives 00 aa bb 00. putint writes each value as a 16-bit
  // little-endian number: -1 gives ff ff and 2009 gives d9 07. putfield's extra number is the
  // field width. In record 1, offset 5 with width 2 takes the one-byte A, and a blank replaces 中,
  // which would need two bytes.
  ScenarioResult r = run(R"(# before the start: the folder and the file are made, gap records zero
put 财务数据库\x.dat 3 4 1 "aa bb"
expect size 财务数据库\x.dat 12
expect record 财务数据库\x.dat 3 4 0 "00aabb00"
expect record 财务数据库\x.dat 1 4 0 "00000000"
# the rest of the record stays
put 财务数据库\x.dat 3 4 3 "cc"
expect record 财务数据库\x.dat 3 4 0 "00aabbcc"
putint 财务数据库\x.dat 1 4 0 -1 2009
expect record 财务数据库\x.dat 1 4 0 "ffff d907"
expect size 财务数据库\x.dat 12
start
click qor1.save
putfield 财务数据库\PZ2009.3 2 8 0 4 "中A"
expect record 财务数据库\PZ2009.3 2 8 0 "d6d0 41 20 20 20 01 02"
# a two-byte character that would not fit is left out and blanks fill the field
putfield 财务数据库\PZ2009.3 1 8 5 2 "A中"
expect record 财务数据库\PZ2009.3 1 8 0 "0000000000 4120 00"
# while the program holds the file open, its next read sees the new bytes
click qor1.load
expect caption qor1.title "中A   "
putfield 财务数据库\PZ2009.3 2 8 0 6 "乙B"
click qor1.load
expect caption qor1.title "乙B   "
)");
  EXPECT_TRUE(r.ok) << r.message();
}

TEST_F(ScenarioTest, BadFixturesAreRefusedWithTheReason) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"put f 1 4 3 \"aabb\"\n", "bytes 3 to 5 lie outside a record of 4"},
      {"put f 0 4 0 \"aa\"\n", "records are numbered from 1"},
      {"put f 1 4 0 \"xyz\"\n", "is not hex bytes"},
      {"put f 1 4 0 aa\n", "is not hex bytes in quotes"},
      {"put f 1 4 0\n", "expected: put FILE N LEN OFFSET"},
      {"putint f 1 4 0 40000\n", "40000 does not fit in an int16"},
      {"putint f 1 4 0 -32769\n", "does not fit in an int16"},
      {"putint f 1 4 0\n", "expected: putint"},
      {"putfield f 1 4 0 4 abc\n", "the text must be in quotes"},
      {"putfield f 1 4 2 4 \"ab\"\n", "bytes 2 to 6 lie outside a record of 4"},
      {"put f 1 0 0 \"aa\"\n", "the record length must be"},
  };
  // Every fixture comes before any start, so each error is on the first script line.
  for (const Case& k : cases) {
    ScenarioResult r = run(k.text);
    EXPECT_FALSE(r.ok) << k.text;
    EXPECT_EQ(r.line, 1) << k.text;
    EXPECT_NE(r.error.find(k.error), std::string::npos) << k.text << "\n" << r.message();
    // A refused fixture must not leave a file behind.
    EXPECT_FALSE(std::filesystem::exists("f")) << k.text;
  }
}

TEST_F(ScenarioTest, RunInUsesTheDirectoryAndComesBack) {
  const std::string here = std::filesystem::current_path().string();
  std::filesystem::create_directory("work");
  ScenarioRunner runner([](Program& p) {
    p.app().registerForm("qor1", [](plat::Application& a) { return std::make_unique<TinyLogin>(a); });
  });
  // The script's relative paths resolve inside "work" for the length of the run.
  ScenarioResult r = runner.runIn("start\nclick qor1.save\nexpect exists 财务数据库\\PZ2009.3\n", "work");
  EXPECT_TRUE(r.ok) << r.message();
  // The working directory is back where it was, and nothing was created in it.
  EXPECT_EQ(std::filesystem::current_path().string(), here);
  EXPECT_TRUE(std::filesystem::exists("work/财务数据库/PZ2009.3"));
  EXPECT_FALSE(std::filesystem::exists("财务数据库"));
}

}  // namespace
