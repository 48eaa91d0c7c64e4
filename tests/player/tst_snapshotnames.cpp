#include "SnapshotNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class SnapshotNamesTest final : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QVERIFY(m_dir->isValid());
    }

    void pathNamesTitleTimeAndFirstFreeNumber_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("taken");
        QTest::addColumn<QString>("expected");

        QTest::newRow("free folder")
            << "/dvd/VIDEO_TS/VTS_01_1.VOB" << QStringList() << "VTS_01_1-20240305-071509-1.png";
        QTest::newRow("number taken")
            << "/dvd/VTS_01_1.VOB"
            << QStringList{"VTS_01_1-20240305-071509-1.png", "VTS_01_1-20240305-071509-2.png"}
            << "VTS_01_1-20240305-071509-3.png";
        QTest::newRow("gap is reused")
            << "/dvd/VTS_01_1.VOB" << QStringList{"VTS_01_1-20240305-071509-2.png"}
            << "VTS_01_1-20240305-071509-1.png";
        QTest::newRow("other title's names")
            << "/dvd/VTS_02_1.VOB" << QStringList{"VTS_01_1-20240305-071509-1.png"}
            << "VTS_02_1-20240305-071509-1.png";
        QTest::newRow("dots in the name")
            << "/my.dvd/movie.part1.VOB" << QStringList() << "movie.part1-20240305-071509-1.png";
    }

    void pathNamesTitleTimeAndFirstFreeNumber()
    {
        QFETCH(QString, title);
        QFETCH(QStringList, taken);
        QFETCH(QString, expected);
        const QDir folder(m_dir->path());
        for (const QString &name : taken) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }

        QCOMPARE(nextSnapshotPath(folder.path(), title, kWhen), folder.filePath(expected));
    }

    void reservedNamesAreSkipped()
    {
        const QDir folder(m_dir->path());
        const QStringList reserved = {
            folder.filePath(QStringLiteral("VTS_01_1-20240305-071509-1.png"))};
        QCOMPARE(
            nextSnapshotPath(folder.path(), QStringLiteral("/dvd/VTS_01_1.VOB"), kWhen, reserved),
            folder.filePath(QStringLiteral("VTS_01_1-20240305-071509-2.png")));
    }

    void danglingLinkCountsAsTaken()
    {
        const QDir folder(m_dir->path());
        QVERIFY(QFile::link(folder.filePath(QStringLiteral("nowhere/target.png")),
                            folder.filePath(QStringLiteral("VTS_01_1-20240305-071509-1.png"))));
        QCOMPARE(nextSnapshotPath(folder.path(), QStringLiteral("/dvd/VTS_01_1.VOB"), kWhen),
                 folder.filePath(QStringLiteral("VTS_01_1-20240305-071509-2.png")));
    }

    void trailingSlashOfTheFolderIsHarmless()
    {
        QCOMPARE(nextSnapshotPath(m_dir->path() + QLatin1Char('/'),
                                  QStringLiteral("/dvd/VTS_01_1.VOB"), kWhen),
                 m_dir->filePath(QStringLiteral("VTS_01_1-20240305-071509-1.png")));
    }

private:
    const QDateTime kWhen{QDate(2024, 3, 5), QTime(7, 15, 9)};
    std::unique_ptr<QTemporaryDir> m_dir;
};

QTEST_GUILESS_MAIN(SnapshotNamesTest)
#include "tst_snapshotnames.moc"
