/*
 * Checks the translation catalogues of the source tree and two programs' use of them. Each
 * catalogue is parsed into entries, which are compared with a freshly updated copy, searched for
 * in the command line's help, and matched against the texts of the main window. The first two
 * tests run once per language, the window test in German alone. The command line runs as a child
 * process with its own LANGUAGE, while this process is set to German before its application object
 * exists.
 */
#include "COrvexDVDRipperDlg.h"
#include "TestEnvironment.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

// Each name serves as test row, as LANGUAGE value and as part of the catalogue's file name.
const QStringList kLanguages = {QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es")};

// One entry of a Linguist file.
struct Entry
{
    QString context;
    QString source;
    QString comment;
    QStringList translations; // one, or a plural form each
    bool unfinished = false;

    // The separator keeps the parts apart: without it, context "A" with source "BC" would have the
    // same key as "AB" with "C".
    QString key() const { return context + u'\x1f' + source + u'\x1f' + comment; }
};

// Relies on the order within the file: a context's name comes before its messages, and a message's
// source and comment before its translation, which completes the entry. A parse error ends the
// loop as the end of the file does, so the entries read up to then are returned.
QList<Entry> readCatalogue(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<Entry> entries;
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts afresh, so that a message without a comment does not inherit the one before
            // it.
            entry = Entry{context, {}, {}, {}, false};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("comment")) {
            entry.comment = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.unfinished = xml.attributes().value(QLatin1String("type")) ==
                               QLatin1String("unfinished");
            // A plural entry holds its forms as children; another holds its text.
            QString text;
            // The white space between plural forms is gathered in text as well, but goes unused
            // once a form has been found.
            while (!xml.atEnd()) {
                xml.readNext();
                if (xml.isCharacters())
                    text += xml.text();
                else if (xml.isStartElement() && xml.name() == QLatin1String("numerusform"))
                    entry.translations << xml.readElementText();
                else if (xml.isEndElement() && xml.name() == QLatin1String("translation"))
                    break;
            }
            // An empty translation thus still gives one, empty, form, which the test for
            // untranslated texts relies on.
            if (entry.translations.isEmpty())
                entry.translations << text;
            entries << entry;
        }
    }
    return entries;
}

QString catalogue(const QString &language)
{
    return QStringLiteral(ORVEX_SOURCE_DIR "/translations/orvex_%1.ts").arg(language);
}

// The placeholders of a text (%1 ... %99), sorted, each once.
QStringList placeholders(const QString &text)
{
    // Takes at most two digits and leaves %n out. As the results are sorted, "%2 of %1" and "%1:
    // %2" both give %1, %2, so a translation may change the order.
    static const QRegularExpression marker(QStringLiteral("%(\\d{1,2})"));
    QStringList found;
    for (const QRegularExpressionMatch &match : marker.globalMatch(text)) {
        if (!found.contains(match.captured(0)))
            found << match.captured(0);
    }
    found.sort();
    return found;
}

struct ProgramRun
{
    // Stays -1 when the program does not start or finish in time, so that a comparison with 0
    // fails.
    int status = -1;
    QString out;
};

ProgramRun runCli(const QStringList &arguments, const QString &language)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Reaches the child only; this process keeps its own LANGUAGE.
    environment.insert(QStringLiteral("LANGUAGE"), language);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(ORVEX_CLI_PROGRAM), arguments);
    if (!process.waitForFinished(120000))
        return {};
    return {process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError())};
}

} // namespace

