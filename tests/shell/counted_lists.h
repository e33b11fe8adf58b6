// The counted lists of every module, each kept through its own window as a bookkeeper
// keeps it: the list's entries, how its window adds and deletes one, and what the
// window and the files of the module's latest month hold of it. Shared by the tests
// that delete entries of these lists.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "data/module1.h"
#include "shell_fixture.h"
#include "support/kill_points.h"

namespace counted_lists {

inline const std::string kLbfs = "财务数据库\\lbfs", kGzfy = "财务数据库\\gzfy", kLpfs = "财务数据库\\lpfs",
                         kGxfs = "财务数据库\\gxfs";

enum class Module { accounting, assets, inventory, payroll };

struct ModuleWays {
  const char* unlockEntry;   // the module's 管理员密码, nullptr where it has none
  const char* unlockWindow;
  const char* monthList;     // the module's month list
  bool asksOfPastMonth;      // an earlier month asks whether its ledgers run on
  std::int16_t Module1::*period;
  std::int16_t Module1::*latest;
};

const ModuleWays& ways(Module m);

enum class ListId {
  chart, units, items, voucherCategories, commonSummaries, assetCategories, assetDepartments,
  itemCategories, issuingDepartments, sellingDepartments, payrollNodes
};

struct Entry {
  std::string key;  // its code as the list shows it; its text in a list without codes
  std::string name{};
  std::string firstItem{}, lastItem{};  // an item category's range of item codes
};

// How a window stores its list: each change at once, or the whole list when the
// window is left (the units' and items' grid).
enum class Storing { atOnce, onLeaving };

struct CountedList {
  ListId id;
  const char* name;
  Module module;
  const char* menuEntry;
  const char* window;
  const char* list;   // the list control; nullptr for the units' and items' grid
  const char* leave;  // the button that leaves the window
  Storing storing;
  // The list before a deletion, in the window's order, with a middle entry that goes
  // alone and, where the window deletes groups, the first of a group and its size.
  std::vector<Entry> entries;
  int middle;
  int group = -1, groupSize = 0;
  // Two additions, which the window sorts after every entry.
  std::vector<Entry> added;
};

const std::vector<CountedList>& countedLists();

// The list's name where GoogleTest names a case.
void PrintTo(const CountedList& list, std::ostream* os);

// A list line's key: its code before the blank or the "．" after it, or the whole
// trimmed line of a list without codes.
std::string keyOf(const std::string& line);

// A cell of the units' and items' grid.
std::string cell(int column, int row);

// The latest period of a module as its settings file names it: record 1 gives its
// number, the period's record its month.
struct LatestMonth {
  int period, year, month;
};
LatestMonth latestMonth(Module m);

// Runs of the program on one counted list (list()), through its window.
class CountedListRuns : public ProgramRunsTest {
 protected:
  virtual const CountedList& list() const = 0;
  const ModuleWays& module() const { return ways(list().module); }

  // A run, logged in, with the list's module open to its password.
  void runUnlocked();
  void open();
  void leave();
  // Typed into the window as a user adds an entry.
  void add(const Entry& e);
  // The entry at this place of the list deleted as the window deletes it, its
  // question answered so that it goes.
  void remove(int index);
  // What the window lists, by key; the window is left again.
  std::vector<std::string> shownKeys();
  // What the files of the module's latest month hold of the list up to its count, by
  // key, and of the `beyond` records after the count.
  std::vector<std::string> storedKeys(int beyond = 0) const;
  // The chart of the first month written whole with the record codecs in place of the
  // one the start writes, and its count in lbfs.
  static void installChart(const std::vector<Entry>& accounts);
  // One catalogue item, so that the inventory month can be carried.
  void addCatalogueItem();
  // The module's month-end close or carry into the next month, through its commands.
  void carry();
  // The books for one list: started in March 2009, the list entered in March through
  // its window (the chart written whole), and the module carried into April.
  DataFolder booksWith(const DataFolder& started, const std::vector<Entry>& entries);
  static std::vector<std::string> keysOfEntries(const std::vector<Entry>& entries);
};

}  // namespace counted_lists
