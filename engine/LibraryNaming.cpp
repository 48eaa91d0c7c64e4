/*
 * Turns the titles of a disc into output paths, tags and cover choices by the user's naming.
 * libraryTitles comes first, as it needs the whole run to tell the film and the episode numbers;
 * libraryOutput then builds one title's path from the layout and lets a template replace it, and
 * libraryCover takes the poster's path from that result. Names and templates come from the user or
 * the label, so the paths are put together from parts that went through safeRelativePath. The
 * naming itself goes to JSON and back, and suggestedNaming gives its first values from the disc.
 */
#include "LibraryNaming.h"

#include "LabelSuggestion.h"
#include "OutputNames.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

// In the order of the enum, because toJson takes the layout's value as the index. fromJson finds
// the layout by its text, so a changed text makes objects already written unreadable.
const QList<std::pair<LibraryNaming::Layout, QString>> kLayoutNames = {
    {LibraryNaming::Layout::Plain, QStringLiteral("plain")},
    {LibraryNaming::Layout::Film, QStringLiteral("film")},
    {LibraryNaming::Layout::Series, QStringLiteral("series")},
};

// In small letters, as fields are lowered before the comparison. A field added here also needs a
// value in expandedTemplate, or it passes the check and expands to nothing.
const QStringList kTemplateFields = {QStringLiteral("label"),  QStringLiteral("title"),
                                     QStringLiteral("name"),   QStringLiteral("year"),
                                     QStringLiteral("show"),   QStringLiteral("season"),
                                     QStringLiteral("episode")};

// Shared by the check and the expansion, so that both agree on what a field is. Only letters
// count: "{title2}" is plain text to both.
const QRegularExpression &fieldPattern()
{
    static const QRegularExpression field(QStringLiteral("\\{([A-Za-z]+)\\}"));
    return field;
}

// Two is the least width, not the greatest: 3 gives "03", 120 stays "120".
QString twoDigits(int number)
{
    return QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0'));
}

// A name of nothing but punctuation ("../..") names nothing.
QString usableName(const QString &text)
{
    const QString name = cleanedNamePart(text);
    const bool hasWord =
        std::any_of(name.begin(), name.end(), [](QChar c) { return c.isLetterOrNumber(); });
    return hasWord ? name : QString();
}

// Tries the user's name, then the one the label suggests, then "DVD", so the result is never empty
// and can always name a folder.
QString nameOrFallback(const LibraryNaming &naming, const QString &label)
{
    QString name = usableName(naming.name);
    if (name.isEmpty())
        name = usableName(suggestFromLabel(label).name);
    return name.isEmpty() ? QStringLiteral("DVD") : name;
}

// The disc number keeps extras of a set apart, since title 3 of discs 1 and 2 would otherwise
// share a name: "My Film - Disc 2 - Title 03". One arg call fills in all three texts, so that a
// "%2" inside the name stays text.
QString extraName(const QString &name, const LibraryNaming &naming, int number)
{
    const QString disc =
        naming.disc > 1 ? QStringLiteral(" - Disc %1").arg(naming.disc) : QString();
    return QStringLiteral("%1%2 - Title %3").arg(name, disc, twoDigits(number));
}

// The extension goes on before the cleaning, so that the last part is fitted with its extension
// included.
QString joinedPath(const QStringList &folders, const QString &name, const QString &extension)
{
    return safeRelativePath(
        (folders + QStringList{withExtension(name, extension)}).join(QLatin1Char('/')));
}

// Keeps the "/" at the end so that a name can be appended directly; empty for a path without
// folders.
QString folderOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : path.left(slash + 1);
}

// For "My Film" of 2003 the film goes to "My Film (2003)/My Film (2003).mp4" and title 2 to "My
// Film (2003)/extras/My Film - Title 02.mp4". The title tag leaves the year out, and extras get no
// poster.
LibraryOutput filmOutput(const LibraryNaming &naming, const QString &name,
                         const LibraryTitle &title, const QString &extension)
{
    const QString base =
        naming.year > 0 ? QStringLiteral("%1 (%2)").arg(name).arg(naming.year) : name;
    LibraryOutput output;
    output.tags.year = naming.year;
    output.tags.mediaType = OutputTags::kFilm;
    // A later disc of a set holds the film's extras; its main title is one of them.
    if (title.film && naming.disc <= 1) {
        output.path = joinedPath({base}, base, extension);
        output.tags.title = name;
        output.coverPath = safeRelativePath(base + QStringLiteral("/poster.jpg"));
    } else {
        output.tags.title = extraName(name, naming, title.number);
        output.path = joinedPath({base, QStringLiteral("extras")}, output.tags.title, extension);
    }
    return output;
}

