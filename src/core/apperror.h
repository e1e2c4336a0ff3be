#pragma once

#include <stdexcept>
#include <string>

namespace kalvoro {

// A failure that the program shows to the user as it stands, in the error box.
// The message is UTF-8 text (our own messages are plain ASCII; a file path may not be).
class AppError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace kalvoro
