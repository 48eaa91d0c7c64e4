// The converter's output that once made a reader of it overflow, in data/hostile/<reader>/ as
// its fuzzer reads it, read again through the same readers: each reading stays within what the
// figures allow, and the picture check decides as the counts say.

#include "BlackBars.h"
#include "PictureDamage.h"
#include "PictureScan.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <cmath>

namespace {

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class HostileOutputTest final : public QObject
{
    Q_OBJECT

private slots:
    void readsWhatOnceOverflowed_data()
    {
        QTest::addColumn<QString>("path");
        const QDir data(QStringLiteral(ORVEX_HOSTILE_DATA "/converter_output"));
        for (const QFileInfo &file : data.entryInfoList(QDir::Files))
            QTest::newRow(qPrintable(file.fileName())) << file.filePath();
    }

    void readsWhatOnceOverflowed()
    {
        QFETCH(QString, path);
        const QByteArray log = readFile(path);
        PictureDamage damage;
        for (const QByteArray &line : log.split('\n'))
            damage.readLine(line);
        damage.finish();
        QVERIFY(damage.seconds() >= 0 && std::isfinite(damage.seconds()));
        int width = 0;
        int height = 0;
        const PictureArea area = decideArea(parseBarSamples(log, &width, &height), width, height);
        QVERIFY(area.x >= 0 && area.y >= 0 && area.x + area.width <= area.frameWidth &&
                area.y + area.height <= area.frameHeight);
        classifyScan(parseFieldCounts(log));
    }

    // Every counted frame repeated a field: 3:2 pulldown as far as idet can tell, however large
    // the counts.
    void largeCountsOfRepeatedFieldsAreTelecine()
    {
        FieldCounts counts;
        counts.repeatedBottom = 547888888;
        QCOMPARE(classifyScan(counts), PictureScan::Telecined);
        counts.repeatedNeither = 2000000000;
        counts.repeatedTop = 2000000000;
        QCOMPARE(classifyScan(counts), PictureScan::Telecined);
    }
};

QTEST_GUILESS_MAIN(HostileOutputTest)
#include "tst_hostileoutput.moc"
