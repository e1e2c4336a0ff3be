#include "core/datafile.h"

#include <algorithm>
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

// The file opened for reading, with the size it says it has; -1 when it cannot be opened or
// is no regular file.
struct OpenFile {
    int descriptor = -1;
    std::size_t size = 0;
};

#ifdef _WIN32
OpenFile openRegularFile(const std::filesystem::path& file) {
    int fd = -1;
    // Other readers are welcome; writers are kept out while we read.
    if (_wsopen_s(&fd, file.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYWR, 0) != 0) {
        return {};
    }
    struct _stat64 info {};
    if (_fstat64(fd, &info) != 0 || (info.st_mode & _S_IFMT) != _S_IFREG) {
        _close(fd);
        return {};
    }
    return {fd, static_cast<std::size_t>(info.st_size)};
}

long readSome(int fd, char* into, std::size_t size) {
    return _read(fd, into, static_cast<unsigned>(std::min<std::size_t>(size, 1u << 30)));
}

void closeFile(int fd) {
    _close(fd);
}
#else
OpenFile openRegularFile(const std::filesystem::path& file) {
    // O_NONBLOCK: opening a named pipe must not wait for a writer; it is refused below.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return {};
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return {};
    }
    return {fd, static_cast<std::size_t>(info.st_size)};
}

long readSome(int fd, char* into, std::size_t size) {
    ssize_t got;
    do {
        got = ::read(fd, into, size);
    } while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
}

void closeFile(int fd) {
    ::close(fd);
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

std::optional<std::string> readRegularFile(const std::filesystem::path& file) {
    const OpenFile opened = openRegularFile(file);
    if (opened.descriptor < 0) {
        return std::nullopt;
    }
    // Read into a buffer of the size the file says it has; should the file have grown since,
    // the buffer grows to take what follows.
    std::string text(opened.size, '\0');
    std::size_t filled = 0;
    char more[65536];
    for (;;) {
        const bool inBuffer = filled < text.size();
        char* into = inBuffer ? text.data() + filled : more;
        const std::size_t room = inBuffer ? text.size() - filled : sizeof more;
        const long got = readSome(opened.descriptor, into, room);
        if (got < 0) {
            closeFile(opened.descriptor);
            return std::nullopt;
        }
        if (got == 0) {
            break;
        }
        if (!inBuffer) {
            text.append(more, static_cast<std::size_t>(got));
        }
        filled += static_cast<std::size_t>(got);
    }
    closeFile(opened.descriptor);
    text.resize(filled);
    return text;
}

std::optional<RowStore> loadDataFile(const std::filesystem::path& file) {
    std::optional<std::string> text = readRegularFile(file);
    if (!text) {
        return std::nullopt;
    }
    return RowStore::fromText(std::move(*text));
}

std::string displayPath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace kalvoro
