#pragma once

#include "core/largeblock.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace kalvoro {

// Rows of text kept as they stand in the data file: raw Windows-1252 bytes, one row a line.
// All rows share one buffer and one offset table, so a list of a million rows costs two
// allocations, not a million.
class RowList {
public:
    std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    bool empty() const { return size() == 0; }

    std::string_view operator[](std::size_t i) const {
        const std::uint64_t begin = starts_[i] & offsetMask;
        const std::uint64_t next = starts_[i + 1];
        const std::uint64_t end = (next & offsetMask) - (next >> breakShift);
        return std::string_view(bytes_.data() + begin, static_cast<std::size_t>(end - begin));
    }

    // Bytes held for the rows and their offsets, for memory accounting.
    std::size_t memoryUsed() const {
        return bytes_.size() + starts_.size() * sizeof(std::uint64_t);
    }

    // Splits text into rows by the data file's line rules: a line ends at CR LF, a lone CR
    // or a lone LF (so LF CR ends two lines); a break at the very end adds no empty row; a
    // NUL byte ends the text. Every other byte stays part of its row.
    static RowList fromText(std::string_view text);

    // The same, taking over a buffer (as read from a file) without copying it: the rows stay
    // in place, their line breaks between them.
    static RowList fromBuffer(LargeArray<char> bytes);

    // Takes over rows packed end to end with nothing between them: row i is the bytes from
    // offsets[i] to offsets[i + 1], offsets[0] is 0, and an empty list has no offsets.
    static RowList fromPacked(LargeArray<char> bytes, LargeArray<std::uint64_t> offsets);

private:
    // Each entry of the offset table holds where a row begins and, in its top bits, how long
    // the line break before that place is (0, 1 or 2 bytes): row i ends where row i + 1
    // begins, less that break. The breaks stay in the buffer, so splitting moves no byte.
    static constexpr int breakShift = 62;
    static constexpr std::uint64_t offsetMask = (std::uint64_t{1} << breakShift) - 1;

    LargeArray<char> bytes_;           // the text the rows were split from
    LargeArray<std::uint64_t> starts_; // size() + 1 entries, as above; none when empty
};

} // namespace kalvoro
