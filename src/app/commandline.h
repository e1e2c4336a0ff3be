#pragma once

#include <optional>

namespace kalvoro {

// Answers --help and --version before any window exists, so that they work without a display.
// Returns the exit code when the program should end here; other arguments are left to Qt.
std::optional<int> answerCommandLine(int argc, char* argv[]);

} // namespace kalvoro
