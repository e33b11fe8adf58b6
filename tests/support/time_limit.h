// Runs a step that might never return (open a FIFO, read a device without end) where a
// hang cannot stop the tests: in a child process that is killed when its time is up.
#pragma once

#include <functional>
#include <optional>
#include <string>

// Runs step in a forked child of this process (same files, same current directory)
// and returns the text it gives back; nullopt when it has not ended within `seconds`
// (the child is killed) or ended without giving one (it crashed). The step's own test
// checks do not reach the parent: it reports what it saw in its text.
std::optional<std::string> withinSeconds(int seconds, const std::function<std::string()>& step);
