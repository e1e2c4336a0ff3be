/*
 * Builds the rows of the postcode table from the sheet and three tab-separated lists. The read
 * functions get their lines from readList and check only the form of each; makeTable checks what
 * they say against the sheet. It adds rows in layers whose order matters: the sheet's own rows,
 * main municipalities that lack one, former municipalities, then other names. The later layers
 * refer to the first two and may not repeat, under one postcode, a name the search reads the same.
 * The municipality names per language come last, once all rows exist. Names stay in Windows-1252
 * throughout and become UTF-8 only in messages.
 */
#include "postcodetable.h"

#include "core/collation.h"
#include "core/searchfold.h"
#include "core/windows1252.h"

#include <QFile>
#include <QString>
#include <QStringDecoder>

#include <algorithm>
#include <optional>
#include <set>

namespace kalvoro::postcdat {

namespace {

// Case and accents aside: two names with the same key differ in nothing else.
std::string foldKey(std::string_view name) {
    // One byte of key for each byte of the name, so names of different length never share a key.
    std::string key;
    for (const char c : name) {
        key += static_cast<char>(collation::weight[static_cast<unsigned char>(c)]);
    }
    return key;
}

// A name as UTF-8, for messages.
std::string shown(std::string_view name) {
    QString text;
    for (const char c : name) {
        text += QChar(windows1252::toUnicode(static_cast<unsigned char>(c)));
    }
    return text.toStdString();
}

// Only the exact small-letter codes count; "NL" gives nothing, and readOtherNames then rejects its
// line.
std::optional<Language> languageOf(const std::string& code) {
    if (code == "nl") {
        return Language::Dutch;
    }
    if (code == "fr") {
        return Language::French;
    }
    if (code == "de") {
        return Language::German;
    }
    return std::nullopt;
}

// Tests the text, not a number: "0612" passes and "612" does not, so codes can be compared as
// strings with the padded ones from the sheet.
bool isPostcode(const std::string& text) {
    return text.size() == 4 && text.find_first_not_of("0123456789") == std::string::npos;
}

// Rests on the collation table giving letters a weight of at least that of 'a' and other bytes a
// lower one, so accented letters need no list of their own.
bool isLetter(unsigned char byte) {
    return collation::weight[byte] >= collation::weight['a'];
}

// Windows-1252 small letter of a capital; any other byte stays.
char toSmall(char c) {
    const auto b = static_cast<unsigned char>(c);
    // É is 0xC9 and gives 0xE9. 0xD7, the multiplication sign, lies among the capitals and must
    // stay as it is.
    if ((b >= 'A' && b <= 'Z') || (b >= 0xC0 && b <= 0xDE && b != 0xD7)) {
        return static_cast<char>(b + 0x20);
    }
    // These three lie only 0x10 below their small letters: Œ is 0x8C and œ 0x9C.
    if (b == 0x8A || b == 0x8C || b == 0x8E) { // Š Œ Ž
        return static_cast<char>(b + 0x10);
    }
    return b == 0x9F ? '\xFF' : c; // Ÿ
}

// Tells a name already written out from one in capitals: "Aalst" has a letter that toSmall leaves
// alone, "AALST" has none.
bool hasSmallLetter(const std::string& name) {
    for (const char c : name) {
        if (isLetter(static_cast<unsigned char>(c)) && toSmall(c) == c) {
            return true;
        }
    }
    return false;
}

// Keeps empty fields and returns at least one: two tabs in a row give an empty field between them.
// The callers rely on this when they count fields and test them for being empty.
std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(separator, start)) != std::string::npos;
         start = end + 1) {
        fields.push_back(text.substr(start, end - start));
    }
    fields.push_back(text.substr(start));
    return fields;
}

// The lines of a reviewed list with their numbers, each split at tabs, in Windows-1252.
std::vector<std::pair<int, std::vector<std::string>>> readList(const std::string& path) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        throw InputError(path + ": cannot read the file");
    }
    // Kept as an object so that it can be asked for errors afterwards; a plain conversion would
    // put replacement characters in without a word.
    QStringDecoder fromUtf8(QStringDecoder::Utf8);
    const QString text = fromUtf8(file.readAll());
    if (fromUtf8.hasError()) {
        throw InputError(path + ": not UTF-8");
    }
    std::vector<std::pair<int, std::vector<std::string>>> lines;
    int number = 0;
    for (QString line : text.split(u'\n')) {
        // Counts skipped lines too, so that a message gives the number an editor shows.
        ++number;
        // Without this, the last field of each line in a file with Windows line ends would carry
        // the carriage return.
        if (line.endsWith(u'\r')) {
            line.chop(1);
        }
        // A line of blanks is not skipped: it becomes a single field, which the callers reject.
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        std::string bytes;
        for (const QChar c : line) {
            const std::optional<unsigned char> byte = windows1252::fromUnicode(c.unicode());
            if (!byte) {
                throw InputError(path + " line " + std::to_string(number) +
                                 ": a character that is not in Windows-1252");
            }
            bytes += static_cast<char>(*byte);
        }
        lines.emplace_back(number, split(bytes, '\t'));
    }
    return lines;
}

