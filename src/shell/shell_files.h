// Paths of the data folder and the settings files, as the program stores them, and
// the test that allows the data folder to be removed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <utility>

inline constexpr const char* kDataFolder = "财务数据库";
inline constexpr const char* kLbfsPath = "财务数据库\\lbfs";
inline constexpr const char* kGzfyPath = "财务数据库\\gzfy";
inline constexpr const char* kLpfsPath = "财务数据库\\lpfs";
inline constexpr const char* kGxfsPath = "财务数据库\\gxfs";
// The journal of a commit under way (see plat::commitBatch); completed at start-up.
inline constexpr const char* kCommitJournalPath = "财务数据库\\commit~";

// Removes the data folder of books that were never started. The folder is removed
// only when it holds nothing but what the program writes before the books start
// (lbfs and the lock file): a damaged lbfs that reads as "not started" must never
// take month files with it. Returns whether the folder was removed.
bool removeUnstartedDataFolder();

// The years the books can be started in (起用年月).
inline constexpr int kFirstStartYear = 2005;
inline constexpr int kLastStartYear = 2198;

// Whether a file of this name can be one of the books: a settings file (lbfs, gzfy,
// lpfs, gxfs), a month file of a module ("ZH2009.3": its prefix, a year, a point and a
// month, written as the program writes numbers).
bool isBooksFileName(const std::string& name);
// The plain file name of a stored path: "lbfs" of "财务数据库\lbfs".
std::string plainName(const std::string& storedPath);
// Whether the name is that of a month file with this prefix ("ZH2009.3" of "ZH").
bool isMonthFileOf(const std::string& name, const std::string& prefix);

// The year and month a month file's name with this prefix gives ("ZH2009.3" of "ZH":
// 2009 and 3); none when the name is no such month file or its month is outside 1
// to 12.
std::optional<std::pair<int, int>> monthOfFile(const std::string& name, const std::string& prefix);

// The first month file in the data folder that holds anything, as listFolder orders
// them, as a stored path: a name such as "ZH2009.3" (letters, a year, a point and a
// month) for which `of`, when given, holds. A month file of 0 bytes holds nothing (a
// month opened and never written, left by a kill or a power cut): it needs no
// settings file and keeps none. "" when there is none. Throws FileError as
// plat::fileExists when what stands under such a name is no data file.
std::string firstMonthFile(const std::function<bool(const std::string& name)>& of = {});
// Whether the data folder holds any month file that holds anything. With such files
// beside an lbfs that reads as "not started", lbfs is damaged: the books were
// started, and nothing may be set up afresh.
bool monthFilesExist();
