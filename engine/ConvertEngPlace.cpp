// Putting what a conversion made into the output folder: checked first, then moved onto its name
// with its side files, or kept as a partial file, never over anything it was not agreed to replace.

#include "ConvertEng.h"

#include "FileMoves.h"
#include "OutputFile.h"

#include <QFile>

namespace {

QString stemOf(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot > slash + 1 ? path.left(dot) : path;
}

QString quotedName(const QString &path)
{
    return QLatin1Char('"') + ConvertEng::fileNameOf(path) + QLatin1Char('"');
}

} // namespace

QString ConvertEng::partialPath(const QString &output) const
{
    // In the output folder itself, so that a media server never takes it for the film.
    const QString name = fileNameOf(output);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString partial = (dot <= 0 ? name : name.left(dot)) + QStringLiteral(" (partial)") +
                            (dot <= 0 ? QString() : name.mid(dot));
    return m_outputFolder + QLatin1Char('/') + partial;
}

void ConvertEng::addSideFile(const QString &output, const QString &sidePath,
                             std::unique_ptr<OutputFile> file)
{
    m_sideFiles.push_back({sidePath.mid(stemOf(output).size()), std::move(file)});
}

void ConvertEng::discardMade()
{
    m_made.reset();
    m_sideFiles.clear();
}

void ConvertEng::setPlacement(const QString &text)
{
    std::lock_guard lock(m_hLock);
    if (m_current < 0)
        return;
    QString &placement = m_jobs.at(m_current)->placement;
    placement += (placement.isEmpty() ? QString() : QStringLiteral(", ")) + text;
}

void ConvertEng::setCurrentOutputPath(const QString &path, const QString &kept)
{
    std::lock_guard lock(m_hLock);
    if (m_current >= 0) {
        m_jobs.at(m_current)->outputPath = path;
        m_jobs.at(m_current)->keptFile = kept;
    }
}

JobOutcome ConvertEng::placeMade(const QString &output, JobOutcome converted)
{
    const JobOutcome checked = checkOutput(m_made->path(), converted);
    if (checked == JobOutcome::Succeeded) {
        if (!placeOutput(output)) {
            setCurrentError(QStringLiteral("The converted file could not be moved to ") + output);
            discardMade();
            return JobOutcome::Failed;
        }
        // What an earlier stop of this title kept is of no use now.
        const QString partial = partialPath(output);
        if (pathTaken(partial))
            QFile::remove(partial);
        return checked;
    }
    // A file cut short or failing its check replaces nothing; it is kept aside when it plays.
    if (converted != JobOutcome::Stopped && m_checkedSeconds <= 0) {
        discardMade();
        setPlacement(QStringLiteral("the file made was removed"));
        return checked;
    }
    const QString partial = partialPath(output);
    if (m_made->place(partial, true) != OutputFile::Placed::Moved) {
        discardMade();
        setPlacement(QStringLiteral("the file made could not be kept"));
        return checked;
    }
    setCurrentOutputPath(partial, QString());
    setPlacement(QStringLiteral("kept as ") + quotedName(partial));
    placeSideFiles(partial, true);
    return checked;
}

// Moves the checked file to the output's path. What is there is replaced only when the user
// agreed; a file that appeared there during the conversion is kept, unless the user agrees now,
// and the output takes a numbered name beside it. Its side files follow it.
bool ConvertEng::placeOutput(const QString &output)
{
    bool replace = m_replaceAgreed;
    OutputFile::Placed placed = m_made->place(output, replace);
    if (placed == OutputFile::Placed::Taken && mayReplace(output)) {
        replace = true;
        placed = m_made->place(output, true);
    }
    QString target = output;
    for (int number = 2; placed == OutputFile::Placed::Taken; ++number) {
        target = numberedPath(output, number);
        if (!m_outputsMade.contains(target))
            placed = m_made->place(target, false);
    }
    if (placed != OutputFile::Placed::Moved) {
        discardMade();
        return false;
    }
    if (target != output)
        setCurrentOutputPath(target, output);
    placeSideFiles(target, replace);
    return true;
}

// Side files take their MP4's name; where only a side file's name is taken, it is numbered on
// its own and the title's line says so.
void ConvertEng::placeSideFiles(const QString &output, bool replace)
{
    const QString stem = stemOf(output);
    QStringList renamed;
    for (SideFile &side : m_sideFiles) {
        const QString wanted = stem + side.suffix;
        QString target = wanted;
        OutputFile::Placed placed = side.file->place(target, replace);
        for (int number = 2; placed == OutputFile::Placed::Taken; ++number) {
            target = stem + QStringLiteral(" (%1)").arg(number) + side.suffix;
            placed = side.file->place(target, false);
        }
        if (placed != OutputFile::Placed::Moved)
            renamed << QStringLiteral("%1 could not be written").arg(quotedName(wanted));
        else if (target != wanted)
            renamed << QStringLiteral("subtitles saved as %1: %2 was kept")
                           .arg(quotedName(target), quotedName(wanted));
    }
    m_sideFiles.clear();
    if (!renamed.isEmpty())
        setPlacement(renamed.join(QStringLiteral(", ")));
}
