/*
 * Collects the title files of a folder by walking it, and wraps a single plan as a queue of one,
 * so that one source and many are converted by the same console code.
 */
#include "ConvertPlan.h"

#include "QueueRun.h"
#include "TitleFileWalk.h"

#include <QCoreApplication>
#include <QFileInfo>

QStringList findTitleFiles(const QString &source, QString *error)
{
    const QFileInfo folder(source);
    // Both ways to fail set error and return an empty list, which is how planSource recognises
    // them.
    if (!folder.isDir()) {
        *error =
            QCoreApplication::translate(
                "ConvertPlan", "\"%1\" is not a folder: --files takes the title files of a DVD "
                               "folder or of a mounted disc")
                .arg(source);
        return {};
    }
    QStringList files;
    walkTitleFiles(QStringLiteral(".VOB"), folder.absoluteFilePath(),
                   [&files](const QString &path) {
                       files << path;
                       return true;
                   });
    if (files.isEmpty())
        *error = QCoreApplication::translate("ConvertPlan", "\"%1\" holds no title files (.VOB)")
                     .arg(source);
    return files;
}

int convertPlan(const RunJournal &plan, const RunJournalFile &journal, Console &console,
                bool resumed, const QList<RunFollower *> &followers, int titlesAtOnce)
{
    // A single source is a queue of one, keeping the journal of a run.
    ConversionQueue queue;
    QueueEntry entry;
    entry.run = plan;
    queue.add(entry);
    // The run's journal is given and the queue's left empty, the reverse of what convertWith
    // passes for several sources.
    return convertOnConsole(queue, {journal, std::nullopt, resumed}, nullptr, console, followers,
                            titlesAtOnce);
}
