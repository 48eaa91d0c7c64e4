/*
 * Samples MPEG-2 packs at evenly spread places and counts the picture flags of each place with a
 * fresh PictureFlagScanner, so that nothing carries over between places. For a disc title the
 * places are starts of cells, reached through DvdTitleReader; for a file they are fractions of its
 * length. The results keep the order of the places.
 */
#include "SectionPictureFlags.h"

#include <QFile>

#include <algorithm>

namespace {

struct Section
{
    qint64 offset; // as DvdTitleReader::startAt counts
    qint64 sectors;
};

QList<Section> cellSections(const DvdTitle &title, int angle)
{
    QList<Section> sections;
    qint64 offset = 0;
    for (const DvdCell &cell : title.cells) {
        if ((cell.angle != 0 && cell.angle != angle) || cell.lastSector < cell.firstSector)
            continue;
        // lastSector is inclusive: a cell from 100 to 149 has 50 sectors.
        const qint64 sectors = qint64(cell.lastSector) - cell.firstSector + 1;
        sections.append({offset, sectors});
        offset += sectors;
    }
    return sections;
}

} // namespace

QList<PictureFlagCounts> SectionPictureFlags::read(SectorSource &source, const DvdTitle &title,
                                                   int angle, const std::atomic<bool> *stop)
{
    const QList<Section> cells = cellSections(title, angle);
    const qsizetype sampled = std::min<qsizetype>(cells.size(), kMostSections);
    QList<PictureFlagCounts> counts;
    DvdTitleReader reader(source, title, angle);
    reader.setStopFlag(stop);
    for (qsizetype i = 0; i < sampled; ++i) {
        // With 100 cells and 32 samples, i = 1 takes cell 3 and i = 31 cell 96; up to 32 cells,
        // each is taken.
        const Section &cell = cells.at(i * cells.size() / sampled);
        reader.startAt(cell.offset);
        PictureFlagScanner scanner;
        // Within the cell: the next one may be of the other kind.
        const qint64 end = reader.sectorsRead() + reader.sectorsSkipped() +
                           std::min<qint64>(kSampleSectors, cell.sectors);
        // Skipped sectors count too, so unreadable ones use up the sample instead of pushing it
        // into the next cell.
        while (reader.sectorsRead() + reader.sectorsSkipped() < end) {
            const QByteArray packs = reader.next();
            if (packs.isEmpty())
                break;
            scanner.feed(packs);
        }
        counts.append(scanner.counts());
    }
    return counts;
}

QList<PictureFlagCounts> SectionPictureFlags::readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const qint64 sectors = file.size() / kDvdSectorSize;
    QList<PictureFlagCounts> counts;
    for (int i = 0; i < kFileSections; ++i) {
        // Dividing before the last multiplication keeps the seek on a whole sector: of 1001
        // sectors, i = 3 gives sector 375.
        if (!file.seek(sectors * i / kFileSections * kDvdSectorSize))
            break;
        PictureFlagScanner scanner;
        scanner.feed(file.read(qint64(kSampleSectors) * kDvdSectorSize));
        counts.append(scanner.counts());
    }
    return counts;
}
