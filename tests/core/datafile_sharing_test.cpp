// Windows: the data file is opened with writers refused. One that another process holds open
// for writing cannot be read; one that other processes only read (a second copy of the program)
// loads as usual. The other process is hold_file, which sits beside the test program.
#include "core/datafile.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace kalvoro {
namespace {

fs::path besideThisProgram(const wchar_t* name) {
    wchar_t self[MAX_PATH];
    const DWORD length = GetModuleFileNameW(nullptr, self, MAX_PATH);
    return fs::path(std::wstring(self, length)).parent_path() / name;
}

// Another process holding a file open ("read" or "write") for as long as this object lives.
class OtherProcessHolding {
public:
    OtherProcessHolding(const wchar_t* mode, const fs::path& file) {
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        HANDLE childIn = nullptr;
        HANDLE childOut = nullptr;
        if (!CreatePipe(&childIn, &input_, &inheritable, 0) ||
            !CreatePipe(&output_, &childOut, &inheritable, 0)) {
            return;
        }
        SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
        SetHandleInformation(output_, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdInput = childIn;
        startup.hStdOutput = childOut;
        startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
        std::wstring command = L"\"" + besideThisProgram(L"hold_file.exe").native() + L"\" " +
                               mode + L" \"" + file.native() + L"\"";
        PROCESS_INFORMATION process{};
        const bool started = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0,
                                            nullptr, nullptr, &startup, &process);
        CloseHandle(childIn);
        CloseHandle(childOut);
        if (!started) {
            return;
        }
        CloseHandle(process.hThread);
        process_ = process.hProcess;
        char answer[4]; // "held", then the line's end
        DWORD got = 0;
        held_ = ReadFile(output_, answer, sizeof answer, &got, nullptr) && got == sizeof answer &&
                std::string(answer, got) == "held";
    }
    ~OtherProcessHolding() {
        CloseHandle(input_); // ends the holder's input: it closes the file and ends
        if (process_) {
            if (WaitForSingleObject(process_, 30000) != WAIT_OBJECT_0) {
                TerminateProcess(process_, 1);
            }
            CloseHandle(process_);
        }
        CloseHandle(output_);
    }
    OtherProcessHolding(const OtherProcessHolding&) = delete;
    OtherProcessHolding& operator=(const OtherProcessHolding&) = delete;

    bool held() const { return held_; }

private:
    HANDLE input_ = nullptr;
    HANDLE output_ = nullptr;
    HANDLE process_ = nullptr;
    bool held_ = false;
};

TEST(DataFileSharing, FileHeldOpenForWritingElsewhereFailsToOpen) {
    test::TempDir dir;
    const fs::path file = dir.write("postc.dat", "1000    Brussel\r\n9000    Gent\r\n");
    const OtherProcessHolding writer(L"write", file);
    ASSERT_TRUE(writer.held());
    EXPECT_FALSE(loadDataFile(file).has_value());
}

TEST(DataFileSharing, FileOpenForReadingElsewhereLoads) {
    test::TempDir dir;
    const fs::path file = dir.write("postc.dat", "1000    Brussel\r\n9000    Gent\r\n");
    const OtherProcessHolding reader(L"read", file);
    ASSERT_TRUE(reader.held());
    const std::optional<RowStore> rows = loadDataFile(file);
    ASSERT_TRUE(rows.has_value());
    EXPECT_EQ(test::rowsOf(*rows), (std::vector<std::string>{"1000    Brussel", "9000    Gent"}));
}

} // namespace
} // namespace kalvoro
