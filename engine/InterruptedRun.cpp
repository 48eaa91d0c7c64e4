#include "InterruptedRun.h"

#include <QCoreApplication>
#include <QDir>

bool takeInterruptedRun(const QString &path, InterruptedRun *run, QString *error)
{
    RunJournalFile file(path);
    if (!file.take())
        return false;
    RunJournal journal;
    if (!file.load(&journal, error)) {
        const QString aside = file.setAside();
        if (!aside.isEmpty())
            *error += QCoreApplication::translate("InterruptedRun", "\nIt was set aside as \"%1\".")
                          .arg(QDir::toNativeSeparators(aside));
        return false;
    }
    const QList<int> pending = journal.pendingEntries();
    // A run killed after its last title but before it removed its journal left nothing to do.
    if (pending.isEmpty()) {
        file.remove();
        return false;
    }
    *run = {file, journal, pending};
    return true;
}
