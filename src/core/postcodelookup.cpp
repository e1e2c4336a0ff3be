#include "core/postcodelookup.h"

#include "core/datafile.h"
#include "core/normalize.h"
#include "core/rowlayout.h"

#include <utility>

namespace kalvoro {

namespace {

// The column a search compares from: the code's in postcode order, the name's in name order.
std::size_t searchColumn(const DisplayedList& list) {
    return list.sorted() ? rowlayout::codeColumn : rowlayout::nameColumn;
}

} // namespace

bool rowMatches(std::string_view row, std::size_t column, std::string_view key) {
    if (row.size() < column || row.size() - column < key.size()) {
        return false;
    }
    const char* text = row.data() + column;
    for (std::size_t j = 0; j < key.size(); ++j) {
        if (foldForSearch(text[j]) != key[j]) {
            return false;
        }
    }
    return true;
}

int nextMatch(const RowList& rows, int start, std::size_t column, std::string_view key) {
    const int count = static_cast<int>(rows.size());
    const auto firstMatchIn = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            if (rowMatches(rows[static_cast<std::size_t>(i)], column, key)) {
                return i;
            }
        }
        return -1;
    };
    // Every row but the start row, once: from the one after it to the end, then from the top;
    // with no start row, every row from the top.
    if (start < 0 || start >= count) {
        return firstMatchIn(0, start < 0 ? count : count - 1);
    }
    const int found = firstMatchIn(start + 1, count);
    return found >= 0 ? found : firstMatchIn(0, start);
}

PostcodeLookup::PostcodeLookup(BeforeOrderChange beforeOrderChange)
    : beforeOrderChange_(std::move(beforeOrderChange)) {}

void PostcodeLookup::load(const std::filesystem::path& file) {
    fullList_ = std::make_shared<RowList>();
    *fullList_ = loadDataFile(file);
    list_.replaceItems(fullList_);
    list_.setCurrentRow(0);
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

    // An empty list has nothing to find; the order asked for has changed all the same.
    const std::size_t column = searchColumn(list_);
    const int found = nextMatch(list_.rows(), list_.currentRow(), column, key);
    if (found < 0) {
        return false;
    }
    list_.setCurrentRow(found);
    return true;
}

bool PostcodeLookup::currentRowMatches(std::string_view text) const {
    const int row = list_.currentRow();
    if (row < 0 || row >= list_.count()) {
        return false;
    }
    const std::size_t column = searchColumn(list_);
    return rowMatches(list_.rows()[static_cast<std::size_t>(row)], column, normalize(text));
}

} // namespace kalvoro
