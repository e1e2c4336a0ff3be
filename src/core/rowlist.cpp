#include "core/rowlist.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace kalvoro {

RowList RowList::fromText(std::string_view text) {
    return fromBuffer(LargeArray<char>(text.begin(), text.end()));
}

RowList RowList::fromBuffer(LargeArray<char> bytes) {
    const char* const text = bytes.data();
    const std::size_t size = bytes.size();
    // The text ends at the first NUL, if any.
    const char* const nul =
        size == 0 ? nullptr : static_cast<const char*>(std::memchr(text, 0, size));
    const char* const end = nul != nullptr ? nul : text + size;
    const std::size_t length = static_cast<std::size_t>(end - text);

    // Count the breaks first, so that the offset table is allocated once, at its size: every
    // CR and every LF that does not complete a CR LF begins one. Counted a chunk at a time
    // in 32 bits, which the compiler turns into fast code.
    std::size_t crs = 0;
    std::size_t lfs = 0;
    std::size_t loneLfs = 0;
    constexpr std::size_t chunk = std::size_t{1} << 20;
    for (std::size_t from = 0; from < length; from += chunk) {
        const std::size_t to = std::min(length, from + chunk);
        std::uint32_t chunkCrs = 0;
        std::uint32_t chunkLfs = 0;
        std::uint32_t chunkLoneLfs = text[from] == '\n' && (from == 0 || text[from - 1] != '\r');
        chunkCrs += text[from] == '\r';
        chunkLfs += text[from] == '\n';
        for (std::size_t i = from + 1; i < to; ++i) {
            chunkCrs += text[i] == '\r';
            chunkLfs += text[i] == '\n';
            chunkLoneLfs += (text[i] == '\n') & (text[i - 1] != '\r');
        }
        crs += chunkCrs;
        lfs += chunkLfs;
        loneLfs += chunkLoneLfs;
    }
    const std::size_t crLfs = lfs - loneLfs;
    const bool lastLineOpen = length > 0 && end[-1] != '\r' && end[-1] != '\n';
    const std::size_t rows = crs + lfs - crLfs + (lastLineOpen ? 1 : 0);

    // Where the next byte c lies from `from` on, or the end.
    const auto next = [end](const char* from, char c) {
        const void* found = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return found != nullptr ? static_cast<const char*>(found) : end;
    };
    RowList list;
    if (rows != 0) {
        list.starts_.reserve(rows + 1);
        list.starts_.push_back(0);
        // Where each row begins: after the break that ends the one before.
        const auto addBreak = [&](const char* at, std::uint64_t breakLength) {
            list.starts_.push_back(static_cast<std::uint64_t>(at + breakLength - text) |
                                   breakLength << breakShift);
        };
        if (crs == crLfs) {
            // Every CR begins a CR LF, as in most files: each LF ends a row.
            for (const char* lf = next(text, '\n'); lf != end; lf = next(lf + 1, '\n')) {
                addBreak(lf - (lf != text && lf[-1] == '\r' ? 1 : 0),
                         lf != text && lf[-1] == '\r' ? 2 : 1);
            }
        } else {
            // Lone CRs too: the next CR and the next LF, looked for apart.
            const char* cr = next(text, '\r');
            const char* lf = next(text, '\n');
            for (const char* at = std::min(cr, lf); at != end; at = std::min(cr, lf)) {
                const std::uint64_t breakLength =
                    at == cr && at + 1 != end && at[1] == '\n' ? 2 : 1;
                addBreak(at, breakLength);
                if (cr < at + breakLength) {
                    cr = next(at + breakLength, '\r');
                }
                if (lf < at + breakLength) {
                    lf = next(at + breakLength, '\n');
                }
            }
        }
        if (lastLineOpen) {
            list.starts_.push_back(length);
        }
    }
    list.bytes_ = std::move(bytes);
    return list;
}

RowList RowList::fromPacked(LargeArray<char> bytes, LargeArray<std::uint64_t> offsets) {
    RowList list;
    list.bytes_ = std::move(bytes);
    list.starts_ = std::move(offsets);
    return list;
}

} // namespace kalvoro
