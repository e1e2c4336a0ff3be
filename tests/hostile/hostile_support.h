#pragma once

// Shared by the tests that throw hostile data files and search texts at the core: a private
// temp folder that is gone after the test, and ways to write bytes and read rows back.

#include "core/postcodelookup.h"
#include "core/rowlist.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace hostile {

namespace fs = std::filesystem;

using TempFolder = kalvoro::test::TempDir;
using kalvoro::test::rowsOf;

inline void writeBytes(const fs::path& file, std::string_view bytes) {
    kalvoro::test::TempDir::writeFile(file, bytes);
}

// Writes the bytes as postc.dat in the folder and loads them into the lookup.
inline void loadBytes(kalvoro::PostcodeLookup& lookup, const TempFolder& folder,
                      std::string_view bytes) {
    const fs::path file = folder.path() / "postc.dat";
    writeBytes(file, bytes);
    lookup.load(file);
}

} // namespace hostile
