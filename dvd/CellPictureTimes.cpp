#include "CellPictureTimes.h"

#include "PackFields.h"
#include "PackRetimer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr int kUnitStartPtm = 45 + 12; // in a navigation pack's presentation control packet
constexpr int kLongestUnit = 2048;     // sectors looked back through for a cell's last unit

bool isNavigationPack(const unsigned char *sector)
{
    static const unsigned char privateStream2[] = {0x00, 0x00, 0x01, 0xbf};
    return isPackHeader(sector) && std::memcmp(sector + 38, privateStream2, 4) == 0 &&
           sector[44] == 0x00 && std::memcmp(sector + 1024, privateStream2, 4) == 0 &&
           sector[1030] == 0x01;
}

bool plays(const DvdCell &cell, int angle)
{
    return cell.angle == 0 || cell.angle == angle;
}

// The packs of the cell's last unit, from its navigation pack to the cell's end, looked for
// backwards from the end; empty where there is none.
QByteArray lastUnit(SectorSource &source, const DvdCell &cell)
{
    QByteArray unit;
    const qint64 lowest =
        std::max<qint64>(cell.firstSector, qint64(cell.lastSector) - kLongestUnit);
    for (qint64 end = cell.lastSector; end >= lowest;) {
        const qint64 start = std::max<qint64>(lowest, end - DvdTitleReader::kChunkSectors + 1);
        QByteArray chunk((end - start + 1) * kDvdSectorSize, Qt::Uninitialized);
        auto *bytes = reinterpret_cast<unsigned char *>(chunk.data());
        if (!source.read(uint32_t(start), int(end - start + 1), bytes))
            return {};
        for (qint64 sector = end; sector >= start; --sector) {
            if (isNavigationPack(bytes + (sector - start) * kDvdSectorSize))
                return chunk.mid((sector - start) * kDvdSectorSize) + unit;
        }
        unit.prepend(chunk);
        end = start - 1;
    }
    return {};
}

// The seconds the cell's pictures take; -1 where they cannot be read.
double pictureSeconds(SectorSource &source, const DvdCell &cell)
{
    unsigned char first[kDvdSectorSize];
    if (cell.interleaved || !source.read(cell.firstSector, 1, first) || !isNavigationPack(first))
        return -1;
    // The last unit alone through a retimer: it counts the unit's pictures from its start.
    PackRetimer pictures;
    pictures.retime(lastUnit(source, cell));
    pictures.flush();
    const int64_t end = pictures.picturesEnd();
    return end < 0 ? -1 : double(end - bigEndian(first + kUnitStartPtm, 4)) / 90000;
}

} // namespace

DvdTitle withPictureTimes(const DvdTitle &title, SectorSource &source, int angle)
{
    // Each chapter's first cell, found where the IFO's times add up to its start.
    QList<qsizetype> chapterCells;
    double before = 0;
    qsizetype chapter = 0;
    for (qsizetype i = 0; i < title.cells.size(); ++i) {
        const DvdCell &cell = title.cells.at(i);
        if (!plays(cell, 1))
            continue;
        while (chapter < title.chapterStarts.size() &&
               std::abs(title.chapterStarts.at(chapter) - before) < 0.0005) {
            chapterCells << i;
            ++chapter;
        }
        before += cell.seconds;
    }
    if (chapterCells.size() != title.chapterStarts.size())
        return title; // chapters that do not start at cells: leave them as the IFO has them

    DvdTitle timed = title;
    for (DvdCell &cell : timed.cells) {
        if (!plays(cell, angle))
            continue;
        const double seconds = pictureSeconds(source, cell);
        if (seconds > 0 && std::abs(seconds - cell.seconds) < 1)
            cell.seconds = seconds;
    }
    // The times of the angle's cells, in place of the first angle's.
    double start = 0;
    chapter = 0;
    for (qsizetype i = 0; i < timed.cells.size(); ++i) {
        const DvdCell &cell = timed.cells.at(i);
        while (chapter < chapterCells.size() && chapterCells.at(chapter) == i)
            timed.chapterStarts[chapter++] = start;
        if (plays(cell, angle))
            start += cell.seconds;
    }
    timed.seconds = start;
    return timed;
}
