// A fresh temporary directory per test, made the current directory while the test
// runs, so that the program's data folder starts empty every time.
#pragma once

#include <string>

#include <gtest/gtest.h>

// A directory made under the system's temporary folder and removed again when the
// object goes, unless keep() was called.
class TempDir {
 public:
  explicit TempDir(const std::string& prefix = "ostrana-");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // Leaves the directory in place (a failed scenario keeps its files for a look).
  void keep() { keep_ = true; }

 private:
  std::string path_;
  bool keep_ = false;
};

// Changes into a directory for the object's lifetime and back afterwards.
class CurrentDir {
 public:
  explicit CurrentDir(const std::string& dir);
  ~CurrentDir();
  CurrentDir(const CurrentDir&) = delete;
  CurrentDir& operator=(const CurrentDir&) = delete;

 private:
  std::string old_;
};

// Fixture base: every test runs in its own fresh temporary directory as the current
// directory. The directory is made in the constructor, so members of a derived
// fixture (a Program) already see it, and removed after they are gone.
class TempDirTest : public ::testing::Test {
 protected:
  TempDirTest() : cwd_(dir_.path()) {}
  const std::string& dir() const { return dir_.path(); }

 private:
  TempDir dir_;
  CurrentDir cwd_;
};
