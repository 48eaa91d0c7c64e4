#pragma once

#include "DvdDisc.h"
#include "DvdTitleReader.h"

#include <QFile>
#include <QList>
#include <QString>

#include <atomic>
#include <functional>

// A title's sectors read from its source into a file, so that the source is free again long
// before the title is converted. The sectors are read through DvdTitleReader, as a conversion
// reads them (damage retried, then skipped and counted); the copy keeps each sector read with its
// place in the title set, and CopiedTitleSectors serves them back to the same reader.
//
// A copy is two files: the sectors (path) and, written last, its index (path + ".index"); a copy
// without its index was cut short.
struct TitleCopyResult
{
    bool ok = false;
    QString error;      // when not ok
    qint64 skipped = 0; // sectors that could not be read
    qint64 sectorsRead = 0;
};

// Bytes of free space a copy of the title needs, with room to spare.
qint64 copyBytesNeeded(qint64 titleSectors);
// Why folder cannot take a copy of that many bytes ("Not enough free space ..."); "" when it can.
QString copySpaceProblem(const QString &folder, qint64 bytes, const QString &what);

// A new copy's path in folder (a hidden file, unique to this process).
QString newCopyPath(const QString &folder, int title);

// Reads the title's cells of the angle from source into a copy at path. progress is told the
// sectors done and the title's total; a set stop flag ends the reading and removes the copy.
TitleCopyResult copyTitle(SectorSource &source, const DvdTitle &title, int angle,
                          const QString &path, const std::atomic<bool> *stop = nullptr,
                          const std::function<void(qint64, qint64)> &progress = {});

// Whether the copy at path was read to its end and is whole.
bool copyIsIntact(const QString &path);
// Removes the copy's files.
void removeCopy(const QString &path);

// The sectors of a copy, as the title set's sectors that were read into it; the others (damage
// skipped while copying, other titles) cannot be read.
class CopiedTitleSectors final : public SectorSource
{
public:
    explicit CopiedTitleSectors(const QString &path);

    // Empty once the copy is open; otherwise why it is not.
    QString error() const { return m_error; }

    bool read(uint32_t sector, int count, unsigned char *buffer) override;
    qint64 sectorCount() const override { return m_sourceSectors; }

private:
    struct Run
    {
        uint32_t first;
        qint64 count;
        qint64 offset; // in the copy, bytes
    };

    QFile m_file;
    QList<Run> m_runs; // by first sector
    qint64 m_sourceSectors = -1;
    QString m_error;
};