// How the place names of the list spell names and words, case and accents aside.
class Spellings {
public:
    // Indexes each place name whole and by its words: "Louvain-la-Neuve" goes into places_ once
    // and into words_ as "Louvain", "la" and "Neuve". Organisations are left out, as each further
    // spelling of a word can make it doubtful.
    explicit Spellings(const std::vector<SheetRow>& sheet) {
        for (const SheetRow& row : sheet) {
            if (row.organisation) {
                continue;
            }
            places_[foldKey(row.place)].insert(row.place);
            std::size_t start = 0;
            // Runs one past the last character so that the last word is closed too.
            for (std::size_t end = 0; end <= row.place.size(); ++end) {
                if (end == row.place.size() || row.place[end] == '-' || row.place[end] == ' ') {
                    const std::string word = row.place.substr(start, end - start);
                    words_[foldKey(word)].insert(word);
                    start = end + 1;
                }
            }
        }
    }

    // The municipality's name as written, or nothing when the place names spell a word of it
    // in two ways; `doubt` then names them.
    std::optional<std::string> write(const std::string& capitals, std::string& doubt) const {
        // The words and what follows each: "NAZARETH" "-", "DE" " ", "PINTE" "".
        std::vector<std::string> words, after;
        std::size_t start = 0;
        for (std::size_t end = 0; end <= capitals.size(); ++end) {
            if (end == capitals.size() || capitals[end] == '-' || capitals[end] == ' ') {
                words.push_back(capitals.substr(start, end - start));
                after.push_back(end < capitals.size() ? capitals.substr(end, 1) : "");
                start = end + 1;
            }
        }
        std::string written;
        // Each turn writes one run of words and moves i past it. Where Nazareth and De Pinte are
        // place names but no longer run is, "NAZARETH-DE PINTE" is tried whole, then as
        // "NAZARETH-DE", then as "NAZARETH", which matches. "DE PINTE" matches at once in the next
        // turn, and the result is "Nazareth-De Pinte".
        for (std::size_t i = 0; i < words.size();) {
            // The longest run of words from here that is a place name: "Louvain-la-Neuve".
            std::size_t next = i;
            for (std::size_t j = words.size(); j > i && next == i; --j) {
                std::string run;
                for (std::size_t k = i; k < j; ++k) {
                    // Leaves out the separator after the run's last word, which is no part of the
                    // name looked up; it is written once the run is settled.
                    run += words[k] + (k + 1 < j ? after[k] : "");
                }
                // Nothing with an empty doubt means an unknown run, so a shorter one is tried.
                // Nothing with a doubt ends the whole search, even if a shorter run might match.
                if (const auto spelling = unique(places_, run, doubt)) {
                    written += *spelling;
                    next = j;
                } else if (!doubt.empty()) {
                    return std::nullopt;
                }
            }
            if (next == i) { // a word of no place name of its own
                // Gives small words their place-name form: a word that the place names spell only
                // as "la" is written "la", where the plain rule below would make it "La".
                if (const auto spelling = unique(words_, words[i], doubt)) {
                    written += *spelling;
                } else if (!doubt.empty()) {
                    return std::nullopt;
                } else if (words[i].find('\'') != std::string::npos) {
                    // The plain rule cannot tell which letter after an apostrophe is a capital:
                    // "L'ALLEUD" would become "L'alleud". The name is left to be written by hand.
                    doubt = "no place name spells " + shown(words[i]);
                    return std::nullopt;
                } else {
                    // Only for a word that neither index knows: "PINTE" becomes "Pinte".
                    written += words[i].substr(0, 1);
                    for (const char c : words[i].substr(1)) {
                        written += toSmall(c);
                    }
                }
                next = i + 1;
            }
            // Puts back the separator after the last word used, whichever branch wrote it; after
            // the final word it is empty.
            written += after[next - 1];
            i = next;
        }
        return written;
    }

private:
    using Index = std::map<std::string, std::set<std::string>>;

