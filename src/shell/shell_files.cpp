#include "shell/shell_files.h"

#include "platform/files.h"
#include "platform/folder_lock.h"

bool removeUnstartedDataFolder() {
  if (!plat::folderHoldsOnly(kDataFolder, {"lbfs", plat::FolderLock::kFileName})) return false;
  return plat::deleteFolder(kDataFolder);
}
