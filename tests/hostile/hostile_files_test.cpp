// Data files that no one should ship but someone will: huge, broken, binary, or not files at
// all. Each must either load with every row exactly as written, or fail at once with
// "Cannot open file <full path>"; none may crash or hang the program.

#include "hostile_support.h"

#include "core/apperror.h"
#include "core/datafile.h"
#include "core/postcodelookup.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <future>
#include <ostream>
#include <string>
#include <vector>

#ifndef _WIN32
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

using hostile::rowsOf;
using hostile::TempFolder;
using hostile::writeBytes;
using hostile::fs::path;
using kalvoro::AppError;
using kalvoro::loadDataFile;
using kalvoro::PostcodeLookup;
using std::string;
using std::vector;

string bytesFrom(int first, int last) {
    string s;
    for (int b = first; b <= last; ++b) {
        s += static_cast<char>(b);
    }
    return s;
}

// ---------------------------------------------------------------------------------------------
// Small files with odd line breaks and odd bytes: the rows must come out exactly.

struct SmallFile {
    const char* name;
    string bytes;
    vector<string> rows;
};

void PrintTo(const SmallFile& file, std::ostream* out) {
    *out << file.name;
}

class SmallFileLoads : public testing::TestWithParam<SmallFile> {};

TEST_P(SmallFileLoads, GivesExactlyTheRowsWritten) {
    const TempFolder folder;
    const path file = folder.path() / "postc.dat";
    writeBytes(file, GetParam().bytes);

    EXPECT_EQ(rowsOf(loadDataFile(file)), GetParam().rows);

    // The same rows reach the list, in file order, and survive a trip through postcode order.
    PostcodeLookup lookup;
    lookup.load(file);
    EXPECT_EQ(rowsOf(lookup.list().rows()), GetParam().rows);
    lookup.sortOnPostcode();
    lookup.sortOnName();
    EXPECT_EQ(rowsOf(lookup.list().rows()), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(
    OddBreaksAndBytes, SmallFileLoads,
    testing::Values(
        SmallFile{"Empty", "", {}},
        SmallFile{"CrOnly",
                  "1000    Brussel\r2000    Antwerpen\r",
                  {"1000    Brussel", "2000    Antwerpen"}},
        SmallFile{"CrOnlyNoFinalBreak", "1000    A\r\r2000    B", {"1000    A", "", "2000    B"}},
        SmallFile{"LfCr",
                  "1000    Brussel\n\r2000    Antwerpen\n\r",
                  {"1000    Brussel", "", "2000    Antwerpen", ""}},
        SmallFile{"CrCrLf", "1000    A\r\r\n2000    B", {"1000    A", "", "2000    B"}},
        SmallFile{"NulFirst",
                  string("\0"
                         "1000    Brussel\r\n",
                         18),
                  {}},
        SmallFile{"NulInLine",
                  string("1000    Brussel\r\n2000    Ant\0werpen\r\n3000    Leuven\r\n", 52),
                  {"1000    Brussel", "2000    Ant"}},
        SmallFile{"NulRightAfterBreak", string("1000    A\r\n\0\r\n2000    B", 23), {"1000    A"}},
        SmallFile{"NulBetweenCrAndLf", string("1000    A\r\0\n2000    B", 21), {"1000    A"}},
        // Every byte but NUL: CR and LF end lines, every other byte stays where it stood.
        SmallFile{"EveryByte01ToFF",
                  bytesFrom(0x01, 0xFF),
                  {bytesFrom(0x01, 0x09), bytesFrom(0x0B, 0x0C), bytesFrom(0x0E, 0xFF)}},
        SmallFile{"OnlyBreaks", "\r\n\n\r\r\n", {"", "", "", ""}},
        SmallFile{"BlanksAndTabsKept",
                  " 1000    A \r\n\t2000\tB\t\r\n    \r\n",
                  {" 1000    A ", "\t2000\tB\t", "    "}},
        SmallFile{"BytesOutsideWindows1252",
                  "1000    \x81\x8D\x8F\x90\x9D\r\n2000    \xC3\xA8\xEF\xBB\xBF\r\n",
                  {"1000    \x81\x8D\x8F\x90\x9D", "2000    \xC3\xA8\xEF\xBB\xBF"}}),
    [](const testing::TestParamInfo<SmallFile>& info) { return string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Large files.

// Row i of the large generated files: a plausible row whose every byte depends on i, so that
// a lost, doubled or shifted row cannot go unseen.
string bigRow(std::size_t i) {
    return std::to_string(1000 + i % 9000) + "    Gemeente " + std::to_string(i);
}

TEST(LargeFile, TwoHundredMegabytesLoadRowForRowAndCanBeSearched) {
    const TempFolder folder;
    const path file = folder.path() / "postc.dat";
    constexpr std::size_t target = 200u << 20;
    std::size_t rows = 0;
    {
        std::ofstream out(file, std::ios::binary); // a wide path on Windows, so no fopen
        ASSERT_TRUE(out);
        string chunk;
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
        out.close();
        ASSERT_TRUE(out);
    }

    PostcodeLookup lookup;
    lookup.load(file);
    const kalvoro::RowList& loaded = lookup.list().rows();
    ASSERT_EQ(loaded.size(), rows);
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        wrong += loaded[i] != bigRow(i);
    }
    EXPECT_EQ(wrong, 0u);

    // A name near the end: the walk crosses every row once.
    const string lastName = "gemeente " + std::to_string(rows - 1);
    EXPECT_TRUE(lookup.searchNext(lastName));
    EXPECT_EQ(lookup.list().currentRow(), static_cast<int>(rows - 1));

    // Postcode order and back leaves the file's order exactly as it was.
    EXPECT_TRUE(lookup.searchNext("9999"));
    EXPECT_TRUE(lookup.list().sorted());
    EXPECT_EQ(lookup.list().item(lookup.list().currentRow()).substr(0, 4), "9999");
    EXPECT_FALSE(lookup.searchNext("gemeente x"));
    EXPECT_FALSE(lookup.list().sorted());
    ASSERT_EQ(lookup.list().count(), static_cast<int>(rows));
    wrong = 0;
    for (std::size_t i = 0; i < rows; ++i) {
        wrong += lookup.list().rows()[i] != bigRow(i);
    }
    EXPECT_EQ(wrong, 0u);
}

TEST(LargeFile, SingleLineOfFiftyMegabytesStaysWhole) {
    const TempFolder folder;
    const path file = folder.path() / "postc.dat";
    // Every byte but NUL, CR and LF, over and over.
    const string usable = bytesFrom(0x01, 0x09) + bytesFrom(0x0B, 0x0C) + bytesFrom(0x0E, 0xFF);
    string line = "1000    ";
    line.reserve(50u << 20);
    for (std::size_t i = 0; line.size() < (50u << 20); ++i) {
        line += usable[i % usable.size()];
    }

    for (const char* ending : {"", "\r\n", "\n\r"}) {
        SCOPED_TRACE(testing::Message() << "line ending with " << testing::PrintToString(ending));
        writeBytes(file, line + ending + "2000    Daarna");
        PostcodeLookup lookup;
        lookup.load(file);
        const auto& rows = lookup.list().rows();
        const vector<string> expected =
            string(ending).empty()
                ? vector<string>{line + "2000    Daarna"}
                : (string(ending) == "\n\r" ? vector<string>{line, "", "2000    Daarna"}
                                            : vector<string>{line, "2000    Daarna"});
        ASSERT_EQ(rows.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_TRUE(rows[i] == expected[i]) << "row " << i << " differs";
        }
    }
}

struct EmptyLines {
    const char* name;
    const char* lineBreak;
    std::size_t repeats;
    std::size_t rows;
};

void PrintTo(const EmptyLines& lines, std::ostream* out) {
    *out << lines.name;
}

class ManyEmptyLines : public testing::TestWithParam<EmptyLines> {};

TEST_P(ManyEmptyLines, GiveOnlyEmptyRowsAndSearchesFindNothing) {
    const TempFolder folder;
    string bytes;
    for (std::size_t i = 0; i < GetParam().repeats; ++i) {
        bytes += GetParam().lineBreak;
    }
    PostcodeLookup lookup;
    hostile::loadBytes(lookup, folder, bytes);

    const auto& rows = lookup.list().rows();
    ASSERT_EQ(rows.size(), GetParam().rows);
    std::size_t nonEmpty = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        nonEmpty += !rows[i].empty();
    }
    EXPECT_EQ(nonEmpty, 0u);

    EXPECT_FALSE(lookup.searchNext("a"));
    EXPECT_EQ(lookup.list().currentRow(), 0);
    EXPECT_FALSE(lookup.searchNext("1"));
    EXPECT_TRUE(lookup.list().sorted());
    EXPECT_EQ(lookup.list().currentRow(), 0);
    EXPECT_FALSE(lookup.searchNext(" "));
    EXPECT_EQ(lookup.list().count(), static_cast<int>(GetParam().rows));
}

INSTANTIATE_TEST_SUITE_P(
    AMillionBreaks, ManyEmptyLines,
    testing::Values(EmptyLines{"CrLf", "\r\n", 1'000'000, 1'000'000},
                    EmptyLines{"Lf", "\n", 1'000'000, 1'000'000},
                    EmptyLines{"Cr", "\r", 1'000'000, 1'000'000},
                    EmptyLines{"LfCrLf", "\n\r\n", 1'000'000, 2'000'000},
                    // LF CR LF CR ... reads as LF, then CR LF pairs, then a last CR.
                    EmptyLines{"LfCr", "\n\r", 500'000, 500'001}),
    [](const testing::TestParamInfo<EmptyLines>& info) { return string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Places that are no readable file: the load fails at once with the path in the message.

// Runs the load on a thread of its own so that a load that blocks (on a pipe without a
// writer, say) fails the test instead of stopping the whole run; `release` must then make the
// blocked load return. A failed load leaves an empty full list and an empty list.
void expectOpenFailure(const path& file, const std::function<void()>& release = {}) {
    auto load = std::async(std::launch::async, [file]() -> string {
        PostcodeLookup lookup;
        try {
            lookup.load(file);
            return "loaded " + std::to_string(lookup.list().count()) + " rows";
        } catch (const AppError& e) {
            if (lookup.fullList() == nullptr || !lookup.fullList()->empty() ||
                lookup.list().count() != 0 || lookup.list().currentRow() != -1) {
                return string("failed, but left rows behind: ") + e.what();
            }
            return e.what();
        }
    });
    if (load.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
        if (release) {
            release();
        }
        ADD_FAILURE() << "loading " << file << " blocked";
        return;
    }
    EXPECT_EQ(load.get(), "Cannot open file " + file.string());
}

// Places that fail the same way, each made in a folder of its own.
struct NotAFileCase {
    const char* name;
    path (*make)(const path& folder); // returns the file to load
};

void PrintTo(const NotAFileCase& c, std::ostream* os) {
    *os << c.name;
}

class NotAFilePlace : public testing::TestWithParam<NotAFileCase> {};

TEST_P(NotAFilePlace, FailsAtOnceNamingThePath) {
    const TempFolder folder;
    expectOpenFailure(GetParam().make(folder.path()));
}

const NotAFileCase notAFileCases[] = {
    {"Missing", [](const path& folder) { return folder / "postc.dat"; }},
    {"Folder",
     [](const path& folder) {
         const path file = folder / "postc.dat";
         hostile::fs::create_directory(file);
         writeBytes(file / "postc.dat", "1000    Binnenin\r\n");
         return file;
     }},
#ifndef _WIN32
    // Symbolic links as POSIX has them.
    {"DanglingSymbolicLink",
     [](const path& folder) {
         const path file = folder / "postc.dat";
         hostile::fs::create_symlink(folder / "weg" / "postc.dat", file);
         return file;
     }},
    {"SymbolicLinkToAnEndlessDevice",
     [](const path& folder) {
         const path file = folder / "postc.dat";
         hostile::fs::create_symlink("/dev/zero", file);
         return file;
     }},
    {"SymbolicLinkToAFolder",
     [](const path& folder) {
         const path file = folder / "postc.dat";
         hostile::fs::create_directory(folder / "map");
         hostile::fs::create_symlink(folder / "map", file);
         return file;
     }},
#endif
};

INSTANTIATE_TEST_SUITE_P(Table, NotAFilePlace, testing::ValuesIn(notAFileCases),
                         [](const testing::TestParamInfo<NotAFileCase>& info) {
                             return string(info.param.name);
                         });

// Pipes, devices, symbolic links and permissions as POSIX has them.
#ifndef _WIN32
TEST(NotAFile, NamedPipeFailsWithoutWaitingForAWriter) {
    const TempFolder folder;
    const path file = folder.path() / "postc.dat";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // Should the load wait for a writer, become one and go away: the load then sees the end.
    expectOpenFailure(file, [&file] {
        const int fd = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
        }
    });
}

TEST(NotAFile, NamedPipeWithAWriterFails) {
    const TempFolder folder;
    const path file = folder.path() / "postc.dat";
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    // A reader that never ends: the pipe stays open for writing and never gets its end.
    const int reader = ::open(file.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    const int writer = ::open(file.c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(writer, 0);
    ASSERT_EQ(::write(writer, "1000    A\r\n", 11), 11);
    expectOpenFailure(file, [writer] { ::close(writer); });
    ::close(writer);
    ::close(reader);
}

TEST(NotAFile, SymbolicLinkToARegularFileLoads) {
    const TempFolder folder;
    writeBytes(folder.path() / "echt.dat", "1000    Brussel\r\n");
    hostile::fs::create_symlink(folder.path() / "echt.dat", folder.path() / "postc.dat");
    EXPECT_EQ(rowsOf(loadDataFile(folder.path() / "postc.dat")), vector<string>{"1000    Brussel"});
}

TEST(NotAFile, UnreadableFileFails) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root reads every file";
    }
    const TempFolder folder;
    const path file = folder.path() / "postc.dat";
    writeBytes(file, "1000    Brussel\r\n");
    ASSERT_EQ(::chmod(file.c_str(), 0), 0);
    expectOpenFailure(file);
}
#endif

// ---------------------------------------------------------------------------------------------
// A program folder whose name is not ASCII: the file is found, and a failure names the path
// in UTF-8.

TEST(NonAsciiFolder, LoadsFromAndNamesTheFullPath) {
    const TempFolder folder;
    const path program = folder.path() / path(u8"Liège – Łódź 東京 ☃");
    hostile::fs::create_directories(program);
    const path file = kalvoro::dataFilePath(program);
    EXPECT_EQ(file, program / "postc.dat");

    expectOpenFailure(file);
    // The same path, whatever the separators, in UTF-8.
    const string shown = kalvoro::displayPath(file);
    EXPECT_EQ(path(std::u8string(shown.begin(), shown.end())), file);
    EXPECT_NE(shown.find("Li\xC3\xA8ge \xE2\x80\x93 \xC5\x81\xC3\xB3"
                         "d\xC5\xBA "
                         "\xE6\x9D\xB1\xE4\xBA\xAC \xE2\x98\x83"),
              string::npos)
        << shown;

    writeBytes(file, "4000    Li\xE8ge\r\n");
    PostcodeLookup lookup;
    lookup.load(kalvoro::dataFilePath(program / "")); // a folder given with a separator
    EXPECT_EQ(rowsOf(lookup.list().rows()), vector<string>{"4000    Li\xE8ge"});
}

} // namespace
