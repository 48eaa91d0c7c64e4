/*
 * Answers questions about one entry and words it for display, from the state, the cause and the
 * run's list of titles. Nothing here changes the entry, so it works equally on the copies the
 * queue hands out.
 */
#include "QueueEntry.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

bool QueueEntry::isUnderWay() const
{
    return state == QueueState::Reading || state == QueueState::Converting ||
           state == QueueState::Paused;
}

bool QueueEntry::isFinished() const
{
    return state == QueueState::Done || state == QueueState::Failed;
}

QString QueueEntry::stateText() const
{
    // Counts the finished titles too, so the total stays the same when a partly converted entry is
    // taken up again.
    const qsizetype count = run.entries.size();
    switch (state) {
    case QueueState::Waiting:
        return QCoreApplication::translate("QueueEntry", "Waiting");
    case QueueState::Reading:
        return QCoreApplication::translate("QueueEntry", "Reading title %1 of %2")
            .arg(current)
            .arg(count);
    case QueueState::Converting:
        return QCoreApplication::translate("QueueEntry", "Converting title %1 of %2")
            .arg(current)
            .arg(count);
    case QueueState::Paused:
        return QCoreApplication::translate("QueueEntry", "Paused before title %1 of %2")
            .arg(current)
            .arg(count);
    case QueueState::Stopped:
        return QCoreApplication::translate("QueueEntry", "Stopped");
    case QueueState::Done:
        return QCoreApplication::translate("QueueEntry", "Done");
    case QueueState::Failed:
        // Leaves the switch for the text below, which needs the cause.
        break;
    }
    // The queue's own causes are kept in English and shown translated; a source's stays English.
    return QCoreApplication::translate("QueueEntry", "Failed: %1")
        .arg(QCoreApplication::translate("QueueEntry", cause.toUtf8().constData()));
}

QString QueueEntry::titlesText() const
{
    QStringList titles;
    for (const JournalEntry &entry : run.entries) {
        // A journal entry without a file is a disc title, shown by number; title files are shown
        // relative to the source folder, or by bare name when there is none.
        if (entry.file.isEmpty())
            titles << QString::number(entry.title);
        else if (run.sourcePath.isEmpty())
            titles << QFileInfo(entry.file).fileName();
        else
            titles << QDir::toNativeSeparators(QDir(run.sourcePath).relativeFilePath(entry.file));
    }
    return titles.join(QStringLiteral(", "));
}

QString QueueEntry::presetText() const
{
    QStringList presets;
    for (const JournalEntry &entry : run.entries) {
        // Keeps the order of first use: presets A, B, A give "A, B".
        if (!presets.contains(entry.preset))
            presets << entry.preset;
    }
    return presets.join(QStringLiteral(", "));
}
