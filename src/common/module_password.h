// The password of a module window (fixed assets, inventory, payroll) in its password
// frame: the ask command unlocks the module; the change command takes the old
// password and then the new one, which is stored. The window names its three command
// codes and keeps its unlock flag and its step of a change; the stored password is
// read afresh from its record for every check and written back alone.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "common/password_frame.h"
#include "platform/files.h"

// Where a module keeps its password: read returns it, write stores a new one.
struct StoredPassword {
  std::function<std::string()> read;
  std::function<void(const std::string&)> write;
};

// The password as a text field of record 1 of a module file: every read and write
// takes record 1 afresh, so that a write changes only the password.
template <class Record>
StoredPassword passwordInRecord(plat::FileTable& files, int file, std::string Record::*field) {
  return {[&files, file, field] { return files.get<Record>(file, 1).*field; },
          [&files, file, field](const std::string& entry) {
            Record stored = files.get<Record>(file, 1);
            stored.setText(stored.*field, entry);
            files.put(file, 1, stored);
          }};
}

struct ModulePassword {
  PasswordFrame& frame;
  std::int16_t& commandCode;
  std::int16_t askCode, changeCode, newCode;
  // The module's unlock flag: -1 once the password was given.
  std::int16_t& unlocked;
  // -1 once the old password was given on the change screen and the new one is asked.
  std::int16_t& oldAccepted;
  StoredPassword stored;
  // Leaves the frame's screen for the menu.
  std::function<void()> leave;

  // Opens the frame for the ask command under askTitle, else for a change under
  // changeTitle, asking for the old password.
  void open(const std::string& askTitle, const std::string& changeTitle);
  // A key in the box, submitting on Enter, or a click on the confirm button. Every key
  // of the ask command locks the module until the password is given again.
  void step(bool submit);
  // Closes the frame (whatever was typed goes with it) and leaves.
  void cancel();
};
