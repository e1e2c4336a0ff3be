/*
 * Runs the check of a list from loading the data to the exit code. The postcode data and details
 * make up the checker, the list is read whole into memory and parsed, and only then are its rows
 * checked and the copy written. Failures found before the writing therefore leave an existing
 * output file untouched. They all end through fail(), whose 2 is the exit code.
 */
#include "app/checkcommand.h"

#include "app/textout.h"
#include "check/listcheck.h"
#include "checktexts/checktexts.h"
#include "core/datafile.h"
#include "core/placedetails.h"
#include "language/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <filesystem>

namespace kalvoro {

namespace {

// Windows paths are wide strings, so the name goes over without a narrow code page; elsewhere
// encodeName() gives the bytes the file system expects.
std::filesystem::path toPath(const QString& path) {
#ifdef _WIN32
    return std::filesystem::path(path.toStdWString());
#else
    return std::filesystem::path(QFile::encodeName(path).toStdString());
#endif
}

// Whether two names are one file, links and all (the output must never be the list).
bool sameFile(const QString& a, const QString& b) {
    const QFileInfo first(a);
    const QFileInfo second(b);
    // canonicalFilePath() is empty for a missing file, so without this test two missing names
    // would compare as equal. An output that does not exist yet ends here.
    if (!first.exists() || !second.exists()) {
        return false;
    }
    std::error_code error;
    // Given an error code, equivalent() returns false on failure instead of throwing, and the
    // canonical paths then decide.
    return std::filesystem::equivalent(toPath(a), toPath(b), error) ||
           first.canonicalFilePath() == second.canonicalFilePath();
}

int fail(const QString& message) {
    writeText(stderr, QStringLiteral("kalvoro: ") + message + u'\n');
    return 2;
}

} // namespace

int runCheckCommand(int argc, char* argv[], const CheckCommand& command) {
    // An application object without a display: the program's folder and the catalogues.
    QCoreApplication app(argc, argv);
    const Translations translations(language::ofDesktop());

    const QString dataFolder = QCoreApplication::applicationDirPath();
    const std::filesystem::path dataFile = dataFilePath(toPath(dataFolder));
    std::optional<RowStore> rows = loadDataFile(dataFile);
    if (!rows) {
        return fail(checktexts::cannotOpenData(QString::fromStdString(displayPath(dataFile))));
    }
    const PostcodeList list(std::move(*rows));
    const DetailsTable details = loadDetailsFile(detailsFilePath(toPath(dataFolder)));
    const check::PlaceChecker checker(list, details);

    std::optional<std::string> bytes = readRegularFile(toPath(command.list));
    if (!bytes) {
        return fail(checktexts::cannotRead(command.list));
    }
    if (!command.output.isEmpty() && sameFile(command.output, command.list)) {
        return fail(checktexts::writeOverList(command.output));
    }
    auto read = check::CheckedList::read(std::move(*bytes), {command.postcodeColumn.toStdString(),
                                                             command.placeColumn.toStdString()});
    if (const auto* error = std::get_if<check::ListError>(&read)) {
        return fail(checktexts::errorText(*error, command.list));
    }
    // A reference into the variant, which holds the list once the error case has returned; `read`
    // has to outlive it.
    auto& checked = std::get<check::CheckedList>(read);
    checked.checkAll(checker);
    const check::AddedHeader header = checktexts::addedHeader();

    if (command.output.isEmpty()) {
        const bool written = checked.write(checker, header, [](std::string_view piece) {
            return std::fwrite(piece.data(), 1, piece.size(), stdout) == piece.size();
        });
        // fwrite() may only have filled the buffer, so a full disk or closed pipe can first show
        // up in the flush.
        if (!written || std::fflush(stdout) != 0) {
            return fail(checktexts::cannotWrite(QStringLiteral("-")));
        }
    } else {
        // A temporary file beside the output, renamed over it once whole: never half a copy.
        QSaveFile out(command.output);
        // The order matters: commit() is reached only after the opening and the whole writing
        // succeeded. Otherwise `out` is destroyed uncommitted, and a file already at that name
        // keeps its content.
        const bool written =
            out.open(QIODevice::WriteOnly) &&
            checked.write(checker, header,
                          [&](std::string_view piece) {
                              return out.write(piece.data(), static_cast<qint64>(piece.size())) ==
                                     static_cast<qint64>(piece.size());
                          }) &&
            out.commit();
        if (!written) {
            return fail(checktexts::cannotWrite(command.output));
        }
    }
    const check::Counts counts = checked.counts();
    // Standard output may be carrying the copy itself, so the summary must not go there.
    writeText(stderr,
              checktexts::summary(counts, checktexts::localeFor(translations.language())) + u'\n');
    // By now the copy is written in full: 1 speaks of the rows, not of a failed run.
    return counts.allRight() ? 0 : 1;
}

} // namespace kalvoro
