#pragma once

#include <optional>

namespace kalvoro {

// Answers --help and --version before any window exists, so that they work without a display,
// in the desktop's language. An option that neither we nor Qt know ends the program with a
// short error and the help on stderr and the exit code 2. Returns the exit code when the
// program should end here; Qt's own options (-style, -platform, -reverse...) are left to Qt.
std::optional<int> answerCommandLine(int argc, char* argv[]);

} // namespace kalvoro
