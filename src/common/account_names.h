// How lists and books show an account: its name cut to 11 characters and trimmed,
// and below level one with the names of the accounts above it in front, joined by
// "-" (原材料-主要材料).
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/module1.h"
#include "data/work_list.h"

// The shown name of a stored account name: its first 11 characters, trimmed.
std::string accountShortName(const std::string& storedName);

// The name path of the account with the given code (trimmed) and shown name. The
// ancestors are looked up in a chart of count entries in chart order, entry i
// (from 1) having the trimmed code codeAt(i) and the shown name nameAt(i): a code
// of L = level1CodeLength characters or fewer is level one and gives its own name;
// up to L + 2 characters the level-one ancestor's name, "-" and the name; longer
// codes the level-one name, "-", the level-two name, "-" and the name. An ancestor
// that the chart lacks is left out.
std::string accountFullName(const std::string& code, const std::string& name,
                            const std::function<std::string(long)>& codeAt,
                            const std::function<std::string(long)>& nameAt, long count,
                            int level1CodeLength);

// The same over a chart held as work lists of codes and names, entries 1 to count.
std::string accountFullName(const std::string& code, const std::string& name,
                            const WorkList<std::string>& codes,
                            const WorkList<std::string>& names, long count,
                            int level1CodeLength);

// The same over plain lists (entry i of the chart at index i - 1).
std::string accountFullName(const std::string& code, const std::string& name,
                            const std::vector<std::string>& codes,
                            const std::vector<std::string>& names, int level1CodeLength);

// The first entry of each code in a chart of count entries (work lists from 1), so
// that the ancestors of every leaf are found without a pass over the chart each.
class ChartCodeIndex {
 public:
  ChartCodeIndex() = default;
  ChartCodeIndex(const WorkList<std::string>& codes, long count);
  long find(const std::string& code) const;  // 0: not in the chart

 private:
  std::unordered_map<std::string, long> first_;
};

// The same name path as the chart search above gives, from the index of the chart
// whose shown names are names.
std::string accountFullName(const std::string& code, const std::string& name,
                            const ChartCodeIndex& index, const WorkList<std::string>& names,
                            int level1CodeLength);

// The positions (from 1) of the leaves of a chart given by its trimmed codes in chart
// order: an account is a parent when the entry after it continues its level-one code
// or, among what is left, its level-two code.
std::vector<long> leafPositions(const std::vector<std::string>& trimmedCodes, int level1CodeLength);
// The same over a chart held as a work list of trimmed codes, entries 1 to count.
std::vector<long> leafPositions(const WorkList<std::string>& trimmedCodes, long count, int level1CodeLength);
