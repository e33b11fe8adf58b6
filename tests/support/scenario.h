// Runs a plain-text scenario against a fresh program, headless, with the recording
// printer and scripted dialogs: one command a line (the language is described at the
// top of scenario.cpp). Stops at the first command that fails and says which.
#pragma once

#include <functional>
#include <string>

class Program;

struct ScenarioResult {
  bool ok = true;
  int line = 0;         // the line that failed (1-based)
  std::string command;  // its text
  std::string error;    // what was seen
  std::string output;   // what show, pages, record and files printed up to then
  // "line N: COMMAND: ERROR"
  std::string message() const;
};

class ScenarioRunner {
 public:
  // Called on the fresh program before the first command (tests register windows).
  using Setup = std::function<void(Program&)>;
  explicit ScenarioRunner(Setup setup = {}) : setup_(std::move(setup)) {}

  // Where `expect pages "file"` finds its expected files (default: the current
  // directory when the run starts).
  void setGoldenDir(const std::string& dir) { goldenDir_ = dir; }

  // Runs the scenario in the current directory.
  ScenarioResult run(const std::string& text);
  // Runs it with dir as the current directory, which is restored afterwards.
  ScenarioResult runIn(const std::string& text, const std::string& dir);

 private:
  Setup setup_;
  std::string goldenDir_;
};
