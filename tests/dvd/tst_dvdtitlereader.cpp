// Reading a title's cells as one stream: cell order, angles, damaged spans, and a real authored
// title that the converter reads back whole.

#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "DvdTitleReader.h"
#include "LibDvdSectorSource.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstring>
#include <map>
#include <set>

namespace {

// Sectors whose first four bytes are their own number; some of them cannot be read, or only
// after a few tries.
class NumberedSectors final : public SectorSource
{
public:
    std::set<uint32_t> unreadable;
    std::set<uint32_t> flaky; // each fails its first two reads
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
            std::memset(buffer + qsizetype(i) * kDvdSectorSize, 0, kDvdSectorSize);
            std::memcpy(buffer + qsizetype(i) * kDvdSectorSize, &s, sizeof s);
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
            std::memcpy(&number, chunk.constData() + at, sizeof number);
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
        if (!QFile::exists(m_work.filePath(QStringLiteral("film.iso")))) {
            QVERIFY(m_work.isValid());
            TitleSpec film;
            film.chapterSeconds = {2, 2, 2};
            QVERIFY(authorDvd(m_work.filePath(QStringLiteral("Film")), {{film}}, m_work.path()));
            QVERIFY(makeIsoImage(m_work.filePath(QStringLiteral("film.iso")),
                                 m_work.filePath(QStringLiteral("Film")), QStringLiteral("FILM")));
        }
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

    void aSourceThatIsNotADvdSaysSo()
    {
        LibDvdSectorSource sectors(m_work.filePath(QStringLiteral("missing")), 1);
        QVERIFY(sectors.error().contains(QStringLiteral("missing")));
        unsigned char buffer[kDvdSectorSize];
        QVERIFY(!sectors.read(0, 1, buffer));
    }

private:
    QTemporaryDir m_work;
};

QTEST_GUILESS_MAIN(DvdTitleReaderTest)
#include "tst_dvdtitlereader.moc"
