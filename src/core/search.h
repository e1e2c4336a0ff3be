#pragma once

#include "core/postcodelist.h"
#include "core/rowstore.h"

#include <string>
#include <string_view>
#include <vector>

// The search: from what is typed to the next row that begins with it.
namespace kalvoro {

// The search key for a typed text (Windows-1252): blanks around it left out, the rest folded
// as searchfold reads it. Empty for a text of blanks alone, which has nothing to look for.
std::string searchKeyFor(std::string_view typed);

// The ways a key may be written out, itself first: the envelope's abbreviations of a word
// followed by another, "st" for "sint", "saint" or "sankt" and "ste" for "sainte" ("st
// niklaas" finds Sint-Niklaas). A key's last word is left as it is, being perhaps half typed
// ("st" finds Stabroek), and only its first three abbreviations are written out.
std::vector<std::string> spellingsOf(std::string_view key);

// Whether a key asks for postcode order: at most four digits. Any other key asks for name
// order.
bool isNumericKey(std::string_view key);
SortOrder orderFor(std::string_view key);

// Whether a row begins with a key in the order shown: its postcode, digit for digit (in
// postcode order), or its name, folded, in any of the key's spellings (in name order).
bool rowMatches(std::string_view row, SortOrder shown, std::string_view key);

// Whether a word of the row's name after its first begins with the key, in any spelling.
bool laterWordMatches(std::string_view row, std::string_view key);

// A key that is a postcode and a name, as the program copies a row ("9000 gent"): the code's
// four digits and the name's key; empty views for any other key.
struct CodeAndName {
    std::string_view code;
    std::string_view name;
};
CodeAndName codeAndNameOf(std::string_view key);

// Whether a row has the code and its name begins with the name, in any spelling.
bool rowHasCodeAndName(std::string_view row, const CodeAndName& wanted);

// A key that may hold a postcode and a place's name apart, in another order or among other
// words, as a row or an address is pasted from elsewhere ("kortrijk 8500", "kerkstraat 1, 9000
// gent"): its words, commas, semicolons, colons, slashes, brackets and double quotes parting
// them as blanks do, and where the words of four digits stand among them.
struct WordsApart {
    std::vector<std::string_view> words; // views into the key
    std::vector<std::size_t> codes;      // the places of the four-digit words
};
WordsApart wordsApartOf(std::string_view key);

// Whether the key holds the row apart: one of its four-digit words is the row's code, and a
// run of its words on one side of that word is the row's whole name, as the search reads it,
// in any of the run's spellings.
bool rowHeldIn(std::string_view row, const WordsApart& key);

// The place in the order shown of the row that Enter goes to from place `current` (-1: none):
// the next row after it that matches, going round past the end and leaving out `current`
// itself. In name order, when no row's name begins with the key, the next row where a later
// word of its name does ("neuve" finds Louvain-la-Neuve). -1 when none matches.
int nextMatch(const PostcodeList& list, SortOrder shown, int current, std::string_view key);

// The place in name order of the next row after place `current` (-1: none) that has the code
// and whose name begins with the name, going round and leaving out `current`; -1 when none has.
int nextCodeAndNameMatch(const PostcodeList& list, int current, const CodeAndName& wanted);

// The place in name order of the next row after place `current` (-1: none) that the key holds
// apart (rowHeldIn), going round and leaving out `current`; -1 when none is.
int nextHeldRow(const PostcodeList& list, int current, const WordsApart& key);

} // namespace kalvoro
