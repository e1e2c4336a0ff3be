#include "shippedlist.h"

#include <string>

namespace kalvoro::check {
namespace {

struct Case {
    const char* code;
    const char* place; // Windows-1252
    Status status;
    const char* suggestion;
};

// The pairs an office worker's list holds, against the shipped list.
const Case cases[] = {
    {"9000", "Gent", Status::Ok, ""},
    {"9000", "Gand", Status::Ok, ""},       // the French name
    {"9000", "GENT ", Status::Ok, ""},      // case and blanks
    {"9100", "St-Niklaas", Status::Ok, ""}, // "st" for "sint"
    {"9100", "st niklaas", Status::Ok, ""},
    {"4020", "Liege", Status::Ok, ""}, // accents
    {"4020", "LI\xC8GE", Status::Ok, ""},
    {"9031", "Gent", Status::Ok, ""},    // a main municipality under its codes
    {"9031", "Drongen", Status::Ok, ""}, // a former municipality
    {"B-9000", "Gent", Status::Ok, ""},
    {"4790", "Burg-Reuland", Status::Ok, ""},
    {"4760", "Buellingen", Status::Ok, ""}, // "ue" for "ü"
    {"1000", "Brussel", Status::Ok, ""},
    {"1000", "Bruxelles", Status::Ok, ""},
    {"8500", "Kortijk", Status::Place, "8500 Kortrijk"},
    {"3500", "Hasslet", Status::Place, "3500 Hasselt"},
    {"9000", "", Status::Place, "9000 Gent"}, // a code alone: its main municipality
    {"3000", "Hasselt", Status::Postcode, "3500 Hasselt"},
    {"9999", "Gent", Status::Postcode, "9052 Gent"},
    {"", "Gent", Status::Postcode, "9000 Gent"},
    {"1234", "Zzyzx", Status::Unknown, ""},
    {"8500", "Bruges", Status::Postcode, "8380 Bruges"},
    {"3000", "Hasslet", Status::Unknown, "3500 Hasselt"}, // a slip and the wrong code
    {"12345", "", Status::Unknown, ""},
    {"", "", Status::Empty, ""},
    {"  ", " ", Status::Empty, ""},
};

TEST(PlaceCheck, StatusAndSuggestionOfEachPair) {
    const PlaceChecker& checker = test::ShippedList::get().checker;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + ";" + c.place);
        const Verdict verdict = checker.check(c.code, c.place);
        EXPECT_EQ(statusWord(verdict.status), statusWord(c.status));
        EXPECT_EQ(checker.suggestionText(verdict.suggestion), c.suggestion);
    }
}

// The suggestion of a wrong code is the place's code nearest in number to the one given.
TEST(PlaceCheck, WrongCodeSuggestsTheNearestCode) {
    const PlaceChecker& checker = test::ShippedList::get().checker;
    EXPECT_EQ(checker.suggestionText(checker.check("3502", "Hasselt").suggestion), "3501 Hasselt");
    EXPECT_EQ(checker.suggestionText(checker.check("3508", "Hasselt").suggestion), "3510 Hasselt");
    EXPECT_EQ(checker.suggestionText(checker.check("1", "Hasselt").suggestion), "3500 Hasselt");
}

TEST(PlaceCheck, StatusWordsAreFixed) {
    EXPECT_EQ(statusWord(Status::Ok), "ok");
    EXPECT_EQ(statusWord(Status::Place), "place");
    EXPECT_EQ(statusWord(Status::Postcode), "postcode");
    EXPECT_EQ(statusWord(Status::Unknown), "unknown");
    EXPECT_EQ(statusWord(Status::Empty), "empty");
}

} // namespace
} // namespace kalvoro::check
