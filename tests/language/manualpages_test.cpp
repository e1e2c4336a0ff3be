// The manual page in Dutch, French and German: the same keys in each, named as that language's
// keyboards and texts name them, and the window's title and commands as the program shows them
// in that language.

#include "language/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QTranslator>

namespace language = kalvoro::language;

namespace {

// The keys of the KEYS section, in order, as each page names them. A key that one page gains
// is added here, in all three languages.
struct KeyNames {
    const char* nl;
    const char* fr;
    const char* de;
};
const KeyNames keys[] = {
    {"Enter", "Entrée", "Enter"},
    {"Pijl omhoog", "Flèche haut", "Pfeil nach oben"},
    {"Pijl omlaag", "Flèche bas", "Pfeil nach unten"},
    {"Page Up", "Page Up", "Bild auf"},
    {"Page Down", "Page Down", "Bild ab"},
    {"Home", "Home", "Pos1"},
    {"End", "End", "Ende"},
    {"Tab", "Tab", "Tab"},
    {"Ctrl+C", "Ctrl+C", "Strg+C"},
    {"Ctrl++", "Ctrl++", "Strg++"},
    {"Ctrl+-", "Ctrl+-", "Strg+-"},
    {"Ctrl+0", "Ctrl+0", "Strg+0"},
    {"F1", "F1", "F1"},
    {"Ctrl+I", "Ctrl+I", "Strg+I"},
    {"Ctrl+O", "Ctrl+O", "Strg+O"},
    {"Esc", "Esc", "Esc"},
    {"Ctrl+Q", "Ctrl+Q", "Strg+Q"},
};

QStringList keyNames(const char* KeyNames::*column) {
    QStringList names;
    for (const KeyNames& key : keys) {
        names.append(QString::fromUtf8(key.*column));
    }
    return names;
}

// One row a page.
void addPages() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("keysSection");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("nl") << "nl"
                        << "kalvoro.1.in"
                        << "TOETSEN" << keyNames(&KeyNames::nl);
    QTest::newRow("fr") << "fr"
                        << "kalvoro.fr.1.in"
                        << "TOUCHES" << keyNames(&KeyNames::fr);
    QTest::newRow("de") << "de"
                        << "kalvoro.de.1.in"
                        << "TASTEN" << keyNames(&KeyNames::de);
}

QStringList readPage(const QString& file) {
    QFile page(QStringLiteral(KALVORO_MANUAL_DIR "/") + file);
    if (!page.open(QIODevice::ReadOnly | QIODevice::Text)) {
        return {};
    }
    return QString::fromUtf8(page.readAll()).split(u'\n');
}

