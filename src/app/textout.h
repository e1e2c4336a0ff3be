#pragma once

#include <QString>

#include <cstdio>

namespace kalvoro {

// Writes a text for a person to read to standard output or standard error, so that its
// accented letters read right wherever it goes: on a Windows console as UTF-16 characters,
// which the console shows whatever its code page (cmd.exe shows the OEM one, not the ANSI one
// a program's narrow text is in); on Windows to a file or a pipe as UTF-8; elsewhere in the
// locale's encoding, as a terminal expects.
void writeText(std::FILE* stream, const QString& text);

} // namespace kalvoro
