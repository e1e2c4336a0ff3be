#pragma once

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

    std::size_t size() const { return starts_.empty() ? 0 : starts_.size() - 1; }
    bool empty() const { return size() == 0; }

    std::string_view operator[](std::size_t i) const {
        return std::string_view(bytes_.data() + starts_[i], starts_[i + 1] - starts_[i]);
    }

    // Bytes held for the rows and their offsets, for memory accounting.
    std::size_t memoryUsed() const {
        return bytes_.capacity() + starts_.capacity() * sizeof(std::uint64_t);
    }

    // Splits text into rows by the data file's line rules: a line ends at CR LF, a lone CR
    // or a lone LF (so LF CR ends two lines); a break at the very end adds no empty row; a
    // NUL byte ends the text. Every other byte stays part of its row.
    static RowList fromText(std::string text);

    // A list holding the given rows of another list, in the given order.
    static RowList gather(const RowList& source, const std::vector<std::uint32_t>& order);

private:
    std::string bytes_;                 // the rows back to back, without their line breaks
    std::vector<std::uint64_t> starts_; // row i is bytes_[starts_[i], starts_[i + 1])
};

} // namespace kalvoro