    // Returns the one spelling of a text, or nothing in two cases that doubt keeps apart: it stays
    // as it was when the text is unknown and is filled when there are several spellings. Callers
    // must therefore pass it in empty.
    static std::optional<std::string> unique(const Index& index, const std::string& text,
                                             std::string& doubt) {
        const auto found = index.find(foldKey(text));
        if (found == index.end()) {
            return std::nullopt;
        }
        if (found->second.size() > 1) {
            doubt = "the place names spell " + shown(text) + " as";
            for (const std::string& spelling : found->second) {
                doubt += " \"" + shown(spelling) + "\"";
            }
            return std::nullopt;
        }
        return *found->second.begin();
    }

    // From the fold key of a whole place name to its different spellings in the sheet.
    Index places_;
    // The same for the single words between hyphens and blanks.
    Index words_;
};

} // namespace

// The key is the name exactly as the sheet has it, since makeTable looks it up without folding. If
// a name stands on two lines, the later one counts.
WrittenNames readWrittenNames(const std::string& path) {
    WrittenNames names;
    for (const auto& [line, fields] : readList(path)) {
        if (fields.size() != 2 || fields[0].empty() || fields[1].empty()) {
            throw InputError(path + " line " + std::to_string(line) +
                             ": not a name as in the list, a tab and the name as written");
        }
        names[fields[0]] = fields[1];
    }
    return names;
}

std::vector<OtherName> readOtherNames(const std::string& path) {
    std::vector<OtherName> names;
    for (const auto& [line, fields] : readList(path)) {
        const bool hasCode = fields.size() == 4;
        std::vector<Language> languages;
        bool known = fields.size() >= 3;
        // known starts false when there are too few fields, and then no languages are read. "nl
        // fr" gives two languages; "nl nl" or a double blank between codes turns known false.
        for (const std::string& word : known ? split(fields[0], ' ') : std::vector<std::string>()) {
            const auto language = languageOf(word);
            known = known && language &&
                    std::find(languages.begin(), languages.end(), *language) == languages.end();
            if (language) {
                languages.push_back(*language);
            }
        }
        if (!known || (fields.size() != 3 && !hasCode) || fields[1].empty() || fields[2].empty() ||
            (hasCode && !isPostcode(fields[3]))) {
            throw InputError(path + " line " + std::to_string(line) +
                             ": not its languages (nl, fr, de), a tab, the name, a tab and the "
                             "official name (a tab and a postcode where the official name is not "
                             "unique)");
        }
        names.push_back(
            {languages, fields[1], fields[2], hasCode ? fields[3] : std::string(), line});
    }
    return names;
}

// Checks form only; whether the municipality exists and has places under the codes is for
// makeTable to find out. Several blanks between postcodes are accepted, as empty codes are
// dropped.
std::vector<FormerMunicipality> readFormerMunicipalities(const std::string& path) {
    std::vector<FormerMunicipality> formers;
    for (const auto& [line, fields] : readList(path)) {
        std::vector<std::string> codes;
        if (fields.size() == 4) {
            for (const std::string& code : split(fields[3], ' ')) {
                if (!code.empty()) {
                    codes.push_back(code);
                }
            }
        }
        const bool isYear = fields.size() == 4 && isPostcode(fields[1]); // four digits too
        // isYear comes first because it also covers the number of fields: a shorter line must not
        // reach fields[2]. The test for no codes is needed as all_of is true for an empty list.
        if (!isYear || fields[0].empty() || fields[2].empty() || codes.empty() ||
            !std::all_of(codes.begin(), codes.end(), isPostcode)) {
            throw InputError(path + " line " + std::to_string(line) +
                             ": not a name, a tab, the year of the merger, a tab, the main "
                             "municipality now, a tab and its postcodes then");
        }
        formers.push_back({fields[0], fields[1], fields[2], codes, line});
    }
    return formers;
}

