#include "core/nearestname.h"

#include "core/rowlayout.h"
#include "core/search.h"
#include "core/searchfold.h"

#include <algorithm>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// The slips are counted with the usual table of edit distances (the key down, the name's
// characters across, two neighbours swapped counting as one slip, a slip in the first character
// as two), one column a character of the name. An ä, ö or ü of the name is read as its letter
// or as its letter and "e", as the search reads it: its "e" column holds the fewer slips of
// either reading, and what follows may swap with the letter as well as with the "e". Two plain
// savings make a million names cheap:
// - Names come in name order, so a name mostly begins as the one before it did: the columns of
//   the bytes both share are kept, and only the rest of the name is counted.
// - Once two neighbouring columns hold nothing within the limit, no later column can, and the
//   name is given up; so is every following name that shares the bytes read so far.

namespace kalvoro {

namespace {

class SlipCounter {
public:
    explicit SlipCounter(std::string_view key) : key_(key), height_(key.size() + 1) {
        cells_.resize(height_);
        for (std::size_t i = 0; i < height_; ++i) {
            cells_[i] = beyondFirst(i);
        }
        columns_.push_back({0, false, '\0', beyondFirst(key.size()), 0, false});
    }

    // The slips from the key to the text, or none when every beginning of it is further than
    // `limit`. Texts are best given in order, so that each shares the start of the one before.
    std::optional<Slips> measure(std::string_view text, int limit) {
        // A text whose characters (at most two a byte) cannot make up the key.
        if (key_.size() > 2 * text.size() + static_cast<std::size_t>(limit)) {
            return std::nullopt;
        }
        const std::size_t reach = columns_.back().readTo;
        std::size_t shared = 0;
        const std::size_t most = std::min({reach, text.size(), previous_.size()});
        while (shared < most && text[shared] == previous_[shared]) {
            ++shared;
        }
        if (givenUpWithin_ && limit <= *givenUpWithin_ && shared == reach) {
            return std::nullopt; // as far as the text before, from the same bytes on
        }
        while (columns_.size() > 1 && columns_.back().readTo > shared) {
            columns_.pop_back();
        }
        previous_ = text;
        givenUpWithin_.reset();

        bool afterSeparator = columns_.back().afterSeparator;
        for (std::size_t at = columns_.back().readTo; at < text.size();) {
            const searchfold::detail::ByteFold& f = searchfold::detail::foldOf(text[at++]);
            if (f.length == 0 || (f.separator && afterSeparator)) {
                continue;
            }
            afterSeparator = f.separator;
            for (unsigned char n = 0; n < f.length + (f.umlaut ? 1 : 0); ++n) {
                add(n == 0          ? f.first
                    : n == f.length ? 'e'
                                    : f.second,
                    at, afterSeparator, n == f.length);
                if (hopeless(limit)) {
                    givenUpWithin_ = limit;
                    return std::nullopt;
                }
            }
        }
        const Column& last = columns_.back();
        if (last.nearestEnd > limit) {
            return std::nullopt;
        }
        return Slips{last.nearestEnd, cellsOf(columns_.size() - 1)[key_.size()]};
    }

private:
    struct Column {
        std::size_t readTo;  // the text's bytes read up to here
        bool afterSeparator; // the last character was a separator
        char character;      // the name's character of this column
        int nearestEnd;      // the fewest slips of the whole key to a beginning up to here
        int least;           // the fewest slips in this column
        bool optional;       // an umlaut's "e", which the name may be read without
    };

    int* cellsOf(std::size_t column) { return cells_.data() + column * height_; }

    // The slips of `count` characters missing or too many from the start: the first of them
    // is a slip in the first character.
    static int beyondFirst(std::size_t count) {
        return count == 0 ? 0 : static_cast<int>(count) - 1 + firstCharacterSlip;
    }

