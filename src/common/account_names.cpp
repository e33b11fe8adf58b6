#include "common/account_names.h"

#include <algorithm>

#include "platform/text.h"

std::string accountShortName(const std::string& storedName) {
  return plat::trim(plat::left(storedName, 11));
}

std::string accountFullName(const std::string& code, const std::string& name,
                            const std::function<std::string(long)>& codeAt,
                            const std::function<std::string(long)>& nameAt, long count,
                            int level1CodeLength) {
  const size_t l1 = level1CodeLength > 0 ? static_cast<size_t>(level1CodeLength) : 0;
  const size_t n = plat::len(code);
  if (n <= l1) return name;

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

  std::string out;
  if (haveOne) out = levelOneName + "-";
  if (haveTwo) out += levelTwoName + "-";
  return out + name;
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
  const long count = static_cast<long>(std::min(codes.size(), names.size()));
  return accountFullName(
      code, name, [&](long i) { return codes[static_cast<size_t>(i - 1)]; },
      [&](long i) { return names[static_cast<size_t>(i - 1)]; }, count, level1CodeLength);
}
