// Titles of many short cells whose timestamps restart and whose sound overhangs (CellTitles): a
// player starts each cell's pictures and sound together, so the output must too, at the last cell
// as at the first. Some titles' sound starts ahead of their first picture, as on pressed discs:
// the pictures must still start at 0, none repeated, the sound with them.

#include "AudioTimestamps.h"
#include "CellPictureTimes.h"
#include "CellTitleFiles.h"
#include "CellTitles.h"
#include "ConverterCommand.h"
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "LibDvdSectorSource.h"
#include "TitleArguments.h"
#include "TitleOutput.h"
#include "TitleStream.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The first track converted and, its sound being surround, copied beside it, as a preset that
// keeps surround has it.
const QStringList kQuickPreset = {"-c:v",   "libx264", "-preset", "ultrafast",
                                  "-c:a:0", "aac",     "-c:a:1",  "copy"};

bool convert(const QString &input, const QStringList &words)
{
    QProcess process;
    process.setStandardInputFile(input);
    process.start(ffmpegProgram(), QStringList{"-v", "error", "-y"} + words);
    const bool ok = process.waitForFinished(180000) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok)
        qWarning("%s", process.readAllStandardError().constData());
    return ok;
}

} // namespace

class CellSyncTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;

private slots:
    void initTestCase() { QVERIFY(m_work.isValid()); }

    void everyCellSoundsWithItsPictures_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<int>("cells");
        QTest::addColumn<double>("lead"); // seconds of sound ahead of the first picture
        QTest::newRow("NTSC") << "NTSC" << 20 << 0.0;
        QTest::newRow("PAL") << "PAL" << 20 << 0.0;
        // As the encoder places the pictures: 39 ms ahead for NTSC, 205 ms for PAL.
        QTest::newRow("NTSC, sound ahead") << "NTSC" << 6 << 0.050;
        QTest::newRow("PAL, sound ahead") << "PAL" << 6 << 0.210;
    }

    void everyCellSoundsWithItsPictures()
    {
        QFETCH(QString, standard);
        QFETCH(int, cells);
        QFETCH(double, lead);
        const double fps = standard == QLatin1String("PAL") ? 25.0 : 30000.0 / 1001;
        const QString name = QString::fromLatin1(QTest::currentDataTag()).section(',', 0, 0) +
                             QString::number(cells) + QString::number(int(lead * 1000));
        const QString folder = m_work.filePath(name);
        QVERIFY(authorCells(folder, standard, cells, lead, m_work.path()));
        const DvdReadResult read = LibDvdStructureReader().read(folder);
        QVERIFY2(read.ok(), qPrintable(read.error));
        const DvdTitle &title = read.disc.titles.at(0);
        QCOMPARE(title.cells.size(), cells);
        const AuthoredTiming authored =
            authoredTiming(m_work.filePath(standard + QStringLiteral("-cell0.mpg")), fps);
        if (lead > 0)
            QVERIFY2(authored.lead > 0.03, qPrintable(QString::number(authored.lead)));

        LibDvdSectorSource sectors(read.disc.source, title.titleSet);
        const DvdTitle timed = withPictureTimes(title, sectors);
        TitleStream stream(sectors, title);
        const QString input = m_work.filePath(name + QStringLiteral(".mpg"));
        QVERIFY(writeTitleStream(stream, input));
        const QString chapters = m_work.filePath(name + QStringLiteral(".chapters"));
        QVERIFY(writeChapterList(timed, chapters));
        const QString mp4 = m_work.filePath(name + QStringLiteral(".mp4"));
        TitleChoices choices;
        choices.audioTracks = {0};
        ConverterCommand command = titleConverterCommand(
            timed, choices, QStringLiteral("pipe:0"), chapters,
            ConverterCommand::fromPresetWords(kQuickPreset), PictureScan::Progressive);
        startAtFirstPicture(command, stream.lead());
        QVERIFY(convert(input, command.arguments() + QStringList{mp4}));

        // Every picture once, the first at 0.
        const std::map<int, double> pictures = pictureTimes(mp4);
        QCOMPARE(int(pictures.size()), cells * kPicturesPerCell);
        QCOMPARE(videoFrameCount(probeJson(mp4)), cells * kPicturesPerCell);
        QVERIFY2(qAbs(pictures.at(0)) < 0.002, qPrintable(QString::number(pictures.at(0))));

        // The converted track exactly, the copied one within half of its frame of 32 ms; both
        // start with the pictures.
        for (const auto &[stream, tolerance] : {std::pair{0, 0.004}, std::pair{1, 0.017}}) {
            const double audioStart = audioStartTime(mp4, stream);
            QVERIFY2(
                qAbs(audioStart) < 0.002,
                qPrintable(QStringLiteral("stream %1 starts at %2").arg(stream).arg(audioStart)));
            const QList<double> bursts = burstStarts(mp4, audioStart, stream);
            QCOMPARE(bursts.size(), cells);
            QString offsets;
            for (int cell = 0; cell < cells; ++cell)
                offsets += QStringLiteral(" %1").arg(
                    (bursts.at(cell) - pictures.at(cell * kPicturesPerCell + kBurstPicture)) * 1000,
                    0, 'f', 1);
            qInfo("A/V of audio stream %d at each cell, ms:%s", stream, qPrintable(offsets));
            for (int cell = 0; cell < cells; ++cell) {
                const double expected = cell == 0 ? authored.offset : 0;
                const double offset =
                    bursts.at(cell) - pictures.at(cell * kPicturesPerCell + kBurstPicture);
                QVERIFY2(qAbs(offset - expected) < tolerance,
                         qPrintable(QStringLiteral("stream %1, cell %2; A/V in ms:%3")
                                        .arg(stream)
                                        .arg(cell)
                                        .arg(offsets)));
            }
        }

        // Each chapter mark on its cell's first picture, a key frame there.
        const QList<double> keys = keyFrameTimes(mp4);
        const QJsonArray marks = probeJson(mp4).value(QStringLiteral("chapters")).toArray();
        QCOMPARE(marks.size(), cells);
        for (int cell = 0; cell < cells; ++cell) {
            const double picture = pictures.at(cell * kPicturesPerCell);
            const double start =
                marks.at(cell).toObject().value("start_time").toString().toDouble();
            QVERIFY2(qAbs(start - picture) * fps < 0.5,
                     qPrintable(QStringLiteral("chapter %1 is %2 pictures off")
                                    .arg(cell + 1)
                                    .arg((start - picture) * fps)));
            QVERIFY2(std::any_of(keys.begin(), keys.end(),
                                 [&](double key) { return qAbs(key - picture) * fps < 0.5; }),
                     qPrintable(QStringLiteral("no key frame at chapter %1").arg(cell + 1)));
        }
    }
};

QTEST_GUILESS_MAIN(CellSyncTest)
#include "tst_cellsync.moc"
