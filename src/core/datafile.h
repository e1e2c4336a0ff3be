#pragma once

#include "core/rowstore.h"

#include <filesystem>
#include <optional>
#include <string>

namespace kalvoro {

// The data file's place: postc.dat in the given folder, with exactly one separator between
// them whatever the folder's name ends in; on Windows every separator is a backslash.
std::filesystem::path dataFilePath(const std::filesystem::path& folder);

// The bytes of a regular file, read whole, read-only, with writers kept out while it is read
// where the system allows it. Nothing when it cannot be opened: anything that is not a readable
// regular file (missing, a folder, a pipe, a device, no access) fails at once.
std::optional<std::string> readRegularFile(const std::filesystem::path& file);

// Reads a data file whole, read-only, and splits it into rows by the line rules of
// RowStore::fromText. Nothing when it cannot be opened: anything that is not a readable
// regular file (missing, a folder, a pipe, a device, no access) fails at once.
std::optional<RowStore> loadDataFile(const std::filesystem::path& file);

// The UTF-8 text of a path, for messages.
std::string displayPath(const std::filesystem::path& path);

} // namespace kalvoro
