#include "shell/shell_files.h"

#include <cctype>
#include <string>

#include "platform/files.h"
#include "platform/folder_lock.h"
#include "shell/module_periods.h"

bool removeUnstartedDataFolder() {
  if (!plat::folderHoldsOnly(kDataFolder, {"lbfs", plat::FolderLock::kFileName})) return false;
  return plat::deleteFolder(kDataFolder);
}

namespace {

// Letters, then digits, a point and digits, and nothing else.
bool isMonthFileName(const std::string& name) {
  size_t i = 0;
  const auto run = [&](auto test) {
    const size_t start = i;
    while (i < name.size() && test(static_cast<unsigned char>(name[i]))) ++i;
    return i > start;
  };
  const auto letter = [](unsigned char c) { return std::isalpha(c) != 0; };
  const auto digit = [](unsigned char c) { return std::isdigit(c) != 0; };
  if (!run(letter) || !run(digit) || i >= name.size() || name[i] != '.') return false;
  ++i;
  return run(digit) && i == name.size();
}

}  // namespace

namespace {

// A year or month as std::to_string writes it; a damaged period record can give any
// number, and the program then writes the month files it names.
bool isWrittenNumber(const std::string& s) {
  const std::string digits = !s.empty() && s[0] == '-' ? s.substr(1) : s;
  if (digits.empty() || digits.size() > 10 || (digits[0] == '0' && digits.size() > 1)) return false;
  for (const char c : digits)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

}  // namespace

bool isMonthFileOf(const std::string& name, const std::string& prefix) {
  if (name.compare(0, prefix.size(), prefix) != 0) return false;
  const size_t point = name.find('.', prefix.size());
  return point != std::string::npos && isWrittenNumber(name.substr(prefix.size(), point - prefix.size())) &&
         isWrittenNumber(name.substr(point + 1));
}

std::optional<std::pair<int, int>> monthOfFile(const std::string& name, const std::string& prefix) {
  if (!isMonthFileOf(name, prefix)) return std::nullopt;
  const size_t point = name.find('.', prefix.size());
  // Up to ten digits each: read wide, then only a month of the calendar counts.
  const long long year = std::stoll(name.substr(prefix.size(), point - prefix.size()));
  const long long month = std::stoll(name.substr(point + 1));
  if (month < 1 || month > 12 || year < 0 || year > 99999) return std::nullopt;
  return std::pair<int, int>{static_cast<int>(year), static_cast<int>(month)};
}

std::string plainName(const std::string& storedPath) { return storedPath.substr(storedPath.rfind('\\') + 1); }

bool isBooksFileName(const std::string& name) {
  bool books = false;
  forEachModulePeriods([&](const auto& periods) { books = books || isFileOf(periods, name); });
  return books;
}

std::string firstMonthFile(const std::function<bool(const std::string& name)>& of) {
  // Asked of every entry under a month file's name: one that is no data file (the disk
  // gone from under a link) refuses, rather than read as a month file missing.
  for (const std::string& name : plat::folderEntries(kDataFolder)) {
    if (!isMonthFileName(name) || (of && !of(name))) continue;
    const std::string path = std::string(kDataFolder) + "\\" + name;
    if (plat::fileSize(path) > 0) return path;
  }
  return "";
}

bool monthFilesExist() { return !firstMonthFile().empty(); }
