/*
 * Copies one DVD title into a file of raw sectors with a JSON index beside it, and later serves
 * those sectors back as a source. While copying, the title reader pulls sectors through a
 * recording wrapper, which appends each successful read to the copy and extends a list of runs.
 * That list becomes the index once the sector file has its final name. Opening a copy checks the
 * index against the file's size, then maps sector numbers to byte offsets through the runs. The
 * index marks a copy as whole, so it is written last and removed first.
 */
#include "TitleCopy.h"

#include "OutputFile.h"
#include "RunRecord.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QStorageInfo>

#include <algorithm>


namespace {

struct IndexedRun
{
    uint32_t first = 0;
    qint64 count = 0;
    qint64 offset = 0;
};

QString indexPath(const QString &path)
{
    return path + QStringLiteral(".index");
}

// Passes reads on to the source and appends each sector read to the copy, noting its place.
class RecordingSource final : public SectorSource
{
public:
    RecordingSource(SectorSource &source, OutputFile &copy) : m_source(source), m_copy(copy) {}

    bool read(uint32_t sector, int count, unsigned char *buffer) override
    {
        if (!m_source.read(sector, count, buffer))
            return false;
        const qint64 bytes = qint64(count) * kDvdSectorSize;
        if (!m_copy.write(QByteArray::fromRawData(reinterpret_cast<const char *>(buffer), bytes))) {
            // The reader sees false both for a damaged sector and for a failed write. This flag
            // tells them apart, so that copyTitle stops on a full disk instead of letting the
            // reader skip on as if over damage.
            m_failed = true;
            return false;
        }
        // A read that continues the last run extends it. With 2048-byte sectors, 16 sectors at 100
        // and 16 at 116 make the one run {100, 32, 0}; a next read at 140 starts a run at offset
        // 65536. The sum is 64-bit, so it cannot wrap at the top of the sector range.
        if (!m_runs.isEmpty() && m_runs.last().first + m_runs.last().count == sector)
            m_runs.last().count += count;
        else
            m_runs << IndexedRun{sector, count, m_offset};
        // Moves on only after a successful write, so the runs follow each other in the copy
        // without gaps, as readIndex demands.
        m_offset += bytes;
        return true;
    }
    qint64 sectorCount() const override { return m_source.sectorCount(); }

