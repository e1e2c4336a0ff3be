#include "core/postcodelookup.h"

#include "core/datafile.h"
#include "core/normalize.h"
#include "core/rowlayout.h"

#include <algorithm>
#include <utility>

namespace kalvoro {

namespace {

// The column a search compares from: the code's in postcode order, the name's in name order.
std::size_t searchColumn(const DisplayedList& list) {
    return list.sorted() ? rowlayout::codeColumn : rowlayout::nameColumn;
}

// Whether the row's bytes from the column on, folded, begin with the key. A row too short to
// hold the key from there does not match.
bool startsWithKey(std::string_view row, std::size_t column, std::string_view key) {
    const std::string_view text = rowlayout::from(row, column);
    return text.size() >= key.size() &&
           std::equal(key.begin(), key.end(), text.begin(),
                      [](char k, char c) { return foldForSearch(c) == k; });
}

} // namespace

PostcodeLookup::PostcodeLookup(BeforeOrderChange beforeOrderChange)
    : beforeOrderChange_(std::move(beforeOrderChange)) {}

void PostcodeLookup::load(const std::filesystem::path& file) {
    fullList_ = std::make_shared<RowList>();
    *fullList_ = loadDataFile(file);
    list_.replaceItems(fullList_);
    list_.setCurrentRow(0);
}

int PostcodeLookup::nextIndex(int i) const {
    return i + 1 > list_.count() - 1 ? 0 : i + 1;
}

void PostcodeLookup::sortOnPostcode() {
    if (beforeOrderChange_) {
        beforeOrderChange_();
    }
    list_.setSorted(true);
    list_.setCurrentRow(0);
}

void PostcodeLookup::sortOnName() {
    if (beforeOrderChange_) {
        beforeOrderChange_();
    }
    list_.setSorted(false);
    list_.replaceItems(fullList_ ? fullList_ : std::make_shared<RowList>());
    list_.setCurrentRow(0);
}

void PostcodeLookup::chooseSortOrder(std::string_view key) {
    const bool numeric = isNumericKey(key);
    if (numeric && !list_.sorted()) {
        sortOnPostcode();
    } else if (!numeric && list_.sorted()) {
        sortOnName();
    }
}

bool PostcodeLookup::searchNext(std::string_view text) {
    const std::string key = normalize(text);
    chooseSortOrder(key);

    // Nothing to search in an empty list; the order asked for has changed all the same.
    const int count = list_.count();
    if (count == 0) {
        return false;
    }
    const std::size_t column = searchColumn(list_);
    const RowList& rows = list_.rows();

    // Every row but the start row, once, from the one after it and wrapping round; with no
    // current row, every row from row 0 on.
    const int start = list_.currentRow();
    const int steps = start < 0 ? count : count - 1;
    for (int i = nextIndex(start), step = 0; step < steps; i = nextIndex(i), ++step) {
        if (startsWithKey(rows[static_cast<std::size_t>(i)], column, key)) {
            list_.setCurrentRow(i);
            return true;
        }
    }
    return false;
}

bool PostcodeLookup::currentRowMatches(std::string_view text) const {
    const int row = list_.currentRow();
    if (row < 0 || row >= list_.count()) {
        return false;
    }
    const std::size_t column = searchColumn(list_);
    return startsWithKey(list_.rows()[static_cast<std::size_t>(row)], column, normalize(text));
}

} // namespace kalvoro
