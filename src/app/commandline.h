#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace kalvoro {

// Answers --help, --version and --check before any window exists, so that they work without a
// display, in the desktop's language. An option that neither we nor Qt know ends the program with a
// short error and the help on stderr and the exit code 2. Returns the exit code when the
// program should end here; Qt's own options (-style, -platform, -reverse...) are left to Qt.
std::optional<int> answerCommandLine(int argc, char* argv[]);

// The text to search for at start: the words of the command line that are neither our options
// nor Qt's nor their values, joined by blanks ("kalvoro gent", "kalvoro -style fusion 9000");
// empty for none. The arguments are the program's, its name first.
QString searchTextOf(const QStringList& arguments);

} // namespace kalvoro
