#include "core/displayedlist.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace kalvoro {
namespace {

std::shared_ptr<const RowList> rowsFrom(const std::vector<std::string>& rows) {
    return std::make_shared<const RowList>(RowList::fromText(test::fileText(rows)));
}

// Writes down what the list tells its observer, in order.
class Recorder : public DisplayedList::Observer {
public:
    void itemsAboutToChange(int newCount) override {
        events.push_back("about " + std::to_string(newCount));
    }
    void itemsChanged() override { events.push_back("changed"); }
    void currentRowChanged(int row) override { events.push_back("row " + std::to_string(row)); }

    std::vector<std::string> events;
};

const std::vector<std::string> fileRows = {"9300    Aalst", "1000    Brussel", "9000    Gent",
                                           "4000    Li\xE8ge"};
const std::vector<std::string> postcodeRows = {"1000    Brussel", "4000    Li\xE8ge",
                                               "9000    Gent", "9300    Aalst"};

class DisplayedListTest : public testing::Test {
protected:
    void SetUp() override {
        list.replaceItems(rowsFrom(fileRows));
        list.setObserver(&recorder);
    }
    void TearDown() override { list.setObserver(nullptr); }

    DisplayedList list;
    Recorder recorder;
};

TEST_F(DisplayedListTest, ItemOutsideTheListFailsWithItsIndex) {
    EXPECT_EQ(test::appErrorOf([&] { list.item(-1); }), "List index out of bounds (-1)");
    EXPECT_EQ(test::appErrorOf([&] { list.item(4); }), "List index out of bounds (4)");
    EXPECT_EQ(list.item(3), "4000    Li\xE8ge");
}

TEST(DisplayedList, EmptyListHasNoRowZero) {
    DisplayedList list;
    EXPECT_EQ(list.count(), 0);
    EXPECT_EQ(test::appErrorOf([&] { list.item(0); }), "List index out of bounds (0)");
    list.replaceItems(rowsFrom({}));
    EXPECT_EQ(test::appErrorOf([&] { list.item(0); }), "List index out of bounds (0)");
}

TEST_F(DisplayedListTest, ReplacingItemsLeavesNoCurrentRow) {
    list.setCurrentRow(2);
    recorder.events.clear();
    list.replaceItems(rowsFrom({"a", "b"}));
    EXPECT_EQ(list.currentRow(), -1);
    EXPECT_EQ(test::rowsOf(list.rows()), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"about 2", "changed", "row -1"}));

    // With no current row before, there is no change of it to tell.
    recorder.events.clear();
    list.replaceItems(rowsFrom({"c"}));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"about 1", "changed"}));
}

#if GTEST_HAS_DEATH_TEST && !defined(_WIN32)
TEST(DisplayedListDeathTest, GoingWhileAViewFollowsEndsTheProgram) {
    // A view that outlived its list would write into it afterwards; the list stops there.
    EXPECT_DEATH(
        {
            Recorder view;
            DisplayedList list;
            list.setObserver(&view);
        },
        "destroyed while a view still followed it");
    Recorder view;
    {
        DisplayedList list;
        list.setObserver(&view);
        list.setObserver(nullptr); // the view stopped following first: fine
    }
}
#endif

TEST_F(DisplayedListTest, SettingTheSameRowAgainTellsNobody) {
    list.setCurrentRow(2);
    list.setCurrentRow(2);
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"row 2"});
}

struct OutsideCase {
    const char* name;
    int row;
};

// Failures name the case instead of dumping its bytes.
void PrintTo(const OutsideCase& c, std::ostream* os) {
    *os << c.name;
}

class CurrentRowOutside : public DisplayedListTest,
                          public testing::WithParamInterface<OutsideCase> {};

TEST_P(CurrentRowOutside, SelectsNothingWithoutError) {
    list.setCurrentRow(1);
    EXPECT_NO_THROW(list.setCurrentRow(GetParam().row));
    EXPECT_EQ(list.currentRow(), -1);
    // Outside again: already nothing selected, so nothing happens.
    EXPECT_NO_THROW(list.setCurrentRow(GetParam().row));
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"row 1", "row -1"}));
}

