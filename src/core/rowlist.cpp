#include "core/rowlist.h"

#include <bit>
#include <cstring>
#include <utility>

namespace kalvoro {

namespace {

// The line breaks are looked for eight bytes at a time, in one 64-bit word: plain arithmetic
// that every compiler makes fast, where a loop over bytes would stop at each byte.
constexpr std::uint64_t eachByte(unsigned char c) {
    return std::uint64_t{c} * 0x0101010101010101u;
}

// The eight bytes from `p`, the first in the lowest bits.
std::uint64_t wordAt(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    if constexpr (std::endian::native == std::endian::big) {
        std::uint64_t swapped = 0;
        for (int i = 0; i < 8; ++i, word >>= 8) {
            swapped = swapped << 8 | (word & 0xFF);
        }
        word = swapped;
    }
    return word;
}

// The top bit of each of the eight bytes from `p` that is below 14, which takes in CR (13) and
// LF (10), and no other bit. (Below 0x80, a byte plus 0x72 reaches the top bit when it is 14 or
// more; no sum carries into the next byte.)
std::uint64_t maybeBreaks(const char* p) {
    const std::uint64_t word = wordAt(p);
    return ~(((word & eachByte(0x7F)) + eachByte(0x80 - 14)) | word) & eachByte(0x80);
}

// The eight top bits of `marks` gathered into its lowest byte, the first byte's lowest. (The
// multiplication moves each top bit to its place in the highest byte, and no two of its terms
// meet, so nothing carries.)
std::uint64_t gatherTopBits(std::uint64_t marks) {
    return (marks * 0x02040810204081u) >> 56;
}

constexpr std::size_t blockSize = 64;

// A bit for each byte among the 64 from `p` that may be a CR or an LF (see maybeBreaks). A
// whole block at a time, so that the walk over the bits seldom has to guess where it ends.
std::uint64_t maybeBreaksInBlock(const char* p) {
    std::uint64_t bits = 0;
    for (std::size_t word = 0; word < blockSize / 8; ++word) {
        bits |= gatherTopBits(maybeBreaks(p + 8 * word)) << (8 * word);
    }
    return bits;
}

} // namespace

RowList RowList::fromText(std::string_view text) {
    return fromBuffer(LargeArray<char>(text.begin(), text.end()));
}

RowList RowList::fromBuffer(LargeArray<char> bytes) {
    const char* const text = bytes.data();
    const std::size_t size = bytes.size();
    // The text ends at the first NUL, if any.
    const char* const nul =
        size == 0 ? nullptr : static_cast<const char*>(std::memchr(text, 0, size));
    const std::size_t length = nul != nullptr ? static_cast<std::size_t>(nul - text) : size;

    RowList list;
    if (length != 0) {
        // Room for rows of 16 bytes on average, a little less than real rows take (about 19: a
        // code, four blanks, a name, CR LF); a text of shorter rows makes the table grow.
        LargeArray<std::uint64_t>& starts = list.starts_;
        starts.resize(length / 16 + 2);
        std::uint64_t* out = starts.data();
        *out++ = 0;
        const auto addStart = [&](std::uint64_t entry) {
            if (out == starts.data() + starts.size()) {
                const std::size_t filled = starts.size();
                starts.resize(2 * filled);
                out = starts.data() + filled;
            }
            *out++ = entry;
        };
        // A break at `at`: a CR LF, or a lone CR or LF. The next row begins after it.
        const auto addBreakAt = [&](std::size_t at) {
            const std::size_t breakLength =
                text[at] == '\r' && at + 1 < length && text[at + 1] == '\n' ? 2 : 1;
            addStart((at + breakLength) | std::uint64_t{breakLength} << breakShift);
            return at + breakLength;
        };
        const auto isBreak = [](char c) { return c == '\r' || c == '\n'; };
        // Bytes before `done` are split already: an LF there completed a CR LF.
        std::size_t done = 0;
        const auto splitBlock = [&](std::size_t at, std::uint64_t bits) {
            for (; bits != 0; bits &= bits - 1) {
                const std::size_t byte = at + static_cast<std::size_t>(std::countr_zero(bits));
                if (isBreak(text[byte]) && byte >= done) {
                    done = addBreakAt(byte);
                }
            }
        };
        std::size_t at = 0;
        for (; length - at >= blockSize; at += blockSize) {
            splitBlock(at, maybeBreaksInBlock(text + at));
        }
        // The last, short block is read through a copy, so that no read goes past the text.
        if (at < length) {
            char last[blockSize];
            std::memset(last, 'x', blockSize);
            std::memcpy(last, text + at, length - at);
            splitBlock(at, maybeBreaksInBlock(last));
        }
        // A last line without a break is a row too.
        if (done < length) {
            addStart(length);
        }
        starts.resize(static_cast<std::size_t>(out - starts.data()));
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
