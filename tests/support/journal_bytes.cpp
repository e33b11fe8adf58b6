/*
 * Builds commit-journal bytes by hand and maps them back into named fields. Numbers are 8-byte
 * little-endian and strings carry a length prefix. journalOf frames the steps that writeStep and
 * removeStep build, then appends a length and a checksum. journalFields walks the same layout, so
 * a test can damage one field at a time.
 */
#include "support/journal_bytes.h"

#include <stdexcept>

#include "platform/files.h"

std::string journalNumber(unsigned long long v) {
  std::string s;
  // Byte i holds bits 8i to 8i+7, least significant first, so 258 becomes 02 01 and then six zero
  // bytes.
  for (int i = 0; i < 8; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}

namespace {
// A length-prefixed string: "ab" becomes the number 2 followed by its two bytes.
std::string text(const std::string& s) { return journalNumber(s.size()) + s; }
}  // namespace

std::string writeStep(const std::string& name, unsigned long long size,
                      const std::vector<std::pair<unsigned long long, std::string>>& stretches) {
  std::string s = "W" + text(name) + journalNumber(size) + journalNumber(stretches.size());
  for (const auto& [at, bytes] : stretches) s += journalNumber(at) + text(bytes);
  return s;
}

std::string removeStep(const std::string& name) { return "D" + text(name); }

namespace {
const std::string kMagic = "OSTRANA COMMIT 3\n";
}  // namespace

std::string journalOf(const std::vector<std::string>& steps, long lengthOff) {
  std::string j = kMagic + journalNumber(steps.size());
  for (const std::string& s : steps) j += s;
  j += "END\n";
  // The length counts everything through the end mark plus the 16 bytes of the length and
  // checksum, so it equals the final size unless lengthOff shifts it. The checksum covers every
  // byte before it.
  j += journalNumber(j.size() + 16 + lengthOff);
  return j + journalNumber(plat::journalChecksum(j));
}

std::string earlierJournalOf(const std::vector<std::string>& steps) {
  std::string j = "OSTRANA COMMIT 2\n" + journalNumber(steps.size());
  for (const std::string& s : steps) j += s;
  return j + "END\n";
}

std::vector<JournalField> journalFields(const std::string& journal) {
  std::vector<JournalField> fields;
  size_t at = 0;
  const auto field = [&](std::string what, size_t size, bool number, bool stepsReadable = false) {
    // Comparing against the bytes left, rather than computing at + size, keeps a huge size from a
    // damaged count from wrapping around.
    if (size > journal.size() - at) throw std::out_of_range("the journal ends within its " + what);
    fields.push_back({std::move(what), at, size, number, stepsReadable});
    at += size;
  };
  const auto number = [&](std::string what) {
    field(std::move(what), 8, true);
    unsigned long long v = 0;
    for (int i = 0; i < 8; ++i)
      v |= static_cast<unsigned long long>(static_cast<unsigned char>(journal[at - 8 + i])) << (8 * i);
    return v;
  };
  field("magic", kMagic.size(), false);
  const unsigned long long steps = number("step count");
  for (unsigned long long s = 1; s <= steps; ++s) {
    const std::string step = "step " + std::to_string(s);
    field(step + " op", 1, false);
    // The op is read back as the last byte of its field. Only 'W' steps carry a size and
    // stretches, so a remove step ends right after its name.
    const char op = journal[at - 1];
    const size_t nameLength = static_cast<size_t>(number(step + " name length"));
    field(step + " name", nameLength, false);
    const std::string of = step + " (" + op + " " + journal.substr(at - nameLength, nameLength) + ") ";
    if (op != 'W') continue;
    number(of + "size");
    const unsigned long long stretches = number(of + "stretch count");
    for (unsigned long long k = 1; k <= stretches; ++k) {
      const std::string stretch = of + "stretch " + std::to_string(k) + " ";
      number(stretch + "offset");
      const size_t length = static_cast<size_t>(number(stretch + "length"));
      if (length > 0) field(stretch + "bytes", length, false, true);
    }
  }
  field("end mark", 4, false, true);
  field("length", 8, true, true);
  field("checksum", 8, true, true);
  return fields;
}
