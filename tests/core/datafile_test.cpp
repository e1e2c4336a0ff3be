#include "core/datafile.h"
#include "core/postcodelookup.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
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

std::string openError(const fs::path& file) {
    return "Cannot open file " + displayPath(file);
}

TEST(LoadDataFile, ReadsEveryRowOfARealFile) {
    test::TempDir dir;
    const std::string text = "3800    Aalst\r\n9300    Aalst\r\n\r\n4000    Li\xE8ge\r\n"
                             "\t odd line \xFF\n9000    Gent";
    const fs::path file = dir.write("postc.dat", text);
    EXPECT_EQ(test::rowsOf(loadDataFile(file)),
              (std::vector<std::string>{"3800    Aalst", "9300    Aalst", "", "4000    Li\xE8ge",
                                        "\t odd line \xFF", "9000    Gent"}));
}

TEST(LoadDataFile, ReadsAFileLargerThanOneReadChunk) {
    test::TempDir dir;
    std::vector<std::string> rows;
    for (int i = 0; i < 20000; ++i) {
        rows.push_back(std::to_string(1000 + i % 9000) + "    Plaats " + std::to_string(i));
    }
    const fs::path file = dir.write("postc.dat", test::fileText(rows));
    EXPECT_EQ(test::rowsOf(loadDataFile(file)), rows);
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
    EXPECT_EQ(test::rowsOf(loadDataFile(file)), test::rowsOf(RowList::fromText(text)));
}
#endif

TEST(LoadDataFile, EmptyFileGivesNoRowsAndNoError) {
    test::TempDir dir;
    const fs::path file = dir.write("postc.dat", "");
    RowList rows;
    EXPECT_NO_THROW(rows = loadDataFile(file));
    EXPECT_TRUE(rows.empty());
}

TEST(LoadDataFile, FindsTheFileInANonAsciiFolder) {
    test::TempDir dir;
    const fs::path folder = dir.path() / fs::path(u8"Jörg Ñandú € 東京");
    fs::create_directory(folder);
    std::string_view text = "4000    Li\xE8ge\r\n";
    test::TempDir::writeFile(dataFilePath(folder), text);
    EXPECT_EQ(test::rowsOf(loadDataFile(dataFilePath(folder))),
              std::vector<std::string>{"4000    Li\xE8ge"});
}

TEST(LoadDataFile, MissingFileFailsWithItsFullPath) {
    test::TempDir dir;
    const fs::path file = dataFilePath(dir.path());
    EXPECT_EQ(test::appErrorOf([&] { loadDataFile(file); }), openError(file));
}

TEST(LoadDataFile, MissingFileInNonAsciiFolderNamesThePathInUtf8) {
    test::TempDir dir;
    const fs::path folder = dir.path() / fs::path(u8"Liège");
    fs::create_directory(folder);
    const fs::path file = dataFilePath(folder);
    const std::string message = test::appErrorOf([&] { loadDataFile(file); });
    EXPECT_EQ(message, openError(file));
    // The message names this very file, whatever the separators, and in UTF-8.
    const std::string prefix = "Cannot open file ";
    ASSERT_EQ(message.substr(0, prefix.size()), prefix);
    const std::string shown = message.substr(prefix.size());
    EXPECT_EQ(fs::path(std::u8string(shown.begin(), shown.end())), file);
    EXPECT_NE(shown.find("Li\xC3\xA8ge"), std::string::npos) << shown;
}

TEST(LoadDataFile, FolderNamedLikeTheFileFails) {
    test::TempDir dir;
    const fs::path file = dataFilePath(dir.path());
    fs::create_directory(file);
    EXPECT_EQ(test::appErrorOf([&] { loadDataFile(file); }), openError(file));
}

#ifndef _WIN32
TEST(LoadDataFile, NamedPipeFailsAtOnceWithoutAWriter) {
    test::TempDir dir;
    const fs::path file = dataFilePath(dir.path());
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);

    // A loader that waits for a writer would block here for ever. Run it aside so that a
    // hang shows as a failure: the guard then opens the pipe for writing, which releases
    // the blocked reader, and the test fails instead of stalling the whole run.
    auto loading = std::async(std::launch::async,
                              [&] { return test::appErrorOf([&] { loadDataFile(file); }); });
    if (loading.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
        if (writer >= 0) {
            ::close(writer);
        }
        FAIL() << "loading a named pipe waited for a writer";
    }
    EXPECT_EQ(loading.get(), openError(file));
}

TEST(LoadDataFile, UnreadableFileFails) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    test::TempDir dir;
    const fs::path file = dir.write("postc.dat", "1000    Brussel\r\n");
    fs::permissions(file, fs::perms::none);
    EXPECT_EQ(test::appErrorOf([&] { loadDataFile(file); }), openError(file));
}
#endif

// ---- Loading into the lookup ---------------------------------------------------------------

TEST(LookupLoad, FailedLoadLeavesAnEmptyFullListAndTheListUntouched) {
    test::TempDir dir;
    PostcodeLookup lookup;
    const fs::path file = dataFilePath(dir.path());
    EXPECT_EQ(test::appErrorOf([&] { lookup.load(file); }), openError(file));
    ASSERT_NE(lookup.fullList(), nullptr);
    EXPECT_TRUE(lookup.fullList()->empty());
    EXPECT_EQ(lookup.list().count(), 0);
    EXPECT_EQ(lookup.list().currentRow(), -1);
}

TEST(LookupLoad, FillsTheListInFileOrderWithRowZeroCurrent) {
    test::TempDir dir;
    // Deliberately not in name order: the list must show the file as it stands.
    const std::vector<std::string> rows = {"9000    Gent", "1000    Brussel", "", "9000    Gent"};
    PostcodeLookup lookup;
    lookup.load(dir.write("postc.dat", test::fileText(rows)));
    EXPECT_EQ(test::rowsOf(*lookup.fullList()), rows);
    EXPECT_EQ(test::rowsOf(lookup.list().rows()), rows);
    EXPECT_FALSE(lookup.list().sorted());
    EXPECT_EQ(lookup.list().currentRow(), 0);
}

} // namespace
} // namespace kalvoro
