// Reading a title's cells as one stream: cell order, angles, damaged spans, and a real authored
// title that the converter reads back whole.

#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "DvdTitleReader.h"
#include "LibDvdSectorSource.h"
#include "PackRetimer.h"
#include "SubtitleEnds.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <map>
#include <set>

namespace {

// Where a sector carries its own number: past the start code of a pack header.
constexpr int kNumberAt = 4;

// A navigation pack's fields that lead through interleaved units, addresses counted from the pack.
struct NavPack
{
    int vobId = 0;
    int cellId = 0;
    uint32_t vobuEnd = 0;
    uint32_t unitEnd = 0;
    uint32_t nextUnit = 0; // 0: the cell's last unit
};

void putBigEndian(unsigned char *at, uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        at[i] = static_cast<unsigned char>(value);
}

// A navigation pack as a DVD lays it out: pack header, then the presentation control and the
// search information packets as private stream 2 at their fixed places.
void writeNavPack(unsigned char *sector, uint32_t number, const NavPack &nav)
{
    const unsigned char privateStream2[] = {0x00, 0x00, 0x01, 0xbf};
    putBigEndian(sector, 0x000001ba, 4);
    std::memcpy(sector + 38, privateStream2, 4);
    std::memcpy(sector + 1024, privateStream2, 4);
    sector[1030] = 0x01;
    unsigned char *dsi = sector + 1031;
    putBigEndian(dsi + 4, number, 4);
    putBigEndian(dsi + 8, nav.vobuEnd, 4);
    putBigEndian(dsi + 24, uint32_t(nav.vobId), 2);
    dsi[27] = static_cast<unsigned char>(nav.cellId);
    putBigEndian(dsi + 32, 0x4000, 2); // an interleaved unit
    putBigEndian(dsi + 34, nav.unitEnd, 4);
    putBigEndian(dsi + 38, nav.nextUnit, 4);
}

// Sectors that carry their own number; some of them cannot be read, or only after a few tries,
// and some are navigation packs.
class NumberedSectors final : public SectorSource
{
public:
    std::set<uint32_t> unreadable;
    std::set<uint32_t> flaky; // each fails its first two reads
    std::map<uint32_t, NavPack> navPacks;
    int reads = 0;

    bool read(uint32_t sector, int count, unsigned char *buffer) override
    {
        ++reads;
        for (int i = 0; i < count; ++i) {
            const uint32_t s = sector + uint32_t(i);
            if (unreadable.count(s) || (flaky.count(s) && m_failures[s]++ < 2))
                return false;
        }
        for (int i = 0; i < count; ++i) {
            const uint32_t s = sector + uint32_t(i);
            unsigned char *at = buffer + qsizetype(i) * kDvdSectorSize;
            std::memset(at, 0, kDvdSectorSize);
            if (navPacks.count(s))
                writeNavPack(at, s, navPacks.at(s));
            std::memcpy(at + kNumberAt, &s, sizeof s);
        }
        return true;
    }

private:
    std::map<uint32_t, int> m_failures;
};

DvdTitle titleOf(const QList<DvdCell> &cells)
{
    DvdTitle title;
    title.cells = cells;
    return title;
}

// The numbers of the sectors the reader passes on, in order.
QList<uint32_t> sectorsOf(DvdTitleReader &reader)
{
    QList<uint32_t> sectors;
    for (QByteArray chunk; !(chunk = reader.next()).isEmpty();) {
        for (qsizetype at = 0; at < chunk.size(); at += kDvdSectorSize) {
            uint32_t number;
            std::memcpy(&number, chunk.constData() + at + kNumberAt, sizeof number);
            sectors.append(number);
        }
    }
    return sectors;
}

QList<uint32_t> range(uint32_t first, uint32_t last)
{
    QList<uint32_t> sectors;
    for (uint32_t s = first; s <= last; ++s)
        sectors.append(s);
    return sectors;
}

// Two angles interleaved in units of ten sectors between two cells that both angles play:
// angle 1 (VOB 2) in 10-19, 30-39 and 50-59, angle 2 (VOB 3) in 20-29, 40-49 and 60-69. Each
// unit holds two VOBUs of five sectors.
DvdTitle twoAngleTitle(NumberedSectors &disc)
{
    for (uint32_t unit = 10; unit < 70; unit += 10) {
        const int vobId = unit / 10 % 2 ? 2 : 3;
        const bool last = unit >= 50;
        disc.navPacks[unit] = {vobId, 1, 4, 9, last ? 0u : 20u};
        disc.navPacks[unit + 5] = {vobId, 1, 4, 4, last ? 0u : 15u};
    }
    DvdTitle title;
    title.cells = {{1, 0, 9, 1, 0},
                   {1, 10, 59, 1, 1, true, 2, 1},
                   {1, 20, 69, 1, 2, true, 3, 1},
                   {1, 70, 79, 1, 0}};
    return title;
}

} // namespace

