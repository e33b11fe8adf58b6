// Labels that name a payroll node through its department and team ("部门.班组.姓名").
// A department's code has two characters, a team's four, an employee's six; a node's
// parents are found by the leading characters of its code in the node list.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/module1.h"
#include "data/work_list.h"

class NodeLabels {
 public:
  // What a label holds when the node's direct parent is not in the list.
  enum class MissingParent {
    blankName,    // the parent's place stays, with no name in it
    ownNameOnly,  // the node's own name alone
  };

  // The list runs from 1 to last; the parents' names are taken trimmed.
  NodeLabels(const WorkList<std::string>& codes, const WorkList<std::string>& names, int last,
             std::string separator, MissingParent missing);

  // The label of a team (four-character code) or an employee (six) whose own name is
  // own; any other code gives own. An employee's department is the one listed before
  // its team.
  std::string label(const std::string& code, const std::string& own) const;

 private:
  static constexpr int kNowhere = 0;
  std::map<std::string, std::vector<int>> positions_;  // each code's places, in list order
  std::vector<std::string> names_;
  std::string separator_;
  MissingParent missing_;

  int firstAt(const std::string& code) const;
  int lastBefore(const std::string& code, int limit) const;
  std::string nameAt(int position) const;
};
