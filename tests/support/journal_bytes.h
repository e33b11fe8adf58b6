// The bytes of a commit journal built by hand, as a test plants one in the data
// folder: in the program's current form (checksummed) or an earlier one.
#pragma once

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
