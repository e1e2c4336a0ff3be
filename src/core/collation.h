#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kalvoro {

// The alphabetical order of rows, one rule for the whole program and its tools:
//
// 1. Compare the texts by their letters alone: every byte is mapped to a weight in which
//    capitals equal their small letters and accented letters equal their plain letter
//    (é, É, ë and e all weigh as e; æ as a, ø as o, ß as s, ÿ and ý as y). Other bytes
//    weigh by their code, so blanks and punctuation come before digits, and digits before
//    letters. A text that is the beginning of another comes first.
// 2. Texts that still tie are ordered by their raw bytes, so that no two different rows
//    ever compare equal and the order never depends on the input order or the locale.
//
// This is what a Dutch reader expects of a list of place names ("Aalst" < "Éghezée" <
// "Elsene"), and since every well-formed row starts with its four-digit code, applied to
// whole rows it gives ascending postcodes with the names of one code in alphabetical order.
namespace collation {

// The weight of each byte in step 1. Weights of letters lie above those of all other
// printable bytes. Only NUL, which no row holds, weighs 0, so a shorter text can be padded
// with 0, or with NUL bytes.
extern const std::array<unsigned char, 256> weight;

// Step 1 alone: -1, 0 or 1 as a sorts before, ties with or sorts after b.
int compareLetters(std::string_view a, std::string_view b);

// Both steps: -1, 0 or 1; 0 only for identical texts.
int compare(std::string_view a, std::string_view b);

// The letters of a text alone, as their weights: case and accents aside (é, É and e weigh
// alike), every byte that is no letter left out. Two names with the same letters differ only
// in case, accents, blanks or punctuation.
std::string lettersOf(std::string_view text);

} // namespace collation

// Name order, the order of the data file: by the name from column 9 on, then by the
// postcode (columns 1 to 4), then by the raw bytes of the whole row.
int compareNameOrder(std::string_view rowA, std::string_view rowB);

} // namespace kalvoro
