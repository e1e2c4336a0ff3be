/*
 * Sends a text either straight to a Windows console as characters or, encoded as bytes, through
 * the C stream.
 */
#include "app/textout.h"

#include <QByteArray>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#endif

namespace kalvoro {

void writeText(std::FILE* stream, const QString& text) {
#ifdef _WIN32
    std::fflush(stream); // what went before stays before
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
    DWORD mode = 0;
    // GetConsoleMode() succeeds only for a console, so a stream redirected to a file or a pipe
    // goes on to the bytes below.
    if (handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode)) {
        DWORD written = 0;
        WriteConsoleW(handle, reinterpret_cast<const wchar_t*>(text.utf16()),
                      static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    const QByteArray bytes = text.toUtf8();
#else
    const QByteArray bytes = text.toLocal8Bit();
#endif
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fflush(stream);
}

} // namespace kalvoro
