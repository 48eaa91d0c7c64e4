// An ISO image cut short, as an interrupted copy leaves it: the titles that lie wholly inside it
// are listed and convert, the others are listed with the reason they cannot be read.

#include "DvdFixture.h"
#include "TestEnvironment.h"
#include "TestFiles.h"
#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

TestEnvironment environment;

constexpr qint64 kSector = 2048;
constexpr int kConversionTimeoutMs = 240000;

// Where a sector of a file of the disc folder lies in the image, in bytes; -1 when not found.
qint64 offsetInImage(const QByteArray &image, const QByteArray &file, qint64 sector)
{
    const QByteArray wanted = file.mid(sector * kSector, kSector);
    for (qint64 at = 0; at + kSector <= image.size(); at += kSector) {
        if (QByteArrayView(image).sliced(at, kSector) == wanted)
            return at;
    }
    return -1;
}

} // namespace

class CutImageTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_dvd = m_work.path() + QStringLiteral("/Mixed Disc");
        QVERIFY(authorDvd(m_dvd, mixedDisc(), m_work.path()));
        m_image = m_work.path() + QStringLiteral("/mixed.iso");
        QVERIFY(makeIsoImage(m_image, m_dvd, QStringLiteral("MIXED_DISC")));
    }

    // Cut inside title 3's pictures, or before its title set's information file: titles 1 and 2
    // of title set 1 remain.
    void listsTheTitlesInsideTheImage_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("middle");
        QTest::newRow("cut in title 3's pictures") << "VTS_02_1.VOB" << true;
        QTest::newRow("cut before title set 2") << "VTS_02_0.IFO" << false;
    }

    void listsTheTitlesInsideTheImage()
    {
        QFETCH(QString, file);
        QFETCH(bool, middle);
        const QString cut = cutImage(QTest::currentDataTag(), file, middle);
        QVERIFY(!cut.isEmpty());
        const QString cause = QStringLiteral("cannot be read: the image ends at %1 MB")
                                  .arg(QFileInfo(cut).size() / (1024 * 1024));

        const ToolRun table = runTool({QStringLiteral("list"), QStringLiteral("--all"), cut});
        QCOMPARE(table.status, 0);
        QVERIFY2(table.out.contains(QStringLiteral(" *     1    1  00:00:12")),
                 qPrintable(table.out));
        QVERIFY2(table.out.contains(QStringLiteral("      2    1  00:00:02")),
                 qPrintable(table.out));
        QVERIFY2(table.out.contains(QStringLiteral("      3    2  ") + cause + QLatin1Char('\n')),
                 qPrintable(table.out));

        const ToolRun json = runTool({QStringLiteral("list"), cut, QStringLiteral("--json")});
        QCOMPARE(json.status, 0);
        const QJsonArray titles =
            QJsonDocument::fromJson(json.out.toUtf8()).object().value("titles").toArray();
        QCOMPARE(
            titles.last().toObject(),
            (QJsonObject{{"number", 3}, {"titleSet", 2}, {"unreadable", true}, {"cause", cause}}));

        const ToolRun refused = runTool(
            {QStringLiteral("convert"), cut, QStringLiteral("--title"), QStringLiteral("3")});
        QCOMPARE(refused.status, 2);
        QVERIFY2(refused.err.contains(QStringLiteral("title 3 cannot be converted: ") + cause),
                 qPrintable(refused.err));
    }

    // The title inside converts whole.
    void convertsATitleInsideTheImage()
    {
        const QString cut =
            cutImage(QStringLiteral("convert"), QStringLiteral("VTS_02_1.VOB"), true);
        QVERIFY(!cut.isEmpty());
        const QString output = m_work.path() + QStringLiteral("/out");
        const ToolRun run = runTool({QStringLiteral("convert"), cut, QStringLiteral("--title"),
                                     QStringLiteral("1"), QStringLiteral("-o"), output},
                                    kConversionTimeoutMs);
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        const QStringList files = QDir(output).entryList({QStringLiteral("*.mp4")}, QDir::Files);
        QCOMPARE(files.size(), 1);
        QVERIFY(qAbs(probeMedia(output + QLatin1Char('/') + files.first()).duration - 12) < 0.5);
    }

    // Cut before any title ends, the image cannot be read, and the reason says it is cut.
    void refusesAnImageCutBeforeEveryTitle()
    {
        const QString cut = cutImage(QStringLiteral("early"), QStringLiteral("VTS_01_1.VOB"), true);
        QVERIFY(!cut.isEmpty());
        const ToolRun run = runTool({QStringLiteral("list"), cut});
        QCOMPARE(run.status, 1);
        QVERIFY2(run.err.contains(QStringLiteral("is a truncated DVD image")), qPrintable(run.err));
    }

private:
    // A copy of the image cut (with truncate) at the middle or the start of a file of the disc.
    QString cutImage(const QString &name, const QString &file, bool middle) const
    {
        const QByteArray image = readFile(m_image);
        const QByteArray content = readFile(m_dvd + QStringLiteral("/VIDEO_TS/") + file);
        const qint64 at = offsetInImage(image, content, middle ? content.size() / kSector / 2 : 0);
        if (at <= 0)
            return {};
        const QString cut = m_work.path() + QLatin1Char('/') + name + QStringLiteral(".iso");
        if (!QFile::copy(m_image, cut) ||
            QProcess::execute(QStringLiteral("truncate"),
                              {QStringLiteral("-s"), QString::number(at), cut}) != 0)
            return {};
        return cut;
    }

    QTemporaryDir m_work;
    QString m_dvd;
    QString m_image;
};

QTEST_GUILESS_MAIN(CutImageTest)
#include "tst_cutimage.moc"
