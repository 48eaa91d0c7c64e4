// How titles side by side share the machine: how many convert at once, each encoder's threads,
// the distinct names planned for their outputs, and an optical drive read by one at a time.

#include "OpticalDriveFixture.h"
#include "SerialSectorSource.h"
#include "SourceRun.h"
#include "TestFiles.h"
#include "TitleShares.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Sectors that take a while to read and count the reads under way at once.
class SlowSectors final : public SectorSource
{
public:
    SlowSectors(std::atomic<int> &reading, std::atomic<int> &most)
        : m_reading(reading), m_most(most)
    {
    }
    bool read(uint32_t, int, unsigned char *) override
    {
        const int now = ++m_reading;
        int most = m_most;
        while (now > most && !m_most.compare_exchange_weak(most, now)) {
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        --m_reading;
        return true;
    }

private:
    std::atomic<int> &m_reading;
    std::atomic<int> &m_most;
};

} // namespace

class TitleSharesTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void automaticIsOneTitlePerFourCores_data()
    {
        QTest::addColumn<int>("cores");
        QTest::addColumn<int>("atOnce");
        QTest::newRow("1 core") << 1 << 1;
        QTest::newRow("2 cores, as one after another") << 2 << 1;
        QTest::newRow("7 cores") << 7 << 1;
        QTest::newRow("8 cores") << 8 << 2;
        QTest::newRow("15 cores") << 15 << 3;
        QTest::newRow("64 cores") << 64 << 16;
    }
    void automaticIsOneTitlePerFourCores()
    {
        QFETCH(int, cores);
        QFETCH(int, atOnce);
        QCOMPARE(automaticTitlesAtOnce(cores), atOnce);
    }

    void eachEncoderGetsItsShareOfTheCores_data()
    {
        QTest::addColumn<int>("atOnce");
        QTest::addColumn<int>("cores");
        QTest::addColumn<int>("threads");
        QTest::newRow("one at a time: the converter's own choice") << 1 << 16 << 0;
        QTest::newRow("two of 16") << 2 << 16 << 8;
        QTest::newRow("three of 15") << 3 << 15 << 5;
        QTest::newRow("more titles than cores") << 8 << 4 << 1;
    }
    void eachEncoderGetsItsShareOfTheCores()
    {
        QFETCH(int, atOnce);
        QFETCH(int, cores);
        QFETCH(int, threads);
        QCOMPARE(encoderThreadShare(atOnce, cores), threads);
    }

    // A name an earlier output of the run has, or a file on disk under the numbered name, moves
    // the later output on to the next number, as one after another would number it.
    void outputsArePlannedDistinct()
    {
        const QString folder = m_dir.filePath(QStringLiteral("planned"));
        QVERIFY(QDir().mkpath(folder));
        const auto at = [&folder](const QString &name) { return folder + u'/' + name; };
        writeFile(at(QStringLiteral("Film (2).mp4")), "the user's");
        writeFile(at(QStringLiteral("Extra (2).mp4")), "a part the run left");
        const QStringList planned =
            distinctOutputs({at("Film.mp4"), at("Film.mp4"), at("Other.mp4"), at("Film.mp4"),
                             at("Extra.mp4"), at("Extra.mp4")},
                            {at("Extra (2).mp4")});
        QCOMPARE(planned, (QStringList{at("Film.mp4"), at("Film (3).mp4"), at("Other.mp4"),
                                       at("Film (4).mp4"), at("Extra.mp4"), at("Extra (2).mp4")}));
    }

    // Only a disc in a drive that no copy stands in for is read one conversion at a time; a DVD
    // folder or an image on a disk is read side by side.
    void theTitlesOfADriveAreReadOneAtATime_data()
    {
        QTest::addColumn<bool>("onDrive");
        QTest::addColumn<bool>("copyFirst");
        QTest::addColumn<bool>("serial");
        QTest::newRow("a folder on a disk") << false << false << false;
        QTest::newRow("a disc in a drive") << true << false << true;
        QTest::newRow("a disc read into copies first") << true << true << false;
    }
    void theTitlesOfADriveAreReadOneAtATime()
    {
        QFETCH(bool, onDrive);
        QFETCH(bool, copyFirst);
        QFETCH(bool, serial);
        OpticalDriveFixture drives;
        drives.addDevice(QStringLiteral("sr0"));
        const QString disc = drives.mount(QStringLiteral("sr0"), QStringLiteral("media/disc"));
        RunSource source;
        source.run.sourcePath = onDrive ? disc : m_dir.filePath(QStringLiteral("dvd"));
        source.copyFirst = copyFirst;
        RunEvents events;
        QCOMPARE(SourceRun(source, 0, events).readsDriveWhileConverting(), serial);
    }

    void anOpticalDriveIsReadByOneConversionAtATime()
    {
        std::atomic<int> reading{0};
        std::atomic<int> most{0};
        std::mutex drive;
        const auto readMany = [&] {
            SerialSectorSource sectors(std::make_unique<SlowSectors>(reading, most), drive);
            unsigned char sector[1];
            for (int i = 0; i < 20; ++i)
                sectors.read(0, 1, sector);
        };
        std::thread first(readMany);
        std::thread second(readMany);
        first.join();
        second.join();
        QCOMPARE(int(most), 1);
    }
};

QTEST_GUILESS_MAIN(TitleSharesTest)
#include "tst_titleshares.moc"
