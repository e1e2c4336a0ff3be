/*
 * Holds a list in memory, checks its rows and writes it out again with two fields added to each.
 * read() refuses what cannot be handled, splits the bytes into records and settles the columns;
 * check() then fills in a verdict per row, and write() copies the original bytes with the verdicts
 * put in. Records are kept as positions in bytes_, and rows_ holds the indexes of those that are
 * data, with statuses_ and suggestions_ running parallel to it.
 */
#include "check/listcheck.h"

#include <algorithm>

namespace kalvoro::check {

namespace {

// Enough of the first records to tell the columns by.
constexpr std::size_t recordsForColumns = 200;

// Each kind but LineTooLong becomes UnbalancedQuote, so a new kind of RecordsError needs its own
// case here.
ListError errorOf(const RecordsError& error) {
    return {error.kind == RecordsError::Kind::LineTooLong ? ListError::Kind::LineTooLong
                                                          : ListError::Kind::UnbalancedQuote,
            error.line,
            {}};
}

} // namespace

std::variant<CheckedList, ListError> CheckedList::read(std::string bytes,
                                                       const ColumnRequest& request) {
    if (bytes.empty()) {
        return ListError{ListError::Kind::Empty, 0, {}};
    }
    // Must come before splitRecords(), whose positions have only four bytes.
    if (bytes.size() > largestList) {
        return ListError{ListError::Kind::TooLarge, 0, {}};
    }
    if (!looksLikeText(bytes)) {
        return ListError{ListError::Kind::NotText, 0, {}};
    }
    CheckedList list;
    list.bytes_ = std::move(bytes);
    // A view of the bytes where they now are, after the move. It serves only within this function;
    // what the list keeps are positions, which stay right when the list itself is moved.
    const std::string_view text = list.bytes_;
    list.form_ = textFormOf(text);
    list.delimiter_ = delimiterOf(text.substr(list.form_.bomLength));
    auto records = splitRecords(text, list.form_.bomLength, list.delimiter_);
    if (const auto* error = std::get_if<RecordsError>(&records)) {
        return errorOf(*error);
    }
    list.records_ = std::move(std::get<std::vector<Record>>(records));
    // Blank means not a single byte: a line of delimiters only, such as ";;", is a record like any
    // other.
    const auto isBlank = [&](const Record& record) { return record.begin == record.end; };
    if (std::all_of(list.records_.begin(), list.records_.end(), isBlank)) {
        return ListError{ListError::Kind::Empty, 0, {}};
    }
    if (list.records_.size() > mostRows) {
        return ListError{ListError::Kind::TooManyRows, mostRows + 1, {}};
    }

    std::vector<std::vector<std::string>> first;
    for (const Record& record : list.records_) {
        if (first.size() == recordsForColumns) {
            break;
        }
        // Blank records are passed over, so the first one given to findColumns() is the first with
        // content. The header skipped below, and the one write() extends, must be that same
        // record.
        if (!isBlank(record)) {
            std::vector<std::string> fields = check::fieldsOf(
                text.substr(record.begin, record.end - record.begin), list.delimiter_);
            for (std::string& field : fields) {
                field = toWindows1252(field, list.form_.encoding);
            }
            first.push_back(std::move(fields));
        }
    }
    const ColumnRequest asked{request.postcode, request.place};
    ColumnsFound found = findColumns(first, asked);
    if (found.error) {
        return ListError{found.error->kind == ColumnsError::Kind::NoPostcodeColumn
                             ? ListError::Kind::NoPostcodeColumn
                             : ListError::Kind::NoSuchColumn,
                         0, found.error->argument};
    }
    list.columns_ = *found.columns;

    list.rows_.reserve(list.records_.size());
    // Without a header it counts as already seen, and the first record with content becomes a row.
    bool headerSeen = !list.columns_.header;
    for (std::uint32_t i = 0; i < list.records_.size(); ++i) {
        if (isBlank(list.records_[i])) {
            continue;
        }
        if (!headerSeen) {
            headerSeen = true;
            continue;
        }
        // Indexes are added in rising order, which write() relies on to match rows with records in
        // one pass.
        list.rows_.push_back(i);
    }
    // Each row has its entry from the start, so check() can fill them by index, a range at a time.
    list.statuses_.resize(list.rows_.size(), Status::Empty);
    list.suggestions_.resize(list.rows_.size(), -1);
    return list;
}

RowFields CheckedList::fieldsOf(std::size_t row) const {
    const Record& record = records_[rows_[row]];
    const std::vector<std::string> fields = check::fieldsOf(
        std::string_view(bytes_).substr(record.begin, record.end - record.begin), delimiter_);
    // A column of -1, or one beyond the end of a short record, gives an empty text rather than an
    // error.
    const auto field = [&](int column) {
        return column >= 0 && static_cast<std::size_t>(column) < fields.size()
                   ? toWindows1252(fields[static_cast<std::size_t>(column)], form_.encoding)
                   : std::string();
    };
    RowFields result{record.line, field(columns_.postcode), {}};
    if (columns_.place >= 0) {
        result.place = field(columns_.place);
    } else if (const auto both = splitCodeAndPlace(result.postcode)) {
        // The place must be copied first: both parts are views into result.postcode, which the
        // next line overwrites.
        result.place = std::string(both->place);
        result.postcode = std::string(both->code);
    }
    return result;
}

void CheckedList::check(const PlaceChecker& checker, std::size_t from, std::size_t to) {
    // The end may lie past the last row, so a caller can go on in steps of equal size without
    // working out the last one.
    to = std::min(to, rowCount());
    for (std::size_t row = from; row < to; ++row) {
        const RowFields fields = fieldsOf(row);
        const Verdict verdict = checker.check(fields.postcode, fields.place);
        statuses_[row] = verdict.status;
        suggestions_[row] = verdict.suggestion;
    }
    // counts() takes each row below checked_ as done, so ranges should follow on from row 0
    // without gaps; a skipped row would be counted as Empty. Checking an earlier range again does
    // not lower it.
    checked_ = std::max(checked_, to);
}

Counts CheckedList::counts() const {
    Counts counts;
    for (std::size_t row = 0; row < checked_; ++row) {
        // The status is itself the index, so the array must have an entry for each value of
        // Status.
        ++counts.of[static_cast<std::size_t>(statuses_[row])];
    }
    counts.rows = checked_;
    return counts;
}

bool CheckedList::write(const PlaceChecker& checker, const AddedHeader& header,
                        const std::function<bool(std::string_view)>& write) const {
    const std::string_view text = bytes_;
    std::string buffer;
    constexpr std::size_t flushAt = 64 * 1024;
    // An empty buffer counts as written, without a call. The buffer is cleared even after a
    // failure, since write() then gives up.
    const auto flush = [&]() {
        const bool written = buffer.empty() || write(buffer);
        buffer.clear();
        return written;
    };
    // The status comes as UTF-8 and is converted here, whereas the suggestion must already be in
    // the list's encoding. With ';' a record 9000;Gent gets ;status;suggestion after it.
    const auto addFields = [&](std::string_view status, std::string_view suggestion) {
        buffer += delimiter_;
        buffer += quotedField(fromUtf8(status, form_.encoding), delimiter_);
        buffer += delimiter_;
        buffer += quotedField(suggestion, delimiter_);
    };
    buffer.append(text.substr(0, form_.bomLength));
    std::size_t row = 0;
    bool headerDone = !columns_.header;
    for (std::uint32_t i = 0; i < records_.size(); ++i) {
        const Record& record = records_[i];
        // The record's own bytes are copied unparsed, so its quoting and blanks stay as they were.
        // The new fields go between them and the line break, which is appended last; blank records
        // get none.
        buffer.append(text.substr(record.begin, record.end - record.begin));
        if (record.begin != record.end) {
            if (!headerDone) {
                headerDone = true;
                addFields(header.status, fromUtf8(header.suggestion, form_.encoding));
            } else if (row < rows_.size() && rows_[row] == i) {
                const Verdict checked = verdict(row++);
                addFields(
                    statusWord(checked.status),
                    fromWindows1252(checker.suggestionText(checked.suggestion), form_.encoding));
            }
        }
        buffer.append(text.substr(record.end, record.next - record.end));
        // Passed on in pieces of about 64 KiB, so that a large list is not built up twice in
        // memory. After a failure the pieces already handed over remain with the receiver.
        if (buffer.size() >= flushAt && !flush()) {
            return false;
        }
    }
    return flush();
}

std::string CheckedList::written(const PlaceChecker& checker, const AddedHeader& header) const {
    std::string out;
    // The result can be ignored, as this receiver never refuses a piece.
    write(checker, header, [&](std::string_view piece) {
        out.append(piece);
        return true;
    });
    return out;
}

} // namespace kalvoro::check
