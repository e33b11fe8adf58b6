#include "support/no_data_file.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "platform/files.h"
#include "shell/failure_message.h"
#include "support/kill_points.h"

namespace fs = std::filesystem;

std::vector<NoDataFile> noDataFiles() {
  return {
      {"a folder", [](const std::string& p) { fs::create_directory(p); }, "这是一个文件夹"},
      {"a FIFO", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0666), 0); },
       "这是一个命名管道，不是普通文件"},
      {"a socket",
       [](const std::string& p) {
         const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un a{};
         a.sun_family = AF_UNIX;
         std::snprintf(a.sun_path, sizeof a.sun_path, "%s", p.c_str());
         ASSERT_EQ(::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
         ::close(s);
       },
       "这是一个套接字，不是普通文件"},
      // Its folder exists: written through, it would create a file there.
      {"a link to nothing", [](const std::string& p) { fs::create_symlink("missing", p); },
       "这是一个链接，它指向的文件不存在"},
      {"a link to a folder", [](const std::string& p) { fs::create_directory_symlink("/", p); }, "这是一个文件夹"},
      {"a link to /dev/zero", [](const std::string& p) { fs::create_symlink("/dev/zero", p); },
       "这是一个设备，不是普通文件"},
      {"a link to itself", [](const std::string& p) { fs::create_symlink(fs::path(p).filename(), p); },
       "链接层数过多"},
  };
}

std::vector<std::pair<int, std::string>> lookUpErrors() {
  return {
      {EIO, "读写错误"},
      {ESTALE, "读写错误（错误号 " + std::to_string(ESTALE) + "）"},
      {ENOTCONN, "读写错误（错误号 " + std::to_string(ENOTCONN) + "）"},
      {EACCES, "权限不够"},
  };
}

std::string fileErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const plat::FileError& e) {
    return e.what();
  }
  return "";
}

void expectRefusedWhileUnreadable(const std::string& stored, const std::function<void()>& lead,
                                  const std::function<void()>& action, const std::function<void()>& end) {
  const std::string native = plat::nativePath(stored), away = "moved-away";
  // What happens to the file just before the action, and how it comes back after.
  struct Spoil {
    std::string what, reason;
    std::function<void()> make, undo;
  };
  std::vector<Spoil> spoils;
  const auto moveAway = [native, away] { ASSERT_EQ(::rename(native.c_str(), away.c_str()), 0) << native; };
  const auto putBack = [native, away] {
    fs::remove_all(native);
    ASSERT_EQ(::rename(away.c_str(), native.c_str()), 0);
  };
  for (const NoDataFile& kind : noDataFiles()) {
    spoils.push_back({kind.what, kind.reason,
                      [=] {
                        moveAway();
                        kind.make(native);
                      },
                      putBack});
  }
  spoils.push_back({"nothing", "文件已不在原处，可能已被移走或删除", moveAway, putBack});
  for (const auto& [err, reason] : lookUpErrors()) {
    spoils.push_back({"a look-up failing with " + std::to_string(err), reason,
                      [native, err = err] {
                        plat::setLookUpFaultHook([=](const std::string& n) { return n == native ? err : 0; });
                      },
                      [] { plat::setLookUpFaultHook(nullptr); }});
  }

  const DataFolder initial = dataFolder();
  for (const Spoil& spoil : spoils) {
    SCOPED_TRACE(spoil.what + " under " + stored);
    restoreDataFolder(initial);
    lead();
    const DataFolder before = dataFolder();
    const std::vector<std::string> entries = plat::folderEntries("财务数据库");
    spoil.make();
    std::string box;
    try {
      action();
    } catch (const plat::FileError& e) {
      box = failureMessage(e);
    }
    spoil.undo();
    end();
    EXPECT_EQ(box, "数据文件读写失败，本次操作未保存，数据文件仍是操作前的样子。程序将退出。\n无法打开“" + stored +
                       "”：" + spoil.reason);
    EXPECT_TRUE(dataFolder() == before) << "changed:" << differingFiles(dataFolder(), before);
    EXPECT_EQ(plat::folderEntries("财务数据库"), entries) << "nothing made beside the books";
  }
  restoreDataFolder(initial);
}