class DvdTitleReaderTest final : public QObject
{
    Q_OBJECT

private slots:
    void cellsComeInProgramChainOrder()
    {
        NumberedSectors disc;
        DvdTitleReader reader(disc, titleOf({{1, 200, 299, 3, 0}, {1, 0, 9, 1, 0}}));
        QCOMPARE(reader.totalSectors(), 110);
        QCOMPARE(sectorsOf(reader), range(200, 299) + range(0, 9));
        QCOMPARE(reader.sectorsRead(), 110);
        QCOMPARE(reader.sectorsSkipped(), 0);
    }

    void onlyTheChosenAngleIsRead()
    {
        NumberedSectors disc;
        const DvdTitle title =
            titleOf({{1, 0, 9, 1, 0}, {1, 10, 19, 1, 1}, {1, 20, 29, 1, 2}, {1, 30, 39, 1, 0}});
        DvdTitleReader first(disc, title);
        QCOMPARE(sectorsOf(first), range(0, 19) + range(30, 39));
        DvdTitleReader second(disc, title, 2);
        QCOMPARE(sectorsOf(second), range(0, 9) + range(20, 39));
    }

    void anInterleavedAngleIsReadUnitByUnit_data()
    {
        QTest::addColumn<int>("angle");
        QTest::addColumn<QList<uint32_t>>("unreadable");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QList<uint32_t>>("sectors");
        QTest::addColumn<qint64>("skipped");
        const QList<uint32_t> common = range(0, 9);
        const QList<uint32_t> end = range(70, 79);
        QTest::newRow("angle 1") << 1 << QList<uint32_t>{} << qint64(0)
                                 << common + range(10, 19) + range(30, 39) + range(50, 59) + end
                                 << qint64(0);
        QTest::newRow("angle 2") << 2 << QList<uint32_t>{} << qint64(0)
                                 << common + range(20, 29) + range(40, 49) + range(60, 69) + end
                                 << qint64(0);
        QTest::newRow("damaged sector in a unit")
            << 1 << QList<uint32_t>{33} << qint64(0)
            << common + range(10, 19) + range(30, 32) + range(34, 39) + range(50, 59) + end
            << qint64(1);
        // The unit's second navigation pack picks the thread up again.
        QTest::newRow("damaged navigation pack")
            << 2 << QList<uint32_t>{40} << qint64(0)
            << common + range(20, 29) + range(45, 49) + range(60, 69) + end << qint64(1);
        QTest::newRow("start inside a unit of the angle")
            << 1 << QList<uint32_t>{} << qint64(32) << range(35, 39) + range(50, 59) + end
            << qint64(0);
        QTest::newRow("start inside a unit of another angle")
            << 1 << QList<uint32_t>{} << qint64(22) << range(30, 39) + range(50, 59) + end
            << qint64(0);
    }

    void anInterleavedAngleIsReadUnitByUnit()
    {
        QFETCH(int, angle);
        QFETCH(QList<uint32_t>, unreadable);
        QFETCH(qint64, offset);
        QFETCH(QList<uint32_t>, sectors);
        QFETCH(qint64, skipped);
        NumberedSectors disc;
        disc.unreadable.insert(unreadable.begin(), unreadable.end());
        DvdTitleReader reader(disc, twoAngleTitle(disc), angle);
        reader.startAt(offset);
        QCOMPARE(sectorsOf(reader), sectors);
        QCOMPARE(reader.sectorsSkipped(), skipped);
    }

    void readingCanStartInsideTheTitle_data()
    {
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<QList<uint32_t>>("sectors");
        QTest::newRow("first cell") << qint64(95) << range(295, 299) + range(0, 9);
        QTest::newRow("second cell") << qint64(104) << range(4, 9);
        QTest::newRow("past the end") << qint64(200) << QList<uint32_t>{};
    }

