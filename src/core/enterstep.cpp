#include "core/enterstep.h"

#include "core/search.h"

#include <string>
#include <utility>

namespace kalvoro {

namespace {

// How a search by name finds the row at a place it went to or stayed on (the list in name
// order, where a row's place is its number), or Nothing.
FoundBy foundByName(const PostcodeList& list, int place, const std::string& key) {
    if (place < 0 || place >= static_cast<int>(list.size())) {
        return FoundBy::Nothing;
    }
    const std::string_view row = list.rows()[static_cast<std::size_t>(place)];
    if (const CodeAndName wanted = codeAndNameOf(key); !wanted.code.empty()) {
        return rowHasCodeAndName(row, wanted) ? FoundBy::PostcodeAndName : FoundBy::Nothing;
    }
    if (rowMatches(row, SortOrder::Name, key)) {
        return FoundBy::NameStart;
    }
    return laterWordMatches(row, key) ? FoundBy::LaterWord : FoundBy::Nothing;
}

} // namespace

EnterOutcome enterStep(const PostcodeList& list, SortOrder shown, int current,
                       std::string_view typed, bool nearestOffered, const TownsAbroad& abroad) {
    EnterOutcome outcome;
    outcome.order = shown;
    outcome.current = current;
    const std::string key = searchKeyFor(typed);
    if (key.empty()) {
        return outcome; // nothing to look for
    }
    outcome.searched = true;
    outcome.order = orderFor(key);
    if (outcome.order != shown) {
        outcome.current = list.size() == 0 ? -1 : 0;
    }
    if (list.size() == 0) {
        outcome.miss = MissReason::NoRows;
        return outcome;
    }

    if (outcome.order == SortOrder::Postcode) {
        const int found = nextMatch(list, SortOrder::Postcode, outcome.current, key);
        if (found >= 0) {
            outcome.current = found;
        }
        const int place = outcome.current;
        if (place >= 0 && place < static_cast<int>(list.size()) &&
            rowMatches(
                list.rows()[list.order(SortOrder::Postcode)[static_cast<std::size_t>(place)]],
                SortOrder::Postcode, key)) {
            outcome.foundBy = FoundBy::Postcode;
        }
        return outcome;
    }

    // In name order. Each rule finds the next row after the current one, or, when the current
    // row is the only one it finds, stays there.
    const CodeAndName wanted = codeAndNameOf(key);
    const int found = wanted.code.empty() ? nextMatch(list, SortOrder::Name, outcome.current, key)
                                          : nextCodeAndNameMatch(list, outcome.current, wanted);
    if (found >= 0) {
        outcome.current = found;
    }
    outcome.foundBy = foundByName(list, outcome.current, key);
    if (outcome.foundBy != FoundBy::Nothing) {
        return outcome;
    }
    // A postcode and a name apart, as pasted the other way round or from an address.
    const WordsApart held = wordsApartOf(key);
    if (const int apart = nextHeldRow(list, outcome.current, held); apart >= 0) {
        outcome.current = apart;
    }
    if (outcome.current >= 0 && outcome.current < static_cast<int>(list.size()) &&
        rowHeldIn(list.rows()[static_cast<std::size_t>(outcome.current)], held)) {
        outcome.foundBy = FoundBy::PostcodeAndNameApart;
        return outcome;
    }
    if (key.size() > 4 && key.find_first_not_of("0123456789") == std::string::npos) {
        outcome.miss = MissReason::TooManyDigits;
    }
    outcome.nearest = nearestName(list, key);
    // A town across the border is what the text means, rather than a Belgian name as far.
    AbroadMatch town = townAbroad(abroad, key);
    const std::string_view nearestRow =
        outcome.nearest.row < 0 ? std::string_view()
                                : list.rows()[static_cast<std::size_t>(outcome.nearest.row)];
    if (abroadIsNearer(town, outcome.nearest, nearestRow)) {
        outcome.abroad = std::move(town);
        outcome.nearest = {};
    }
    if (nearestOffered && outcome.nearest.row >= 0) {
        outcome.current = outcome.nearest.row;
        outcome.foundBy = FoundBy::NearestName;
    }
    return outcome;
}

} // namespace kalvoro
