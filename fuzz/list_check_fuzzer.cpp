// Feeds arbitrary bytes to the check of a list as a CSV file: read, its columns found, every
// row checked against a small postcode list and the copy written. A list that reads must come
// back in the copy record for record, each record's bytes as they were with two fields added;
// anything else stops the fuzzer as surely as a crash.

#include "check/listcheck.h"
#include "core/placedetails.h"
#include "core/postcodelist.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace {

using namespace kalvoro;

void expect(bool ok, const char* what) {
    if (!ok) {
        std::fprintf(stderr, "list_check_fuzzer: %s\n", what);
        std::abort();
    }
}

// A few places with the names the checks treat specially: accents, an umlaut, "Sint", a
// main municipality under two codes, one name under two codes far apart.
const PostcodeList& places() {
    static const PostcodeList list(RowStore::fromText("4760    B\xFCllingen\n"
                                                      "9000    Gand\n"
                                                      "9000    Gent\n"
                                                      "9031    Gent\n"
                                                      "3500    Hasselt\n"
                                                      "8500    Kortrijk\n"
                                                      "4000    Li\xE8ge\n"
                                                      "4000    Luik\n"
                                                      "9100    Sint-Niklaas\n"
                                                      "1000    Zaventem\n"
                                                      "1930    Zaventem\n"));
    return list;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const DetailsTable details;
    static const check::PlaceChecker checker(places(), details);
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    // The columns may be asked for too: a first byte '#' takes the second and third bytes as
    // the numbers of the postcode and place columns.
    check::ColumnRequest request;
    if (size >= 3 && bytes[0] == '#') {
        request.postcode = std::to_string(static_cast<unsigned char>(bytes[1]) % 8);
        request.place = std::to_string(static_cast<unsigned char>(bytes[2]) % 8);
    }
    auto read = check::CheckedList::read(bytes, request);
    auto* list = std::get_if<check::CheckedList>(&read);
    if (list == nullptr) {
        return 0;
    }
    list->check(checker, 0, list->rowCount() / 2);
    list->check(checker, list->rowCount() / 2, list->rowCount());
    const check::Counts counts = list->counts();
    std::size_t counted = 0;
    for (const std::size_t n : counts.of) {
        counted += n;
    }
    expect(counts.rows == list->rowCount() && counted == counts.rows, "rows lost from the counts");
    for (std::size_t row = 0; row < list->rowCount(); ++row) {
        const check::Verdict verdict = list->verdict(row);
        expect(verdict.suggestion < 0 ||
                   (verdict.status != check::Status::Ok && verdict.status != check::Status::Empty),
               "a right or empty row with a suggestion");
        expect(verdict.suggestion < static_cast<std::int32_t>(places().size()),
               "a suggestion outside the list");
    }

    const std::string copy = list->written(checker, {"Controle", "Voorstel"});
    const char delimiter = list->delimiter();
    const std::size_t start = list->textForm().bomLength;
    expect(copy.compare(0, start, bytes, 0, start) == 0, "the byte order mark lost");
    auto before = check::splitRecords(bytes, start, delimiter);
    auto after = check::splitRecords(copy, start, delimiter);
    if (std::holds_alternative<check::RecordsError>(after)) {
        // A copy may grow a record past the longest one read; nothing else may fail.
        expect(std::get<check::RecordsError>(after).kind == check::RecordsError::Kind::LineTooLong,
               "the copy does not read back");
        return 0;
    }
    const auto& in = std::get<std::vector<check::Record>>(before);
    const auto& out = std::get<std::vector<check::Record>>(after);
    expect(in.size() == out.size(), "records lost or added in the copy");
    for (std::size_t i = 0; i < in.size(); ++i) {
        const std::string_view was(bytes.data() + in[i].begin, in[i].end - in[i].begin);
        const std::string_view is(copy.data() + out[i].begin, out[i].end - out[i].begin);
        expect(is.starts_with(was), "a record changed in the copy");
        expect(std::string_view(bytes).substr(in[i].end, in[i].next - in[i].end) ==
                   std::string_view(copy).substr(out[i].end, out[i].next - out[i].end),
               "a line break changed in the copy");
        if (!was.empty()) {
            expect(check::fieldsOf(is, delimiter).size() ==
                       check::fieldsOf(was, delimiter).size() + 2,
                   "not two fields added");
        } else {
            expect(is.empty(), "an empty line filled");
        }
    }
    return 0;
}
