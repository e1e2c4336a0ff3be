#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The text of a list as a spreadsheet saves it: UTF-8, with or without its byte order mark, or
// Windows-1252. The checks work on Windows-1252, as the rows do: a name is converted once, as
// it is read from the list, and a suggestion once, as it is written back.
namespace kalvoro::check {

enum class Encoding { Utf8, Windows1252 };

struct TextForm {
    Encoding encoding = Encoding::Windows1252;
    std::size_t bomLength = 0; // the UTF-8 byte order mark's 3 bytes, kept in the copy
};

// UTF-8 when the list begins with the byte order mark or holds a character of more than one
// byte and is valid UTF-8 throughout; Windows-1252 otherwise. A list of plain ASCII counts as
// Windows-1252, which is what Excel in Belgium reads a list without a mark as.
TextForm textFormOf(std::string_view bytes);

// Whether the bytes look like text: no NUL byte and few other control characters (a spreadsheet
// file, a picture or a list saved as UTF-16 has many).
bool looksLikeText(std::string_view bytes);

// A text of the list in Windows-1252; a character outside it becomes '?', which no name has.
std::string toWindows1252(std::string_view text, Encoding from);

// A Windows-1252 text in the list's encoding.
std::string fromWindows1252(std::string_view text, Encoding to);

// A UTF-8 text in the list's encoding (the added columns' header).
std::string fromUtf8(std::string_view text, Encoding to);

} // namespace kalvoro::check
