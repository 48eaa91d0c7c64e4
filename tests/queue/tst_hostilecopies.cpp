// Title copies whose index once let the reader take figures it could not hold (a run's sectors
// times their size past 2^63, a run past the title set's last sector): each in data/hostile/, in
// the layout of the copy index's fuzzer (the index, a zero byte, the copy), is refused whole.

#include "TitleCopy.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class HostileCopiesTest final : public QObject
{
    Q_OBJECT

private slots:
    void refusesWhatOnceWasTaken_data()
    {
        QTest::addColumn<QString>("path");
        const QDir data(QStringLiteral(ORVEX_HOSTILE_DATA "/title_copy"));
        for (const QFileInfo &file : data.entryInfoList(QDir::Files))
            QTest::newRow(qPrintable(file.fileName())) << file.filePath();
    }

    void refusesWhatOnceWasTaken()
    {
        QFETCH(QString, path);
        QFile input(path);
        QVERIFY(input.open(QIODevice::ReadOnly));
        const QByteArray bytes = input.readAll();
        const qsizetype end = bytes.indexOf('\0');
        QVERIFY(end >= 0);
        const QString copy = m_dir.filePath(QStringLiteral("copy"));
        QFile index(copy + QStringLiteral(".index"));
        QFile sectors(copy);
        QVERIFY(index.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
                index.write(bytes.left(end)) == end);
        QVERIFY(sectors.open(QIODevice::WriteOnly | QIODevice::Truncate));
        sectors.write(bytes.mid(end + 1));
        index.close();
        sectors.close();

        QVERIFY(!copyIsIntact(copy));
        const CopiedTitleSectors copied(copy);
        QVERIFY(!copied.error().isEmpty());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(HostileCopiesTest)
#include "tst_hostilecopies.moc"