INSTANTIATE_TEST_SUITE_P(Table, CurrentRowOutside,
                         testing::Values(OutsideCase{"MinusOne", -1}, OutsideCase{"Negative", -7},
                                         OutsideCase{"Count", 4}, OutsideCase{"Beyond", 1000}),
                         [](const testing::TestParamInfo<OutsideCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(DisplayedListTest, SortingKeepsTheRowNumberNotTheRow) {
    list.setCurrentRow(2); // 9000 Gent
    list.setSorted(true);
    EXPECT_TRUE(list.sorted());
    EXPECT_EQ(test::rowsOf(list.rows()), postcodeRows);
    EXPECT_EQ(list.currentRow(), 2);
    EXPECT_EQ(list.item(2), "9000    Gent");

    list.setCurrentRow(3);
    list.setSorted(false);
    EXPECT_FALSE(list.sorted());
    EXPECT_EQ(list.currentRow(), 3);
}

TEST_F(DisplayedListTest, UnsortingKeepsThePostcodeOrder) {
    // Like the list control it stands for: leaving sorted mode does not bring back the file
    // order; the caller refills the list for that.
    list.setSorted(true);
    list.setSorted(false);
    EXPECT_EQ(test::rowsOf(list.rows()), postcodeRows);
}

TEST_F(DisplayedListTest, ChangesOfOrderTellTheObserverAndSameModeDoesNot) {
    list.setSorted(false);
    EXPECT_TRUE(recorder.events.empty());
    list.setSorted(true);
    list.setSorted(true);
    const std::string sameCount = "about " + std::to_string(list.count());
    EXPECT_EQ(recorder.events, (std::vector<std::string>{sameCount, "changed"}));
}

TEST_F(DisplayedListTest, ReplacingItemsWhileSortedFilesThemInPostcodeOrder) {
    list.setSorted(true);
    list.replaceItems(rowsFrom(fileRows));
    EXPECT_EQ(test::rowsOf(list.rows()), postcodeRows);
    EXPECT_EQ(list.currentRow(), -1);
}

TEST_F(DisplayedListTest, SortingLeavesTheGivenRowsAlone) {
    // The list keeps its own copy: the rows it was given (the full list) must keep file order.
    const auto rows = rowsFrom(fileRows);
    list.replaceItems(rows);
    list.setSorted(true);
    EXPECT_EQ(test::rowsOf(*rows), fileRows);
}

TEST(DisplayedList, EachListOfRowsGetsItsOwnPostcodeOrder) {
    // Switching back to postcode order may reuse the order made before, but only for the
    // very rows it was made from: never for other rows, not even ones that end up where the
    // freed rows were.
    const std::vector<std::vector<std::string>> lists = {
        fileRows,
        {"9000    Gent", "2000    Antwerpen", "8000    Brugge"},
        {"3000    Leuven", "1000    Brussel"},
    };
    const std::vector<std::vector<std::string>> ordered = {
        postcodeRows,
        {"2000    Antwerpen", "8000    Brugge", "9000    Gent"},
        {"1000    Brussel", "3000    Leuven"},
    };
    DisplayedList list;
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < lists.size(); ++i) {
            list.setSorted(false);
            list.replaceItems(rowsFrom(lists[i])); // the list is the rows' only owner
            list.setSorted(true);
            EXPECT_EQ(test::rowsOf(list.rows()), ordered[i]) << "list " << i;
        }
    }

    // The same rows again, unsorted and sorted, and filled while sorted.
    const auto rows = rowsFrom(lists[1]);
    list.setSorted(false);
    list.replaceItems(rows);
    list.setSorted(true);
    list.setSorted(false);
    list.replaceItems(rows);
    EXPECT_EQ(test::rowsOf(list.rows()), lists[1]);
    list.setSorted(true);
    EXPECT_EQ(test::rowsOf(list.rows()), ordered[1]);
    list.replaceItems(rowsFrom(lists[2]));
    EXPECT_EQ(test::rowsOf(list.rows()), ordered[2]);
    list.replaceItems(rows);
    EXPECT_EQ(test::rowsOf(list.rows()), ordered[1]);
    EXPECT_EQ(test::rowsOf(*rows), lists[1]);
}

} // namespace
} // namespace kalvoro
