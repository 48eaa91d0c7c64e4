#include "CommandLine.h"

#include "ConvertPlan.h"
#include "DiscJson.h"
#include "DvdStructureReader.h"
#include "TitleFileProbes.h"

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
            return QStringLiteral("list: unknown option \"%1\"").arg(argument);
        else if (!options.source.isEmpty())
            return QStringLiteral("list: one SOURCE only, got \"%1\" and \"%2\"")
                .arg(options.source, argument);
        else
            options.source = argument;
    }
    if (options.source.isEmpty())
        return QStringLiteral("list: SOURCE is missing (a DVD folder, an ISO image or a drive)");
    return QString();
}

QString padded(const QString &text, int width)
{
    return text.leftJustified(width);
}

// marker: " * " for the main title, " + " for another title taken by default, else blanks.
void printTitleRow(QTextStream &out, const DvdTitle &title, const char *marker)
{
    QStringList subtitles;
    for (const DvdSubtitleTrack &track : title.subtitles)
        subtitles << (track.language.isEmpty() ? QStringLiteral("?") : track.language);
    const QString mark = titleMark(title);
    out << marker << QString::number(title.number).rightJustified(5) << "  "
        << QString::number(title.titleSet).rightJustified(3) << "  " << clockTime(title.seconds)
        << "  " << QString::number(title.chapterStarts.size()).rightJustified(8) << "  "
        << QString::number(title.angles).rightJustified(6) << "  "
        << padded(QStringLiteral("%1 %2").arg(title.standard, title.aspect), 14) << "  "
        << padded(audioLanguages(title), 13) << "  "
        << (subtitles.isEmpty() ? QStringLiteral("-") : subtitles.join(QStringLiteral(", ")))
        << (mark.isEmpty() ? QString() : QStringLiteral("  (%1)").arg(mark)) << "\n";
}

void printUnreadableRow(QTextStream &out, const DvdUnreadableTitle &title)
{
    out << "   " << QString::number(title.number).rightJustified(5) << "  "
        << QString::number(title.titleSet).rightJustified(3) << "  " << title.cause << "\n";
}

void printTitleTable(QTextStream &out, const DvdDisc &disc, const QList<qsizetype> &shown)
{
    out << disc.label << "  (" << QDir::toNativeSeparators(disc.source) << ")\n";
    out << "   Title  Set  Duration  Chapters  Angles  Video           Audio          Subtitles\n";
    const qsizetype main = disc.mainTitleIndex();
    QList<qsizetype> alsoSelected = disc.selectedTitleIndexes();
    alsoSelected.removeAll(main);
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
    printUnreadableBefore(INT_MAX);
    out << "* main title";
    if (!alsoSelected.isEmpty())
        out << ", + taken by default";
    QStringList hidden;
    qsizetype short_ = 0;
    qsizetype copies = 0;
    for (qsizetype i = 0; i < disc.titles.size(); ++i) {
        if (shown.contains(i))
            continue;
        const DvdTitle &title = disc.titles.at(i);
        ++(title.duplicateOf || title.scrambled ? copies : short_);
    }
    if (short_ > 0)
        hidden
            << QStringLiteral("%1 title(s) under %2 seconds").arg(short_).arg(kShortTitleSeconds);
    if (copies > 0)
        hidden << QStringLiteral("%1 duplicate or scrambled title(s)").arg(copies);
    if (!hidden.isEmpty())
        out << "; " << hidden.join(QStringLiteral(" and ")) << " not listed (--all lists them)";
    out << "\n";
}

int listTitles(const ListOptions &options, Console &console)
{
    const DvdReadResult result = LibDvdStructureReader().read(options.source);
    if (!result.ok())
        return console.fail(kExitSourceUnreadable, result.error);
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
    if (titleFiles.isEmpty())
        return console.fail(kExitSourceUnreadable, error);
    TitleFileProbes probes;
    for (const QString &file : titleFiles)
        probes.addFile(file);
    probes.start();
    probes.waitForEnd();

    QJsonArray files;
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

int runList(const QStringList &arguments, Console &console)
{
    ListOptions options;
    const QString wrong = parseListArguments(arguments, options);
    if (!wrong.isEmpty())
        return console.fail(kExitBadArguments, wrong);
    return options.files ? listFiles(options, console) : listTitles(options, console);
}
