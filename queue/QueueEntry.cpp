#include "QueueEntry.h"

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
    case QueueState::Done:
        return QStringLiteral("Done");
    case QueueState::Failed:
        break;
    }
    return QStringLiteral("Failed: %1").arg(cause);
}
