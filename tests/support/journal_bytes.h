// The bytes of a commit journal built by hand, as a test plants one in the data
// folder: in the program's current form (checksummed) or an earlier one.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

// A little-endian 8-byte number, as the journal holds its counts, sizes and offsets.
std::string journalNumber(unsigned long long v);
// A journal's step that writes stretches (offset, bytes) and gives the file its size.
std::string writeStep(const std::string& name, unsigned long long size,
                      const std::vector<std::pair<unsigned long long, std::string>>& stretches);
// A journal's step that removes the file.
std::string removeStep(const std::string& name);
// A journal of these steps with its end mark, ended by the length and the checksum
// (the length off by lengthOff).
std::string journalOf(const std::vector<std::string>& steps, long lengthOff = 0);
// A journal of the earlier form: no length, no checksum; its steps name files by path.
std::string earlierJournalOf(const std::vector<std::string>& steps);

// One field of a journal of the program's current form, as its bytes lie.
struct JournalField {
  std::string what;  // "magic", "step 2 (W lbfs) stretch 1 bytes", "checksum"
  size_t at;         // its first byte
  size_t size;       // its bytes
  bool number;       // an 8-byte number (a count, a length, a size, an offset)
  // The journal damaged here alone still reads for all its steps and their names:
  // a stretch's bytes, the end mark, the length and the checksum.
  bool stepsReadable;
};
// The fields of a journal as journalOf builds it and the program writes it, in order:
// the magic, the step count, per step its op, name length, name and, for a write, the
// size, the stretch count and per stretch its offset, length and bytes (none for a
// stretch of no bytes); then the end mark, the length and the checksum. Throws
// std::out_of_range when the journal ends within a field.
std::vector<JournalField> journalFields(const std::string& journal);
