#include "core/search.h"

#include "core/collation.h"
#include "core/rowlayout.h"
#include "core/searchfold.h"

#include <algorithm>

namespace kalvoro {

std::string searchKeyFor(std::string_view typed) {
    return searchfold::keyFor(typed);
}

std::vector<std::string> spellingsOf(std::string_view key) {
    constexpr int mostWrittenOut = 3;
    std::vector<std::string> spellings{std::string()};
    int writtenOut = 0;
    for (std::size_t at = 0;;) {
        const std::size_t end = std::min(key.find(' ', at), key.size());
        const std::string_view word = key.substr(at, end - at);
        const bool last = end == key.size();
        std::vector<std::string_view> forms{word};
        if (!last && writtenOut < mostWrittenOut && (word == "st" || word == "ste")) {
            ++writtenOut;
            if (word == "st") {
                forms = {word, "sint", "saint", "sankt"};
            } else {
                forms = {word, "sainte"};
            }
        }
        std::vector<std::string> longer;
        longer.reserve(spellings.size() * forms.size());
        for (const std::string& spelling : spellings) {
            for (const std::string_view form : forms) {
                longer.push_back(spelling + std::string(form) + (last ? "" : " "));
            }
        }
        spellings = std::move(longer);
        if (last) {
            return spellings;
        }
        at = end + 1;
    }
}

bool isNumericKey(std::string_view key) {
    return key.size() <= rowlayout::codeLength &&
           std::all_of(key.begin(), key.end(), [](char c) { return c >= '0' && c <= '9'; });
}

SortOrder orderFor(std::string_view key) {
    return isNumericKey(key) ? SortOrder::Postcode : SortOrder::Name;
}

namespace {

using Spellings = std::vector<std::string>;

// Whether the row's name begins with one of the spellings. A row shorter than the name's
// column has no name, not even an empty one.
bool nameBegins(std::string_view row, const Spellings& spellings) {
    return row.size() >= rowlayout::nameColumn &&
           std::any_of(spellings.begin(), spellings.end(), [&](const std::string& spelling) {
               return searchfold::beginsWith(rowlayout::nameOf(row), spelling);
           });
}

// Whether the row has the code and its name begins with one of the name's spellings.
bool hasCodeAndName(std::string_view row, std::string_view code, const Spellings& spellings) {
    return !code.empty() && rowlayout::codeOf(row) == code && nameBegins(row, spellings);
}

} // namespace

bool rowMatches(std::string_view row, SortOrder shown, std::string_view key) {
    if (shown == SortOrder::Postcode) {
        return row.substr(rowlayout::codeColumn).starts_with(key);
    }
    return nameBegins(row, spellingsOf(key));
}

bool laterWordMatches(std::string_view row, std::string_view key) {
    const Spellings spellings = spellingsOf(key);
    return std::any_of(spellings.begin(), spellings.end(), [&](const std::string& spelling) {
        return searchfold::laterWordBeginsWith(rowlayout::nameOf(row), spelling);
    });
}

CodeAndName codeAndNameOf(std::string_view key) {
    const std::size_t length = rowlayout::codeLength;
    if (key.size() > length + 1 && key[length] == ' ' && isNumericKey(key.substr(0, length))) {
        return {key.substr(0, length), key.substr(length + 1)};
    }
    return {};
}

bool rowHasCodeAndName(std::string_view row, const CodeAndName& wanted) {
    return hasCodeAndName(row, wanted.code, spellingsOf(wanted.name));
}

WordsApart wordsApartOf(std::string_view key) {
    constexpr std::string_view parts = " ,;:/()\"";
    WordsApart apart;
    for (std::size_t at = key.find_first_not_of(parts); at != std::string_view::npos;) {
        const std::size_t end = std::min(key.find_first_of(parts, at), key.size());
        const std::string_view word = key.substr(at, end - at);
        if (word.size() == rowlayout::codeLength && isNumericKey(word)) {
            apart.codes.push_back(apart.words.size());
        }
        apart.words.push_back(word);
        at = key.find_first_not_of(parts, end);
    }
    return apart;
}

bool rowHeldIn(std::string_view row, const WordsApart& key) {
    if (key.codes.empty() || row.size() < rowlayout::nameColumn) {
        return false;
    }
    // Where the row's code stands among the key's words, first and last.
    const std::string_view code = rowlayout::codeOf(row);
    std::size_t first = key.words.size();
    std::size_t last = 0;
    for (const std::size_t at : key.codes) {
        if (key.words[at] == code) {
            first = std::min(first, at);
            last = at;
        }
    }
    if (first == key.words.size()) {
        return false;
    }
    // A run that is the whole name has as many words as the name, as the search reads it: one
    // more than its blanks (a word of the key holds none). Each run of that many words that
    // leaves out one of the code's places stands on one side of it.
    const std::string_view name = rowlayout::nameOf(row);
    const std::string foldedName = searchfold::folded(name);
    const std::size_t length =
        1 + static_cast<std::size_t>(std::count(foldedName.begin(), foldedName.end(), ' '));
    for (std::size_t start = 0; start + length <= key.words.size(); ++start) {
        if (first >= start && last < start + length) {
            continue; // every place of the code lies within the run
        }
        std::string run;
        for (std::size_t w = start; w < start + length; ++w) {
            if (w > start) {
                run += ' ';
            }
            run += key.words[w];
        }
        for (const std::string& spelling : spellingsOf(run)) {
            if (searchfold::readsAs(name, spelling)) {
                return true;
            }
        }
    }
    return false;
}

namespace {

// The next place after `current` among the places first to last - 1, going round and leaving
// out `current` itself; -1 when there is none.
int nextPlaceIn(int first, int last, int current) {
    if (current >= first && current < last) {
        if (current + 1 < last) {
            return current + 1;
        }
        return first != current ? first : -1;
    }
    return first < last ? first : -1;
}

// In postcode order the rows that begin with a run of digits stand together: digits weigh only
// as themselves in the collation, so those rows sort after every row whose beginning weighs
// less and before every row whose beginning weighs more. Two binary searches find them, where
// a walk would read a million rows out of their file order.
int nextPostcodeMatch(const RowStore& rows, const RowOrder& order, int current,
                      std::string_view digits) {
    const auto beginningOf = [&](std::uint32_t row) { return rows[row].substr(0, digits.size()); };
    const auto first = std::partition_point(order.begin(), order.end(), [&](std::uint32_t row) {
        return collation::compareLetters(beginningOf(row), digits) < 0;
    });
    const auto last = std::partition_point(
        first, order.end(), [&](std::uint32_t row) { return beginningOf(row) == digits; });
    return nextPlaceIn(static_cast<int>(first - order.begin()),
                       static_cast<int>(last - order.begin()), current);
}

// The first place after `current` among `count` places that `firstIn(from, to)` finds, going
// round and leaving out `current`; every place from the top when there is no current one. -1
// when there is none.
template <typename FirstIn> int nextPlaceFrom(int count, int current, FirstIn firstIn) {
    if (current < 0 || current >= count) {
        return firstIn(0, count);
    }
    const int found = firstIn(current + 1, count);
    return found >= 0 ? found : firstIn(0, current);
}

// The next place in the order shown whose row passes the test, row by row.
template <typename Test>
int nextPlaceWhere(const PostcodeList& list, SortOrder shown, int current, Test test) {
    return nextPlaceFrom(static_cast<int>(list.size()), current, [&](int from, int to) {
        for (int place = from; place < to; ++place) {
            if (test(list.rows()[list.rowAt(shown, static_cast<std::size_t>(place))])) {
                return place;
            }
        }
        return -1;
    });
}

// The next row whose name begins with one of the (non-empty) spellings, in name order, which is
// the file's: a row's place is its number. Only the rows whose name folds to the spellings'
// first character first are read (they all begin alike: only later words are written out).
int nextNameMatch(const PostcodeList& list, int current, const Spellings& spellings) {
    const std::vector<char>& firsts = list.firstLetters();
    const char first = spellings.front().front();
    return nextPlaceFrom(static_cast<int>(firsts.size()), current, [&](int from, int to) {
        const auto end = firsts.begin() + to;
        for (auto at = firsts.begin() + from; (at = std::find(at, end, first)) != end; ++at) {
            const auto row = static_cast<std::size_t>(at - firsts.begin());
            if (nameBegins(list.rows()[row], spellings)) {
                return static_cast<int>(row);
            }
        }
        return -1;
    });
}

// The next row after row `current` (-1: none) where a later word of the name begins with one
// of the spellings, in file order, going round and leaving out `current`; -1 when there is
// none.
int nextLaterWordMatch(const PostcodeList& list, int current, const Spellings& spellings) {
    const std::vector<WordStart>& words = list.laterWords();
    const char first = spellings.front().empty() ? '\0' : spellings.front().front();
    const auto matches = [&](const WordStart& word) {
        if (first != '\0' && word.first != first) {
            return false;
        }
        const std::string_view rest = list.rows()[word.row].substr(word.at);
        return std::any_of(spellings.begin(), spellings.end(), [&](const std::string& spelling) {
            return searchfold::beginsWith(rest, spelling);
        });
    };
    const auto after =
        std::upper_bound(words.begin(), words.end(), current, [](int row, const WordStart& word) {
            return row < static_cast<int>(word.row);
        });
    auto found = std::find_if(after, words.end(), matches);
    if (found == words.end()) {
        const auto upToCurrent =
            std::lower_bound(words.begin(), after, current, [](const WordStart& word, int row) {
                return static_cast<int>(word.row) < row;
            });
        found = std::find_if(words.begin(), upToCurrent, matches);
        if (found == upToCurrent) {
            return -1;
        }
    }
    return static_cast<int>(found->row);
}

} // namespace

int nextMatch(const PostcodeList& list, SortOrder shown, int current, std::string_view key) {
    const RowStore& rows = list.rows();
    if (shown == SortOrder::Postcode && isNumericKey(key)) {
        return nextPostcodeMatch(rows, list.order(SortOrder::Postcode), current, key);
    }
    const auto begins = [&](std::string_view row) { return rowMatches(row, shown, key); };
    if (shown != SortOrder::Name || key.empty()) {
        return nextPlaceWhere(list, shown, current, begins);
    }
    const Spellings spellings = spellingsOf(key);
    if (const int found = nextNameMatch(list, current, spellings); found >= 0) {
        return found;
    }
    // No other row begins with the key; should the current one, the usual rule keeps it.
    // (In name order, the file's order, each row's place is its number.)
    if (current >= 0 && current < static_cast<int>(rows.size()) &&
        nameBegins(rows[static_cast<std::size_t>(current)], spellings)) {
        return -1;
    }
    return nextLaterWordMatch(list, current, spellings);
}

int nextCodeAndNameMatch(const PostcodeList& list, int current, const CodeAndName& wanted) {
    // The spellings once, not for every row.
    const Spellings spellings = spellingsOf(wanted.name);
    return nextPlaceWhere(list, SortOrder::Name, current, [&](std::string_view row) {
        return hasCodeAndName(row, wanted.code, spellings);
    });
}

int nextHeldRow(const PostcodeList& list, int current, const WordsApart& key) {
    if (key.codes.empty()) {
        return -1;
    }
    return nextPlaceWhere(list, SortOrder::Name, current,
                          [&](std::string_view row) { return rowHeldIn(row, key); });
}

} // namespace kalvoro
