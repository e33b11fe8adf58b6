/*
 * Records or steers the file layer's calls through its single fault hook: callsOf installs a
 * recording hook around one step and removes it even when the step throws, while failCall and
 * killAtCall leave a counting hook in place that the caller must clear.
 */
#include "support/file_calls.h"

#include <cerrno>
#include <memory>

FileCalls callsOf(const std::function<void()>& step) {
  FileCalls calls;
  plat::setFileCallFaultHook([&calls](plat::FileCall call, const std::string& native) {
    calls.emplace_back(call, native);
    return 0;
  });
  try {
    step();
  } catch (...) {
    plat::setFileCallFaultHook(nullptr);
    throw;
  }
  plat::setFileCallFaultHook(nullptr);
  return calls;
}

void failCall(size_t k) {
  auto n = std::make_shared<size_t>(0);
  plat::setFileCallFaultHook([n, k](plat::FileCall, const std::string&) { return (*n)++ == k ? EIO : 0; });
}

void killAtCall(size_t k) {
  auto n = std::make_shared<size_t>(0);
  plat::setFileCallFaultHook([n, k](plat::FileCall, const std::string&) -> int {
    if ((*n)++ == k) throw plat::Killed{};
    return 0;
  });
}

size_t firstCallAfterTheCommitPoint(const FileCalls& calls) {
  for (size_t k = 1; k < calls.size(); ++k) {
    // With Rename at index 3 and FolderFlush at index 4, the result is 5.
    if (calls[k].first == plat::FileCall::FolderFlush && calls[k - 1].first == plat::FileCall::Rename) return k + 1;
  }
  return calls.size();
}
