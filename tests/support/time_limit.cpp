/*
 * Runs a step in a forked child that writes its result into a pipe. The parent reads the pipe
 * until end of file or the deadline, and kills the child if time runs out. The '=' put in front of
 * the text marks a report the child actually produced, so a child that died before writing
 * anything yields nullopt.
 */
#include "support/time_limit.h"

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <exception>

std::optional<std::string> withinSeconds(int seconds, const std::function<std::string()>& step) {
  int out[2];
  if (::pipe(out) != 0) return std::nullopt;
  const pid_t child = ::fork();
  if (child < 0) {
    ::close(out[0]);
    ::close(out[1]);
    return std::nullopt;
  }
  if (child == 0) {
    ::close(out[0]);
    std::string text;
    try {
      text = "=" + step();
    } catch (const std::exception& e) {
      text = "=threw: " + std::string(e.what());
    } catch (...) {
      text = "=threw";
    }
    // Loops because write can accept only part of the text at a time; an error or a zero write
    // stops the loop.
    for (size_t done = 0; done < text.size();) {
      const ssize_t w = ::write(out[1], text.data() + done, text.size() - done);
      if (w <= 0) break;
      done += static_cast<size_t>(w);
    }
    // No exit handlers, no test teardown: those belong to the parent.
    ::_exit(0);
  }
  ::close(out[1]);
  std::string text;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  bool ended = false;
  while (!ended) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{out[0], POLLIN, 0};
    // A timeout or an interrupted poll goes round again, and the deadline check at the top then
    // ends the loop.
    if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    const ssize_t r = ::read(out[0], buffer, sizeof buffer);
    // read returning 0 is end of file; an error ends the loop the same way.
    if (r > 0) text.append(buffer, static_cast<size_t>(r));
    else ended = true;  // the child closed its end: it is done
  }
  ::close(out[0]);
  // The child is killed only on timeout; waitpid then reaps it in both cases.
  if (!ended) ::kill(child, SIGKILL);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!ended || text.empty() || text[0] != '=') return std::nullopt;
  return text.substr(1);
}
