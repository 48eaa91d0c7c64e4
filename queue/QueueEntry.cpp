#include "QueueEntry.h"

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
    const qsizetype count = run.entries.size();
    switch (state) {
    case QueueState::Waiting:
        return QStringLiteral("Waiting");
    case QueueState::Reading:
        return QStringLiteral("Reading title %1 of %2").arg(current).arg(count);
    case QueueState::Converting:
        return QStringLiteral("Converting title %1 of %2").arg(current).arg(count);
    case QueueState::Paused:
        return QStringLiteral("Paused before title %1 of %2").arg(current).arg(count);
    case QueueState::Stopped:
        return QStringLiteral("Stopped");
    case QueueState::Done:
        return QStringLiteral("Done");
    case QueueState::Failed:
        break;
    }
    return QStringLiteral("Failed: %1").arg(cause);
}

QString QueueEntry::titlesText() const
{
    QStringList titles;
    for (const JournalEntry &entry : run.entries) {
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
        if (!presets.contains(entry.preset))
            presets << entry.preset;
    }
    return presets.join(QStringLiteral(", "));
}
