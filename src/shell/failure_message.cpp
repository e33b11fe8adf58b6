/*
 * Builds the message shown when a failure ends the program: for a plat::FileError, its pending
 * state picks the opening sentence; any other exception gets a generic one. The exception's own
 * text always follows on a new line.
 */
#include "shell/failure_message.h"

#include "platform/files.h"

std::string failureMessage(const std::exception& e, FailedIn in) {
  // A null result means the exception is not a file error.
  const auto* file = dynamic_cast<const plat::FileError*>(&e);
  std::string head;
  if (!file) {
    head = "程序出错，将退出。";
  } else {
    switch (file->pending()) {
      case plat::FileError::Pending::Nothing:
        // A failure at start is not reported as an unsaved user action.
        head = in == FailedIn::Start ? "启动时数据文件读写失败，程序将退出。"
                                     : "数据文件读写失败，本次操作未保存，数据文件仍是操作前的样子。程序将退出。";
        break;
      case plat::FileError::Pending::ThisAction:
        head = "本次操作已保存，但数据文件尚未写完，下次启动时将自动完成，请勿重复这次操作。程序将退出。";
        break;
      case plat::FileError::Pending::EarlierAction:
        head = "程序上次停止前的最后一个操作已保存，但数据文件尚未写完，下次启动时将再次完成写入。程序将退出。";
        break;
    }
  }
  return head + "\n" + e.what();
}
