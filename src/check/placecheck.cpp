/*
 * Judges a postcode and place pair against indexes built once from the list: rows by code, rows by
 * folded name, and municipality names by code. A check tries exact matches first, then the same
 * name under another code, then a near name under the code given, and last a near name anywhere.
 * Each verdict carries a row number of the whole list, which becomes text only when asked for. The
 * two caches are filled inside const methods without a lock, so one checker serves one thread at a
 * time.
 */
#include "check/placecheck.h"

#include "core/nearestname.h"
#include "core/rowlayout.h"
#include "core/search.h"
#include "core/searchfold.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace kalvoro::check {

namespace {

// Also the starting distance in nearestCode: two codes differ by at most 9999, so the first row
// always beats it.
constexpr int codeCount = 10000;
// Once this many keys are kept, a new key is walked for each time it comes.
constexpr std::size_t nearestKept = 10000;

// 0xA0 is the no-break space of Windows-1252, so the text must already be in that encoding.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\xA0";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// The postcode a field gives: four digits, "B-", "B " or "B" before them allowed; -1 for none.
int postcodeIn(std::string_view field) {
    // Trimmed again after the prefix, so "B 8500" loses its "B", then its blank, and reads as
    // 8500. In "B - 8500" the hyphen stays, and the field gives -1.
    field = trimmed(field);
    if (!field.empty() && (field.front() == 'B' || field.front() == 'b')) {
        field = trimmed(field.substr(field.starts_with("B-") || field.starts_with("b-") ? 2 : 1));
    }
    if (field.size() != rowlayout::codeLength) {
        return -1;
    }
    int code = 0;
    for (const char c : field) {
        if (c < '0' || c > '9') {
            return -1;
        }
        code = code * 10 + (c - '0');
    }
    return code;
}

// A name's umlauts written as their letter and "e", as a key may have them ("Büllingen":
// "Buellingen"); the name itself when it has none.
std::string umlautsWrittenOut(std::string_view name) {
    std::string out;
    for (const char c : name) {
        out += c;
        // The letter just added is replaced by its base letter before the "e" goes on, so "ü" ends
        // as "ue".
        if (searchfold::detail::foldOf(c).umlaut) {
            out.back() = searchfold::detail::foldOf(c).first;
            out += 'e';
        }
    }
    return out;
}

} // namespace

std::string_view statusWord(Status status) {
    constexpr std::array<std::string_view, statusCount> words = {"ok", "place", "postcode",
                                                                 "unknown", "empty"};
    return words[static_cast<std::size_t>(status)];
}

PlaceChecker::PlaceChecker(const PostcodeList& list, const DetailsTable& details)
    : list_(list), details_(details), rowsByCode_(codeCount) {
    const RowStore& rows = list.rows();
    std::string names;
    for (std::uint32_t i = 0; i < rows.size(); ++i) {
        const int code = rowlayout::postcodeOf(rows[i]);
        // A row without a readable code enters none of the indexes, so no verdict suggests it.
        if (code < 0) {
            continue;
        }
        rowsByCode_[static_cast<std::size_t>(code)].push_back(i);
        const std::string_view name = rowlayout::nameOf(rows[i]);
        const std::string key = searchfold::folded(name);
        std::vector<std::uint32_t>& named = rowsByName_[key];
        // Only the row that first brings in a key goes into the list of names. This has to be
        // tested before the row is added below.
        if (named.empty()) {
            names.append(rows[i]).append("\n");
        }
        named.push_back(i);
        if (const std::string written = searchfold::folded(umlautsWrittenOut(name));
            written != key) {
            // The written-out spelling is a second key to the same row. It does not go into the
            // list of names, so the nearest-name walk does not measure it.
            rowsByName_[written].push_back(i);
        }
        // A main municipality's name goes with every code of its places ("9031 Gent").
        if (const PlaceDetails* place = details.find(rows[i])) {
            for (const std::string& municipality : place->municipality) {
                municipalities_.emplace(code, searchfold::folded(municipality));
            }
        }
    }
    names_ = PostcodeList(RowStore::fromText(std::move(names)));
}

const std::vector<std::uint32_t>*
PlaceChecker::rowsNamed(const std::vector<std::string>& spellings) const {
    // The first spelling that has rows wins, so the order of the spellings counts; rows of later
    // ones are not merged in.
    for (const std::string& spelling : spellings) {
        if (const auto found = rowsByName_.find(spelling); found != rowsByName_.end()) {
            return &found->second;
        }
    }
    return nullptr;
}

std::int32_t PlaceChecker::nearestCode(const std::vector<std::uint32_t>& rows, int code) const {
    std::int32_t best = -1;
    int bestDistance = codeCount;
    for (const std::uint32_t row : rows) {
        const int rowCode = rowlayout::postcodeOf(list_.rows()[row]);
        // Without a code the distance is the row's code itself, which makes the lowest code win.
        // The strict comparison below keeps the earlier row on a tie: for 8500, with rows at 8400
        // and then 8600, it stays with 8400.
        const int distance = code < 0 ? rowCode : std::abs(rowCode - code);
        if (distance < bestDistance) {
            best = static_cast<std::int32_t>(row);
            bestDistance = distance;
        }
    }
    return best;
}

