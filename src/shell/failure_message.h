// What the program tells the user when a failure ends it.
#pragma once

#include <exception>
#include <string>

// The text of the box that ends the program after e: a data file that failed says so,
// and, when the failed action (or the one an earlier run left) is kept in its journal,
// that the next start completes it, so that nobody does it again; any other failure is
// an error of the program. The error's own text follows on the next line. A start that
// fails is no action of the user's, so it is not told as one that was not saved.
enum class FailedIn { Action, Start };
std::string failureMessage(const std::exception& e, FailedIn in = FailedIn::Action);
