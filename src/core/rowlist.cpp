#include "core/rowlist.h"

#include <bit>
#include <cstring>
#include <utility>
#include <vector>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define KALVORO_SSE2 1
#endif

namespace kalvoro {

namespace {

// The bytes that matter to the line rules within one block of 64 bytes, one bit a byte.
struct BlockMasks {
    std::uint64_t cr;
    std::uint64_t lf;
    std::uint64_t nul;
};

constexpr std::size_t blockSize = 64;

#ifdef KALVORO_SSE2
std::uint64_t bitsOf(__m128i a, __m128i b, __m128i c, __m128i d, __m128i byte) {
    const auto bits = [byte](__m128i v) {
        return static_cast<std::uint64_t>(
            static_cast<std::uint16_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, byte))));
    };
    return bits(a) | bits(b) << 16 | bits(c) << 32 | bits(d) << 48;
}

BlockMasks masksOf(const char* block) {
    const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block));
    const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16));
    const __m128i c = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 32));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 48));
    return {bitsOf(a, b, c, d, _mm_set1_epi8('\r')), bitsOf(a, b, c, d, _mm_set1_epi8('\n')),
            bitsOf(a, b, c, d, _mm_setzero_si128())};
}
#else
BlockMasks masksOf(const char* block) {
    BlockMasks m{0, 0, 0};
    for (std::size_t i = 0; i < blockSize; ++i) {
        const std::uint64_t bit = std::uint64_t{1} << i;
        m.cr |= block[i] == '\r' ? bit : 0;
        m.lf |= block[i] == '\n' ? bit : 0;
        m.nul |= block[i] == '\0' ? bit : 0;
    }
    return m;
}
#endif

// The masks of the block at `offset`, for the bytes before `limit` only. The last, short
// block is read through a padded copy, so that no read goes past the text.
BlockMasks blockAt(const char* text, std::size_t offset, std::size_t limit) {
    if (limit - offset >= blockSize) {
        return masksOf(text + offset);
    }
    char padded[blockSize];
    std::memset(padded, 'x', blockSize);
    std::memcpy(padded, text + offset, limit - offset);
    return masksOf(padded);
}

// A population count that needs no processor feature beyond the baseline.
unsigned bitCount(std::uint64_t x) {
    x = x - ((x >> 1) & 0x5555555555555555);
    x = (x & 0x3333333333333333) + ((x >> 2) & 0x3333333333333333);
    x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0F;
    return static_cast<unsigned>((x * 0x0101010101010101) >> 56);
}

std::uint64_t bitsBelow(std::size_t n) {
    return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

// The bytes at which a line break begins: every CR, and every LF that does not complete a
// CR LF. `crBefore` is 1 when the byte before the block is a CR.
std::uint64_t breaksOf(const BlockMasks& m, std::uint64_t crBefore) {
    return m.cr | (m.lf & ~((m.cr << 1) | crBefore));
}

} // namespace

RowList::RowList(const RowList& other)
    : bytes_(other.bytes_.size()), starts_(other.starts_.size()), rows_(other.rows_) {
    if (bytes_.size() != 0) {
        std::memcpy(bytes_.data(), other.bytes_.data(), bytes_.size());
    }
    if (starts_.size() != 0) {
        std::memcpy(starts_.data(), other.starts_.data(), starts_.size() * sizeof(std::uint64_t));
    }
}

RowList& RowList::operator=(const RowList& other) {
    if (this != &other) {
        *this = RowList(other);
    }
    return *this;
}

RowList RowList::fromText(std::string_view text) {
    BigArray<char> bytes(text.size());
    if (!text.empty()) {
        std::memcpy(bytes.data(), text.data(), text.size());
    }
    return fromBytes(std::move(bytes), text.size());
}

RowList RowList::fromBytes(BigArray<char> bytes, std::size_t size) {
    const char* const text = bytes.data();

    // First pass: where the text ends (at the first NUL, if any) and how many line breaks it
    // holds, so that the offset table is allocated once, at its exact size.
    std::size_t length = size;
    std::size_t breaks = 0;
    std::uint64_t crBefore = 0;
    for (std::size_t offset = 0; offset < length; offset += blockSize) {
        BlockMasks m = blockAt(text, offset, length);
        if (m.nul != 0) {
            const std::size_t nul = static_cast<std::size_t>(std::countr_zero(m.nul));
            length = offset + nul;
            m.cr &= bitsBelow(nul);
            m.lf &= bitsBelow(nul);
        }
        breaks += static_cast<std::size_t>(bitCount(breaksOf(m, crBefore)));
        crBefore = m.cr >> 63;
    }
    const bool lastLineOpen = length > 0 && text[length - 1] != '\r' && text[length - 1] != '\n';

    RowList list;
    list.rows_ = breaks + (lastLineOpen ? 1 : 0);
    list.starts_ = BigArray<std::uint64_t>(list.rows_ + 1);
    std::uint64_t* out = list.starts_.data();
    *out++ = 0;

    // Second pass: where each row begins, after the break that ends the one before.
    crBefore = 0;
    for (std::size_t offset = 0; offset < length; offset += blockSize) {
        const BlockMasks m = blockAt(text, offset, length);
        std::uint64_t found = breaksOf(m, crBefore) & bitsBelow(length - offset);
        crBefore = m.cr >> 63;
        while (found != 0) {
            const std::size_t at = offset + static_cast<std::size_t>(std::countr_zero(found));
            found &= found - 1;
            const std::uint64_t breakLength =
                (text[at] == '\r' && at + 1 < length && text[at + 1] == '\n') ? 2 : 1;
            *out++ = (at + breakLength) | breakLength << breakShift;
        }
    }
    if (lastLineOpen) {
        *out++ = length;
    }

    list.bytes_ = std::move(bytes);
    return list;
}

