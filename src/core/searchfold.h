#pragma once

#include <string>
#include <string_view>

// How the search reads a name or a typed text (Windows-1252 bytes), so that a place is found
// the way people type it:
// - capitals count as small letters, and every letter with an accent, a diaeresis, a cedilla,
//   a tilde, a ring or a caron as its plain letter (É, è, Ü, Ÿ, Ñ, Å, Š, Ž...);
// - œ and Œ count as "oe", æ and Æ as "ae", ß as "ss";
// - a hyphen and a blank count alike, and a run of them as one;
// - apostrophes (' and ’) and dots count as nothing.
// Every other byte counts as itself.
namespace kalvoro::searchfold {

// The text as the search reads it: its folded characters, each run of blanks and hyphens as
// one blank.
std::string folded(std::string_view text);

// The search key for a typed text: blanks around it left out, then folded.
std::string keyFor(std::string_view typed);

// Whether the text, folded, begins with the key (a folded text).
bool beginsWith(std::string_view text, std::string_view key);

// Whether a word of the text after its first begins with the key. A word begins after a
// blank, a hyphen, an apostrophe or a dot: "Louvain-la-Neuve" has the later words "la" and
// "Neuve", "'s-Gravenvoeren" has "Gravenvoeren", "Fontaine-l'Évêque" has "l'Évêque" and
// "Évêque".
bool laterWordBeginsWith(std::string_view text, std::string_view key);

} // namespace kalvoro::searchfold
