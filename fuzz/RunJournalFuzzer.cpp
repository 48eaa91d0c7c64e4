// The run journal reader over any bytes: a journal it takes must read back the same once written.

#include "RunJournal.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray json(reinterpret_cast<const char *>(data), qsizetype(size));
    RunJournal journal;
    QString error;
    if (!RunJournal::fromJson(json, &journal, &error))
        return 0;
    journal.doneCount();
    journal.partialOutputs();
    journal.isSameDisc(journal.label, journal.fingerprint);
    const QByteArray written = journal.toJson();
    RunJournal again;
    if (!RunJournal::fromJson(written, &again, &error) || again.toJson() != written)
        __builtin_trap();
    return 0;
}
