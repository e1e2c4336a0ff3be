#pragma once

// Shared by the tests that throw hostile data files and search texts at the core: a private
// temp folder that is gone after the test, and ways to write bytes and read rows back.

#include "postcodelookup.h"
#include "rowlist.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include <unistd.h>

namespace hostile {

namespace fs = std::filesystem;

// A fresh folder under the system's temp folder, removed with all it holds at the end.
class TempFolder {
public:
    TempFolder() {
        static std::atomic<int> serial{0};
        path_ = fs::temp_directory_path() /
                ("kalvoro-hostile-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

inline void writeBytes(const fs::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    ASSERT_TRUE(out) << "cannot write " << file;
}

inline std::vector<std::string> rowsOf(const kalvoro::RowList& list) {
    std::vector<std::string> rows;
    rows.reserve(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
        rows.emplace_back(list[i]);
    }
    return rows;
}

// Writes the bytes as postc.dat in the folder and loads them into the lookup.
inline void loadBytes(kalvoro::PostcodeLookup& lookup, const TempFolder& folder,
                      std::string_view bytes) {
    const fs::path file = folder.path() / "postc.dat";
    writeBytes(file, bytes);
    lookup.load(file);
}

} // namespace hostile