    void readingCanStartInsideTheTitle()
    {
        QFETCH(qint64, offset);
        QFETCH(QList<uint32_t>, sectors);
        NumberedSectors disc;
        DvdTitleReader reader(disc, titleOf({{1, 200, 299, 3, 0}, {1, 0, 9, 1, 0}}));
        reader.startAt(offset);
        QCOMPARE(sectorsOf(reader), sectors);
    }

    void sectorsThatFailAFewTimesAreReadInTheEnd()
    {
        NumberedSectors disc;
        disc.flaky = {5, 70};
        DvdTitleReader reader(disc, titleOf({{1, 0, 99, 1, 0}}));
        QCOMPARE(sectorsOf(reader), range(0, 99));
        QCOMPARE(reader.sectorsSkipped(), 0);
    }

    void aShortDamagedSpanIsSkippedAndTheRestKept()
    {
        NumberedSectors disc;
        disc.unreadable = {12, 13, 14};
        DvdTitleReader reader(disc, titleOf({{1, 0, 39, 1, 0}, {1, 100, 109, 1, 0}}));
        QCOMPARE(sectorsOf(reader), range(0, 11) + range(15, 39) + range(100, 109));
        QCOMPARE(reader.sectorsSkipped(), 3);
        QCOMPARE(reader.sectorsRead(), reader.totalSectors() - 3);
    }

    // A long scratch is passed with ever longer skips: fewer reads than sectors, a little good
    // data lost past its end, and reading goes on to the title's end.
    void aLongDamagedSpanCostsFewReads()
    {
        NumberedSectors disc;
        for (uint32_t s = 1000; s < 3000; ++s)
            disc.unreadable.insert(s);
        DvdTitleReader reader(disc, titleOf({{1, 0, 9999, 1, 0}}));
        const QList<uint32_t> sectors = sectorsOf(reader);
        QVERIFY(std::none_of(sectors.begin(), sectors.end(),
                             [](uint32_t s) { return s >= 1000 && s < 3000; }));
        QCOMPARE(sectors.last(), 9999u);
        QVERIFY(reader.sectorsSkipped() >= 2000);
        QVERIFY2(reader.sectorsSkipped() < 4000,
                 qPrintable(QString::number(reader.sectorsSkipped())));
        QVERIFY2(disc.reads < 1000, qPrintable(QString::number(disc.reads)));
    }

    void aTitleWithNothingReadableGivesNothing()
    {
        NumberedSectors disc;
        for (uint32_t s = 0; s < 50; ++s)
            disc.unreadable.insert(s);
        DvdTitleReader reader(disc, titleOf({{1, 0, 49, 1, 0}}));
        QVERIFY(sectorsOf(reader).isEmpty());
        QCOMPARE(reader.sectorsRead(), 0);
        QCOMPARE(reader.sectorsSkipped(), 50);
    }

    // The cells of a title made of three separately encoded chapters, read from a folder and
    // from its image, are one program stream with every authored frame.
    void anAuthoredTitleReadsBackWhole_data()
    {
        QTest::addColumn<QString>("source");
        QTest::newRow("folder") << QStringLiteral("Film");
        QTest::newRow("image") << QStringLiteral("film.iso");
    }

    void anAuthoredTitleReadsBackWhole()
    {
        QFETCH(QString, source);
        authorFilm();
        const DvdReadResult structure = LibDvdStructureReader().read(m_work.filePath(source));
        QVERIFY2(structure.ok(), qPrintable(structure.error));
        const DvdTitle &title = structure.disc.titles.first();

        LibDvdSectorSource sectors(m_work.filePath(source), title.titleSet);
        QVERIFY2(sectors.error().isEmpty(), qPrintable(sectors.error()));
        DvdTitleReader reader(sectors, title);
        const QString stream = m_work.filePath(source + QStringLiteral(".mpg"));
        QFile out(stream);
        QVERIFY(out.open(QIODevice::WriteOnly));
        for (QByteArray chunk; !(chunk = reader.next()).isEmpty();)
            QVERIFY(out.write(chunk) == chunk.size());
        out.close();
        QCOMPARE(reader.sectorsSkipped(), 0);
        QCOMPARE(out.size(), reader.totalSectors() * kDvdSectorSize);

        QProcess converter;
        converter.setProcessChannelMode(QProcess::MergedChannels);
        converter.start(ffmpegProgram(), {"-nostdin", "-hide_banner", "-f", "mpeg", "-i", stream,
                                          "-map", "0:v", "-f", "null", "-"});
        QVERIFY(converter.waitForFinished(60000));
        const QString log = QString::fromUtf8(converter.readAll());
        static const QRegularExpression frames(QStringLiteral("frame=\\s*(\\d+)"));
        QRegularExpressionMatch last;
        for (const QRegularExpressionMatch &match : frames.globalMatch(log))
            last = match;
        QVERIFY2(last.hasMatch(), qPrintable(log));
        // Three chapters of two seconds at 29.97 frames a second.
        QVERIFY2(qAbs(last.captured(1).toInt() - 180) <= 3, qPrintable(last.captured(0)));
    }

