#pragma once

#include <QString>

#include <string>
#include <string_view>

// The rows are Windows-1252 bytes; text meets Unicode only on the screen and at the keyboard.
// Both directions go through our own Windows-1252 table: Qt knows that code page only where it
// is built with ICU, and its encoder turns a character outside the code page into "?", which
// rows do hold.
namespace kalvoro::codepage {

// The row as the screen shows it.
QString toScreen(std::string_view bytes);

// Typed text as search bytes. A character that has no Windows-1252 byte becomes NUL, a byte
// that no row holds (a NUL ends the data file's text), so it can match no row.
std::string fromKeyboard(const QString& text);

} // namespace kalvoro::codepage
