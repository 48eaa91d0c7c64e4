/*
 * Lists what a DVD source holds, as a text table or as JSON. runList parses the arguments into
 * ListOptions and then takes one of two paths: the titles from the disc's structure, or with
 * --files the title files as the converter probes them. Both paths write to the console's output
 * and return an exit status, and both report an unreadable source through Console::fail.
 */
#include "CommandLine.h"

#include "ConvertPlan.h"
#include "DiscJson.h"
#include "DvdStructureReader.h"
#include "TitleFileProbes.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>

#include <climits>

namespace {

struct ListOptions
{
    QString source;
    bool all = false;
    bool files = false;
    bool json = false;
};

// Fills options from the arguments; returns the reason they are wrong, "" when they are fine.
QString parseListArguments(const QStringList &arguments, ListOptions &options)
{
    for (const QString &argument : arguments) {
        if (argument == QStringLiteral("--all"))
            options.all = true;
        else if (argument == QStringLiteral("--files"))
            options.files = true;
        else if (argument == QStringLiteral("--json"))
            options.json = true;
        else if (argument.startsWith(QLatin1Char('-')) && argument.size() > 1)
            return QCoreApplication::translate("ListCommand", "list: unknown option \"%1\"")
                .arg(argument);
        else if (!options.source.isEmpty())
            return QCoreApplication::translate("ListCommand",
                                               "list: one SOURCE only, got \"%1\" and \"%2\"")
                .arg(options.source, argument);
        else
            options.source = argument;
    }
    // An empty argument leaves the source empty too, so it ends here as a missing one.
    if (options.source.isEmpty())
        return QCoreApplication::translate(
            "ListCommand", "list: SOURCE is missing (a DVD folder, an ISO image or a drive)");
    return QString();
}

// Text longer than the width is kept whole and pushes the rest of its row to the right.
QString padded(const QString &text, int width)
{
    return text.leftJustified(width);
}

// The table's columns: the heading, translated, and the width its cells take at least (as the
// English table has them); a longer heading widens its column.
struct Column
{
    const char *heading;
    int width;
};
// The headings are only marked for translation here; heading() looks them up when the table is
// printed. The rows must keep the order of ColumnIndex, which indexes them. Subtitles come last
// and are not padded, hence the width 0.
const Column kColumns[] = {
    {QT_TRANSLATE_NOOP("ListCommand", "Title"), 5},
    {QT_TRANSLATE_NOOP("ListCommand", "Set"), 3},
    {QT_TRANSLATE_NOOP("ListCommand", "Duration"), 8},
    {QT_TRANSLATE_NOOP("ListCommand", "Chapters"), 8},
    {QT_TRANSLATE_NOOP("ListCommand", "Angles"), 6},
    {QT_TRANSLATE_NOOP("ListCommand", "Video"), 14},
    {QT_TRANSLATE_NOOP("ListCommand", "Audio"), 13},
    {QT_TRANSLATE_NOOP("ListCommand", "Subtitles"), 0},
};
enum ColumnIndex
{
    kTitle,
    kSet,
    kDuration,
    kChapters,
    kAngles,
    kVideo,
    kAudio,
    kSubtitles
};

QString heading(int column)
{
    return QCoreApplication::translate("ListCommand", kColumns[column].heading);
}

// Headings and rows both ask here, which keeps them aligned in any language: a heading of 11
// characters over a width of 8 makes the whole column 11 wide.
int widthOf(int column)
{
    return int(qMax(qsizetype(kColumns[column].width), heading(column).size()));
}

// marker: " * " for the main title, " + " for another title taken by default, else blanks.
void printTitleRow(QTextStream &out, const DvdTitle &title, const char *marker)
{
    // A track without a language still shows, as "?", so the number of items equals the number of
    // tracks; "-" stands for no tracks.
    QStringList subtitles;
    for (const DvdSubtitleTrack &track : title.subtitles)
        subtitles << (track.language.isEmpty() ? QStringLiteral("?") : track.language);
    const QString mark = titleMark(title);
    out << marker << QString::number(title.number).rightJustified(widthOf(kTitle)) << "  "
        << QString::number(title.titleSet).rightJustified(widthOf(kSet)) << "  "
        << padded(clockTime(title.seconds), widthOf(kDuration)) << "  "
        << QString::number(title.chapterStarts.size()).rightJustified(widthOf(kChapters)) << "  "
        << QString::number(title.angles).rightJustified(widthOf(kAngles)) << "  "
        << padded(QStringLiteral("%1 %2").arg(title.standard, title.aspect), widthOf(kVideo))
        << "  " << padded(audioLanguages(title), widthOf(kAudio)) << "  "
        << (subtitles.isEmpty() ? QStringLiteral("-") : subtitles.join(QStringLiteral(", ")))
        << (mark.isEmpty() ? QString() : QStringLiteral("  (%1)").arg(mark)) << "\n";
}

// Keeps the first two columns in line with the readable titles, then lets the cause run across the
// remaining ones, since they have no values to show.
void printUnreadableRow(QTextStream &out, const DvdUnreadableTitle &title)
{
    out << "   " << QString::number(title.number).rightJustified(widthOf(kTitle)) << "  "
        << QString::number(title.titleSet).rightJustified(widthOf(kSet)) << "  " << title.cause
        << "\n";
}

void printHeadings(QTextStream &out)
{
    out << "   ";
    // Stops before the last column, which is written without padding so that the line has no
    // trailing blanks.
    for (int column = kTitle; column < kSubtitles; ++column)
        out << padded(heading(column), widthOf(column)) << "  ";
    out << heading(kSubtitles) << "\n";
}

// Merges the shown titles with the unreadable ones by number, then ends with a line that explains
// the marks and counts what was left out.
void printTitleTable(QTextStream &out, const DvdDisc &disc, const QList<qsizetype> &shown)
{
    out << disc.label << "  (" << QDir::toNativeSeparators(disc.source) << ")\n";
    printHeadings(out);
    const qsizetype main = disc.mainTitleIndex();
    QList<qsizetype> alsoSelected = disc.selectedTitleIndexes();
    // The main title has its own mark. Without it in this list, an empty list also means that the
    // legend needs no "+".
    alsoSelected.removeAll(main);
    // The position carries over between calls of the lambda, so an unreadable title prints once.
    // With 2 and 5 unreadable and 1 and 3 shown, the rows come as 1, 2, 3, 5. This relies on both
    // lists being in number order.
    qsizetype unreadable = 0;
    const auto printUnreadableBefore = [&](int number) {
        for (; unreadable < disc.unreadableTitles.size() &&
               disc.unreadableTitles.at(unreadable).number < number;
             ++unreadable)
            printUnreadableRow(out, disc.unreadableTitles.at(unreadable));
    };
    for (qsizetype index : shown) {
        const DvdTitle &title = disc.titles.at(index);
        printUnreadableBefore(title.number);
        printTitleRow(out, title,
                      index == main                  ? " * "
                      : alsoSelected.contains(index) ? " + "
                                                     : "   ");
    }
    // Prints the unreadable titles that come after the last shown one, or the whole list when
    // nothing is shown.
    printUnreadableBefore(INT_MAX);
    out << (alsoSelected.isEmpty()
                ? QCoreApplication::translate("ListCommand", "* main title")
                : QCoreApplication::translate("ListCommand", "* main title, + taken by default"));
    QStringList hidden;
    qsizetype short_ = 0;
    qsizetype copies = 0;
    for (qsizetype i = 0; i < disc.titles.size(); ++i) {
        if (shown.contains(i))
            continue;
        const DvdTitle &title = disc.titles.at(i);
        // The conditional picks which counter goes up. A short title that is also a duplicate or
        // scrambled counts once, among the copies.
        ++(title.duplicateOf || title.scrambled ? copies : short_);
    }
    // The count fills %n and chooses the plural form, while %1 is left for the seconds.
    if (short_ > 0)
        hidden << QCoreApplication::translate("ListCommand", "%n title(s) under %1 seconds",
                                              nullptr, int(short_))
                      .arg(kShortTitleSeconds);
    if (copies > 0)
        hidden << QCoreApplication::translate("ListCommand", "%n duplicate or scrambled title(s)",
                                              nullptr, int(copies));
    // With nothing hidden, as under --all, neither branch applies and the line ends after the
    // legend.
    if (hidden.size() == 1)
        out << QCoreApplication::translate("ListCommand", "; %1 not listed (--all lists them)")
                   .arg(hidden.first());
    else if (hidden.size() == 2)
        out << QCoreApplication::translate("ListCommand",
                                           "; %1 and %2 not listed (--all lists them)")
                   .arg(hidden.first(), hidden.last());
    out << "\n";
}

int listTitles(const ListOptions &options, Console &console)
{
    const DvdReadResult result = LibDvdStructureReader().read(options.source);
    if (!result.ok())
        return console.fail(kExitSourceUnreadable, result.error);
    // Holds indexes rather than titles, because the main title, the default selection and the JSON
    // refer to positions in disc.titles.
    QList<qsizetype> shown;
    for (qsizetype i = 0; i < result.disc.titles.size(); ++i) {
        if (options.all || !result.disc.isMinorTitle(i))
            shown.append(i);
    }
    if (options.json)
        console.out
            << QJsonDocument(discToJson(result.disc, shown)).toJson(QJsonDocument::Indented);
    else
        printTitleTable(console.out, result.disc, shown);
    return kExitOk;
}

// The title-file view: every title file under the folder, probed by the converter.
int listFiles(const ListOptions &options, Console &console)
{
    QString error;
    const QStringList titleFiles = findTitleFiles(options.source, &error);
    // An empty list is the sign of failure here; the reason comes from findTitleFiles through
    // error.
    if (titleFiles.isEmpty())
        return console.fail(kExitSourceUnreadable, error);
    TitleFileProbes probes;
    for (const QString &file : titleFiles)
        probes.addFile(file);
    // The files are added before the start, and the results are read only after the wait, when the
    // probes have ended.
    probes.start();
    probes.waitForEnd();

    QJsonArray files;
    // Text rows go out as they are reached, but JSON is gathered first so that the output is one
    // document.
    for (const auto &[path, info] : probes.results()) {
        if (options.json)
            files.append(QJsonObject{{QStringLiteral("path"), path},
                                     {QStringLiteral("duration"), info.duration.trimmed()},
                                     {QStringLiteral("format"), info.format}});
        else
            console.out << padded(info.duration.trimmed(), 10) << "  " << padded(info.format, 24)
                        << "  " << QDir::toNativeSeparators(path) << "\n";
    }
    if (options.json)
        console.out << QJsonDocument(QJsonObject{{QStringLiteral("source"), options.source},
                                                 {QStringLiteral("files"), files}})
                           .toJson(QJsonDocument::Indented);
    return kExitOk;
}

} // namespace

// The arguments are checked in full before the source is touched, so a mistyped option costs no
// disc access.
int runList(const QStringList &arguments, Console &console)
{
    ListOptions options;
    const QString wrong = parseListArguments(arguments, options);
    if (!wrong.isEmpty())
        return console.fail(kExitBadArguments, wrong);
    return options.files ? listFiles(options, console) : listTitles(options, console);
}