// Episode 5 of season 2 goes to "Friends/Season 02/Friends S02E05.mp4". A title with episode 0
// goes to the season's "extras" folder, without an episode tag or a cover path.
LibraryOutput seriesOutput(const LibraryNaming &naming, const QString &show,
                           const LibraryTitle &title, const QString &extension)
{
    // A negative season counts as 0, which gives "Season 00".
    const int season = qMax(0, naming.season);
    const QString seasonFolder = QStringLiteral("Season ") + twoDigits(season);
    LibraryOutput output;
    output.tags.year = naming.year;
    output.tags.show = show;
    output.tags.season = season;
    output.tags.mediaType = OutputTags::kTvShow;
    if (title.episode > 0) {
        output.tags.title =
            QStringLiteral("%1 S%2E%3").arg(show, twoDigits(season), twoDigits(title.episode));
        output.tags.episode = title.episode;
        output.path = joinedPath({show, seasonFolder}, output.tags.title, extension);
        // The same path for each episode of a season, as the picture stands for the folder.
        output.coverPath =
            safeRelativePath(show + u'/' + seasonFolder + QStringLiteral("/folder.jpg"));
    } else {
        output.tags.title = extraName(show, naming, title.number);
        output.path = joinedPath({show, seasonFolder, QStringLiteral("extras")}, output.tags.title,
                                 extension);
    }
    return output;
}

// Expects a template that nameTemplateProblem accepts; an unknown field would expand to nothing.
// "{show}/{season}x{episode}" gives "Friends/02x05". A missing year is empty text, while a title
// that is no episode gives "00".
QString expandedTemplate(const LibraryNaming &naming, const QString &label, const QString &name,
                         const LibraryTitle &title)
{
    QString cleanLabel = cleanedNamePart(label);
    const QHash<QString, QString> values = {
        {QStringLiteral("label"), cleanLabel.isEmpty() ? QStringLiteral("DVD") : cleanLabel},
        {QStringLiteral("title"), twoDigits(title.number)},
        {QStringLiteral("name"), name},
        {QStringLiteral("show"), name},
        {QStringLiteral("year"), naming.year > 0 ? QString::number(naming.year) : QString()},
        {QStringLiteral("season"), twoDigits(qMax(0, naming.season))},
        {QStringLiteral("episode"), twoDigits(title.episode)},
    };
    // Copies the text between the fields and puts the values in as it goes. The result is not
    // searched again, so braces inside a name are not taken for a field.
    QString expanded;
    qsizetype at = 0;
    QRegularExpressionMatchIterator fields = fieldPattern().globalMatch(naming.nameTemplate);
    while (fields.hasNext()) {
        const QRegularExpressionMatch field = fields.next();
        expanded += naming.nameTemplate.mid(at, field.capturedStart() - at);
        // A value never makes a folder of its own.
        expanded += QString(values.value(field.captured(1).toLower()))
                        .replace(QLatin1Char('/'), QLatin1Char('_'));
        at = field.capturedEnd();
    }
    return expanded + naming.nameTemplate.mid(at);
}

} // namespace

// Characters are replaced one for one before the ends are cut. Text of nothing but dots and blanks
// comes back empty, and safeRelativePath relies on that to drop "..".
QString cleanedNamePart(const QString &text)
{
    QString part;
    for (const QChar c : text)
        part += canStandInFileName(c) ? c : QLatin1Char('_');
    // Leading dots would hide the file; trailing dots and blanks do not survive on every system.
    while (part.startsWith(QLatin1Char('.')) || part.startsWith(QLatin1Char(' ')))
        part.remove(0, 1);
    while (part.endsWith(QLatin1Char('.')) || part.endsWith(QLatin1Char(' ')))
        part.chop(1);
    return part;
}

