// Entries that can stand under a data file's name and are no data file: a folder, a
// FIFO, a socket, links to a folder, to a device, to nothing, to themselves; what a
// disk gone from under a link, or a folder put in a file's place, leaves.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

struct NoDataFile {
  std::string what;
  // Makes the entry under a native path ("财务数据库/GZC2009.3").
  std::function<void(const std::string& native)> make;
  // The program's reason for it, after "无法打开“…”：".
  std::string reason;
};
std::vector<NoDataFile> noDataFiles();

// The errors of a look-up the disk does not answer (a network disk dropped, a failing
// disk, permissions changed), with the program's reason for each.
std::vector<std::pair<int, std::string>> lookUpErrors();

// What the FileError that ends the action says; "" when the action ends without one.
std::string fileErrorOf(const std::function<void()>& action);

// For each entry, from the data folder as it is: lead() brings a new run of the
// program to an action; then the data file `stored` ("财务数据库\GZC2009.3") is
// moved out of the folder and each entry put under its name, or moved out with
// nothing left under its name (a file the program holds has gone), or left in place
// while the disk answers its look-up with each of lookUpErrors(); action() must end
// with the box that names the file and the reason, before anything is written; end()
// ends the run. With the file put back, the data folder must be byte for byte as it
// was before the action, holding nothing else. Leaves the folder as it found it.
void expectRefusedWhileUnreadable(const std::string& stored, const std::function<void()>& lead,
                                  const std::function<void()>& action, const std::function<void()>& end);
