#include "support/journal_bytes.h"

#include "platform/files.h"

std::string journalNumber(unsigned long long v) {
  std::string s;
  for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

namespace {
std::string text(const std::string& s) { return journalNumber(s.size()) + s; }
}  // namespace

std::string writeStep(const std::string& name, unsigned long long size,
                      const std::vector<std::pair<unsigned long long, std::string>>& stretches) {
  std::string s = "W" + text(name) + journalNumber(size) + journalNumber(stretches.size());
  for (const auto& [at, bytes] : stretches) s += journalNumber(at) + text(bytes);
  return s;
}

std::string removeStep(const std::string& name) { return "D" + text(name); }

std::string journalOf(const std::vector<std::string>& steps, long lengthOff) {
  std::string j = "OSTRANA COMMIT 3\n" + journalNumber(steps.size());
  for (const std::string& s : steps) j += s;
  j += "END\n";
  j += journalNumber(j.size() + 16 + lengthOff);
  return j + journalNumber(plat::journalChecksum(j));
}

std::string earlierJournalOf(const std::vector<std::string>& steps) {
  std::string j = "OSTRANA COMMIT 2\n" + journalNumber(steps.size());
  for (const std::string& s : steps) j += s;
  return j + "END\n";
}