std::int32_t PlaceChecker::nearestUnderCode(int code, std::string_view key) const {
    // The code must be from 0 to 9999, as it indexes the rows directly; check() calls this only
    // for a code that has rows.
    auto places = codePlaces_.find(code);
    if (places == codePlaces_.end()) {
        std::string text;
        for (const std::uint32_t row : rowsByCode_[static_cast<std::size_t>(code)]) {
            text.append(list_.rows()[row]).append("\n");
        }
        places = codePlaces_
                     .emplace(code, CodePlaces{PostcodeList(RowStore::fromText(std::move(text))),
                                               rowsByCode_[static_cast<std::size_t>(code)]})
                     .first;
    }
    // The row found counts within the code's own small list. The numbers stored beside it, in the
    // same order, turn it back into a row of the whole list.
    const NearestName nearest = nearestName(places->second.list, key);
    return nearest.row < 0 ? -1
                           : static_cast<std::int32_t>(
                                 places->second.rows[static_cast<std::size_t>(nearest.row)]);
}

// The place that bears its municipality's name is preferred; failing that, the code's first row is
// taken, and -1 for a code without rows.
std::int32_t PlaceChecker::mainPlaceOf(int code) const {
    const std::vector<std::uint32_t>& rows = rowsByCode_[static_cast<std::size_t>(code)];
    for (const std::uint32_t row : rows) {
        const PlaceDetails* place = details_.find(list_.rows()[row]);
        if (place != nullptr &&
            rowlayout::nameOf(list_.rows()[row]) == place->officialMunicipality()) {
            return static_cast<std::int32_t>(row);
        }
    }
    return rows.empty() ? -1 : static_cast<std::int32_t>(rows.front());
}

Verdict PlaceChecker::check(std::string_view codeField, std::string_view placeField) const {
    const int code = postcodeIn(codeField);
    // The sign is tested first, since -1 from an unreadable field must not reach the index.
    const bool codeKnown = code >= 0 && !rowsByCode_[static_cast<std::size_t>(code)].empty();
    const std::string key = searchKeyFor(placeField);
    if (key.empty()) {
        // Only a blank code field makes the row empty. One with text that is no postcode is
        // unknown.
        if (trimmed(codeField).empty()) {
            return {Status::Empty, -1};
        }
        return codeKnown ? Verdict{Status::Place, mainPlaceOf(code)} : Verdict{Status::Unknown, -1};
    }
    const std::vector<std::string> spellings = spellingsOf(key);
    const std::vector<std::uint32_t>* named = rowsNamed(spellings);
    if (codeKnown) {
        if (named != nullptr && std::any_of(named->begin(), named->end(), [&](std::uint32_t row) {
                return rowlayout::postcodeOf(list_.rows()[row]) == code;
            })) {
            return {Status::Ok, -1};
        }
        // This has to come before the test for another code: "Gent" with 9031 would otherwise be
        // reported as a wrong postcode if its own row stands under a different one.
        if (std::any_of(spellings.begin(), spellings.end(), [&](const std::string& spelling) {
                return municipalities_.contains(std::pair<int, std::string>(code, spelling));
            })) {
            return {Status::Ok, -1};
        }
    }
    // A place that exists under other codes: the code is the slip, even where the name is
    // near a place of the code given.
    if (named != nullptr) {
        return {Status::Postcode, nearestCode(*named, code)};
    }
    if (codeKnown) {
        if (const std::int32_t row = nearestUnderCode(code, key); row >= 0) {
            return {Status::Place, row};
        }
    }
    // The nearest name anywhere (each name once), under its code nearest the one given.
    std::int32_t nearestRow = -1;
    // A key with no near name is kept too, as -1, so a hopeless name is also walked for only once.
    if (const auto known = nearestAnywhere_.find(key); known != nearestAnywhere_.end()) {
        nearestRow = known->second;
    } else {
        nearestRow = nearestName(names_, key).row;
        if (nearestAnywhere_.size() < nearestKept) {
            nearestAnywhere_.emplace(key, nearestRow);
        }
    }
    if (nearestRow < 0) {
        return {Status::Unknown, -1};
    }
    // This row counts within the list of names, not the whole list, so the way back goes through
    // the folded name. The constructor entered that key for each name it put there, so at() finds
    // it.
    const std::string nearestKey =
        searchfold::folded(rowlayout::nameOf(names_.rows()[static_cast<std::size_t>(nearestRow)]));
    return {Status::Unknown, nearestCode(rowsByName_.at(nearestKey), code)};
}

std::string PlaceChecker::suggestionText(std::int32_t row) const {
    // A verdict without a suggestion holds -1 and gives an empty text, which callers take as
    // "nothing to suggest".
    if (row < 0 || static_cast<std::size_t>(row) >= list_.size()) {
        return {};
    }
    const std::string_view text = list_.rows()[static_cast<std::size_t>(row)];
    return std::string(rowlayout::codeOf(text)) + ' ' + std::string(rowlayout::nameOf(text));
}

} // namespace kalvoro::check
