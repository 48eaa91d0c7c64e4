/*
 * Lays out empty files in a temporary folder and compares what dvdsInFolder() lists with the
 * expected entries. As touch() writes no content, names and places alone decide what counts as a
 * DVD.
 */
#include <QTemporaryDir>
#include <QTest>

#include "DvdsInFolder.h"
#include "OpticalDriveFixture.h"

// Which entries of a folder count as DVDs side by side, from files laid out at test time.
class DvdsInFolderTest final : public QObject
{
    Q_OBJECT

private slots:
    void dvdsOfAFolder_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QStringList>("dvds");

        // The order ignores case: by character codes D.ISO would come before b.
        QTest::newRow("DVD folders and images, by name")
            << QStringList{"b/VIDEO_TS/VIDEO_TS.IFO", "A/VIDEO_TS/VTS_01_1.VOB", "c.iso", "D.ISO"}
            << QStringList{"A", "b", "c.iso", "D.ISO"};
        QTest::newRow("VIDEO_TS.IFO at a folder's top, and a lower-case video_ts")
            << QStringList{"flat/VIDEO_TS.IFO", "lower/video_ts/vts_01_1.vob"}
            << QStringList{"flat", "lower"};
        // The DVD under deep/x lies one level too far down: deep itself holds no VIDEO_TS.
        QTest::newRow("other files and folders are no DVDs")
            << QStringList{"notes.txt", "film.mkv", "empty/readme", "deep/x/VIDEO_TS/VIDEO_TS.IFO"}
            << QStringList{};
        // A folder that is a DVD lists nothing, not even the image and the DVD folder beside its
        // VIDEO_TS.
        QTest::newRow("a folder that is a DVD itself")
            << QStringList{"VIDEO_TS/VIDEO_TS.IFO", "extra.iso", "bonus/VIDEO_TS/VIDEO_TS.IFO"}
            << QStringList{};
        QTest::newRow("a DVD folder that holds VIDEO_TS.IFO at its top")
            << QStringList{"VIDEO_TS.IFO", "other.iso"} << QStringList{};
    }

    // Each row gets its own folder, so files of one row cannot add entries to another.
    void dvdsOfAFolder()
    {
        QFETCH(QStringList, files);
        QFETCH(QStringList, dvds);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString &file : files)
            OpticalDriveFixture::touch(dir.filePath(file));
        QStringList expected;
        // The list holds full paths, and their order is compared too.
        for (const QString &dvd : dvds)
            expected << dir.filePath(dvd);
        QCOMPARE(dvdsInFolder(dir.path()), expected);
    }

    void notAFolder()
    {
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("film.iso"));
        OpticalDriveFixture::touch(image);
        QVERIFY(dvdsInFolder(image).isEmpty());
        QVERIFY(dvdsInFolder(dir.filePath(QStringLiteral("missing"))).isEmpty());
    }
};

QTEST_GUILESS_MAIN(DvdsInFolderTest)
#include "tst_dvdsinfolder.moc"
