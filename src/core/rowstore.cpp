#include "core/rowstore.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstring>
#include <utility>

namespace kalvoro {

namespace {

// Where the next CR and the next LF are, from a place in the text on: each is looked for again
// only once the split has passed it, so the text is read about twice in all.
class BreakFinder {
public:
    explicit BreakFinder(std::string_view text)
        : text_(text), cr_(find('\r', 0)), lf_(find('\n', 0)) {}

    // The first CR or LF at or after `from`, or the text's size when there is none.
    std::size_t next(std::size_t from) {
        if (cr_ < from) {
            cr_ = find('\r', from);
        }
        if (lf_ < from) {
            lf_ = find('\n', from);
        }
        return std::min(cr_, lf_);
    }

private:
    std::size_t find(char c, std::size_t from) const {
        const void* found = std::memchr(text_.data() + from, c, text_.size() - from);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data())
                     : text_.size();
    }

    std::string_view text_;
    std::size_t cr_; // the text's size when there is no more
    std::size_t lf_;
};

} // namespace

template <typename Offset>
void RowStore::split(std::string_view text, std::vector<Offset>& starts) {
    // Rows of a real data file take about 19 bytes; room for rows of 16 means the table
    // seldom has to grow.
    starts.reserve(text.size() / 16 + 2);
    starts.push_back(0);
    BreakFinder breaks(text);
    for (std::size_t at = breaks.next(0); at < text.size(); at = breaks.next(at)) {
        at += text.substr(at, 2) == "\r\n" ? 2 : 1;
        starts.push_back(static_cast<Offset>(at));
    }
    // A last line without a break is a row too.
    if (starts.back() != text.size()) {
        starts.push_back(static_cast<Offset>(text.size()));
    }
}

RowStore RowStore::fromText(std::string text) {
    // The text ends at the first NUL, if any.
    const void* nul = std::memchr(text.data(), '\0', text.size());
    const std::size_t length =
        nul ? static_cast<std::size_t>(static_cast<const char*>(nul) - text.data()) : text.size();
    const std::string_view usable(text.data(), length);

    RowStore rows;
    if (length != 0) {
        if (length <= UINT32_MAX) {
            rows.split(usable, rows.starts_);
        } else {
            rows.split(usable, rows.wideStarts_);
        }
    }
    rows.text_ = std::move(text);
    return rows;
}

} // namespace kalvoro
