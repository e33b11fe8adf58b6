// ostrana-script FILE [DIR]: runs a scenario headless against the program, in DIR or
// in a fresh temporary directory that is removed when the scenario passes and kept
// when it fails. What the scenario prints goes to standard output; a failure is
// reported with its line on standard error, and the exit status is 1.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "platform/heap.h"
#include "support/scenario.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  plat::keepFileBuffersOnTheHeap();  // as the program does at its start
  if (argc < 2 || argc > 3) {
    std::cerr << "usage: ostrana-script FILE [DIR]\n";
    return 2;
  }
  const fs::path file = fs::absolute(argv[1]);
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    std::cerr << "ostrana-script: cannot read " << file.string() << "\n";
    return 2;
  }
  std::stringstream text;
  text << in.rdbuf();

  std::unique_ptr<TempDir> temp;
  std::string dir;
  try {
    if (argc == 3) {
      dir = argv[2];
      fs::create_directories(dir);
    } else {
      temp = std::make_unique<TempDir>("ostrana-scenario-");
      dir = temp->path();
    }
  } catch (const std::exception& e) {
    std::cerr << "ostrana-script: " << e.what() << "\n";
    return 2;
  }

  ScenarioRunner runner;
  runner.setGoldenDir(file.parent_path().string());
  ScenarioResult r;
  try {
    r = runner.runIn(text.str(), dir);
  } catch (const std::exception& e) {
    r.ok = false;
    r.error = e.what();
  }
  std::cout << r.output << std::flush;
  if (r.ok) return 0;
  std::string error = r.error;  // every line of it indented under the command
  for (size_t at = error.find('\n'); at != std::string::npos; at = error.find('\n', at + 3)) error.insert(at + 1, "  ");
  std::cerr << file.string() << ":" << r.line << ": " << r.command << "\n  " << error << "\n";
  if (temp) {
    temp->keep();
    std::cerr << "scenario directory kept: " << dir << "\n";
  }
  return 1;
}
