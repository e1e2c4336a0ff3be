#pragma once

#include "core/collation.h"
#include "core/rowlist.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>

// The order among rows whose first 8 bytes weigh the same in the collation, as postcode order
// groups them: what collation::compare says of such rows, told quickly.
namespace kalvoro::keyorder {

// The collation weights of up to 8 bytes of a row from byte `from` on, first byte highest,
// 0 past the end.
std::uint64_t weightPrefix(std::string_view row, std::size_t from);

// Whether row b may follow row a, two rows whose first 8 bytes weigh the same: what
// collation::compare(a, b) <= 0 says, but quick where the names differ in a letter, the usual
// case. Equal bytes are skipped eight at a time.
bool inOrder(std::string_view a, std::string_view b);

// Up to 8 bytes of a row from byte `from` on, as a number whose lowest byte is the first,
// with 0 for the bytes past the row's end (no row holds a NUL byte). Reads 8 bytes from
// there, whatever the row's length.
inline std::uint64_t wordAt(std::string_view row, std::size_t from) {
    std::uint64_t word = 0;
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(&word, row.data() + from, 8);
    } else {
        for (std::size_t i = 8; i-- > 0;) {
            word = word << 8 | static_cast<unsigned char>(row[from + i]);
        }
    }
    const std::size_t length = row.size() > from ? row.size() - from : 0;
    return length >= 8 ? word : word & ((std::uint64_t{1} << (8 * length)) - 1);
}

// The weights of the bytes at `shift` of two words: 0 for a byte past a row's end, which
// reads as NUL.
inline std::pair<int, int> weightsAt(std::uint64_t wordA, std::uint64_t wordB, int shift) {
    const unsigned byteA = static_cast<unsigned>(wordA >> shift) & 0xFF;
    const unsigned byteB = static_cast<unsigned>(wordB >> shift) & 0xFF;
    return {collation::weight[byteA], collation::weight[byteB]};
}

// The collation weights of the bytes of a word from wordAt, first byte highest.
inline std::uint64_t weightsOf(std::uint64_t word) {
    std::uint64_t key = 0;
    for (int shift = 0; shift < 64; shift += 8) {
        const unsigned byte = static_cast<unsigned>(word >> shift) & 0xFF;
        key = key << 8 | collation::weight[byte];
    }
    return key;
}

// What inOrder says of two rows of one code, from the words after their codes alone where
// those decide it: 1 in order, -1 not, 0 undecided. `whole`: both words hold the whole name.
inline int orderOfWords(std::uint64_t wordA, std::uint64_t wordB, bool whole) {
    if (wordA == wordB) {
        return whole ? 1 : 0; // the same row twice, or undecided
    }
    // The bytes before the first that differs are equal, and so are their weights; a name
    // that ends there comes first.
    const int shift = std::countr_zero(wordA ^ wordB) & ~7;
    const auto [weightA, weightB] = weightsAt(wordA, wordB, shift);
    if (weightA != weightB) {
        return weightA < weightB ? 1 : -1;
    }
    // Letters that weigh the same, as e and é: the weights of all 8 bytes, then, for whole
    // names of equal weights, that first raw byte that differs.
    const std::uint64_t keyA = weightsOf(wordA);
    const std::uint64_t keyB = weightsOf(wordB);
    if (keyA != keyB) {
        return keyA < keyB ? 1 : -1;
    }
    if (!whole) {
        return 0;
    }
    return ((wordA >> shift) & 0xFF) < ((wordB >> shift) & 0xFF) ? 1 : -1;
}

// What the order check needs of a row with a code: the bytes after the code.
struct AfterCode {
    std::uint64_t word = 0; // wordAt(row, 8), where it could be read
    bool read = false;
    bool whole = false; // the word holds the whole name
};

inline AfterCode afterCode(std::string_view row, const char* readable) {
    const bool read = readable - row.data() >= 16;
    return {read ? wordAt(row, 8) : 0, read, row.size() <= 16};
}

// Whether row b may follow row a, two rows of one code, mostly told from what was kept of
// their bytes after the code.
inline bool follows(const RowList& rows, std::uint32_t a, const AfterCode& afterA,
                    std::string_view b, const AfterCode& afterB) {
    const int order = afterA.read && afterB.read
                          ? orderOfWords(afterA.word, afterB.word, afterA.whole && afterB.whole)
                          : 0;
    return order != 0 ? order > 0 : inOrder(rows[a], b);
}

} // namespace kalvoro::keyorder