    // The navigation packs that dvdauthor writes, followed from VOBU to VOBU with the VOB and
    // cell numbers of the disc's cell table, lead through each cell whole.
    void theNavigationPacksOfAnAuthoredTitleLeadThroughIt()
    {
        authorFilm();
        const QString folder = m_work.filePath(QStringLiteral("Film"));
        const DvdReadResult structure = LibDvdStructureReader().read(folder);
        QVERIFY2(structure.ok(), qPrintable(structure.error));
        const DvdTitle &title = structure.disc.titles.first();
        DvdTitle followed = title;
        for (DvdCell &cell : followed.cells)
            cell.interleaved = true;

        LibDvdSectorSource sectors(folder, title.titleSet);
        DvdTitleReader whole(sectors, title);
        DvdTitleReader alongPacks(sectors, followed);
        QByteArray expected;
        for (QByteArray chunk; !(chunk = whole.next()).isEmpty();)
            expected += chunk;
        QByteArray read;
        for (QByteArray chunk; !(chunk = alongPacks.next()).isEmpty();)
            read += chunk;
        QCOMPARE(alongPacks.sectorsSkipped(), 0);
        QCOMPARE(read.size(), expected.size());
        QVERIFY(read == expected);
    }

    // What the stream's rewriters cannot read as whole packs they pass on as it is.
    void bytesThatAreNoPacksPassUnchanged_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QByteArray pack(kDvdSectorSize, '\0');
        writeNavPack(reinterpret_cast<unsigned char *>(pack.data()), 7, {});
        pack[4] = 0x44; // an MPEG-2 pack header's SCR, at 0
        QByteArray overlong = pack;
        overlong.replace(14, 6, QByteArray::fromHex("000001bdffff"));
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("no pack") << QByteArray(3 * kDvdSectorSize, char(0xa5));
        QTest::newRow("part of a pack") << pack.left(100);
        QTest::newRow("a packet past its pack") << overlong + pack.left(7);
    }

    void bytesThatAreNoPacksPassUnchanged()
    {
        QFETCH(QByteArray, bytes);
        QCOMPARE(PackRetimer().retime(bytes), bytes);
        QCOMPARE(SubtitleEnds().addEnds(bytes), bytes);
    }

    void aSourceThatIsNotADvdSaysSo()
    {
        LibDvdSectorSource sectors(m_work.filePath(QStringLiteral("missing")), 1);
        QVERIFY(sectors.error().contains(QStringLiteral("missing")));
        unsigned char buffer[kDvdSectorSize];
        QVERIFY(!sectors.read(0, 1, buffer));
    }

private:
    // A title of three separately encoded chapters of 2 s, as a folder and as an ISO image.
    void authorFilm()
    {
        if (QFile::exists(m_work.filePath(QStringLiteral("film.iso"))))
            return;
        QVERIFY(m_work.isValid());
        AuthoredTitle film;
        film.chapterSeconds = {2, 2, 2};
        QVERIFY(authorDvd(m_work.filePath(QStringLiteral("Film")), {{film}}, m_work.path()));
        QVERIFY(makeIsoImage(m_work.filePath(QStringLiteral("film.iso")),
                             m_work.filePath(QStringLiteral("Film")), QStringLiteral("FILM")));
    }

    QTemporaryDir m_work;
};

QTEST_GUILESS_MAIN(DvdTitleReaderTest)
#include "tst_dvdtitlereader.moc"
