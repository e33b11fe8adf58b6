// The month files of each module's latest month that the books hold records in, as
// the start finds them missing. The program never deletes such a file: one that is
// gone was taken away while the program was not running, and opening it would make
// it anew, empty, beside counts that still name its records.
#pragma once

#include <string>
#include <vector>

struct MissingMonthFile {
  std::string path;       // "财务数据库\ZH2009.3"
  std::string countedIn;  // the settings file whose period record counts its records
  int records;            // as counted there; 0 for a file the module keeps uncounted
};

// The files that the exit would have kept, by the counts of the settings files'
// latest period records as stored (lbfs for ZH and PZ, gzfy for GZC, lpfs for CHM and
// CHD), and the payroll's GX, which the exit never deletes, once the payroll has a
// period; none while the books are not started. Files whose counts live in the file
// itself (HG, CHB) or nowhere (CB) are not told from ones never made. Reads the
// settings files as they are and makes none. Throws FileError as plat::fileExists
// when what stands under a name is no data file.
std::vector<MissingMonthFile> missingMonthFiles();

// What the start asks when such files are missing: each file with how many records
// its settings file counts in it, to restore them from a copy, and whether to go on
// with them made empty (yes) or end (no).
std::string missingMonthFilesQuestion(const std::vector<MissingMonthFile>& missing);
