#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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

    std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    bool empty() const { return size() == 0; }

    std::string_view operator[](std::size_t i) const {
        const std::uint64_t begin = starts_[i] & offsetMask;
        const std::uint64_t next = starts_[i + 1];
        const std::uint64_t end = (next & offsetMask) - (next >> breakShift);
        return std::string_view(bytes_.get() + begin, static_cast<std::size_t>(end - begin));
    }

    // Bytes held for the rows and their offsets, for memory accounting.
    std::size_t memoryUsed() const { return byteCount_ + starts_.size() * sizeof(std::uint64_t); }

    // Splits text into rows by the data file's line rules: a line ends at CR LF, a lone CR
    // or a lone LF (so LF CR ends two lines); a break at the very end adds no empty row; a
    // NUL byte ends the text. Every other byte stays part of its row.
    static RowList fromText(std::string_view text);

    // The same, taking over the first `size` bytes of a buffer (as read from a file) without
    // copying them: the rows stay in place, their line breaks between them.
    static RowList fromBuffer(std::unique_ptr<char[]> bytes, std::size_t size);

    // Takes over `size` bytes of rows packed end to end with nothing between them: row i is
    // the bytes from offsets[i] to offsets[i + 1], offsets[0] is 0, and an empty list has
    // no offsets.
    static RowList fromPacked(std::unique_ptr<char[]> bytes, std::size_t size,
                              std::vector<std::uint64_t> offsets);

private:
    // Each entry of the offset table holds where a row begins and, in its top bits, how long
    // the line break before that place is (0, 1 or 2 bytes): row i ends where row i + 1
    // begins, less that break. The breaks stay in the buffer, so splitting moves no byte.
    static constexpr int breakShift = 62;
    static constexpr std::uint64_t offsetMask = (std::uint64_t{1} << breakShift) - 1;

    std::unique_ptr<char[]> bytes_; // the text the rows were split from
    std::size_t byteCount_ = 0;
    std::vector<std::uint64_t> starts_; // size() + 1 entries, as above; none when empty
};

} // namespace kalvoro
