#pragma once

#include <filesystem>

namespace kalvoro {

// How many rows a generated data file holds: the size the program is held to.
inline constexpr int generatedRows = 1'000'000;

// Writes a postc.dat of generatedRows well-formed rows into the folder (code, four blanks, a
// made-up name with the accented letters Belgian place names carry), in name order with CR LF,
// as the real file has them. The same rows every time. Returns the file's path.
std::filesystem::path writeGeneratedFile(const std::filesystem::path& folder);

} // namespace kalvoro
