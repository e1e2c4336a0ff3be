/*
 * Orders rows by collation weight, either packed eight to a number or compared byte by byte after
 * the first 8, with collation::compare left to settle what weights and lengths cannot.
 */
#include "core/keyorder.h"

#include <algorithm>

namespace kalvoro::keyorder {

std::uint64_t weightPrefix(std::string_view row, std::size_t from) {
    std::uint64_t key = 0;
    for (std::size_t i = from; i < from + 8; ++i) {
        // Shifts even past the row's end, so a short row's weights stay in the high bytes.
        key <<= 8;
        if (i < row.size()) {
            key |= collation::weight[static_cast<unsigned char>(row[i])];
        }
    }
    return key;
}

bool inOrder(std::string_view a, std::string_view b) {
    constexpr std::size_t from = 8;
    if (a.size() > from && b.size() > from) {
        const char* const restA = a.data() + from;
        const char* const restB = b.data() + from;
        const std::size_t common = std::min(a.size(), b.size()) - from;
        std::size_t i = 0;
        // Only whole words within both rows are read.
        for (; i + 8 <= common; i += 8) {
            std::uint64_t wordA;
            std::uint64_t wordB;
            std::memcpy(&wordA, restA + i, 8);
            std::memcpy(&wordB, restB + i, 8);
            if (wordA != wordB) {
                if constexpr (std::endian::native == std::endian::little) {
                    // The lowest differing bit lies in the first differing byte: bit 19 gives 19 /
                    // 8 = 2, so two more bytes are skipped.
                    i += static_cast<std::size_t>(std::countr_zero(wordA ^ wordB)) / 8;
                }
                break;
            }
        }
        // Up to here the bytes, and so the weights, are equal.
        for (; i < common; ++i) {
            const int wa = collation::weight[static_cast<unsigned char>(restA[i])];
            const int wb = collation::weight[static_cast<unsigned char>(restB[i])];
            // Different bytes may weigh the same, so the walk goes on.
            if (wa != wb) {
                return wa < wb;
            }
        }
        if (a.size() != b.size()) {
            return a.size() < b.size(); // equal letters so far: the shorter first
        }
    }
    return collation::compare(a, b) <= 0;
}

} // namespace kalvoro::keyorder
