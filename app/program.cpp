#include "program.h"

Program::Program() {
  // Windows are registered here as their subsystems bring them.
}

void Program::start() { app_.show("qor1"); }
