#include "CellPictureTimes.h"

#include "PackFields.h"
#include "PackRetimer.h"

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

// The sector of the cell's last navigation pack, looked for backwards from its end; -1 if none.
qint64 lastUnit(SectorSource &source, const DvdCell &cell)
{
    QByteArray chunk(DvdTitleReader::kChunkSectors * kDvdSectorSize, Qt::Uninitialized);
    auto *bytes = reinterpret_cast<unsigned char *>(chunk.data());
    const qint64 lowest =
        std::max<qint64>(cell.firstSector, qint64(cell.lastSector) - kLongestUnit);
    for (qint64 end = cell.lastSector; end >= lowest;) {
        const qint64 start = std::max<qint64>(lowest, end - DvdTitleReader::kChunkSectors + 1);
        if (!source.read(uint32_t(start), int(end - start + 1), bytes))
            return -1;
        for (qint64 sector = end; sector >= start; --sector) {
            if (isNavigationPack(bytes + (sector - start) * kDvdSectorSize))
                return sector;
        }
        end = start - 1;
    }
    return -1;
}

// The seconds the cell's pictures take; -1 where they cannot be read.
double pictureSeconds(SectorSource &source, const DvdCell &cell)
{
    unsigned char first[kDvdSectorSize];
    if (cell.interleaved || !source.read(cell.firstSector, 1, first) || !isNavigationPack(first))
        return -1;
    const qint64 last = lastUnit(source, cell);
    if (last < 0)
        return -1;
    // The last unit alone through a retimer: it counts the unit's pictures from its start.
    PackRetimer pictures;
    QByteArray unit(DvdTitleReader::kChunkSectors * kDvdSectorSize, Qt::Uninitialized);
    for (qint64 at = last; at <= cell.lastSector;) {
        const int count =
            int(std::min<qint64>(DvdTitleReader::kChunkSectors, qint64(cell.lastSector) - at + 1));
        if (!source.read(uint32_t(at), count, reinterpret_cast<unsigned char *>(unit.data())))
            return -1;
        pictures.retime(unit.left(qsizetype(count) * kDvdSectorSize));
        at += count;
    }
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
