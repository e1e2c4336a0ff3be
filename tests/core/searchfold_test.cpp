/*
 * Checks how names and typed text are folded and compared in a search, on bytes in Windows-1252.
 * One table pairs texts with their folded form; another turns typed text into a key with keyFor
 * and hands it, with the unfolded name, to beginsWith and laterWordBeginsWith. The last test gives
 * ready keys to readsAs, which takes whole names only, and holds reference::nameReadsAs to the
 * same answers. Some literals use octal escapes or are split in two where the next letter would be
 * read as a hex digit.
 */
#include "core/searchfold.h"
#include "reference.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

using namespace std::string_literals;

namespace kalvoro {
namespace {

// ---- What a text folds to ----------------------------------------------------------------------

struct FoldCase {
    const char* name;
    std::string text; // Windows-1252
    std::string folded;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FoldCase; without it a failure would print the struct's bytes.
void PrintTo(const FoldCase& c, std::ostream* os) {
    *os << c.name;
}

class Folded : public testing::TestWithParam<FoldCase> {};

TEST_P(Folded, AsTheSearchReadsIt) {
    EXPECT_EQ(searchfold::folded(GetParam().text), GetParam().folded);
}

// The s suffix keeps a literal's full length, so the row with a zero byte compares that byte too.
// A run of blanks and hyphens folds to one blank, and an apostrophe vanishes without splitting the
// run. A ligature makes the text longer, as 0x9C becomes oe.
const FoldCase foldCases[] = {
    {"PlainStays", "gent"s, "gent"s},
    {"Capitals", "BRUSSEL"s, "brussel"s},
    {"NineSmallLetters", "\xE0\xE2\xE7\xE8\xE9\xEA\xEE\xF4\xFB"s, "aaceeeiou"s},
    {"OtherSmallAccents", "\xE1\xE3\xE4\xE5\xEB\xEC\xED\xEF\xF1\xF2\xF3\xF5\xF6\xF9\xFA\xFC"s,
     "aaaaeiiinoooouuu"s},
    {"CapitalsWithAccents", "\xC0\xC1\xC2\xC3\xC4\xC5\xC7\xC8\xC9\xCA\xCB\xCC\xCD\xCE\xCF"s,
     "aaaaaaceeeeiiii"s},
    {"MoreCapitalsWithAccents", "\xD1\xD2\xD3\xD4\xD5\xD6\xD9\xDA\xDB\xDC\xDD"s, "nooooouuuuy"s},
    {"CaronsAndY", "\x8A\x9A\x8E\x9E\x9F\xFD\xFF"s, "sszzyyy"s},
    {"Ligatures", "\x8C\x9C\xC6\xE6\xDF"s, "oeoeaeaess"s},
    {"MontroeulSurHaine", "Montr\x9C\x75l-sur-Haine"s, "montroeul sur haine"s},
    {"HyphenAndBlankAlike", "Sint-Truiden"s, "sint truiden"s},
    {"RunsAsOne", "a - b  c--d"s, "a b c d"s},
    {"ApostrophesAndDotsAreNothing", "'s-Gravenvoeren St. Vith l\x92\311cluse"s,
     "s gravenvoeren st vith lecluse"s},
    {"NothingDoesNotSplitARun", "a '- b"s, "a b"s},
    {"DigitsAndOtherBytesStay", "1000,()/\x80\0"s, "1000,()/\x80\0"s},
    {"PastedBlanksAreBlanks",
     "a\tb\xA0\xA0"
     "c\r\nd"s,
     "a b c d"s},
    {"OtherLettersStay", "\xD8\xF8\xD0\xF0\xDE\xFE"s, "\xD8\xF8\xD0\xF0\xDE\xFE"s},
    {"Empty", ""s, ""s},
};

INSTANTIATE_TEST_SUITE_P(Table, Folded, testing::ValuesIn(foldCases),
                         [](const testing::TestParamInfo<FoldCase>& info) {
                             // Becomes the test's name unchanged, so a row's name must be unique
                             // and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST(SearchKey, BlanksAroundTheTypedTextCountAsNothing) {
    EXPECT_EQ(searchfold::keyFor("9000 "), "9000");
    EXPECT_EQ(searchfold::keyFor("  gent"), "gent");
    EXPECT_EQ(searchfold::keyFor(" sint  truiden "), "sint truiden");
    // Blanks alone end as an empty key, not as one blank.
    EXPECT_EQ(searchfold::keyFor("   "), "");
    EXPECT_EQ(searchfold::keyFor("\xA0gent\t\r\n"), "gent");
    // Only blanks: a hyphen is kept, as a separator.
    EXPECT_EQ(searchfold::keyFor("-gent"), " gent");
}

// ---- Which names a typed text finds ------------------------------------------------------------

struct MatchCase {
    const char* name;
    std::string text; // a name, Windows-1252
    std::string typed;
    bool begins;
    // True only for a word after the first: gent begins the name Gent and leaves this false.
    bool laterWord;
};

void PrintTo(const MatchCase& c, std::ostream* os) {
    *os << c.name;
}

class Matching : public testing::TestWithParam<MatchCase> {};

TEST_P(Matching, ByBeginningAndByLaterWord) {
    const MatchCase& c = GetParam();
    // Only the typed text is folded beforehand. The name goes in as written, since its folded form
    // would no longer show where an umlaut stood.
    const std::string key = searchfold::keyFor(c.typed);
    EXPECT_EQ(searchfold::beginsWith(c.text, key), c.begins);
    EXPECT_EQ(searchfold::laterWordBeginsWith(c.text, key), c.laterWord);
}

// An apostrophe folds to nothing but still parts words: the row typed as fontaine-l'eveque matches
// from the start, and eveque alone matches as a later word. For 0xFC both bullingen and buellingen
// fit, while Schonberg, with a plain o, does not take schoenberg. A key may end inside a ligature,
// as montro does.
const MatchCase matchCases[] = {
    {"Ecaussinnes", "\311caussinnes"s, "ecaussinnes"s, true, false},
    {"EcaussinnesAsWritten", "\311caussinnes"s, "\351caussinnes"s, true, false},
    {"LiegeInCapitals", "Li\xE8ge"s, "LI\xC8GE"s, true, false},
    {"Bullingen", "B\xFCllingen"s, "bullingen"s, true, false},
    {"MontroeulTypedWithOE", "Montr\x9C\x75l-sur-Haine"s, "montroeul-sur"s, true, false},
    {"MontroeulTypedWithLigature", "Montr\x9C\x75l-sur-Haine"s, "MONTR\x8C"s, true, false},
    {"HalfALigature", "Montr\x9C\x75l"s, "montro"s, true, false},
    {"BlankForHyphen", "'s-Gravenvoeren"s, "s gravenvoeren"s, true, false},
    {"FontaineLEveque", "Fontaine-l'\xC9v\xEAque"s, "fontaine-l'eveque"s, true, false},
    {"TrailingBlank", "Gent"s, "gent "s, true, false},
    {"KeyLongerThanName", "Gent"s, "gentbrugge"s, false, false},
    {"PrefixOnly", "Sint-Truiden"s, "truiden"s, false, true},
    {"LaterWord", "Louvain-la-Neuve"s, "neuve"s, false, true},
    {"LaterWordAfterApostrophe", "Fontaine-l'\xC9v\xEAque"s, "eveque"s, false, true},
    {"LaterWordOfLeadingApostrophe", "'s-Gravenvoeren"s, "gravenvoeren"s, false, true},
    {"LaterWordSpansWords", "Woluwe-Saint-Lambert"s, "saint lamb"s, false, true},
    {"NotInsideAWord", "Gembloux"s, "bloux"s, false, false},
    {"FirstWordIsNotLater", "Gent"s, "gent"s, true, false},
    {"AccentedCapitalNotOtherLetter", "Li\xE8ge"s, "lioge"s, false, false},
    {"OutsideTheCodePage", "Gent"s, "g\0nt"s, false, false},
    {"UmlautTypedWithE", "B\xFCllingen"s, "buellingen"s, true, false},
    {"CapitalUmlautTypedWithE", "\xD6sling"s, "oesling"s, true, false},
    {"UmlautTypedWithEInALaterWord", "Hof-Sch\xF6nberg"s, "schoenb"s, false, true},
    {"UmlautHalfTyped", "Sch\xF6nberg"s, "schoe"s, true, false},
    {"UmlautAsPlainLetterStill", "Sch\xF6nberg"s, "schon"s, true, false},
    {"UmlautAndEInTheName",
     "M\xE4"
     "e"s,
     "mae"s, true, false},
    {"OnlyAnUmlautTakesE", "Schonberg"s, "schoenberg"s, false, false},
    {"AccentIsNoUmlaut", "Li\xE8ge"s, "lieege"s, false, false},
};

INSTANTIATE_TEST_SUITE_P(Table, Matching, testing::ValuesIn(matchCases),
                         [](const testing::TestParamInfo<MatchCase>& info) {
                             return std::string(info.param.name);
                         });

// A whole name read as the search reads it: all of it, no more, an umlaut also as its letter
// and "e".
TEST(ReadsAs, TheWholeNameAndNothingMore) {
    const struct {
        std::string text;
        std::string key;
        bool reads;
    } cases[] = {
        {"Gent", "gent", true},
        {"Gent", "gen", false},
        {"Gent", "gentx", false},
        {"Gentbrugge", "gent", false},
        {"Sint-Niklaas", "sint niklaas", true},
        {"'s-Gravenvoeren", "s gravenvoeren", true},
        {"B\xFCllingen", "buellingen", true},
        {"B\xFCllingen", "bullingen", true},
        {"B\xFCllingen", "buellinge", false},
        {"Montr\x9Cul-sur-Haine", "montroeul sur haine", true},
        {"Montr\x9Cul", "montro", false},
        {"", "", true},
        {"Gent", "", false},
    };
    for (const auto& c : cases) {
        // One test walks all the rows, so the trace tells which name and key failed.
        SCOPED_TRACE(c.text + " / " + c.key);
        // Unlike with beginsWith, half a ligature is not enough here: montro fails. An empty key
        // reads as the empty name but not as Gent.
        EXPECT_EQ(searchfold::readsAs(c.text, c.key), c.reads);
        EXPECT_EQ(reference::nameReadsAs(c.text, c.key), c.reads);
    }
}

} // namespace
} // namespace kalvoro