    bool failed() const { return m_failed; }
    const QList<IndexedRun> &runs() const { return m_runs; }
    qint64 size() const { return m_offset; }

private:
    SectorSource &m_source;
    OutputFile &m_copy;
    QList<IndexedRun> m_runs;
    qint64 m_offset = 0;
    bool m_failed = false;
};

bool writeIndex(const QString &path, const QList<IndexedRun> &runs, qint64 size,
                qint64 sourceSectors)
{
    QJsonArray items;
    for (const IndexedRun &run : runs)
        items.append(QJsonArray{qint64(run.first), run.count, run.offset});
    const QByteArray json =
        QJsonDocument(QJsonObject{{QStringLiteral("size"), size},
                                  {QStringLiteral("sourceSectors"), sourceSectors},
                                  {QStringLiteral("runs"), items}})
            .toJson(QJsonDocument::Compact);
    OutputFile file(indexPath(path));
    return file.write(json) && file.place(indexPath(path), false) == OutputFile::Placed::Moved;
}

// The copy's runs as its index lists them; false when the index is missing, damaged or does not
// match the copy's size.
bool readIndex(const QString &path, QList<IndexedRun> *runs, qint64 *sourceSectors)
{
    QFile file(indexPath(path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Damaged JSON gives an empty object, whose size falls back to -1 and is refused below.
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    const qint64 size = object.value(QStringLiteral("size")).toInteger(-1);
    if (size < 0 || QFileInfo(path).size() != size)
        return false;
    // Each figure is bounded before it is used: a run lies within the title set's sectors and
    // within the copy.
    constexpr qint64 kSetSectors = qint64(1) << 32;
    // The byte where the next run must begin. Runs may jump about in sector numbers but not in the
    // copy.
    qint64 end = 0;
    for (const QJsonValue &value : object.value(QStringLiteral("runs")).toArray()) {
        const QJsonArray item = value.toArray();
        const qint64 first = item.at(0).toInteger(-1);
        // The cast may cut first short, but the check below tests the full 64-bit value before the
        // run is kept.
        const IndexedRun run{uint32_t(first), item.at(1).toInteger(), item.at(2).toInteger()};
        // The bounds subtract rather than add, so a huge count from a damaged index cannot
        // overflow. With 4096 bytes in the copy and end at 2048, a run may hold one more sector. A
        // refusal can leave earlier runs in the list, so callers use it only on true.
        if (item.size() != 3 || first < 0 || first >= kSetSectors || run.count <= 0 ||
            run.count > kSetSectors - first || run.offset != end ||
            run.count > (size - end) / kDvdSectorSize)
            return false;
        end += run.count * kDvdSectorSize;
        *runs << run;
    }
    *sourceSectors = object.value(QStringLiteral("sourceSectors")).toInteger(-1);
    // The runs must account for the copy to its last byte. A source size of -1 is accepted and
    // also stands in for a missing one.
    return size == end && *sourceSectors >= -1 && *sourceSectors <= kSetSectors;
}

QString sizeText(qint64 bytes)
{
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

} // namespace

qint64 copyBytesNeeded(qint64 titleSectors)
{
    // The conversion's own output needs room beside the copy.
    constexpr qint64 kSpare = 256LL * 1024 * 1024;
    return titleSectors * kDvdSectorSize + kSpare;
}

QString copySpaceProblem(const QString &folder, qint64 bytes, const QString &what)
{
    // Unknown free space counts as a problem here, whereas outputSpaceProblem lets it pass.
    const QStorageInfo storage(folder);
    if (!storage.isValid())
        return QStringLiteral("The free space of \"%1\" cannot be found out.")
            .arg(QDir::toNativeSeparators(folder));
    const qint64 available = storage.bytesAvailable();
    if (available >= bytes)
        return QString();
    return QStringLiteral("Not enough free space in \"%1\" to copy %2 from the disc: it needs "
                          "%3, %4 is free.")
        .arg(QDir::toNativeSeparators(folder), what, sizeText(bytes), sizeText(available));
}

QString newCopyPath(const QString &folder, int title)
{
    const QString stem = QDir(folder).filePath(
        QStringLiteral(".orvex-copy-%1-%2-title%3")
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")))
            .arg(RunRecord::identity())
            .arg(title, 2, 10, QLatin1Char('0')));
    // A leftover index rules a name out as well, so a new copy is not paired with an old index.
    // The name is only chosen here; no file is made.
    for (int n = 1;; ++n) {
        const QString path = stem + QStringLiteral("-%1.vob").arg(n);
        if (!QFileInfo::exists(path) && !QFileInfo::exists(indexPath(path)))
            return path;
    }
}

TitleCopyResult copyTitle(SectorSource &source, const DvdTitle &title, int angle,
                          const QString &path, const std::atomic<bool> *stop,
                          const std::function<void(qint64, qint64)> &progress)
{
    TitleCopyResult result;
    OutputFile copy(path);
    if (!copy.isOpen()) {
        result.error = QStringLiteral("The copy \"%1\" cannot be written: %2.")
                           .arg(QDir::toNativeSeparators(path), copy.error());
        return result;
    }
    RecordingSource recording(source, copy);
    DvdTitleReader reader(recording, title, angle);
    reader.setStopFlag(stop);
    // The blocks themselves are dropped, since the wrapper has already written their sectors. An
    // empty block ends the loop, at the title's end or on a stop.
    while (!reader.next().isEmpty() && !recording.failed()) {
        if (progress)
            progress(reader.sectorsRead() + reader.sectorsSkipped(), reader.totalSectors());
    }
    // Read after the loop, so a stop set just after the last sector still discards the copy.
    const bool stopped = stop && stop->load();
    // The sectors take their name first, the index last: a copy without it was cut short.
    if (recording.failed() || stopped ||
        copy.place(path, false) != OutputFile::Placed::Moved ||
        !writeIndex(path, recording.runs(), recording.size(), source.sectorCount())) {
        // A stop leaves the error empty with ok false, which lets a caller tell it from a failure.
        if (!stopped)
            result.error = QStringLiteral("The copy \"%1\" cannot be written: %2.")
                               .arg(QDir::toNativeSeparators(path),
                                    copy.error().isEmpty() ? QStringLiteral("the index failed")
                                                           : copy.error());
        // The failure may come before or after the sectors took their final name, so both the open
        // file and the files at path are removed.
        copy.remove();
        removeCopy(path);
        return result;
    }
    result.ok = true;
    // Skipped sectors do not make the copy fail; the caller learns of them only from this count.
    result.skipped = reader.sectorsSkipped();
    result.sectorsRead = reader.sectorsRead();
    return result;
}

// Compares the index with the file's size only; the sectors' contents are not read.
bool copyIsIntact(const QString &path)
{
    QList<IndexedRun> runs;
    qint64 sourceSectors = 0;
    return readIndex(path, &runs, &sourceSectors);
}

void removeCopy(const QString &path)
{
    // The index first: a copy without it is no longer taken for a whole one.
    QFile::remove(indexPath(path));
    QFile::remove(path);
}

CopiedTitleSectors::CopiedTitleSectors(const QString &path) : m_file(path)
{
    QList<IndexedRun> runs;
    // On failure m_runs stays empty, so a later read of one or more sectors fails too.
    if (!readIndex(path, &runs, &m_sourceSectors) || !m_file.open(QIODevice::ReadOnly)) {
        m_error = QStringLiteral("The copy \"%1\" read from the disc is missing or incomplete.")
                      .arg(QDir::toNativeSeparators(path));
        return;
    }
    for (const IndexedRun &run : std::as_const(runs))
        m_runs << Run{run.first, run.count, run.offset};
    std::sort(m_runs.begin(), m_runs.end(),
              [](const Run &a, const Run &b) { return a.first < b.first; });
}

// Serves a request piece by piece, as it may span runs that lie apart in the copy. With runs {200,
// 10, 0} and {190, 10, 20480}, reading 15 sectors from 195 takes 5 at byte 30720, then 10 at byte
// 0. A sector in no run fails the whole read, with the buffer perhaps partly filled.
bool CopiedTitleSectors::read(uint32_t sector, int count, unsigned char *buffer)
{
    while (count > 0) {
        const auto run = std::find_if(m_runs.begin(), m_runs.end(), [sector](const Run &r) {
            return sector >= r.first && qint64(sector) < r.first + r.count;
        });
        if (run == m_runs.end())
            return false;
        const qint64 inRun = std::min<qint64>(count, run->first + run->count - sector);
        const qint64 bytes = inRun * kDvdSectorSize;
        if (!m_file.seek(run->offset + qint64(sector - run->first) * kDvdSectorSize) ||
            m_file.read(reinterpret_cast<char *>(buffer), bytes) != bytes)
            return false;
        sector += uint32_t(inRun);
        count -= int(inRun);
        buffer += bytes;
    }
    return true;
}
