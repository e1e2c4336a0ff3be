/*
 * Reads and writes the CSV form of a list. delimiterOf() guesses the delimiter from the first
 * records, splitRecords() then notes where each record lies in the bytes, and fieldsOf() takes one
 * such record apart when its fields are needed. The three follow quotes by the same rule, that a
 * quote opens a quoted field only at the field's start, and must be changed together.
 * quotedField() goes the other way, for fields added to a record.
 */
#include "check/csvrecords.h"

#include <algorithm>
#include <array>
#include <map>

namespace kalvoro::check {

namespace {

// In order of preference: of two with the same score, delimiterOf() keeps the earlier.
constexpr std::array<char, 3> delimiters = {';', ',', '\t'};

// The fields of each of the first records, counted for one delimiter with the quotes followed
// as RFC 4180 has them.
std::vector<std::size_t> fieldCounts(std::string_view bytes, char delimiter) {
    constexpr std::size_t recordsLooked = 50;
    std::vector<std::size_t> counts;
    std::size_t fields = 1;
    bool quoted = false;
    bool fieldStart = true;
    bool empty = true;
    for (std::size_t at = 0; at < bytes.size() && counts.size() < recordsLooked; ++at) {
        const char c = bytes[at];
        if (quoted) {
            if (c == '"') {
                // A doubled quote is skipped as a pair and the field stays quoted; a single one
                // closes it.
                quoted = at + 1 < bytes.size() && bytes[at + 1] == '"';
                at += quoted ? 1 : 0;
            }
            continue;
        }
        if (c == '\r' || c == '\n') {
            // Blank lines are not counted, as they would look like records of one field under each
            // delimiter.
            if (!empty) {
                counts.push_back(fields);
            }
            fields = 1;
            fieldStart = true;
            empty = true;
            continue;
        }
        empty = false;
        if (c == delimiter) {
            ++fields;
            fieldStart = true;
            continue;
        }
        quoted = c == '"' && fieldStart;
        fieldStart = false;
    }
    if (!empty && counts.size() < recordsLooked) {
        counts.push_back(fields);
    }
    return counts;
}

} // namespace

char delimiterOf(std::string_view bytes) {
    // A sample is enough, and spares going through a large list once for each delimiter.
    bytes = bytes.substr(0, 256 * 1024);
    char best = ';';
    std::size_t bestScore = 0;
    for (const char delimiter : delimiters) {
        const std::vector<std::size_t> counts = fieldCounts(bytes, delimiter);
        // The count most records have, more than one field, and how many have it; the more
        // records agree (then the more fields), the likelier the delimiter.
        std::map<std::size_t, std::size_t> records;
        for (const std::size_t count : counts) {
            ++records[count];
        }
        for (const auto& [fields, agreeing] : records) {
            // The factor 1000 and the cap at 999 keep the number of fields from ever outweighing
            // one more agreeing record: 40 records of 3 fields score 40003, 39 records of 12 only
            // 39012. One field scores 0, so a list of one column keeps the ';' set at the start.
            const std::size_t score =
                fields > 1 ? agreeing * 1000 + std::min<std::size_t>(fields, 999) : 0;
            if (score > bestScore) {
                bestScore = score;
                best = delimiter;
            }
        }
    }
    return best;
}

std::variant<std::vector<Record>, RecordsError> splitRecords(std::string_view bytes,
                                                             std::size_t from, char delimiter) {
    // As many records as lines at most: made room for once, not doubled as they come (a
    // million short rows would hold twice their records for a moment).
    std::vector<Record> records;
    // Positions are kept in four bytes, so the caller must have refused lists above largestList
    // before this runs.
    const auto lineBreaks = [&](char c) {
        return static_cast<std::size_t>(
            std::count(bytes.begin() + static_cast<std::ptrdiff_t>(from), bytes.end(), c));
    };
    const std::size_t lineFeeds = lineBreaks('\n');
    // Line feeds count both LF and CR LF endings; carriage returns are counted only when there are
    // none. The one added is for a last record without a line break.
    records.reserve((lineFeeds > 0 ? lineFeeds : lineBreaks('\r')) + 1);
    std::uint32_t line = 1;
    std::size_t at = from;
    while (at < bytes.size()) {
        Record record;
        record.begin = static_cast<std::uint32_t>(at);
        record.line = line;
        bool fieldStart = true;
        bool quoted = false;
        std::uint32_t quoteLine = line;
        for (;;) {
            // Tested before the end and the quotes, so a quote left open with more than
            // longestRecord bytes after it is reported as a record too long, not as an unbalanced
            // quote.
            if (at - record.begin > longestRecord) {
                return RecordsError{RecordsError::Kind::LineTooLong, record.line};
            }
            if (at == bytes.size()) {
                if (quoted) {
                    return RecordsError{RecordsError::Kind::UnbalancedQuote, quoteLine};
                }
                // The last record has no line break, so its end and its next are the same.
                record.end = record.next = static_cast<std::uint32_t>(at);
                break;
            }
            const char c = bytes[at];
            if (c == '\r' || c == '\n') {
                const std::size_t breakLength =
                    c == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n' ? 2 : 1;
                // Counted inside quotes too, so that the line numbers of later records stay those
                // of the file.
                ++line;
                if (!quoted) {
                    record.end = static_cast<std::uint32_t>(at);
                    record.next = static_cast<std::uint32_t>(at + breakLength);
                    at += breakLength;
                    break;
                }
                at += breakLength;
                continue;
            }
            if (quoted) {
                if (c == '"') {
                    if (at + 1 < bytes.size() && bytes[at + 1] == '"') {
                        // Steps over the first quote of the pair; the step at the end of the loop
                        // takes the second, so it cannot be read as a closing one.
                        ++at;
                    } else {
                        quoted = false;
                    }
                }
            } else if (c == delimiter) {
                fieldStart = true;
                ++at;
                continue;
            } else if (c == '"' && fieldStart) {
                quoted = true;
                quoteLine = line;
            }
            // Reached by every character that is neither a delimiter nor a line break, so a quote
            // further on in the field is plain text.
            fieldStart = false;
            ++at;
        }
        records.push_back(record);
    }
    return records;
}

std::vector<std::string> fieldsOf(std::string_view record, char delimiter) {
    // Starts with one field, so an empty record gives one empty field, and "a;" gives two with the
    // second empty.
    std::vector<std::string> fields(1);
    bool fieldStart = true;
    bool quoted = false;
    for (std::size_t at = 0; at < record.size(); ++at) {
        const char c = record[at];
        if (quoted) {
            if (c == '"') {
                if (at + 1 < record.size() && record[at + 1] == '"') {
                    fields.back() += '"';
                    ++at;
                } else {
                    // What follows the closing quote is added to the same field: "Sint"-Niklas,
                    // with quotes round the first word, becomes Sint-Niklas.
                    quoted = false;
                }
            } else {
                fields.back() += c;
            }
            continue;
        }
        if (c == delimiter) {
            fields.emplace_back();
            fieldStart = true;
            continue;
        }
        if (c == '"' && fieldStart) {
            quoted = true;
        } else {
            fields.back() += c;
        }
        fieldStart = false;
    }
    return fields;
}

std::string quotedField(std::string_view field, char delimiter) {
    if (field.find_first_of(std::string{delimiter, '"', '\r', '\n'}) == std::string_view::npos) {
        return std::string(field);
    }
    // A field of a"b is written as "a""b", which fieldsOf() reads back as a"b.
    std::string quoted = "\"";
    for (const char c : field) {
        quoted += c;
        if (c == '"') {
            quoted += '"';
        }
    }
    return quoted + '"';
}

} // namespace kalvoro::check
