/*
 * Checks that a command leaves the data folder whole when it is killed at any disk change or hit
 * by a failing folder flush. A folder is a snapshot mapping each file name to its bytes, without
 * the lock file. Each trial restores the initial snapshot, replays the lead, and runs the command
 * under a kill point or a PowerCut. What a restart then makes of the folder must match what a
 * restart makes of the folder either before or after a clean run.
 */
#include "support/kill_points.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/files.h"
#include "platform/folder_lock.h"
#include "support/power_cut.h"

namespace {
const std::string kFolder = "财务数据库";
}

DataFolder dataFolder() {
  DataFolder files;
  for (const std::string& name : plat::listFolder(kFolder)) {
    // The lock file is skipped here and in restoreDataFolder, so it never counts as a difference.
    if (name == plat::FolderLock::kFileName) continue;
    std::ifstream in(plat::nativePath(kFolder + "\\" + name), std::ios::binary);
    files[name] = std::string(std::istreambuf_iterator<char>(in), {});
  }
  return files;
}

void restoreDataFolder(const DataFolder& files) {
  for (const std::string& name : plat::listFolder(kFolder)) {
    if (name != plat::FolderLock::kFileName && !files.count(name)) plat::deleteFile(kFolder + "\\" + name);
  }
  for (const auto& [name, bytes] : files) ASSERT_TRUE(plat::replaceFile(kFolder + "\\" + name, bytes)) << name;
}

std::string differingFiles(const DataFolder& a, const DataFolder& b) {
  std::string names;
  for (const auto& [name, bytes] : a)
    if (!b.count(name) || b.at(name) != bytes) names += " " + name;
  for (const auto& [name, bytes] : b)
    if (!a.count(name)) names += " " + name;
  return names;
}

long expectWholeAtEveryKillPoint(const KillPointCase& c) {
  const DataFolder initial = dataFolder();
  // Kill point 0 is the setting under which the clean runs are expected to finish, since only
  // points from 1 are expected to kill.
  plat::setKillPoint(0);
  // What a start makes of the folder before and after the command (a start finishes
  // what the program leaves for it, such as a chart built in advance that goes).
  auto restarted = [&c] {
    c.end();
    c.restart();
    c.end();
    return dataFolder();
  };
  if (c.lead) c.lead();
  const DataFolder before = dataFolder();
  // The restarted view of the folder before the command is taken first. Then the initial folder is
  // restored, so the clean run starts from the same bytes.
  const DataFolder beforeStarted = restarted();
  restoreDataFolder(initial);
  if (c.lead) c.lead();
  plat::setKillPoint(0);
  c.command();
  c.end();
  // The number of disk changes in the clean run is the number of kill points to try. A command
  // killed at change n must leave a folder whose restart equals one of the two restarted
  // snapshots.
  const long points = plat::diskChangeCount();
  const DataFolder after = dataFolder();
  const DataFolder afterStarted = restarted();
  EXPECT_NE(before, after) << "the command changed no file";
  for (long n = 1; n <= points; ++n) {
    SCOPED_TRACE("killed at change " + std::to_string(n) + " of " + std::to_string(points));
    restoreDataFolder(initial);
    if (c.lead) c.lead();
    const DataFolder led = dataFolder();
    EXPECT_TRUE(led == before) << "the lead gave another folder, differing in" << differingFiles(led, before);
    plat::setKillPoint(n);
    bool killed = false;
    try {
      c.command();
    } catch (const plat::Killed&) {
      killed = true;
    }
    c.end();
    plat::setKillPoint(0);
    EXPECT_TRUE(killed);
    const DataFolder now = restarted();
    EXPECT_TRUE(now == beforeStarted || now == afterStarted)
        << "differs from before in" << differingFiles(now, beforeStarted) << "; from after in"
        << differingFiles(now, afterStarted);
  }

  // A folder flush of the command failing, alone or with every one after it, and a
  // power cut then or none: the books restart whole.
  restoreDataFolder(initial);
  if (c.lead) c.lead();
  int flushes = 0;
  {
    // A PowerCut with failAt 0 is used here only to count the command's folder flushes, which
    // bounds the failure loop below.
    PowerCut counting(plat::nativePath(kFolder), 0, false);
    c.command();
    c.end();
    flushes = counting.folderFlushes();
  }
  EXPECT_GT(flushes, 0) << "the command flushed no folder";
  for (int failAt = 1; failAt <= flushes; ++failAt) {
    for (const bool persistent : {false, true}) {
      for (const bool cut : {false, true}) {
        SCOPED_TRACE("folder flush " + std::to_string(failAt) + " of " + std::to_string(flushes) + " failed" +
                     (persistent ? " with every one after it" : "") + (cut ? ", then a power cut" : ""));
        restoreDataFolder(initial);
        if (c.lead) c.lead();
        {
          PowerCut disk(plat::nativePath(kFolder), failAt, persistent);
          try {
            c.command();
          } catch (const plat::FileError&) {
            // The action ends with the disk error, as the program shows it.
          }
          c.end();
          if (cut) disk.cut();
        }
        const DataFolder now = restarted();
        EXPECT_TRUE(now == beforeStarted || now == afterStarted)
            << "differs from before in" << differingFiles(now, beforeStarted) << "; from after in"
            << differingFiles(now, afterStarted);
      }
    }
  }
  // The folder is left as the clean run made it. The change count is returned so a caller can
  // require a minimum number of kill points.
  restoreDataFolder(after);
  return points;
}