class TranslationsTest final : public QObject
{
    Q_OBJECT

private slots:
    // Every text of the sources has a finished translation in every language, none is kept
    // for a text that is gone, and each keeps its placeholders.
    void everyTextIsTranslated_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString &language : kLanguages)
            QTest::newRow(qPrintable(language)) << language;
    }

    // The update script works on copies, which leaves the source tree untouched. The refreshed
    // copy shows what is untranslated now; keys found only in the committed file show what is
    // gone.
    void everyTextIsTranslated()
    {
        QFETCH(QString, language);
        QTemporaryDir copies;
        QVERIFY(copies.isValid());
        for (const QString &each : kLanguages + QStringList{QStringLiteral("en")})
            QVERIFY(QFile::copy(catalogue(each), copies.filePath(QStringLiteral("orvex_%1.ts").arg(each))));

        QProcess update;
        update.start(QStringLiteral("bash"),
                     {QStringLiteral(ORVEX_SOURCE_DIR "/scripts/update-translations.sh"),
                      copies.path()});
        QVERIFY(update.waitForFinished(300000));
        QVERIFY2(update.exitCode() == 0, update.readAllStandardError().constData());

        const QList<Entry> committed = readCatalogue(catalogue(language));
        const QList<Entry> current =
            readCatalogue(copies.filePath(QStringLiteral("orvex_%1.ts").arg(language)));
        // An unreadable file gives no entries, and the loop below would then find no faults in it.
        QVERIFY(!current.isEmpty());

        QStringList currentKeys;
        // Gathered rather than failed one by one, so that a single run names them all.
        QStringList faults;
        for (const Entry &entry : current) {
            currentKeys << entry.key();
            if (entry.unfinished || entry.translations.join(QString()).isEmpty())
                faults << QStringLiteral("untranslated: %1: \"%2\"").arg(entry.context, entry.source);
            for (const QString &translation : entry.translations) {
                // A singular form may say "one" in words instead of %n.
                if (placeholders(translation) != placeholders(entry.source))
                    faults << QStringLiteral("placeholders differ: %1: \"%2\" -> \"%3\"")
                                  .arg(entry.context, entry.source, translation);
            }
        }
        for (const Entry &entry : committed) {
            if (!currentKeys.contains(entry.key()))
                faults << QStringLiteral("no longer in the sources: %1: \"%2\"")
                              .arg(entry.context, entry.source);
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // The command line's help in each language is its translation, not the English text.
    void commandLineSpeaksTheLanguage_data() { everyTextIsTranslated_data(); }

    void commandLineSpeaksTheLanguage()
    {
        QFETCH(QString, language);
        const ProgramRun english = runCli({QStringLiteral("--help")}, QStringLiteral("en"));
        const ProgramRun translated = runCli({QStringLiteral("--help")}, language);
        QCOMPARE(english.status, 0);
        QCOMPARE(translated.status, 0);
        QVERIFY(english.out != translated.out);
        QStringList found;
        for (const Entry &entry : readCatalogue(catalogue(language))) {
            // Only the first line of the first form is looked for, so a text of several lines
            // counts once its opening shows.
            const QString text = entry.translations.value(0).section(u'\n', 0, 0);
            // Texts of up to 12 characters could turn up by chance, and one equal to its source
            // proves nothing.
            if (text.size() > 12 && text != entry.source && translated.out.contains(text))
                found << text;
        }
        QVERIFY2(found.size() >= 3, qPrintable(translated.out));
    }

    // The window in German: its controls carry the German texts, none is left in English, and
    // Qt's own buttons are German too.
    void windowSpeaksGerman()
    {
        // Keyed by source alone, so of several entries with the same source the last one stays.
        // Texts that German leaves unchanged are left out, or a correct label would be reported as
        // English.
        QHash<QString, QString> german; // English source -> German
        for (const Entry &entry : readCatalogue(catalogue(QStringLiteral("de")))) {
            if (entry.translations.value(0) != entry.source)
                german.insert(entry.source, entry.translations.value(0));
        }
        COrvexDVDRipperDlg window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QStringList inGerman;
        QStringList inEnglish;
        // A text found in neither form, such as one put together at run time, is passed over. The
        // English check comes first, so a text that is both a source and a translation counts as
        // English.
        const auto look = [&](const QString &text, const QString &what) {
            if (text.isEmpty())
                return;
            if (german.contains(text))
                inEnglish << QStringLiteral("%1 \"%2\"").arg(what, text);
            else if (std::find(german.cbegin(), german.cend(), text) != german.cend())
                inGerman << text;
        };
        for (QAbstractButton *button : window.findChildren<QAbstractButton *>()) {
            look(button->text(), QStringLiteral("button"));
            look(button->toolTip(), QStringLiteral("tooltip"));
        }
        for (QLabel *label : window.findChildren<QLabel *>())
            look(label->text(), QStringLiteral("label"));
        QVERIFY2(inEnglish.isEmpty(), qPrintable(inEnglish.join(u'\n')));
        // Keeps the check above from passing merely because no known text was found.
        QVERIFY2(inGerman.size() >= 5, qPrintable(inGerman.join(u'\n')));

        // This text comes from Qt's own translations, not from the catalogue read above.
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    }
};

int main(int argc, char *argv[])
{
    // Declared first and so destroyed last: its temporary folders outlive the application object.
    TestEnvironment env;
    // Read as the application starts, before the translations are installed.
    qputenv("LANGUAGE", "de");
    // Functions registered with Q_COREAPP_STARTUP_FUNCTION run inside this constructor, among them
    // the one that installs the translations.
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(res);
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