// Cleans each part on its own, so that the "/" between folders survives: "../a//b." becomes "a/b".
QString safeRelativePath(const QString &path)
{
    QStringList parts;
    for (const QString &part : path.split(QLatin1Char('/'))) {
        const QString clean = fittedFileName(cleanedNamePart(part));
        if (!clean.isEmpty())
            parts << clean;
    }
    return parts.join(QLatin1Char('/'));
}

QJsonObject LibraryNaming::toJson() const
{
    QJsonObject object = {
        {QStringLiteral("layout"), kLayoutNames.at(qsizetype(layout)).second},
        {QStringLiteral("name"), name},
        {QStringLiteral("year"), year},
        {QStringLiteral("season"), season},
        {QStringLiteral("firstEpisode"), firstEpisode},
        {QStringLiteral("disc"), disc},
    };
    if (!nameTemplate.isEmpty())
        object.insert(QStringLiteral("template"), nameTemplate);
    if (!cover.isEmpty())
        object.insert(QStringLiteral("cover"), cover);
    return object;
}

// Reads into a local value first, so that *naming stays untouched on failure. An unknown or
// missing layout fails, and so does a template with an unknown field.
bool LibraryNaming::fromJson(const QJsonObject &object, LibraryNaming *naming)
{
    const QString layoutName = object.value(QStringLiteral("layout")).toString();
    LibraryNaming read;
    // Needed because the default layout, Plain, would otherwise hide an unknown text.
    bool known = false;
    for (const auto &[layout, text] : kLayoutNames) {
        if (text == layoutName) {
            read.layout = layout;
            known = true;
        }
    }
    read.name = object.value(QStringLiteral("name")).toString();
    read.year = object.value(QStringLiteral("year")).toInt();
    // Season and first episode fall back to 1 when absent, as in a new LibraryNaming; 0 is a valid
    // season.
    read.season = object.value(QStringLiteral("season")).toInt(1);
    read.firstEpisode = object.value(QStringLiteral("firstEpisode")).toInt(1);
    read.disc = object.value(QStringLiteral("disc")).toInt();
    read.nameTemplate = object.value(QStringLiteral("template")).toString();
    read.cover = object.value(QStringLiteral("cover")).toString();
    if (!known || !nameTemplateProblem(read.nameTemplate).isEmpty())
        return false;
    *naming = read;
    return true;
}

// Either sign is enough for a series: an episode mark on some title or a season in the label,
// season 0 included. The first episode stays 1 even for a later disc, since the label does not
// tell it.
LibraryNaming suggestedNaming(const DvdDisc &disc)
{
    const LabelSuggestion label = suggestFromLabel(disc.label);
    LibraryNaming naming;
    const bool series = std::any_of(disc.titles.begin(), disc.titles.end(),
                                    [](const DvdTitle &title) { return title.episode > 0; });
    naming.layout =
        series || label.season >= 0 ? LibraryNaming::Layout::Series : LibraryNaming::Layout::Film;
    naming.name = label.name;
    naming.year = label.year;
    naming.season = label.season >= 0 ? label.season : 1;
    naming.disc = label.disc;
    return naming;
}

// Reports the first unknown field, spelled as the user wrote it. A template without fields, the
// empty one included, has no problem.
QString nameTemplateProblem(const QString &nameTemplate)
{
    QRegularExpressionMatchIterator fields = fieldPattern().globalMatch(nameTemplate);
    while (fields.hasNext()) {
        const QString field = fields.next().captured(1);
        if (!kTemplateFields.contains(field.toLower()))
            return QCoreApplication::translate("LibraryNaming",
                                               "{%1} is not a field: the fields are {%2}")
                .arg(field, kTemplateFields.join(QStringLiteral("} {")));
    }
    return QString();
}

