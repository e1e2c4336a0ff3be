// Where the data file is found and how it is read, regular files and places that are no
// readable file alike.

#include "core/datafile.h"
#include "core/postcodelist.h"
#include "core/search.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace fs = std::filesystem;

namespace kalvoro {
namespace {

// ---- The file's place ---------------------------------------------------------------------

struct PlaceCase {
    const char* name;
    std::string folder; // UTF-8
    std::string file;   // UTF-8
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) {
    *os << c.name;
}

class DataFilePlace : public testing::TestWithParam<PlaceCase> {};

TEST_P(DataFilePlace, OneSeparatorBeforeTheFileName) {
    const PlaceCase& c = GetParam();
    const fs::path folder(std::u8string(c.folder.begin(), c.folder.end()));
    EXPECT_EQ(displayPath(dataFilePath(folder)), c.file);
}

#ifdef _WIN32
const PlaceCase placeCases[] = {
    {"NoSeparator", "C:\\Tools", "C:\\Tools\\postc.dat"},
    {"OneSeparator", "C:\\Tools\\", "C:\\Tools\\postc.dat"},
    {"SeveralSeparators", "C:\\Tools\\\\/", "C:\\Tools\\postc.dat"},
    {"DriveRoot", "C:\\", "C:\\postc.dat"},
    {"DriveRootWithSlash", "C:/", "C:\\postc.dat"},
    {"SlashesAsQtGivesThem", "C:/Program Files/Kalvoro", "C:\\Program Files\\Kalvoro\\postc.dat"},
    {"NonAscii", "C:\\Programma's\\Jörg Ñandú €", "C:\\Programma's\\Jörg Ñandú €\\postc.dat"},
};
#else
const PlaceCase placeCases[] = {
    {"NoSeparator", "/opt/kalvoro", "/opt/kalvoro/postc.dat"},
    {"OneSeparator", "/opt/kalvoro/", "/opt/kalvoro/postc.dat"},
    {"SeveralSeparators", "/opt/kalvoro///", "/opt/kalvoro/postc.dat"},
    {"Root", "/", "/postc.dat"},
    {"RootWithSeveralSeparators", "///", "/postc.dat"},
    {"NonAscii", "/home/jörg/Ñandú € 東京", "/home/jörg/Ñandú € 東京/postc.dat"},
    {"NonAsciiWithSeparator", "/home/jörg/Liège/", "/home/jörg/Liège/postc.dat"},
    {"BlanksKept", "/opt/my kalvoro /", "/opt/my kalvoro /postc.dat"},
};
#endif

INSTANTIATE_TEST_SUITE_P(Table, DataFilePlace, testing::ValuesIn(placeCases),
                         [](const testing::TestParamInfo<PlaceCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- Loading ------------------------------------------------------------------------------

std::vector<std::string> loaded(const fs::path& file) {
    const std::optional<RowStore> rows = loadDataFile(file);
    EXPECT_TRUE(rows.has_value()) << "cannot open " << file;
    return rows ? test::rowsOf(*rows) : std::vector<std::string>{};
}

TEST(LoadDataFile, ReadsEveryRowOfARealFile) {
    test::TempDir dir;
    const std::string text = "3800    Aalst\r\n9300    Aalst\r\n\r\n4000    Li\xE8ge\r\n"
                             "\t odd line \xFF\n9000    Gent";
    const fs::path file = dir.write("postc.dat", text);
    EXPECT_EQ(loaded(file),
              (std::vector<std::string>{"3800    Aalst", "9300    Aalst", "", "4000    Li\xE8ge",
                                        "\t odd line \xFF", "9000    Gent"}));
}

TEST(LoadDataFile, ReadsAFileLargerThanOneReadChunk) {
    test::TempDir dir;
    std::vector<std::string> rows;
    for (int i = 0; i < 20000; ++i) {
        rows.push_back(std::to_string(1000 + i % 9000) + "    Plaats " + std::to_string(i));
    }
    EXPECT_EQ(loaded(dir.write("postc.dat", test::fileText(rows))), rows);
}

#ifdef __linux__
// The system gives the length of /proc's files as 0: the buffer grows to take what the reads
// bring, and every row arrives.
TEST(LoadDataFile, ReadsAFileLongerThanItsLengthSays) {
    const fs::path file = "/proc/filesystems";
    ASSERT_EQ(fs::file_size(file), 0u);
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(loaded(file), test::rowsOf(RowStore::fromText(text)));
}
#endif

TEST(LoadDataFile, EmptyFileGivesNoRows) {
    test::TempDir dir;
    EXPECT_EQ(loaded(dir.write("postc.dat", "")), std::vector<std::string>{});
}

TEST(LoadDataFile, NonAsciiFolderIsFoundAndNamedInUtf8) {
    test::TempDir dir;
    const fs::path folder = dir.path() / fs::path(u8"Liège – Łódź 東京 ☃");
    fs::create_directory(folder);
    const fs::path file = dataFilePath(folder / ""); // a folder given with a separator
    EXPECT_EQ(file, folder / "postc.dat");
    EXPECT_FALSE(loadDataFile(file).has_value());

    // The same path, whatever the separators, in UTF-8, for the message that names it.
    const std::string shown = displayPath(file);
    EXPECT_EQ(fs::path(std::u8string(shown.begin(), shown.end())), file);
    EXPECT_NE(shown.find("Li\xC3\xA8ge \xE2\x80\x93 \xC5\x81\xC3\xB3"
                         "d\xC5\xBA \xE6\x9D\xB1\xE4\xBA\xAC \xE2\x98\x83"),
              std::string::npos)
        << shown;

    test::TempDir::writeFile(file, "4000    Li\xE8ge\r\n");
    EXPECT_EQ(loaded(file), std::vector<std::string>{"4000    Li\xE8ge"});
}

#ifndef _WIN32
TEST(LoadDataFile, SymbolicLinkToARegularFileLoads) {
    test::TempDir dir;
    dir.write("echt.dat", "1000    Brussel\r\n");
    fs::create_symlink(dir.path() / "echt.dat", dir.path() / "postc.dat");
    EXPECT_EQ(loaded(dir.path() / "postc.dat"), std::vector<std::string>{"1000    Brussel"});
}
#endif

// Row i of the large file: a plausible row whose every byte depends on i, so that a lost,
// doubled or shifted row cannot go unseen.
std::string bigRow(std::size_t i) {
    return std::to_string(1000 + i % 9000) + "    Gemeente " + std::to_string(i);
}

TEST(LargeFile, TwoHundredMegabytesLoadRowForRowAndCanBeSearched) {
    test::TempDir dir;
    const fs::path file = dataFilePath(dir.path());
    constexpr std::size_t target = 200u << 20;
    std::size_t rows = 0;
    {
        std::ofstream out(file, std::ios::binary);
        ASSERT_TRUE(out);
        std::string chunk;
        std::size_t written = 0;
        while (written < target) {
            chunk.clear();
            while (chunk.size() < (1u << 20) && written + chunk.size() < target) {
                chunk += bigRow(rows++);
                chunk += "\r\n";
            }
            out.write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
            ASSERT_TRUE(out);
            written += chunk.size();
        }
    }

    std::optional<RowStore> loadedRows = loadDataFile(file);
    ASSERT_TRUE(loadedRows.has_value());
    const PostcodeList list(std::move(*loadedRows));
    ASSERT_EQ(list.size(), rows);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        wrong += list.rows()[i] != bigRow(i);
    }
    EXPECT_EQ(wrong, 0u);

    // A name near the end: the walk crosses every row once.
    const RowOrder& byName = list.order(SortOrder::Name);
    const std::string last = searchKeyFor("gemeente " + std::to_string(rows - 1));
    EXPECT_EQ(nextMatch(list, SortOrder::Name, 0, last), static_cast<int>(rows - 1));
    EXPECT_EQ(nextMatch(list, SortOrder::Name, 0, "gemeente x"), -1);

    // Postcode order holds every row once, codes ascending, and leaves the file's order alone.
    const RowOrder& byPostcode = list.order(SortOrder::Postcode);
    const int found = nextMatch(list, SortOrder::Postcode, 0, "9999");
    ASSERT_GE(found, 0);
    EXPECT_EQ(list.rows()[byPostcode[static_cast<std::size_t>(found)]].substr(0, 4), "9999");
    std::vector<bool> seen(rows);
    wrong = 0;
    for (std::size_t place = 0; place < rows; ++place) {
        wrong += seen[byPostcode[place]] ||
                 (place > 0 && list.rows()[byPostcode[place - 1]].substr(0, 4) >
                                   list.rows()[byPostcode[place]].substr(0, 4));
        seen[byPostcode[place]] = true;
    }
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(byName, fileOrder(list.rows()));
}

// ---- Places that are no readable file ------------------------------------------------------

// The load of a place that is no readable file fails, and at once: it runs on a thread of its
// own, so that a load that blocks (on a pipe without a writer, say) fails the test instead of
// stopping the whole run; `release` must then make the blocked load return.
void expectNoRows(const fs::path& file, const std::function<void()>& release = {}) {
    auto load = std::async(std::launch::async, [file] { return loadDataFile(file).has_value(); });
    if (load.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        if (release) {
            release();
        }
        ADD_FAILURE() << "loading " << file << " blocked";
        return;
    }
    EXPECT_FALSE(load.get()) << file << " loaded";
}

// Places that fail alike, each made in a folder of its own.
struct NotAFileCase {
    const char* name;
    fs::path (*make)(const fs::path& folder); // returns the file to load
};

void PrintTo(const NotAFileCase& c, std::ostream* os) {
    *os << c.name;
}

class NotAFile : public testing::TestWithParam<NotAFileCase> {};

TEST_P(NotAFile, GivesNoRowsAtOnce) {
    const test::TempDir dir;
    expectNoRows(GetParam().make(dir.path()));
}

const NotAFileCase notAFileCases[] = {
    {"Missing", [](const fs::path& folder) { return dataFilePath(folder); }},
    {"Folder",
     [](const fs::path& folder) {
         const fs::path file = dataFilePath(folder);
         fs::create_directory(file);
         test::TempDir::writeFile(file / "postc.dat", "1000    Binnenin\r\n");
         return file;
     }},
#ifndef _WIN32
    // Symbolic links, pipes and permissions as POSIX has them.
    {"DanglingSymbolicLink",
     [](const fs::path& folder) {
         const fs::path file = dataFilePath(folder);
         fs::create_symlink(folder / "weg" / "postc.dat", file);
         return file;
     }},
    {"SymbolicLinkToAnEndlessDevice",
     [](const fs::path& folder) {
         const fs::path file = dataFilePath(folder);
         fs::create_symlink("/dev/zero", file);
         return file;
     }},
    {"SymbolicLinkToAFolder",
     [](const fs::path& folder) {
         const fs::path file = dataFilePath(folder);
         fs::create_directory(folder / "map");
         fs::create_symlink(folder / "map", file);
         return file;
     }},
#endif
};

INSTANTIATE_TEST_SUITE_P(Table, NotAFile, testing::ValuesIn(notAFileCases),
                         [](const testing::TestParamInfo<NotAFileCase>& info) {
                             return std::string(info.param.name);
                         });

#ifndef _WIN32
TEST(NotAFilePipe, WithoutAWriterFailsWithoutWaitingForOne) {
    const test::TempDir dir;
    const fs::path file = dataFilePath(dir.path());
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // Should the load wait for a writer, become one and go away: the load then sees the end.
    expectNoRows(file, [&file] {
        const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
        }
    });
}

TEST(NotAFilePipe, WithAWriterFails) {
    const test::TempDir dir;
    const fs::path file = dataFilePath(dir.path());
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // A reader that never ends: the pipe stays open for writing and never gets its end.
    const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "1000    A\r\n", 11), 11);
    expectNoRows(file, [writer] { ::close(writer); });
    ::close(writer);
    ::close(reader);
}

TEST(NotAFilePermissions, UnreadableFileFails) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    const test::TempDir dir;
    const fs::path file = dir.write("postc.dat", "1000    Brussel\r\n");
    fs::permissions(file, fs::perms::none);
    expectNoRows(file);
}
#endif

} // namespace
} // namespace kalvoro
