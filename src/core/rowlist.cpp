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

RowList RowList::fromPacked(BigArray<char> bytes, BigArray<std::uint64_t> offsets) {
    RowList list;
    list.rows_ = offsets.size() == 0 ? 0 : offsets.size() - 1;
    list.bytes_ = std::move(bytes);
    list.starts_ = std::move(offsets);
    return list;
}

} // namespace kalvoro