// Gives one result for each number, in order and with repeats, since namedEntries walks the list
// by place. All entries with the film's number are marked as the film.
QList<LibraryTitle> libraryTitles(const LibraryNaming &naming, const DvdDisc &disc,
                                  const QList<int> &numbers)
{
    const qsizetype main = disc.mainTitleIndex();
    const int mainNumber = main >= 0 ? disc.titles.at(main).number : 0;
    const bool discHasEpisodes =
        std::any_of(disc.titles.begin(), disc.titles.end(),
                    [](const DvdTitle &title) { return title.episode > 0; });
    const auto titleOf = [&disc](int number) {
        const auto found =
            std::find_if(disc.titles.begin(), disc.titles.end(),
                         [number](const DvdTitle &title) { return title.number == number; });
        return found == disc.titles.end() ? DvdTitle{} : *found;
    };
    // 0 when the main title is not in the run, and the loop then looks for the longest. On equal
    // lengths the earlier title stays, because the comparison is strict.
    int filmNumber = numbers.contains(mainNumber) ? mainNumber : 0;
    double longest = -1;
    for (int number : numbers) {
        if (filmNumber != mainNumber && titleOf(number).seconds > longest) {
            longest = titleOf(number).seconds;
            filmNumber = number;
        }
    }
    QList<LibraryTitle> placed;
    for (qsizetype place = 0; place < numbers.size(); ++place) {
        LibraryTitle title;
        title.number = numbers.at(place);
        // An episode keeps its number when only some are converted: with firstEpisode 5, the
        // disc's third episode is 5 + 3 - 1 = 7 even alone in the run. On a disc with episode
        // marks, a title without one gets 0.
        const int order = discHasEpisodes ? titleOf(title.number).episode : int(place) + 1;
        title.episode = order > 0 ? naming.firstEpisode + order - 1 : 0;
        placed << title;
    }
    for (LibraryTitle &title : placed)
        title.film = title.number == filmNumber;
    return placed;
}

// The layout's output is made even when a template replaces its path, because its tags and the
// cover's file name are still used.
LibraryOutput libraryOutput(const LibraryNaming &naming, const QString &label,
                            const LibraryTitle &title, const QString &extension)
{
    const QString name = nameOrFallback(naming, label);
    LibraryOutput output;
    if (naming.layout == LibraryNaming::Layout::Film)
        output = filmOutput(naming, name, title, extension);
    else if (naming.layout == LibraryNaming::Layout::Series)
        output = seriesOutput(naming, name, title, extension);
    if (naming.nameTemplate.isEmpty())
        return output;
    // Cleaned before the extension goes on, so that a template that expands to nothing can be told
    // by its empty result.
    const QString expanded = safeRelativePath(expandedTemplate(naming, label, name, title));
    // A template that leaves no name keeps the layout's (or the plain) name.
    if (expanded.isEmpty())
        return output;
    const QString path = safeRelativePath(withExtension(expanded, extension));
    output.path = path;
    // The plain layout has set no title tag, so the file's name serves: "Friends/02x05.mp4" gives
    // "02x05".
    if (naming.layout == LibraryNaming::Layout::Plain)
        output.tags.title = withoutExtension(path.mid(path.lastIndexOf(u'/') + 1), extension);
    // The poster keeps its name but follows the template's folder: with "Films/My Film.mp4", "My
    // Film (2003)/poster.jpg" becomes "Films/poster.jpg".
    if (!output.coverPath.isEmpty())
        output.coverPath =
            folderOf(path) + output.coverPath.mid(output.coverPath.lastIndexOf(u'/') + 1);
    return output;
}

// The words are compared exactly; other text, even "Auto", is taken as a picture's path.
CoverChoice libraryCover(const LibraryNaming &naming, const LibraryOutput &output)
{
    CoverChoice cover;
    if (naming.cover == QLatin1String("none"))
        return cover;
    const bool named =
        naming.layout != LibraryNaming::Layout::Plain || !naming.nameTemplate.isEmpty();
    if (naming.cover.isEmpty() && !named)
        return cover;
    const bool file = !naming.cover.isEmpty() && naming.cover != QLatin1String("auto");
    cover.source = file ? CoverChoice::Source::File : CoverChoice::Source::Frame;
    cover.file = file ? naming.cover : QString();
    cover.posterPath = output.coverPath;
    return cover;
}

QString libraryOutputPath(const LibraryNaming &naming, const DvdDisc &disc,
                          const QList<int> &numbers, int number, const QString &extension)
{
    if (naming.isPlain())
        return QString();
    // Places the whole run even for one title, since its episode number or film mark can depend on
    // the others. The first entry with the number gives the path.
    for (const LibraryTitle &title : libraryTitles(naming, disc, numbers)) {
        if (title.number == number)
            return libraryOutput(naming, disc.label, title, extension).path;
    }
    return QString();
}
