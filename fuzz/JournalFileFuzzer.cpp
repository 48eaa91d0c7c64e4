// A journal file's bytes, in any of the shapes the runs and queues have written, read as a run's
// journal file and as a queue's, as they are read when an interrupted run or queue is taken up:
// whatever is taken must read back the same once written.

#include "QueueJournal.h"
#include "RunJournal.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

namespace {

QString journalFolder()
{
    static const QTemporaryDir folder;
    return folder.path();
}

void readAsRunJournal(const QByteArray &bytes)
{
    const RunJournalFile file(journalFolder() + QStringLiteral("/run.json"));
    QFile written(file.path());
    if (!written.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        written.write(bytes) != bytes.size())
        __builtin_trap();
    written.close();
    RunJournal journal;
    QString error;
    if (!file.load(&journal, &error))
        return;
    journal.pendingEntries();
    journal.partialOutputs();
    const RunJournalFile again(journalFolder() + QStringLiteral("/again.json"));
    RunJournal readBack;
    if (!again.save(journal, &error) || !again.load(&readBack, &error) ||
        readBack.toJson() != journal.toJson())
        __builtin_trap();
}

void readAsQueueJournal(const QByteArray &bytes)
{
    QList<QueueEntry> entries;
    QString error;
    if (!QueueJournal::fromJson(bytes, &entries, &error))
        return;
    for (const QueueEntry &entry : std::as_const(entries)) {
        entry.pendingCount();
        entry.stateText();
    }
    const QByteArray written = QueueJournal::toJson(entries);
    QList<QueueEntry> again;
    if (!QueueJournal::fromJson(written, &again, &error) || QueueJournal::toJson(again) != written)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    readAsRunJournal(bytes);
    readAsQueueJournal(bytes);
    return 0;
}
