#pragma once

#include "core/placedetails.h"
#include "core/postcodelist.h"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Whether a postcode and a place belong together, by the search's own rules, and what the pair
// should be where they do not.
namespace kalvoro::check {

// The same words in every language, so that a spreadsheet's filter or a script can rely on them.
enum class Status : std::uint8_t {
    Ok,       // the code and the place belong together
    Place,    // the code exists and the place is a slip of one of its places
    Postcode, // the place exists, but not under that code
    Unknown,  // neither
    Empty,    // no code and no place
};
constexpr std::size_t statusCount = 5;

std::string_view statusWord(Status status);

// Whether a row with this status needs a look: a wrong or unknown pair. An empty row does not:
// spreadsheets end lists with them.
constexpr bool needsLook(Status status) {
    return status == Status::Place || status == Status::Postcode || status == Status::Unknown;
}

struct Verdict {
    Status status = Status::Empty;
    std::int32_t suggestion = -1; // the row of the list to suggest; -1 for none
};

class PlaceChecker {
public:
    // The list and its details must outlive the checker.
    PlaceChecker(const PostcodeList& list, const DetailsTable& details);

    // A postcode and a place as the list gives them, in Windows-1252, blanks around them
    // counting as nothing. A code is four digits, "B-" or "B" before them allowed.
    Verdict check(std::string_view code, std::string_view place) const;

    // A suggested row as it is written: "8500 Kortrijk".
    std::string suggestionText(std::int32_t row) const;

    const PostcodeList& list() const { return list_; }

private:
    // The rows whose name reads as the key, or nullptr.
    const std::vector<std::uint32_t>* rowsNamed(const std::vector<std::string>& spellings) const;
    // Of rows, the one whose code is nearest in number to `code` (-1: any), the lower on a tie.
    std::int32_t nearestCode(const std::vector<std::uint32_t>& rows, int code) const;
    // The nearest name among the places of one code, as a row of the list; -1 for none.
    std::int32_t nearestUnderCode(int code, std::string_view key) const;
    std::int32_t mainPlaceOf(int code) const;

    const PostcodeList& list_;
    const DetailsTable& details_;
    std::vector<std::vector<std::uint32_t>> rowsByCode_; // by postcode, 0 to 9999
    std::unordered_map<std::string, std::vector<std::uint32_t>> rowsByName_; // by folded name
    std::set<std::pair<int, std::string>, std::less<>> municipalities_;      // code, folded name
    // The places of one code as a list of their own, for the nearest name among them, made the
    // first time a code needs it: the rows and their numbers in the whole list.
    struct CodePlaces {
        PostcodeList list;
        std::vector<std::uint32_t> rows;
    };
    mutable std::map<int, CodePlaces> codePlaces_;
    // Each name once (its first row, in name order), for the nearest name anywhere: a name
    // under many codes is measured once, and its code is chosen afterwards.
    PostcodeList names_;
    // The nearest name anywhere takes a walk over every name: a list that has one misspelling
    // many times ("Bruxelle") walks once for it. Kept to a bounded number of keys.
    mutable std::unordered_map<std::string, std::int32_t> nearestAnywhere_;
};

} // namespace kalvoro::check