    // A column for the name's next character; an optional one (an umlaut's "e") also keeps the
    // slips of the column before, the name read without it.
    void add(char c, std::size_t readTo, bool afterSeparator, bool optional) {
        const std::size_t j = columns_.size();
        if (cells_.size() < (j + 1) * height_) {
            cells_.resize((j + 1) * height_);
        }
        int* cell = cellsOf(j);
        const int* before = cellsOf(j - 1);
        const int* twoBefore = j >= 2 ? cellsOf(j - 2) : nullptr;
        const char previous = columns_.back().character;
        // After an optional "e", the character may also swap with the umlaut's letter.
        const bool afterOptional = columns_.back().optional;
        const int* threeBefore = afterOptional ? cellsOf(j - 3) : nullptr;
        const char letter = afterOptional ? columns_[j - 2].character : '\0';
        // A character of the name missing before the key begins: the first counts two.
        cell[0] = before[0] + (j == 1 ? firstCharacterSlip : 1);
        // A wrong first character, or the first two swapped, is a slip in the first character.
        const int wrong = j == 1 ? firstCharacterSlip : 1;
        const auto swapCost = [](std::size_t i, std::size_t from) {
            return i == 2 && from == 0 ? firstCharacterSlip : 1;
        };
        for (std::size_t i = 1; i < height_; ++i) {
            int slips = std::min({before[i] + 1, cell[i - 1] + 1,
                                  before[i - 1] + (key_[i - 1] != c ? (i == 1 ? wrong : 1) : 0)});
            if (twoBefore && i >= 2 && key_[i - 1] == previous && key_[i - 2] == c) {
                slips = std::min(slips, twoBefore[i - 2] + swapCost(i, j - 2));
            }
            if (threeBefore && i >= 2 && key_[i - 1] == letter && key_[i - 2] == c) {
                slips = std::min(slips, threeBefore[i - 2] + swapCost(i, j - 3));
            }
            cell[i] = optional ? std::min(slips, before[i]) : slips;
        }
        if (optional) {
            cell[0] = std::min(cell[0], before[0]);
        }
        const int least = *std::min_element(cell, cell + height_);
        columns_.push_back({readTo, afterSeparator, c,
                            std::min(columns_.back().nearestEnd, cell[height_ - 1]), least,
                            optional});
    }

    // Whether no beginning of any text that goes on from here can come within the limit: none
    // has so far, and the last two columns (three after an umlaut's "e"), which every later one
    // is made from, hold nothing within it.
    bool hopeless(int limit) const {
        const std::size_t n = columns_.size();
        return columns_[n - 1].nearestEnd > limit && columns_[n - 1].least > limit &&
               columns_[n - 2].least > limit &&
               (!columns_[n - 1].optional || columns_[n - 3].least > limit);
    }

    std::string_view key_;
    std::size_t height_;
    std::vector<int> cells_; // column after column, height_ cells each
    std::vector<Column> columns_;
    std::string_view previous_;
    std::optional<int> givenUpWithin_; // the previous text was given up within this limit
};

} // namespace

std::optional<Slips> slipsFrom(std::string_view key, std::string_view name, int limit) {
    return SlipCounter(key).measure(name, limit);
}

NearestName nearestName(const PostcodeList& list, std::string_view key) {
    NearestName best;
    if (key.size() < shortestKey || key.size() > longestKey || isNumericKey(key)) {
        return best;
    }
    const int allowed = slipsAllowed(key.size());
    const auto rankOf = [&list](const Slips& slips, bool laterWord, int row) {
        return std::make_tuple(slips.toStart, !isWholeName(slips, laterWord),
                               list.readerRankOf(static_cast<std::size_t>(row)), slips.toWhole,
                               laterWord, row);
    };
    const auto consider = [&](const std::optional<Slips>& slips, bool laterWord, int row) {
        if (slips && (best.row < 0 || rankOf(*slips, laterWord, row) <
                                          rankOf(best.slips, best.laterWord, best.row))) {
            best = {row, *slips, laterWord};
        }
    };
    // Nothing further than the nearest so far can win.
    const auto limit = [&] { return best.row < 0 ? allowed : best.slips.toStart; };

    const RowStore& rows = list.rows();
    for (const std::string& spelling : spellingsOf(key)) {
        SlipCounter names(spelling);
        for (std::size_t row = 0; row < rows.size(); ++row) {
            if (rows[row].size() >= rowlayout::nameColumn) {
                consider(names.measure(rowlayout::nameOf(rows[row]), limit()), false,
                         static_cast<int>(row));
            }
        }
        SlipCounter words(spelling);
        for (const WordStart& word : list.laterWords()) {
            consider(words.measure(rows[word.row].substr(word.at), limit()), true,
                     static_cast<int>(word.row));
        }
    }
    return best;
}

} // namespace kalvoro
