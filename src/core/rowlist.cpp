#include "core/rowlist.h"

#include <cstring>

namespace kalvoro {

RowList RowList::fromText(std::string text) {
    // Only the text before the first NUL counts.
    if (const void* nul = std::memchr(text.data(), '\0', text.size())) {
        text.resize(static_cast<const char*>(nul) - text.data());
    }

    const char* const begin = text.data();
    const char* const end = begin + text.size();

    // Count the rows first so that the offset table is allocated once, at its exact size.
    std::size_t rows = 0;
    for (const char* p = begin; p != end; ++rows) {
        while (p != end && *p != '\r' && *p != '\n') {
            ++p;
        }
        if (p != end) {
            p += (*p == '\r' && p + 1 != end && p[1] == '\n') ? 2 : 1;
        }
    }

    RowList list;
    list.starts_.reserve(rows + 1);
    list.starts_.push_back(0);

    // Squeeze the line breaks out in place: what is written never overtakes what is read.
    char* out = text.data();
    for (const char* p = begin; p != end;) {
        const char* lineEnd = p;
        while (lineEnd != end && *lineEnd != '\r' && *lineEnd != '\n') {
            ++lineEnd;
        }
        const std::size_t length = static_cast<std::size_t>(lineEnd - p);
        if (out != p) {
            std::memmove(out, p, length);
        }
        out += length;
        list.starts_.push_back(static_cast<std::uint64_t>(out - text.data()));
        p = lineEnd;
        if (p != end) {
            p += (*p == '\r' && p + 1 != end && p[1] == '\n') ? 2 : 1;
        }
    }
    text.resize(static_cast<std::size_t>(out - text.data()));
    list.bytes_ = std::move(text);
    return list;
}

RowList RowList::gather(const RowList& source, const std::vector<std::uint32_t>& order) {
    std::size_t total = 0;
    for (std::uint32_t i : order) {
        total += source[i].size();
    }
    RowList list;
    list.bytes_.reserve(total);
    list.starts_.reserve(order.size() + 1);
    list.starts_.push_back(0);
    for (std::uint32_t i : order) {
        list.bytes_.append(source[i]);
        list.starts_.push_back(list.bytes_.size());
    }
    return list;
}

} // namespace kalvoro
