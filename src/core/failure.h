#pragma once

#include <string>

namespace kalvoro {

// A failure the program reports to the user: what went wrong and what it went wrong with. It
// travels as a value; the window words it, in the user's language, when it shows it.
struct Failure {
    enum class Kind {
        CannotOpenFile, // the data file could not be read; the argument is its name
        CannotListRows, // more rows than a list can number
        CannotOpenClip, // the sort indicator's animation could not be read
    };

    Kind kind;
    std::string argument; // UTF-8; empty where the kind needs none
};

} // namespace kalvoro