// Returns the rows in the order they are added. The three file names serve only the messages,
// which point to the list where an entry has to change.
std::vector<TableRow> makeTable(const std::vector<SheetRow>& sheet, const WrittenNames& written,
                                const std::vector<FormerMunicipality>& formers,
                                const std::vector<OtherName>& others,
                                const std::string& writtenNamesFile,
                                const std::string& formerMunicipalitiesFile,
                                const std::string& otherNamesFile) {
    const auto asWritten = [&](const std::string& name) {
        const auto found = written.find(name);
        return found == written.end() ? name : found->second;
    };
    const Spellings spellings(sheet);
    std::map<std::string, std::string> municipalities; // in capitals -> as written
    // Works out each main municipality once and remembers it, so all its rows carry the same
    // string. Later steps compare municipalities by that string.
    const auto municipalityOf = [&](const std::string& capitals) {
        auto [at, isNew] = municipalities.try_emplace(capitals, asWritten(capitals));
        // A name with a small letter is final, whether it comes from the written names or stands
        // so in the sheet. Only one without any is worked out from the place names.
        if (isNew && !hasSmallLetter(at->second)) {
            std::string doubt;
            const std::optional<std::string> name = spellings.write(capitals, doubt);
            if (!name) {
                throw InputError("main municipality " + shown(capitals) + ": " + doubt +
                                 "; write it in " + writtenNamesFile);
            }
            at->second = *name;
        }
        return at->second;
    };

    std::vector<TableRow> rows;
    // postcode -> its names as the search reads them
    std::map<std::string, std::map<std::string, std::string>> namesAt;
    // Gives the name already under this postcode that folds to the same letters, or nothing. The
    // message of a clash can then show both.
    const auto sameLettersAt = [&](const std::string& code, const std::string& name) {
        const auto& names = namesAt[code];
        const auto found = names.find(searchfold::folded(name));
        return found == names.end() ? std::optional<std::string>() : found->second;
    };
    // Every new row must go through here, or namesAt would miss it and a later clash would pass
    // unseen. The name is recorded before the row is moved from. Where two names fold alike, the
    // first one is kept.
    const auto add = [&](TableRow row) {
        namesAt[row.postcode].emplace(searchfold::folded(row.name), row.name);
        rows.push_back(std::move(row));
    };
    std::map<std::string, Province> provinceOf; // main municipality as written -> province
    for (const SheetRow& entry : sheet) {
        if (entry.organisation) {
            add({entry.postcode, asWritten(entry.place), TableRow::Kind::Organisation,
                 asWritten(entry.municipality), Province::Organisation});
        } else {
            const std::string municipality = municipalityOf(entry.municipality);
            // Keeps the province of the first row when a municipality occurs again.
            provinceOf.emplace(municipality, entry.province);
            add({entry.postcode, asWritten(entry.place), TableRow::Kind::Place, municipality,
                 entry.province});
        }
    }
    // A second pass, because the place that bears the municipality's name may stand further down
    // the sheet. With Gent under 9000 and its place Zwijnaarde under 9052, a row "Gent" is added
    // for 9052 only. A further place of Gent under 9052 finds that row and adds none.
    for (const SheetRow& entry : sheet) {
        if (entry.organisation) {
            continue;
        }
        const std::string name = municipalityOf(entry.municipality);
        if (!sameLettersAt(entry.postcode, name)) {
            add({entry.postcode, name, TableRow::Kind::Municipality, name, entry.province});
        }
    }

    // Marks the end of the rows that come from the sheet; the loops below add rows behind it but
    // search only before it.
    const std::size_t official = rows.size();
    // Holds indexes, not pointers, since adding rows can move the vector's contents.
    std::map<std::string, std::size_t> officialNames; // as the search reads them -> a row
    for (std::size_t i = 0; i < official; ++i) {
        // An organisation's name does not bar a former municipality as such; it clashes only under
        // the same postcode, through sameLettersAt.
        if (rows[i].kind != TableRow::Kind::Organisation) {
            officialNames.emplace(searchfold::folded(rows[i].name), i);
        }
    }
    for (const FormerMunicipality& former : formers) {
        const auto fail = [&](const std::string& what) {
            return InputError(formerMunicipalitiesFile + " line " + std::to_string(former.line) +
                              ": " + shown(former.name) + ": " + what);
        };
        // A current name already finds its own rows; the former one would stand beside it.
        if (const auto current = officialNames.find(searchfold::folded(former.name));
            current != officialNames.end()) {
            const TableRow& row = rows[current->second];
            throw fail("the name of a current place or municipality: " + row.postcode + " " +
                       shown(row.name));
        }
        // Looked up exactly as written out, so the capitals of the sheet do not match here.
        const auto province = provinceOf.find(former.municipality);
        if (province == provinceOf.end()) {
            throw fail("no main municipality " + shown(former.municipality));
        }
        for (const std::string& code : former.postcodes) {
            // The code must belong to a place of that very municipality today. The iterators are
            // taken anew for each code because add can move the rows.
            const bool hasPlace =
                std::any_of(rows.begin(), rows.begin() + std::ptrdiff_t(official), [&](auto& r) {
                    return r.kind == TableRow::Kind::Place && r.postcode == code &&
                           r.municipality == former.municipality;
                });
            if (!hasPlace) {
                throw fail(shown(former.municipality) + " has no place under " + code);
            }
            // Current names are ruled out above, so this meets an organisation's name, a name from
            // an earlier line, or a code given twice on this line.
            if (const auto same = sameLettersAt(code, former.name)) {
                throw fail("the same letters as " + shown(*same) + " under " + code);
            }
            add({code, former.name, TableRow::Kind::FormerMunicipality, former.municipality,
                 province->second});
        }
    }

    // main municipality as written -> its name in each language that has one of its own
    std::map<std::string, std::map<Language, std::string>> namesOf;
    for (const OtherName& other : others) {
        const auto fail = [&](const std::string& what) {
            return InputError(otherNamesFile + " line " + std::to_string(other.line) + ": " +
                              shown(other.name) + ": " + what);
        };
        // The municipalities where the official name stands, with their provinces; an
        // organisation's name stands in its own, under its code.
        std::map<std::string, Province> within;
        for (std::size_t i = 0; i < official; ++i) {
            if (rows[i].name == other.official &&
                (other.postcode.empty() || rows[i].postcode == other.postcode)) {
                // Keyed by municipality, so a name under several postcodes of one municipality
                // counts once and needs no code.
                within.emplace(rows[i].municipality, rows[i].province);
            }
        }
        if (within.empty()) {
            throw fail("no place or municipality " + shown(other.official) +
                       (other.postcode.empty() ? "" : " has the code " + other.postcode));
        }
        // More than one is left only when the line gives no code, or when its code is shared by
        // municipalities that both have the name.
        if (within.size() > 1) {
            throw fail(shown(other.official) +
                       " stands in more than one municipality; give its code");
        }
        const auto& [municipality, province] = *within.begin();
        // Takes all postcodes of the name in the chosen municipality. A code on the line only
        // selects the municipality: given 1000, a name that also stands there under 1020 gets rows
        // for both.
        std::set<std::string> codes;
        for (std::size_t i = 0; i < official; ++i) {
            if (rows[i].name == other.official && rows[i].municipality == municipality) {
                codes.insert(rows[i].postcode);
            }
        }
        // The municipality's own name in the other spelling of a language ("Brüssel") is
        // found by the search already: it only names the municipality.
        const bool spelling = other.official == municipality &&
                              searchfold::folded(other.name) == searchfold::folded(other.official);
        // A mere spelling adds no rows, but its name is still recorded below. A line that repeats
        // the official name as the French one thus meets the Brussels check.
        for (const std::string& code : spelling ? std::set<std::string>() : codes) {
            // Rows from earlier lines count too. A new name shared by two languages therefore
            // belongs on one line with both codes; a second line would clash with the first.
            if (const auto same = sameLettersAt(code, other.name)) {
                throw fail("the same letters as " + shown(*same) + " under " + code);
            }
            add({code, other.name, TableRow::Kind::OtherName, municipality, province});
        }
        if (other.official == municipality) {
            for (const Language language : other.languages) {
                // The first line for a language names the municipality; a later one does not
                // replace it, though its rows are added.
                namesOf[municipality].try_emplace(language, other.name);
            }
        }
    }

    // Brussels is bilingual and the list gives its Dutch names: each needs its French one.
    for (const auto& [municipality, province] : provinceOf) {
        if (province == Province::Brussels && !namesOf[municipality].count(Language::French)) {
            throw InputError(otherNamesFile + ": " + shown(municipality) +
                             ", a municipality of Brussels, has no French name (where it is the "
                             "same, give the official name as its French name)");
        }
    }
    // Runs after all rows are added, so former and other names also carry the names of their
    // municipality. One without entries gets an empty map here.
    for (TableRow& row : rows) {
        const auto& names = namesOf[row.municipality];
        for (std::size_t i = 0; i < languageCount; ++i) {
            // Relies on Language counting from 0 with Dutch first. If Brussel has only the French
            // name Bruxelles, its German entry falls back to Brussel.
            const auto name = names.find(static_cast<Language>(i));
            // Dutch is the list's own.
            row.names[i] = i == 0 || name == names.end() ? row.municipality : name->second;
        }
    }
    return rows;
}

} // namespace kalvoro::postcdat
