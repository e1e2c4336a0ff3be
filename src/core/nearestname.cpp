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
// as two), one column a character of the name. Two plain savings make a million names cheap:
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
        columns_.push_back({0, false, '\0', beyondFirst(key.size()), 0});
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
            for (unsigned char n = 0; n < f.length; ++n) {
                add(n == 0 ? f.first : f.second, at, afterSeparator);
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
    };

    int* cellsOf(std::size_t column) { return cells_.data() + column * height_; }

    // The slips of `count` characters missing or too many from the start: the first of them
    // is a slip in the first character.
    static int beyondFirst(std::size_t count) {
        return count == 0 ? 0 : static_cast<int>(count) - 1 + firstCharacterSlip;
    }

    void add(char c, std::size_t readTo, bool afterSeparator) {
        const std::size_t j = columns_.size();
        if (cells_.size() < (j + 1) * height_) {
            cells_.resize((j + 1) * height_);
        }
        int* cell = cellsOf(j);
        const int* before = cellsOf(j - 1);
        const int* twoBefore = j >= 2 ? cellsOf(j - 2) : nullptr;
        const char previous = columns_.back().character;
        cell[0] = beyondFirst(j);
        int least = cell[0];
        // A wrong first character, or the first two swapped, is a slip in the first character.
        const int wrong = j == 1 ? firstCharacterSlip : 1;
        const int swapped = j == 2 ? firstCharacterSlip : 1;
        for (std::size_t i = 1; i < height_; ++i) {
            int slips = std::min({before[i] + 1, cell[i - 1] + 1,
                                  before[i - 1] + (key_[i - 1] != c ? (i == 1 ? wrong : 1) : 0)});
            if (twoBefore && i >= 2 && key_[i - 1] == previous && key_[i - 2] == c) {
                slips = std::min(slips, twoBefore[i - 2] + (i == 2 ? swapped : 1));
            }
            cell[i] = slips;
            least = std::min(least, slips);
        }
        columns_.push_back({readTo, afterSeparator, c,
                            std::min(columns_.back().nearestEnd, cell[height_ - 1]), least});
    }

    // Whether no beginning of any text that goes on from here can come within the limit: none
    // has so far, and the last two columns, which every later one is made from, hold nothing
    // within it.
    bool hopeless(int limit) const {
        const std::size_t n = columns_.size();
        return columns_[n - 1].nearestEnd > limit && columns_[n - 1].least > limit &&
               columns_[n - 2].least > limit;
    }

    std::string_view key_;
    std::size_t height_;
    std::vector<int> cells_; // column after column, height_ cells each
    std::vector<Column> columns_;
    std::string_view previous_;
    std::optional<int> givenUpWithin_; // the previous text was given up within this limit
};

} // namespace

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
