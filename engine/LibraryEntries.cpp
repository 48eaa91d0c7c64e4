#include "LibraryEntries.h"

#include "LibraryNaming.h"
#include "TitleOutput.h"

#include <algorithm>

namespace {

// The names of the naming alone, before any entry's part is told apart.
QList<NamedEntry> wholeTitleEntries(const RunJournal &run, const DvdDisc &disc,
                                    const QString &extension)
{
    QList<NamedEntry> named;
    QList<int> titleNumbers;
    for (const JournalEntry &entry : run.entries) {
        // A name the user gave is a file name; only the naming makes folders.
        named << NamedEntry{entry.outputName.mid(entry.outputName.lastIndexOf(u'/') + 1), {}, {}};
        if (entry.file.isEmpty())
            titleNumbers << entry.title;
    }
    if (run.naming.isPlain() || !run.titlesView)
        return named;
    const QList<LibraryTitle> titles = libraryTitles(run.naming, disc, titleNumbers);
    for (qsizetype e = 0, t = 0; e < run.entries.size(); ++e) {
        if (!run.entries.at(e).file.isEmpty())
            continue;
        const LibraryOutput output =
            libraryOutput(run.naming, run.label, titles.at(t++), extension);
        NamedEntry &entry = named[e];
        entry.tags = output.tags;
        entry.cover = libraryCover(run.naming, output);
        if (output.path.isEmpty())
            continue;
        const qsizetype slash = output.path.lastIndexOf(QLatin1Char('/'));
        entry.outputName = entry.outputName.isEmpty()
                               ? output.path
                               : output.path.left(slash + 1) + entry.outputName;
    }
    return named;
}

// The name with the part's chapters before its extension, so that two parts of one title do not
// take each other's name: "<label> - Title 01 - chapters 3-7.mp4", " - chapter 3" for one.
QString partName(const QString &name, ChapterRange chapters, const QString &extension)
{
    const QString part =
        chapters.first == chapters.last
            ? QStringLiteral(" - chapter %1").arg(chapters.first)
            : QStringLiteral(" - chapters %1-%2").arg(chapters.first).arg(chapters.last);
    const QString ending = QLatin1Char('.') + extension;
    if (extension.isEmpty() || !name.endsWith(ending))
        return name + part;
    return name.chopped(ending.size()) + part + ending;
}

} // namespace

QList<NamedEntry> namedEntries(const RunJournal &run, const DvdDisc &disc, const QString &extension)
{
    QList<NamedEntry> named = wholeTitleEntries(run, disc, extension);
    for (qsizetype e = 0; e < run.entries.size(); ++e) {
        const JournalEntry &entry = run.entries.at(e);
        const auto title =
            std::find_if(disc.titles.begin(), disc.titles.end(),
                         [&entry](const DvdTitle &each) { return each.number == entry.title; });
        // A name the user gave is kept as it is.
        if (entry.choices.chapters.isWhole() || !entry.outputName.isEmpty() ||
            !entry.file.isEmpty() || title == disc.titles.end())
            continue;
        QString &name = named[e].outputName;
        if (name.isEmpty())
            name = usualTitleOutputName(disc.label, *title, extension);
        name = partName(name, entry.choices.chapters, extension);
    }
    return named;
}
