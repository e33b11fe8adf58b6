// Kills a writing command at each of its changes to the disk in turn (every write,
// pwrite, rename and unlink of the file layer), starts the program again from the
// files as the kill left them, and checks that the books are whole: the data folder
// is byte for byte as a start leaves it from the folder before the command or from
// the folder after it. So every count is within its file and every listed month has
// its files, as they are before and after.
#pragma once

#include <functional>
#include <map>
#include <string>

// The files of the data folder by name, without the lock file.
using DataFolder = std::map<std::string, std::string>;
DataFolder dataFolder();
// Makes the data folder hold exactly these files.
void restoreDataFolder(const DataFolder& files);
// The names whose bytes differ between two folders (missing on one side included).
std::string differingFiles(const DataFolder& a, const DataFolder& b);

struct KillPointCase {
  // Starts the program from the files and brings it to the command (nothing is killed
  // here); the folder as it is then is the state before the command.
  std::function<void()> lead;
  // The command, through the windows as a user does it. A kill ends it with
  // plat::Killed wherever it is.
  std::function<void()> command;
  // Ends the program, killed or not (queued dialog answers are dropped).
  std::function<void()> end;
  // Starts the program from the files and checks that it comes up (the main window).
  std::function<void()> restart;
};

// From the folder as it is: the lead and the command run once to count the command's
// changes to the disk and to see the folder after it; then, for every n, from the
// same folder: the lead, the command killed at change n, a restart, and the folder
// compared with a restart from before and one from after. Then the same comparison
// after each of the command's folder flushes fails (alone, or with every flush after
// it), with and without a power cut that keeps the names the last good flush made
// durable and every write (support/power_cut.h). Leaves the folder as after the
// command. Returns the number of kill points.
long expectWholeAtEveryKillPoint(const KillPointCase& c);
