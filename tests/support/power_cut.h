// A power cut after folder flushes that failed. A folder flush makes the folder's
// renames, new files and removals durable; after a power cut the folder holds the
// names its last good flush made durable, while the writes into files may all have
// reached the disk (the worst case: data that the lost names should have ordered).
#pragma once

#include <sys/types.h>

#include <map>
#include <string>

class PowerCut {
 public:
  // The folder (a native path) as it is now counts as durable. Folder flushes of the
  // file layer from the failAt-th one on fail with EIO: just that one, or each one
  // after it too when `persistent`; a flush that goes through makes the folder durable.
  PowerCut(std::string folder, int failAt, bool persistent);
  ~PowerCut();
  PowerCut(const PowerCut&) = delete;
  PowerCut& operator=(const PowerCut&) = delete;

  // Folder flushes asked for so far.
  int folderFlushes() const { return flushes_; }
  // The folder as the power cut leaves it: the durable names, each with the bytes its
  // file holds now (or held when it was removed).
  void cut();

 private:
  std::map<std::string, ino_t> names() const;
  std::string folder_;
  int failAt_;
  bool persistent_;
  int flushes_ = 0;
  std::map<std::string, ino_t> durable_;
  std::map<ino_t, std::string> removed_;  // files removed since the last good flush
};
