// Holds a file open in a process of its own, as another program would: "write" opens it for
// writing (letting others read and write), "read" for reading (letting others read, as a
// second copy of the program does). Prints "held" once the file is open and keeps it open
// until its standard input ends.
#include <windows.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    if (argc != 3) {
        return 2;
    }
    const bool write = std::wcscmp(argv[1], L"write") == 0;
    const HANDLE file = CreateFileW(argv[2], write ? GENERIC_WRITE : GENERIC_READ,
                                    write ? FILE_SHARE_READ | FILE_SHARE_WRITE : FILE_SHARE_READ,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return 1;
    }
    std::fputs("held\n", stdout);
    std::fflush(stdout);
    char buffer[64];
    DWORD got = 0;
    while (ReadFile(GetStdHandle(STD_INPUT_HANDLE), buffer, sizeof buffer, &got, nullptr) &&
           got > 0) {
    }
    CloseHandle(file);
    return 0;
}