// The words of a macro line such as `.BR "Page Up" ", " End`: blanks part them except inside
// quotes or after a backslash; `\-` is a minus.
QStringList macroArguments(const QString& line) {
    QStringList words;
    QString word;
    bool quoted = false;
    bool inWord = false;
    for (qsizetype i = line.indexOf(u' '); i >= 0 && i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == u'\\' && i + 1 < line.size() && line[i + 1] == u' ') {
            word += u' ';
            inWord = true;
            ++i;
        } else if (c == u'\\' && i + 1 < line.size() && line[i + 1] == u'-') {
            word += u'-';
            inWord = true;
            ++i;
        } else if (c == u'"') {
            quoted = !quoted;
            inWord = true;
        } else if (c == u' ' && !quoted) {
            if (inWord) {
                words.append(word);
            }
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (inWord) {
        words.append(word);
    }
    return words;
}

// The bold words of each tag in a section of .TP paragraphs: for .B all of its words, for .BR
// every other one.
QStringList taggedNames(const QStringList& page, const QString& section) {
    QStringList names;
    bool inSection = false;
    for (qsizetype i = 0; i < page.size(); ++i) {
        if (page[i].startsWith(QLatin1String(".SH "))) {
            inSection = page[i].mid(4) == section;
        }
        if (!inSection || page[i] != QLatin1String(".TP") || i + 1 == page.size()) {
            continue;
        }
        const QString& tag = page[i + 1];
        const QStringList words = macroArguments(tag);
        if (tag.startsWith(QLatin1String(".B "))) {
            names.append(words.join(u' '));
        } else if (tag.startsWith(QLatin1String(".BR "))) {
            for (qsizetype w = 0; w < words.size(); w += 2) {
                names.append(words[w]);
            }
        }
    }
    return names;
}

// The running text of a page, its lines joined, with the escapes that the pages use for
// letters and quotes read as those characters.
QString runningText(const QStringList& page) {
    static const std::pair<const char*, const char*> escapes[] = {
        {"\\(:e", "ë"}, {"\\(`a", "à"}, {"\\(^a", "â"}, {"\\(,c", "ç"}, {"\\(`e", "è"},
        {"\\('e", "é"}, {"\\(^e", "ê"}, {"\\(^i", "î"}, {"\\(^o", "ô"}, {"\\(^u", "û"},
        {"\\(lq", "“"}, {"\\(rq", "”"}, {"\\(Bq", "„"}, {"\\(Fo", "«"}, {"\\(Fc", "»"},
        {"\\ ", " "},   {"\\-", "-"}};
    QStringList lines;
    for (const QString& line : page) {
        if (!line.startsWith(u'.')) {
            lines.append(line);
        }
    }
    QString text = lines.join(u' ');
    for (const auto& [escape, character] : escapes) {
        text.replace(QString::fromUtf8(escape), QString::fromUtf8(character));
    }
    return text;
}

QString programText(const QTranslator& catalogue, const char* context, const char* source) {
    const QString translated = catalogue.translate(context, source);
    return translated.isEmpty() ? QString::fromUtf8(source) : translated;
}

QString toolTip(const QTranslator& catalogue, const char* tip) {
    return programText(catalogue, "kalvoro::MainWindow", tip);
}

} // namespace

class ManualPagesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void listTheSameKeys_data() { addPages(); }
    void listTheSameKeys() {
        QFETCH(QString, file);
        QFETCH(QString, keysSection);
        QFETCH(QStringList, keys);
        const QStringList page = readPage(file);
        QVERIFY2(!page.isEmpty(), qPrintable(file));
        // As one line each, so that a failure shows the whole list.
        QCOMPARE(taggedNames(page, keysSection).join(QStringLiteral(", ")),
                 keys.join(QStringLiteral(", ")));
    }

    // The page quotes the window's title, the tool bar's commands after their keys and the
    // list's menu commands as the program shows them in the page's language.
    // The description says what the movement keys do in the search box, before the list of
    // keys: a reader of any page learns that the list moves while they type.
    void describeTheMovementKeys_data() { addPages(); }
    void describeTheMovementKeys() {
        QFETCH(QString, file);
        QFETCH(QString, keysSection);
        QFETCH(QStringList, keys);
        const QStringList page = readPage(file);
        const QString description =
            runningText(page.mid(0, page.indexOf(QStringLiteral(".SH ") + keysSection)));
        for (const QString& key : {keys[3], keys[4]}) { // Page Up, Page Down
            QVERIFY2(description.contains(key), qPrintable(key));
        }
    }

    void nameTheProgramsTexts_data() { addPages(); }
    void nameTheProgramsTexts() {
        QFETCH(QString, language);
        QFETCH(QString, file);
        QTranslator catalogue;
        QCOMPARE(language::loadProgramCatalogue(catalogue, language),
                 language != QLatin1String("nl"));
        const QString text = runningText(readPage(file));
        const QStringList quoted = {
            programText(catalogue, "kalvoro::MainWindow", "Belgische postcodes"),
            u'(' + toolTip(catalogue, "Help") + u')',
            u'(' + toolTip(catalogue, "Info") + u')',
            u'(' + toolTip(catalogue, "Exit") + u')',
            programText(catalogue, "kalvoro::RowListView", "Kopiëren"),
            programText(catalogue, "kalvoro::TextZoom", "Grotere tekst"),
            programText(catalogue, "kalvoro::TextZoom", "Kleinere tekst"),
            programText(catalogue, "kalvoro::TextZoom", "Normale grootte"),
        };
        for (const QString& expected : quoted) {
            QVERIFY2(text.contains(expected), qPrintable(expected));
        }
    }
};

QTEST_GUILESS_MAIN(ManualPagesTest)

#include "manualpages_test.moc"
