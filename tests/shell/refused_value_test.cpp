// A box whose leave rule refuses the value typed keeps the keys; leaving it by a
// click on another box ends as leaving it by Tab does: the rule's message shows, the
// box is as the rule left it, the clicked box is untouched, and what is typed next
// goes into the refused box.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>

#include "support/scenario.h"
#include "support/temp_dir.h"

namespace {

const char* const kStart = R"(start
key qor1.mm3 enter
input "2009.3"
menu qor2.cd152
)";

// Each value typed into its box, then Enter (an empty value: Enter alone).
std::string entered(std::initializer_list<std::pair<const char*, const char*>> boxes) {
  std::string s;
  for (const auto& [box, value] : boxes) {
    if (*value) s += std::string("type ") + box + " \"" + value + "\"\n";
    s += std::string("key ") + box + " enter\n";
  }
  return s;
}

// The inventory month opened, and item 1 in its catalogue.
const std::string kInventoryItem = "menu qor2.cd614\nkey qor14.wb29 enter\nmenu qor2.cd62\n" +
                                   entered({{"qor14.Tx1", "1"}, {"qor14.Tx2", "BOLT"}, {"qor14.Tx3", ""},
                                            {"qor14.Tx4", ""}, {"qor14.Tx5", ""}}) +
                                   "click qor14.an1\n";

struct RefusalCase {
  const char* what;
  std::string arrange;  // after the books are started: the window open, the taken value typed
  const char* box;      // the box refusing it
  const char* clicked;  // another box of the window
  const char* status;   // the label with the refusal's message
  const char* message;
  const char* clickedText;  // what the clicked box holds throughout
  const char* next;         // typed after the refusal
};

class RefusedValueTest : public TempDirTest {};

TEST_F(RefusedValueTest, AClickEndsARefusalAsTabDoes) {
  const RefusalCase cases[] = {
      {"voucher number",
       "menu qor2.cd21\n" +
           entered({{"qor4.wb1", "15"}, {"qor4.wb3", ""}, {"qor4.wd41", "提取现金"}, {"qor4.wb51", "1001"},
                    {"qor4.wb6(1)", "500"}, {"qor4.wd42", "."}, {"qor4.wb52", "140301"}, {"qor4.wb6(2)", ""},
                    {"qor4.wb7(2)", "500"}}) +
           R"(click qor4.an1
expect list qor4.Li1 0 "    1"
key qor4.wb1 enter
expect text qor4.wb3 "2"
type qor4.wb3 "1"
)",
       "qor4.wb3", "qor4.wb1", "qor4.bq22", "已有相同凭证编号！", "15", "2"},
      {"document number",
       kInventoryItem + "click qor14.an3\nmenu qor2.cd631\nclick qor14.wh1\npick qor14.Li2 5\n" +
           entered({{"qor14.wh3", "5"}, {"qor14.wh4", "12"}, {"qor14.wh5", "LI"}, {"qor14.wa21", "1"},
                    {"qor14.wa6(1)", "10"}, {"qor14.wa7(1)", "2.5"}}) +
           R"(click qor14.ah1
expect list qor14.Li7 0 "12"
key qor14.wh1 enter
key qor14.wh3 enter
type qor14.wh4 "12"
)",
       "qor14.wh4", "qor14.wh5", "qor14.wa16", "已有此单据号", "LI", "13"},
      {"item code", kInventoryItem + "type qor14.Tx1 \"1\"\n",
       "qor14.Tx1", "qor14.Tx2", "qor14.la6", "已有相同编码", "BOLT", "2"},
      {"category number",
       "menu qor2.cd614\nkey qor14.wb29 enter\nmenu qor2.cd611\n" +
           entered({{"qor14.Te1", "1"}, {"qor14.Te2", "原材料"}, {"qor14.Te3", "100"}, {"qor14.Te4", "199"}}) +
           "type qor14.Te1 \"1\"\n",
       "qor14.Te1", "qor14.Te2", "qor14.bq12", "类别编号重复", "", "2"},
      {"account code", "menu qor2.cd11\ntype qor3.wb2 \"1001\"\n",
       "qor3.wb2", "qor3.wb1", "qor3.bq5", "   已有相同编码", "", "1009"},
  };
  for (const RefusalCase& k : cases) {
    const std::string box = k.box, clicked = k.clicked;
    // The box as the refusal leaves it, with the keys; the clicked box as it was.
    const auto boxHolds = [&](const std::string& value) {
      return "expect text " + box + " \"" + value + "\"\nexpect focus " + box + "\nexpect text " + clicked +
             " \"" + k.clickedText + "\"\n";
    };
    for (const std::string& leave : {"click " + clicked, "key " + box + " tab"}) {
      SCOPED_TRACE(std::string(k.what) + ", " + leave);
      const std::string script = std::string(kStart) + k.arrange + leave + "\n" + "expect caption " + k.status + " \"" +
                                 k.message + "\"\n" + boxHolds("") + "type " + box + " \"" + k.next + "\"\n" +
                                 boxHolds(k.next);
      TempDir dir;
      ScenarioRunner runner;
      const ScenarioResult r = runner.runIn(script, dir.path());
      EXPECT_TRUE(r.ok) << r.message();
    }
  }
}

}  // namespace
