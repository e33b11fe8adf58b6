// The calls of the file layer a test can make fail (plat::setFileCallFaultHook): the
// ones a step makes, and one of them failing.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/files.h"

using FileCalls = std::vector<std::pair<plat::FileCall, std::string>>;

// The calls, with their native paths, that a run of step makes, in order.
FileCalls callsOf(const std::function<void()>& step);
// From now on the k-th call (from 0) fails with EIO, and every other one goes through.
// plat::setFileCallFaultHook(nullptr) ends it.
void failCall(size_t k);
// From now on the k-th call (from 0) kills the program (plat::Killed) before it runs.
// plat::setFileCallFaultHook(nullptr) ends it.
void killAtCall(size_t k);
// The index of the first call after the commit point of the first commit among calls:
// the folder flush right after the journal's rename. calls.size() when there is none.
size_t firstCallAfterTheCommitPoint(const FileCalls& calls);
