#pragma once

#include <QString>

namespace kalvoro {

// kalvoro --check LIST.csv [-o OUT.csv] [--postcode-column X] [--place-column Y]
struct CheckCommand {
    QString list;
    QString output; // empty: standard output
    QString postcodeColumn;
    QString placeColumn;
};

// Checks the list against postc.dat in the program's folder and writes the checked copy to
// the output or to standard output, and the summary to standard error, in the desktop's
// language. Needs no display. The exit code: 0 when every row is right, 1 when a row needs a
// look, 2 when the list cannot be checked (a message on standard error, nothing written).
int runCheckCommand(int argc, char* argv[], const CheckCommand& command);

} // namespace kalvoro
