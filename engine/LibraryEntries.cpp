#include "LibraryEntries.h"

#include "LibraryNaming.h"

QList<NamedEntry> namedEntries(const RunJournal &run, const DvdDisc &disc, const QString &extension)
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
