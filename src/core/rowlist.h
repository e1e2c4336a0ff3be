#pragma once

#include "core/bigarray.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalvoro {

// Rows of text kept as they stand in the data file: raw Windows-1252 bytes, one row a line.
// All rows share one buffer and one offset table, so a list of a million rows costs two
// allocations, not a million.
class RowList {
public:
    RowList() = default;
    RowList(const RowList& other);
    RowList& operator=(const RowList& other);
    RowList(RowList&&) noexcept = default;
    RowList& operator=(RowList&&) noexcept = default;

    std::size_t size() const { return rows_; }
    bool empty() const { return rows_ == 0; }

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

    // The same, taking over the first `size` bytes of a buffer (as read from a file) without
    // copying them: the rows stay in place, their line breaks between them.
    static RowList fromBytes(BigArray<char> bytes, std::size_t size);

    // A list holding the given rows of another list, in the given order.
    static RowList gather(const RowList& source, const std::vector<std::uint32_t>& order);
    static RowList gather(const RowList& source, const std::uint32_t* order, std::size_t count);

    // A list holding the rows of another list, group by group: row i of the source goes into
    // group groupOf[i], and within a group the rows keep their order. `sizes` gives each
    // group's number of rows and their length in bytes, breaks not counted.
    struct GroupSize {
        std::uint64_t rows;
        std::uint64_t bytes;
    };
    static RowList distribute(const RowList& source, const std::uint32_t* groupOf,
                              const std::vector<GroupSize>& sizes);

private:
    friend RowList inPostcodeOrder(const RowList& rows);

    // Puts rows first to first + count - 1 in the given order (row numbers from that range).
    // Only for lists made by gather or distribute, which hold no line breaks.
    void reorder(std::size_t first, const std::uint32_t* order, std::size_t count);

    // Each entry of the offset table holds where a row begins and, in its top bits, how long
    // the line break before that place is (0, 1 or 2 bytes): row i ends where row i + 1
    // begins, less that break. The breaks stay in the buffer, so splitting moves no byte.
    static constexpr int breakShift = 62;
    static constexpr std::uint64_t offsetMask = (std::uint64_t{1} << breakShift) - 1;

    BigArray<char> bytes_;           // the text the rows were split from
    BigArray<std::uint64_t> starts_; // rows_ + 1 entries, as above
    std::size_t rows_ = 0;
};

} // namespace kalvoro
