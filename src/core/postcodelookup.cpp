#include "core/postcodelookup.h"

#include "core/datafile.h"
#include "core/normalize.h"

#include <utility>

namespace kalvoro {

namespace {

constexpr std::size_t postcodeColumn = 0; // 0-based: column 1
constexpr std::size_t nameColumn = 8;     // column 9

bool startsWithKey(std::string_view row, std::size_t column, std::string_view key) {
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

} // namespace

PostcodeLookup::PostcodeLookup(BeforeOrderChange beforeOrderChange)
    : beforeOrderChange_(std::move(beforeOrderChange)) {}

void PostcodeLookup::load(const std::filesystem::path& file) {
    load(std::async(std::launch::deferred, [&file] { return loadDataFile(file); }));
}

void PostcodeLookup::load(std::future<RowList> rows) {
    fullList_ = std::make_shared<RowList>();
    *fullList_ = rows.get();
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
    const std::size_t column = list_.sorted() ? postcodeColumn : nameColumn;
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
    const std::size_t column = list_.sorted() ? postcodeColumn : nameColumn;
    return startsWithKey(list_.rows()[static_cast<std::size_t>(row)], column, normalize(text));
}

} // namespace kalvoro
