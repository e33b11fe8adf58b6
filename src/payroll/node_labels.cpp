/*
 * Indexes a numbered list of codes and names, then builds a node's label by finding its parents
 * through the leading characters of its code. The constructor records every position of each code,
 * in list order, and trims each name. label looks up the parents: a four-character code's parent
 * is its two-character department; a six-character code's parents are its four-character team and
 * a department. firstAt and lastBefore return positions, and nameAt turns a position into a name.
 * kNowhere becomes an empty name, so a missing parent leaves a blank between separators under
 * blankName.
 */
#include "payroll/node_labels.h"

#include <algorithm>
#include <climits>
#include <utility>

#include "platform/text.h"
#include "data/work_list.h"

NodeLabels::NodeLabels(const WorkList<std::string>& codes, const WorkList<std::string>& names, int last,
                       std::string separator, MissingParent missing)
    : separator_(std::move(separator)), missing_(missing) {
  // names_ is indexed from 1 to last and slot 0 stays unused; a negative last still leaves the one
  // empty slot.
  names_.resize(static_cast<size_t>(std::max(last, 0)) + 1);
  for (int i = 1; i <= last; ++i) {
    // Positions are pushed as i rises, so each vector stays sorted, which the lower_bound in
    // lastBefore needs; a duplicated code keeps all its places.
    positions_[codes.at(i)].push_back(i);
    names_[static_cast<size_t>(i)] = plat::trim(names.at(i));
  }
}

int NodeLabels::firstAt(const std::string& code) const {
  const auto found = positions_.find(code);
  return found == positions_.end() ? kNowhere : found->second.front();
}

int NodeLabels::lastBefore(const std::string& code, int limit) const {
  const auto found = positions_.find(code);
  if (found == positions_.end()) return kNowhere;
  const std::vector<int>& at = found->second;
  // lower_bound finds the first position at or after limit, and the one before it is the last
  // strictly before. E.g. places {3, 9, 14} with limit 10 give 9; with limit 3 they give kNowhere.
  const auto after = std::lower_bound(at.begin(), at.end(), limit);
  return after == at.begin() ? kNowhere : *(after - 1);
}

std::string NodeLabels::nameAt(int position) const {
  return position == kNowhere ? std::string() : names_[static_cast<size_t>(position)];
}

std::string NodeLabels::label(const std::string& code, const std::string& own) const {
  const size_t length = plat::len(code);
  if (length == 4) {
    const int department = firstAt(plat::left(code, 2));
    if (department == kNowhere && missing_ == MissingParent::ownNameOnly) return own;
    return nameAt(department) + separator_ + own;
  }
  if (length == 6) {
    const int team = firstAt(plat::left(code, 4));
    if (team == kNowhere && missing_ == MissingParent::ownNameOnly) return own;
    // With no team found (blankName), INT_MAX makes this the department code's last place in the
    // whole list.
    const int department = lastBefore(plat::left(code, 2), team == kNowhere ? INT_MAX : team);
    return nameAt(department) + separator_ + nameAt(team) + separator_ + own;
  }
  return own;
}
