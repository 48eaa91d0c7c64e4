// Titles of short cells whose timestamps restart (CellTitles), each cell with one subtitle: a
// player shows each subtitle over the picture it was authored on, so the MP4's kept subtitle
// track must too, at the last cell as at the first.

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

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int kCells = 4;
constexpr int kSubtitlePicture = 5; // of each cell
constexpr int kEndOnlyBytes = 16;   // a subpicture with no picture, only its end command

const QStringList kQuickPreset = {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"};

bool runFfmpeg(const QString &program, const QStringList &words, const QString &input,
               QByteArray *output = nullptr)
{
    QProcess process;
    if (!input.isEmpty())
        process.setStandardInputFile(input);
    // The input file has to be set before the start. A timeout of three minutes, a crash and a
    // nonzero exit code all count as failure, and the program's error output is shown just then.
    process.start(program, words);
    const bool ok = process.waitForFinished(180000) &&
                    process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    if (!ok)
        qWarning("%s", process.readAllStandardError().constData());
    if (output)
        *output = process.readAllStandardOutput();
    return ok;
}

// When each subtitle of the file's first subtitle stream starts, in seconds: its packets that
// carry a picture, not the few bytes that only end one.
QList<double> subtitleStarts(const QString &file)
{
    QByteArray lines;
    // Takes ffprobe's path from ffmpeg's by swapping the name, so the two must be installed side
    // by side.
    runFfmpeg(QString(ffmpegProgram()).replace(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe")),
              {"-v", "error", "-select_streams", "s:0", "-show_entries", "packet=pts_time,size", "-of",
               "csv=p=0", file},
              {}, &lines);
    QList<double> starts;
    for (const QByteArray &line : lines.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(',');
        // Each line is a time and a size, such as "1.5,2048". The empty piece after the last line
        // break has one field and is skipped, and so are packets of 16 bytes or fewer.
        if (fields.size() == 2 && fields.at(1).toInt() > kEndOnlyBytes)
            starts << fields.at(0).toDouble();
    }
    return starts;
}

} // namespace

class CellSubtitlesTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;

private slots:
    void initTestCase() { QVERIFY(m_work.isValid()); }

    void everySubtitleOnItsPicture_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<double>("lead"); // seconds of the first cell's sound ahead of its pictures
        QTest::newRow("NTSC") << "NTSC" << 0.0;
        QTest::newRow("PAL") << "PAL" << 0.0;
        QTest::newRow("NTSC, sound ahead") << "NTSC" << 0.050;
        QTest::newRow("PAL, sound ahead") << "PAL" << 0.210;
    }

    // Authors a disc, reads it back, writes its stream and chapter list to files and converts them
    // to an MP4. The subtitle times in the result are then measured against the times of its own
    // pictures, not against the authored clock.
    void everySubtitleOnItsPicture()
    {
        QFETCH(QString, standard);
        QFETCH(double, lead);
        const double fps = standard == QLatin1String("PAL") ? 25.0 : 30000.0 / 1001;
        // The lead in milliseconds keeps the rows apart in the shared work folder: "NTSC0" and
        // "NTSC50" each get their own files.
        const QString name = standard + QString::number(int(lead * 1000));
        const QString folder = m_work.filePath(name);
        QVERIFY(authorCells(folder, standard, kCells, lead, m_work.path(), kSubtitlePicture));
        const DvdReadResult read = LibDvdStructureReader().read(folder);
        QVERIFY2(read.ok(), qPrintable(read.error));
        const DvdTitle &title = read.disc.titles.at(0);
        QCOMPARE(title.cells.size(), kCells);
        QCOMPARE(title.subtitles.size(), 1);

        LibDvdSectorSource sectors(read.disc.source, title.titleSet);
        // The chapter list and the converter's command take the title with picture times, while
        // the stream is read through the title as it came from the disc.
        const DvdTitle timed = withPictureTimes(title, sectors);
        TitleStream stream(sectors, title);
        const QString input = m_work.filePath(name + QStringLiteral(".mpg"));
        QVERIFY(writeTitleStream(stream, input));
        const QString chapters = m_work.filePath(name + QStringLiteral(".chapters"));
        QVERIFY(writeChapterList(timed, chapters));
        const QString mp4 = m_work.filePath(name + QStringLiteral(".mp4"));
        TitleChoices choices;
        choices.audioTracks = {0};
        choices.subtitles = SubtitleMode::Keep;
        QVERIFY(runFfmpeg(
            ffmpegProgram(),
            QStringList{"-v", "error", "-y"} +
                titleConverterCommand(timed, choices, QStringLiteral("pipe:0"), chapters,
                                      ConverterCommand::fromPresetWords(kQuickPreset),
                                      PictureScan::Progressive)
                    .arguments() +
                QStringList{mp4},
            input));

        // The map is keyed by the picture's number over the whole file, so picture 5 of cell 2 is
        // at 2 * kPicturesPerCell + 5. The counts are checked before the lookups below, as at() on
        // a missing key would throw.
        const std::map<int, double> pictures = pictureTimes(mp4);
        QCOMPARE(int(pictures.size()), kCells * kPicturesPerCell);
        const QList<double> starts = subtitleStarts(mp4);
        QCOMPARE(starts.size(), kCells);
        QString offsets;
        // Gathers the offsets of every cell before any is judged, so that a failure at one cell
        // still reports how the others drift.
        for (int cell = 0; cell < kCells; ++cell)
            offsets += QStringLiteral(" %1").arg(
                (starts.at(cell) - pictures.at(cell * kPicturesPerCell + kSubtitlePicture)) * fps,
                0, 'f', 2);
        qInfo("Subtitle start at each cell, pictures from its own:%s", qPrintable(offsets));
        for (int cell = 0; cell < kCells; ++cell) {
            // Turns seconds into pictures: at NTSC's 29.97 a second, 0.02 s late is 0.6 of a
            // picture and passes, 0.04 s is 1.2 and fails. The limit holds for each cell alone, so
            // an error that grows from cell to cell shows at the later ones.
            const double off =
                (starts.at(cell) - pictures.at(cell * kPicturesPerCell + kSubtitlePicture)) * fps;
            QVERIFY2(qAbs(off) < 1,
                     qPrintable(QStringLiteral("cell %1; pictures off:%2").arg(cell).arg(offsets)));
        }
    }
};

QTEST_GUILESS_MAIN(CellSubtitlesTest)
#include "tst_cellsubtitles.moc"
