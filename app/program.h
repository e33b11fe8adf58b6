// The composition root: the application object, the program-wide state and every
// window of the program, registered by name.
#pragma once

#include <memory>

#include "data/module1.h"
#include "platform/forms/forms.h"

class Program {
 public:
  Program();
  plat::Application& app() { return app_; }
  Module1& state() { return state_; }
  // Shows the login window (its Load runs then).
  void start();

 private:
  // The state outlives the windows that refer to it.
  Module1 state_;
  plat::Application app_;
};
