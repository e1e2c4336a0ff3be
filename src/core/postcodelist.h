#pragma once

#include "core/rowstore.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace kalvoro {

// An order of the rows as row numbers: entry i is the row shown at place i.
using RowOrder = std::vector<std::uint32_t>;

// The rows as the data file holds them, which is name order.
RowOrder fileOrder(const RowStore& rows);

// Rows of one postcode in the order of their ranks (by row number, lowest first; the main
// municipality before the other places of its code, see mainPlaceRanks), name order within a
// rank. No ranks: every row ranks alike.
using PostcodeRanks = std::vector<std::uint8_t>;

// Postcode order: the collation's order of whole rows (collation::compare), which for
// well-formed rows is ascending postcode with the names of one code in alphabetical order,
// and empty rows first; with ranks, the well-formed rows of one code stand in the order of
// their ranks first (codes stay ascending and together). Rows that are equal byte for byte
// keep their file order. (For at most 2^32 - 1 rows; a list numbers fewer.)
RowOrder postcodeOrder(const RowStore& rows, const PostcodeRanks& ranks = {});

enum class SortOrder { Name, Postcode };

// How likely a reader means each row's name, by row number, lowest first, for choosing among
// names a text is equally near to (see readerRanks in placedetails.h). No ranks: every row
// ranks alike.
using ReaderRanks = std::vector<std::uint8_t>;

// Where a later word of a row's name begins: the row, the byte of the row, and the first
// character the word folds to, which tells most words from a search key without reading the
// row.
struct WordStart {
    std::uint32_t row;
    std::uint32_t at;
    char first;
};

// The rows of a data file and the two orders they are shown in. Postcode order is made the
// first time it is asked for, and kept: the rows never change.
class PostcodeList {
public:
    PostcodeList() = default;
    explicit PostcodeList(RowStore rows);

    const RowStore& rows() const { return rows_; }
    std::size_t size() const { return rows_.size(); }

    // The row numbers in an order. Name order, the file's, is every number in turn: it is
    // made only when asked for, since rowAt() needs none of it.
    const RowOrder& order(SortOrder order) const;

    // The number of the row shown at a place in an order (0 to size() - 1).
    std::uint32_t rowAt(SortOrder shown, std::size_t place) const {
        return shown == SortOrder::Name ? static_cast<std::uint32_t>(place)
                                        : order(SortOrder::Postcode)[place];
    }

    // The ranks of the rows within their postcodes, for postcode order from now on.
    void setPostcodeRanks(PostcodeRanks ranks);

    // How likely a reader means each row's name, for the nearest name's ties.
    void setReaderRanks(ReaderRanks ranks) { readerRanks_ = std::move(ranks); }
    // The rank of a row; every row ranks alike without ranks.
    std::uint8_t readerRankOf(std::size_t row) const {
        return row < readerRanks_.size() ? readerRanks_[row] : 0;
    }

    // Every later word of every name (searchfold::laterWordStarts), in file order: a search
    // that finds no name beginning with its text looks at these alone, not at every byte of
    // every name again. Made the first time it is asked for, and kept.
    const std::vector<WordStart>& laterWords() const;

    // The first character each row's name folds to (0 for a row without one), by row number:
    // a search in name order reads this, a byte a row, and a row itself only where its byte
    // is the key's first character. Made the first time it is asked for, and kept.
    const std::vector<char>& firstLetters() const;

private:
    RowStore rows_;
    mutable std::optional<RowOrder> fileOrder_; // made when first asked for
    PostcodeRanks postcodeRanks_;
    ReaderRanks readerRanks_;
    mutable std::optional<RowOrder> postcodeOrder_;
    mutable std::optional<std::vector<WordStart>> laterWords_;
    mutable std::optional<std::vector<char>> firstLetters_;
};

} // namespace kalvoro
