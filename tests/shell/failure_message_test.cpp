// The text of the box the program ends with: a lost action, an action the next start
// completes, a journal an earlier run left that the next start completes, and an
// error of the program.
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/files.h"
#include "shell/failure_message.h"

namespace {

TEST(FailureMessage, SaysWhetherTheNextStartCompletesTheAction) {
  using Pending = plat::FileError::Pending;
  const std::string what = "无法保存“财务数据库\\PZ2009.3”：读写错误";
  const std::string lost = "数据文件读写失败，本次操作未保存，数据文件仍是操作前的样子。程序将退出。\n" + what;
  EXPECT_EQ(failureMessage(plat::FileError(what)), lost);
  EXPECT_EQ(failureMessage(plat::FileError(what, Pending::Nothing)), lost);
  EXPECT_EQ(failureMessage(plat::FileError(what, Pending::ThisAction)),
            "本次操作已保存，但数据文件尚未写完，下次启动时将自动完成，请勿重复这次操作。程序将退出。\n" + what);
  EXPECT_EQ(failureMessage(plat::FileError(what, Pending::EarlierAction)),
            "程序上次停止前的最后一个操作已保存，但数据文件尚未写完，下次启动时将再次完成写入。程序将退出。\n" + what);
  EXPECT_EQ(failureMessage(std::logic_error("bad index")), "程序出错，将退出。\nbad index");
}

// A start that fails is no action of the user's: it is not told as one that was not
// saved, while a journal it leaves for the next start is told as in an action.
TEST(FailureMessage, AFailedStartIsNotToldAsAnActionNotSaved) {
  using Pending = plat::FileError::Pending;
  const std::string what = "无法读取“财务数据库\\lbfs”：读写错误";
  EXPECT_EQ(failureMessage(plat::FileError(what), FailedIn::Start), "启动时数据文件读写失败，程序将退出。\n" + what);
  EXPECT_EQ(failureMessage(plat::FileError(what, Pending::EarlierAction), FailedIn::Start),
            failureMessage(plat::FileError(what, Pending::EarlierAction)));
  EXPECT_EQ(failureMessage(plat::FileError(what, Pending::ThisAction), FailedIn::Start),
            failureMessage(plat::FileError(what, Pending::ThisAction)));
}

}  // namespace
