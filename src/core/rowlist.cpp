#include "core/rowlist.h"

#include <bit>
#include <cstring>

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

std::uint64_t bitsBelow(std::size_t n) {
    return n >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << n) - 1;
}

// The bytes at which a line break begins: every CR, and every LF that does not complete a
// CR LF. `crBefore` is 1 when the byte before the block is a CR.
std::uint64_t breaksOf(const BlockMasks& m, std::uint64_t crBefore) {
    return m.cr | (m.lf & ~((m.cr << 1) | crBefore));
}

} // namespace

RowList::RowList(const RowList& other) : byteCount_(other.byteCount_), rows_(other.rows_) {
    if (other.bytes_) {
        bytes_.reset(new char[byteCount_]);
        std::memcpy(bytes_.get(), other.bytes_.get(), byteCount_);
    }
    if (other.starts_) {
        starts_.reset(new std::uint64_t[rows_ + 1]);
        std::memcpy(starts_.get(), other.starts_.get(), (rows_ + 1) * sizeof(std::uint64_t));
    }
}

RowList& RowList::operator=(const RowList& other) {
    if (this != &other) {
        *this = RowList(other);
    }
    return *this;
}

RowList RowList::fromText(std::string_view text) {
    std::unique_ptr<char[]> bytes(new char[text.size()]);
    std::memcpy(bytes.get(), text.data(), text.size());
    return fromBytes(std::move(bytes), text.size());
}

RowList RowList::fromBytes(std::unique_ptr<char[]> bytes, std::size_t size) {
    const char* const text = bytes.get();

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
        breaks += static_cast<std::size_t>(std::popcount(breaksOf(m, crBefore)));
        crBefore = m.cr >> 63;
    }
    const bool lastLineOpen = length > 0 && text[length - 1] != '\r' && text[length - 1] != '\n';

    RowList list;
    list.rows_ = breaks + (lastLineOpen ? 1 : 0);
    list.starts_.reset(new std::uint64_t[list.rows_ + 1]);
    std::uint64_t* out = list.starts_.get();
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
    list.byteCount_ = size;
    return list;
}

RowList RowList::gather(const RowList& source, const std::vector<std::uint32_t>& order) {
    std::size_t total = 0;
    for (std::uint32_t i : order) {
        total += source[i].size();
    }
    RowList list;
    list.bytes_.reset(new char[total]);
    list.byteCount_ = total;
    list.rows_ = order.size();
    list.starts_.reset(new std::uint64_t[order.size() + 1]);
    std::uint64_t* out = list.starts_.get();
    char* into = list.bytes_.get();
    *out++ = 0;
    std::uint64_t filled = 0;
    for (std::uint32_t i : order) {
        const std::string_view row = source[i];
        std::memcpy(into + filled, row.data(), row.size());
        filled += row.size();
        *out++ = filled;
    }
    return list;
}

} // namespace kalvoro
