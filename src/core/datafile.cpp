#include "core/datafile.h"

#include "core/apperror.h"

#include <algorithm>
#include <cstring>
#include <string>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kalvoro {

namespace {

constexpr const char* dataFileName = "postc.dat";

bool isSeparator(std::filesystem::path::value_type c) {
#ifdef _WIN32
    return c == L'\\' || c == L'/';
#else
    return c == '/';
#endif
}

[[noreturn]] void failToOpen(const std::filesystem::path& file) {
    throw AppError("Cannot open file " + displayPath(file));
}

#ifdef _WIN32
using Descriptor = int;
int readSome(Descriptor fd, char* into, std::size_t size) {
    return _read(fd, into, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}
void closeDescriptor(Descriptor fd) {
    _close(fd);
}

Descriptor openRegularFile(const std::filesystem::path& file, std::size_t& size) {
    int fd = -1;
    // Other readers are welcome; writers are kept out while we read.
    if (_wsopen_s(&fd, file.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYWR, 0) != 0) {
        failToOpen(file);
    }
    struct _stat64 info {};
    if (_fstat64(fd, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) {
        _close(fd);
        failToOpen(file);
    }
    size = static_cast<std::size_t>(info.st_size);
    return fd;
}
#else
using Descriptor = int;
long readSome(Descriptor fd, char* into, std::size_t size) {
    ssize_t got;
    do {
        got = ::read(fd, into, size);
    } while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
}
void closeDescriptor(Descriptor fd) {
    ::close(fd);
}

Descriptor openRegularFile(const std::filesystem::path& file, std::size_t& size) {
    // O_NONBLOCK: opening a named pipe must not wait for a writer; it is refused below.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        failToOpen(file);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        failToOpen(file);
    }
    size = static_cast<std::size_t>(info.st_size);
    return fd;
}
#endif

} // namespace

std::filesystem::path dataFilePath(const std::filesystem::path& folder) {
    // Windows takes "/" as well, but the file is named with backslashes throughout.
    std::filesystem::path::string_type name =
        std::filesystem::path(folder).make_preferred().native();
    while (!name.empty() && isSeparator(name.back())) {
        name.pop_back();
    }
    name += std::filesystem::path::preferred_separator;
    name += std::filesystem::path(dataFileName).native();
    return std::filesystem::path(std::move(name));
}

RowList loadDataFile(const std::filesystem::path& file) {
    std::size_t capacity = 0;
    const Descriptor fd = openRegularFile(file, capacity);

    // The buffer is left uninitialised: the read is the first to write it.
    LargeArray<char> bytes(capacity);
    std::size_t filled = 0;
    char more[65536];
    for (;;) {
        // Read into the buffer sized from the file's length; should the file have grown
        // since, the buffer grows to take what follows.
        const bool inBuffer = filled < bytes.size();
        char* into = inBuffer ? bytes.data() + filled : more;
        const std::size_t room = inBuffer ? bytes.size() - filled : sizeof more;
        const auto got = readSome(fd, into, room);
        if (got < 0) {
            closeDescriptor(fd);
            failToOpen(file);
        }
        if (got == 0) {
            break;
        }
        if (!inBuffer) {
            bytes.resize(std::max(2 * bytes.size(), filled + sizeof more));
            std::memcpy(bytes.data() + filled, more, static_cast<std::size_t>(got));
        }
        filled += static_cast<std::size_t>(got);
    }
    bytes.resize(filled);
    closeDescriptor(fd);
    return RowList::fromBuffer(std::move(bytes));
}

std::string displayPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace kalvoro
