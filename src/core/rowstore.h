#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kalvoro {

// The rows of a data file, kept as the file holds them: Windows-1252 bytes, one row a line.
// The text stays in one buffer, line breaks and all, and each row is found through where it
// begins. Nothing changes once the rows are made.
class RowStore {
public:
    RowStore() = default;

    // Splits text into rows by the data file's line rules: a line ends at CR LF, a lone CR or a
    // lone LF (so LF CR ends two lines); a break at the very end adds no empty row; a NUL byte
    // ends the text. Every other byte stays part of its row.
    static RowStore fromText(std::string text);

    std::size_t size() const {
        const std::size_t starts = wideStarts_.empty() ? starts_.size() : wideStarts_.size();
        return starts == 0 ? 0 : starts - 1;
    }
    bool empty() const { return size() == 0; }

    // Row i, without its line break.
    std::string_view operator[](std::size_t i) const {
        const std::size_t begin = startOf(i);
        std::size_t end = startOf(i + 1);
        // A row holds no CR or LF, so what ends it is its break: LF, CR LF or CR.
        if (end > begin && text_[end - 1] == '\n') {
            --end;
        }
        if (end > begin && text_[end - 1] == '\r') {
            --end;
        }
        return std::string_view(text_.data() + begin, end - begin);
    }

private:
    // Where each row of the text begins, into `starts`.
    template <typename Offset> void split(std::string_view text, std::vector<Offset>& starts);

    std::size_t startOf(std::size_t i) const {
        return wideStarts_.empty() ? std::size_t{starts_[i]} : wideStarts_[i];
    }

    std::string text_;
    // Where each row begins, then where the text ends: size() + 1 entries, none when there are
    // no rows. A row runs up to the next one's start, less the line break between them. Four
    // bytes a row, which a fresh process must find memory for, unless the text is longer than
    // four bytes can count: then wideStarts_ holds them instead.
    std::vector<std::uint32_t> starts_;
    std::vector<std::size_t> wideStarts_;
};

} // namespace kalvoro
