// Runs of the whole program for the inventory window: books started through the
// program's own 起用年月, the inventory month's files written with the record codecs
// between runs, and qor14 driven through the main menu as a user does.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/module1.h"
#include "data/records.h"
#include "support/program_runs_test.h"

inline const std::string kLpfs = "财务数据库\\lpfs";

// A catalogue item: code as typed (stored right-aligned), opening figures.
struct ItemSpec {
  std::string code;
  std::string name = "物品";
  double openingQuantity = 0, openingAmount = 0;
};

// A document line.
struct LineSpec {
  int type;
  std::string item;
  double quantity = 0, price = 0, other = 0;
  int department = 0;
  int day = 1;
  std::string number = "1";
};

// An entry of the CHB lists (record i holds entry i of each list).
struct ListSpec {
  int categoryNumber = 0;
  std::string categoryName{}, first{}, last{};
  int issuingNumber = 0;
  std::string issuingName{};
  int sellingNumber = 0;
  std::string sellingName{};
};

class InventoryTest : public ProgramRunsTest {
 protected:
  // The code as the files keep it: right-aligned in 8 characters.
  static std::string code8(const std::string& code);
  static std::string path(const std::string& prefix, int year, int month);

  // 管理员密码 of the inventory menu with the password and Enter.
  void unlock(const std::string& password = "");
  void runUnlocked() {
    run();
    unlock();
  }

  // Writes the month files of inventory period 1 (year, month) and lpfs records 1
  // and 2, between runs. Items get order links in code order.
  void writeMonth(int year, int month, const std::vector<ItemSpec>& items,
                  const std::vector<LineSpec>& lines, const std::vector<ListSpec>& lists = {},
                  int categories = 0, int issuing = 0, int selling = 0);

  // Records of a data file, read between runs or while the program runs.
  template <class R>
  R record(const std::string& file, int r) const {
    plat::FileTable t;
    t.open(99, file, R::kLength);
    return t.get<R>(99, r);
  }
  long records(const std::string& file, int length) const;
  std::string bytes(const std::string& file) const;
  // Whether the file's records after the first `counted` ones are all zero bytes, as a
  // compaction leaves the records it took out of the count.
  bool blankAfter(const std::string& file, int length, int counted) const;

};