RowList RowList::gather(const RowList& source, const std::vector<std::uint32_t>& order) {
    return gather(source, order.data(), order.size());
}

RowList RowList::gather(const RowList& source, const std::uint32_t* order, std::size_t count) {
    std::size_t total = 0;
    for (std::size_t k = 0; k < count; ++k) {
        total += source[order[k]].size();
    }
    // Short rows are copied as one block of fixed size, which may run past the row into
    // the bytes after it; the room at the end takes what runs past the last one.
    constexpr std::size_t block = 32;
    RowList list;
    list.bytes_ = BigArray<char>(total + block);
    list.rows_ = count;
    list.starts_ = BigArray<std::uint64_t>(count + 1);
    std::uint64_t* out = list.starts_.data();
    char* const into = list.bytes_.data();
    const char* const sourceEnd = source.bytes_.data() + source.bytes_.size();
    *out++ = 0;
    std::uint64_t filled = 0;
    const std::size_t n = count;
    for (std::size_t k = 0; k < n; ++k) {
        // The rows lie scattered: ask for those a few steps ahead while this one is copied.
#if defined(__GNUC__)
        if (k + 16 < n) {
            __builtin_prefetch(&source.starts_[order[k + 16]]);
            __builtin_prefetch(&source.starts_[order[k + 16] + 1]);
        }
        if (k + 8 < n) {
            __builtin_prefetch(source.bytes_.data() + (source.starts_[order[k + 8]] & offsetMask));
        }
#endif
        const std::string_view row = source[order[k]];
        if (row.size() <= block && row.data() + block <= sourceEnd) {
            std::memcpy(into + filled, row.data(), block);
        } else {
            std::memcpy(into + filled, row.data(), row.size());
        }
        filled += row.size();
        *out++ = filled;
    }
    return list;
}

RowList RowList::distribute(const RowList& source, const std::uint32_t* groupOf,
                            const std::vector<GroupSize>& sizes) {
    const std::size_t n = source.size();
    // Where the next row of each group goes, and where the group's bytes end; together, so
    // that one row's bookkeeping takes one cache line.
    struct Place {
        std::uint64_t row;
        std::uint64_t byte;
        std::uint64_t byteEnd;
    };
    std::vector<Place> places(sizes.size());
    std::uint64_t rowSum = 0;
    std::uint64_t byteSum = 0;
    for (std::size_t g = 0; g < sizes.size(); ++g) {
        places[g] = Place{rowSum, byteSum, byteSum + sizes[g].bytes};
        rowSum += sizes[g].rows;
        byteSum += sizes[g].bytes;
    }

    RowList list;
    list.bytes_ = BigArray<char>(byteSum);
    list.rows_ = n;
    list.starts_ = BigArray<std::uint64_t>(n + 1);
    list.starts_[0] = 0;
    char* const into = list.bytes_.data();
    std::uint64_t* const ends = list.starts_.data() + 1;
    const char* const sourceEnd = source.bytes_.data() + source.bytes_.size();

    // The rows are read in order and written to as many places as there are groups, each
    // place filled front to back.
    constexpr std::size_t block = 32;
    constexpr std::size_t prefetchDistance = 16;
    for (std::size_t i = 0; i < n; ++i) {
#if defined(__GNUC__)
        // The places written to lie scattered: ask for those of a few rows ahead.
        if (i + prefetchDistance < n) {
            const Place& ahead = places[groupOf[i + prefetchDistance]];
            __builtin_prefetch(into + ahead.byte, 1);
            __builtin_prefetch(ends + ahead.row, 1);
        }
#endif
        Place& place = places[groupOf[i]];
        const std::string_view row = source[i];
        const std::uint64_t at = place.byte;
        // A short row goes as one block of fixed size where that stays inside its group's
        // unfilled part and inside the source; the rest of the block is written over later.
        if (row.size() <= block && at + block <= place.byteEnd && row.data() + block <= sourceEnd) {
            std::memcpy(into + at, row.data(), block);
        } else {
            std::memcpy(into + at, row.data(), row.size());
        }
        place.byte = at + row.size();
        ends[place.row++] = place.byte;
    }
    return list;
}

void RowList::reorder(std::size_t first, const std::uint32_t* order, std::size_t count) {
    if (count == 0) {
        return;
    }
    const std::uint64_t begin = starts_[first];
    const std::uint64_t end = starts_[first + count];
    const std::string saved(bytes_.data() + begin, static_cast<std::size_t>(end - begin));
    const std::vector<std::uint64_t> oldStarts(starts_.data() + first,
                                               starts_.data() + first + count + 1);
    std::uint64_t at = begin;
    for (std::size_t k = 0; k < count; ++k) {
        const std::size_t row = order[k] - first;
        const std::uint64_t length = oldStarts[row + 1] - oldStarts[row];
        std::memcpy(bytes_.data() + at, saved.data() + (oldStarts[row] - begin), length);
        at += length;
        starts_[first + k + 1] = at;
    }
}

} // namespace kalvoro
