/*
 * Builds account names and finds leaf accounts from a chart whose codes are held in code order. A
 * level-one code has level1CodeLength characters, and each level below it adds two.
 * accountFullName puts the names of the level-one and level-two ancestors in front of an account's
 * own name. It can do this by scanning the chart through accessors or by looking codes up in a
 * ChartCodeIndex, and both ways pick the same ancestors. leafPositions clears the codes it takes
 * for parents and returns the 1-based positions that are left.
 */
#include "common/account_names.h"

#include <algorithm>

#include "platform/text.h"
#include "data/work_list.h"

std::string accountShortName(const std::string& storedName) {
  return plat::trim(plat::left(storedName, 11));
}

namespace {

std::string joinedName(bool haveOne, const std::string& levelOneName, bool haveTwo,
                       const std::string& levelTwoName, const std::string& name) {
  // Each ancestor found adds its name and a dash, as in "A-B-name"; an ancestor that is missing is
  // left out rather than shown empty.
  std::string out;
  if (haveOne) out = levelOneName + "-";
  if (haveTwo) out += levelTwoName + "-";
  return out + name;
}

}  // namespace

std::string accountFullName(const std::string& code, const std::string& name,
                            const std::function<std::string(long)>& codeAt,
                            const std::function<std::string(long)>& nameAt, long count,
                            int level1CodeLength) {
  const size_t l1 = level1CodeLength > 0 ? static_cast<size_t>(level1CodeLength) : 0;
  const size_t n = plat::len(code);
  // A code no longer than the level-one length has no ancestors and keeps its own name.
  if (n <= l1) return name;

  // With level1CodeLength 4, code 10020101 (8 characters) is level three, with ancestors 1002 and
  // 100201, while code 100201 (6 characters) looks up only 1002.
  const bool levelThree = n > l1 + 2;
  const std::string levelOneCode = plat::left(code, l1);
  const std::string levelTwoCode = plat::left(code, l1 + 2);
  std::string levelOneName, levelTwoName;
  bool haveOne = false, haveTwo = false;
  // The chart is in code order, so the level-one ancestor comes before the
  // level-two one; the search ends at the last ancestor wanted.
  for (long i = 1; i <= count; ++i) {
    const std::string c = codeAt(i);
    if (!haveOne && c == levelOneCode) {
      levelOneName = nameAt(i);
      haveOne = true;
      if (!levelThree) break;
    } else if (levelThree && !haveTwo && c == levelTwoCode) {
      levelTwoName = nameAt(i);
      haveTwo = true;
      break;
    }
  }

  return joinedName(haveOne, levelOneName, haveTwo, levelTwoName, name);
}

std::string accountFullName(const std::string& code, const std::string& name,
                            const WorkList<std::string>& codes,
                            const WorkList<std::string>& names, long count,
                            int level1CodeLength) {
  return accountFullName(
      code, name, [&](long i) { return codes.at(i); }, [&](long i) { return names.at(i); },
      count, level1CodeLength);
}

std::string accountFullName(const std::string& code, const std::string& name,
                            const std::vector<std::string>& codes,
                            const std::vector<std::string>& names, int level1CodeLength) {
  // Positions run from 1 to the size of the shorter vector, so any extra entries in the longer one
  // are never read.
  const long count = static_cast<long>(std::min(codes.size(), names.size()));
  return accountFullName(
      code, name, [&](long i) { return codes[static_cast<size_t>(i - 1)]; },
      [&](long i) { return names[static_cast<size_t>(i - 1)]; }, count, level1CodeLength);
}

ChartCodeIndex::ChartCodeIndex(const WorkList<std::string>& codes, long count) {
  first_.reserve(static_cast<size_t>(std::max(count, 0L)));
  for (long i = 1; i <= count; ++i) first_.emplace(codes.at(i), i);
}

long ChartCodeIndex::find(const std::string& code) const {
  const auto it = first_.find(code);
  // A code that is not in the index gives 0, which no chart position uses because positions start
  // at 1.
  return it == first_.end() ? 0 : it->second;
}

std::string accountFullName(const std::string& code, const std::string& name,
                            const ChartCodeIndex& index, const WorkList<std::string>& names,
                            int level1CodeLength) {
  const size_t l1 = level1CodeLength > 0 ? static_cast<size_t>(level1CodeLength) : 0;
  const size_t n = plat::len(code);
  if (n <= l1) return name;
  const bool levelThree = n > l1 + 2;
  const long one = index.find(plat::left(code, l1));
  const long two = levelThree ? index.find(plat::left(code, l1 + 2)) : 0;
  // The search in chart order stops at the level-two ancestor: a level-one ancestor
  // standing after it is not found.
  const bool haveTwo = two != 0;
  const bool haveOne = one != 0 && (!haveTwo || one < two);
  // An ancestor that is not found has position 0, and its name is passed in but not joined.
  return joinedName(haveOne, names.at(one), haveTwo, names.at(two), name);
}

std::vector<long> leafPositions(const std::vector<std::string>& trimmedCodes, int level1CodeLength) {
  // The codes are copied because parents are marked by clearing them in place.
  std::vector<std::string> codes = trimmedCodes;
  const long n = static_cast<long>(codes.size());
  const size_t l1 = static_cast<size_t>(std::max(level1CodeLength, 0));
  auto at = [&](long i) -> std::string& { return codes[static_cast<size_t>(i - 1)]; };
  // Level-one parents, then level-two parents among what is left. A parent found
  // steps the scan over its sub-accounts.
  for (size_t width : {l1, l1 + 2}) {
    for (long i = 1; i <= n - 1; ++i) {
      const std::string prefix = plat::left(at(i), width);
      if (prefix != plat::left(at(i + 1), width)) continue;
      // The first code of a run that shares the prefix is taken as the parent, and the scan moves
      // past the rest of the run. With length 4 and codes 1001, 1002, 100201, 100202, the width-4
      // pass clears 1002 and the width-6 pass clears nothing, which leaves positions 1, 3 and 4.
      at(i).clear();
      long j = i + 1;
      while (j <= n && plat::left(at(j), width) == prefix) ++j;
      i = j - 1;
    }
  }
  std::vector<long> leaves;
  for (long i = 1; i <= n; ++i)
    if (!at(i).empty()) leaves.push_back(i);
  return leaves;
}

std::vector<long> leafPositions(const WorkList<std::string>& trimmedCodes, long count, int level1CodeLength) {
  std::vector<std::string> codes;
  // The 1-based WorkList is copied into a vector so that both overloads apply the same rule.
  codes.reserve(static_cast<size_t>(std::max(count, 0L)));
  for (long i = 1; i <= count; ++i) codes.push_back(trimmedCodes.at(i));
  return leafPositions(codes, level1CodeLength);
}
