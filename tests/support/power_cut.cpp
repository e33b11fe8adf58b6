#include "support/power_cut.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "platform/files.h"

namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

ino_t inodeOf(const fs::path& p) {
  struct stat st;
  return ::lstat(p.c_str(), &st) == 0 ? st.st_ino : 0;
}

}  // namespace

PowerCut::PowerCut(std::string folder, int failAt, bool persistent)
    : folder_(std::move(folder)), failAt_(failAt), persistent_(persistent), durable_(names()) {
  plat::setFileCallFaultHook([this](plat::FileCall call, const std::string& native) {
    if (call == plat::FileCall::Unlink && fs::path(native).parent_path() == fs::path(folder_)) {
      removed_[inodeOf(native)] = bytesOf(native);
    }
    if (call != plat::FileCall::FolderFlush) return 0;
    ++flushes_;
    if (flushes_ == failAt_ || (persistent_ && flushes_ > failAt_)) return EIO;
    durable_ = names();
    removed_.clear();
    return 0;
  });
}

PowerCut::~PowerCut() { plat::setFileCallFaultHook(nullptr); }

std::map<std::string, ino_t> PowerCut::names() const {
  std::map<std::string, ino_t> out;
  for (const fs::directory_entry& e : fs::directory_iterator(folder_))
    if (e.is_regular_file()) out[e.path().filename().string()] = inodeOf(e.path());
  return out;
}

void PowerCut::cut() {
  std::map<ino_t, std::string> now;
  for (const auto& [name, inode] : names()) now[inode] = bytesOf(fs::path(folder_) / name);
  for (const auto& [name, inode] : names()) fs::remove(fs::path(folder_) / name);
  for (const auto& [name, inode] : durable_) {
    // A removed file's number may be taken again by a file made after it.
    const auto gone = removed_.find(inode);
    const auto kept = now.find(inode);
    if (gone == removed_.end() && kept == now.end()) ADD_FAILURE() << name << " went without a removal";
    std::ofstream(fs::path(folder_) / name, std::ios::binary)
        << (gone != removed_.end() ? gone->second : kept != now.end() ? kept->second : std::string());
  }
}
