#pragma once

#include "core/nearestname.h"
#include "core/postcodelist.h"
#include "core/townsabroad.h"

#include <string_view>

// What Enter in the search box does, worked out once, here: the window shows it and words it.
namespace kalvoro {

// How Enter found the row it went to.
enum class FoundBy {
    Nothing,              // no row: the current one stays
    Postcode,             // the beginning of a postcode (the list in postcode order)
    NameStart,            // the beginning of a name
    LaterWord,            // a word of a name after its first ("neuve": Louvain-la-Neuve)
    PostcodeAndName,      // a postcode and a name, as a row is copied ("9000 gent")
    PostcodeAndNameApart, // a postcode and a name apart in a text that finds nothing else,
                          // as pasted the other way round or from an address ("kortrijk 8500")
    NearestName,          // the name nearest to a text that finds nothing, on the second Enter
};

// Why Enter found nothing, where there is more to say than that.
enum class MissReason {
    NoMatch,       // no row matches the text
    NoRows,        // the list is empty: there is nothing to search
    TooManyDigits, // five digits or more: a Belgian postcode has four
};

struct EnterOutcome {
    bool searched = false;             // false for an empty text or blanks alone: nothing changes
    SortOrder order = SortOrder::Name; // the order to show
    int current = -1;                  // the current place afterwards, in that order
    FoundBy foundBy = FoundBy::Nothing;
    MissReason miss = MissReason::NoMatch; // when foundBy is Nothing
    // After a miss, the name nearest to the text (its row is its place: the list is then in
    // name order), if any.
    NearestName nearest;
    // After a miss, the town abroad that the text names, if any, where it is as near as the
    // nearest name or nearer; the nearest name is then none.
    AbroadMatch abroad;
};

// Enter with `typed` (Windows-1252) in the search box while the list shows `shown` with
// `current` current (-1: none). The order the key asks for is shown, from its first place when
// it changes; then the next row that matches after the current one, going round. A search
// that finds only the current row stays there, and that counts as found.
//
// `nearestOffered`: the text is the one of the last Enter, which found nothing but named its
// nearest name, or went there: this time the miss goes to that name.
//
// `abroad`: the towns abroad that a text that finds nothing may name instead of a Belgian one.
EnterOutcome enterStep(const PostcodeList& list, SortOrder shown, int current,
                       std::string_view typed, bool nearestOffered, const TownsAbroad& abroad = {});

} // namespace kalvoro
