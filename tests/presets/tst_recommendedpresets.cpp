// Each Recommended preset converting a letterboxed film with 5.1 sound through the engine and the
// system's FFmpeg: the black bars cropped off and the crop reported, stereo AAC (and the AC-3
// track as it is where the preset keeps surround), keyframes at the chapters, the source's frame
// rate and display aspect.

#include "ConversionSession.h"
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "PresetCatalogue.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

// An object at namespace scope, so it is constructed before main() enters any test function and
// lives until the program ends.
TestEnvironment environment;

// Five minutes for one conversion. The wait below returns as soon as the engine has ended, so only
// a stuck run pays the full time.
constexpr int kRunTimeoutMs = 300000;

// Derives the program from the path of the ffmpeg in use, so both come from one installation:
// "/usr/bin/ffmpeg" gives "/usr/bin/ffprobe".
QString ffprobeProgram()
{
    QString ffprobe = ffmpegProgram();
    return ffprobe.replace(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
}

// A probe that fails gives empty output. The helpers built on it then return no streams or no
// keyframes, and the comparisons in the test fail on those.
QByteArray ffprobe(const QStringList &arguments)
{
    QProcess process;
    process.start(ffprobeProgram(), arguments);
    // waitForFinished() is false both when the program could not start and when 60 seconds pass.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

QJsonArray streamsOf(const QString &path)
{
    const QByteArray json = ffprobe({"-v", "error", "-show_streams", "-of", "json", path});
    return QJsonDocument::fromJson(json).object().value(QStringLiteral("streams")).toArray();
}

// "codec channels" of each audio stream, in the file's order.
QStringList audioStreams(const QJsonArray &streams)
{
    // A stereo AAC stream reads "aac 2". The file's order is kept, so the test also notices tracks
    // that changed places.
    QStringList audio;
    for (const QJsonValue &value : streams) {
        const QJsonObject stream = value.toObject();
        if (stream.value(QStringLiteral("codec_type")).toString() == QLatin1String("audio"))
            audio << QStringLiteral("%1 %2")
                         .arg(stream.value(QStringLiteral("codec_name")).toString())
                         .arg(stream.value(QStringLiteral("channels")).toInt());
    }
    return audio;
}

// The first video stream, or an empty object when there is none. Its missing values read as empty
// strings and zeros, which match no expected value.
QJsonObject videoStream(const QJsonArray &streams)
{
    for (const QJsonValue &value : streams) {
        if (value.toObject().value(QStringLiteral("codec_type")).toString() ==
            QLatin1String("video"))
            return value.toObject();
    }
    return {};
}

// "16:9" gives 1.78. Text without a colon, or with a zero after it, gives 0, which is far from
// both shapes the test accepts.
double ratio(const QString &fraction)
{
    const QStringList parts = fraction.split(QLatin1Char(':'));
    return parts.size() == 2 && parts.at(1).toDouble() > 0
               ? parts.at(0).toDouble() / parts.at(1).toDouble()
               : 0;
}

// The times of the video's keyframes.
QList<double> keyframeTimes(const QString &path)
{
    // With "-skip_frame nokey" the decoder drops all but the keyframes, so the frames listed are
    // the ones wanted. "p=0" leaves the section name off the line, which is then the bare time.
    const QByteArray csv = ffprobe({"-v", "error", "-skip_frame", "nokey", "-select_streams", "v:0",
                                    "-show_entries", "frame=pts_time", "-of", "csv=p=0", path});
    QList<double> times;
    for (const QByteArray &line : csv.split('\n')) {
        // The output ends in a newline, so split() yields an empty last piece. Converted, it would
        // pass for a keyframe at 0 s.
        if (!line.trimmed().isEmpty())
            times << line.trimmed().toDouble();
    }
    return times;
}

} // namespace

// One disc is authored for the whole class, and each data row converts it into a folder of its
// own.
class RecommendedPresetsTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    // Filled once by initTestCase(); the rows only read it.
    DvdDisc m_disc;

private slots:
    // Qt Test runs no test function when a check in here fails, so the rows can rely on the disc
    // being there.
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        AuthoredTitle film;
        // Two chapters are the fewest that give a start other than the title's own, which the
        // keyframe check needs.
        film.chapterSeconds = {2, 2};
        film.letterboxed = true;
        film.audioChannels = 6;
        QVERIFY(authorDvd(m_work.filePath(QStringLiteral("DVD")), {{film}}, m_work.path()));
        const DvdReadResult read =
            LibDvdStructureReader().read(m_work.filePath(QStringLiteral("DVD")));
        QVERIFY2(read.ok(), qPrintable(read.error));
        m_disc = read.disc;
        // These checks cover the positions the rows use later: title 0, chapter start 1 and audio
        // track 0.
        QCOMPARE(m_disc.titles.size(), 1);
        QCOMPARE(m_disc.titles.at(0).chapterStarts.size(), 2);
        QCOMPARE(m_disc.titles.at(0).audio.at(0).channels, 6);
    }

    void convertsTheFilmAsItLooks_data()
    {
        // The preset is a position within the Recommended category, so reordering that category
        // changes what a row tests.
        QTest::addColumn<int>("preset");
        QTest::addColumn<bool>("crop");
        QTest::addColumn<QString>("codec");
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QStringList>("audio");

        QTest::newRow("looks like the DVD") << 0 << true << "h264"
                                            << "avc1" << QStringList{"aac 2"};
        QTest::newRow("small file") << 1 << true << "h264"
                                    << "avc1" << QStringList{"aac 2"};
        // FFmpeg by itself tags HEVC in MP4 as "hev1", so this row notices when the "hvc1" tag is
        // no longer asked for.
        QTest::newRow("H.265") << 2 << true << "hevc"
                               << "hvc1" << QStringList{"aac 2"};
        // Order counts: the stereo track comes first, then the AC-3 track with its six channels.
        QTest::newRow("keep surround") << 3 << true << "h264"
                                       << "avc1" << QStringList{"aac 2", "ac3 6"};
        // The same preset as the first row, so only the crop flag can account for the full height
        // and the 4:3 shape.
        QTest::newRow("crop turned off") << 0 << false << "h264"
                                         << "avc1" << QStringList{"aac 2"};
    }

    // Each run goes through the session, as the window's and the command line's do.
    void convertsTheFilmAsItLooks()
    {
        QFETCH(int, preset);
        QFETCH(bool, crop);
        QFETCH(QString, codec);
        QFETCH(QString, tag);
        QFETCH(QStringList, audio);

        PresetCatalogue catalogue;
        // Has to come before GetPresetName(), which looks the name up in the filled catalogue.
        BuildPresetCatalogue(catalogue);
        RunJournal run;
        run.sourcePath = m_disc.source;
        run.label = m_disc.label;
        run.fingerprint = m_disc.fingerprint;
        // Named after the data row, so the output of one row cannot be in the way of the next.
        run.outputFolder = m_work.filePath(QStringLiteral("out-") + QTest::currentDataTag());
        QVERIFY(QDir().mkpath(run.outputFolder));
        JournalEntry entry;
        entry.title = m_disc.titles.at(0).number;
        entry.preset = GetPresetName(catalogue, kRecommendedCategory, preset);
        entry.choices.audioTracks = {0};
        entry.crop = crop;
        run.entries = {entry};
        ConversionSession session(run, RunJournalFile(m_work.filePath(QStringLiteral("run.json"))));
        // The session gets the disc as already read, before setUp() prepares the engine from it.
        session.setDisc(m_disc);
        ConvertEng engine;
        QVERIFY(session.setUp(engine, {0}));
        QVERIFY(engine.start());
        // The macro processes events while it polls, so signals and timers in this thread are
        // still delivered during the conversion.
        QTRY_VERIFY_WITH_TIMEOUT(engine.hasEnded(), kRunTimeoutMs);

        const ConvertJob job = engine.jobs().at(0);
        // An engine that has ended may still have failed, so the outcome is checked separately and
        // the job's own error is printed.
        QVERIFY2(job.outcome == JobOutcome::Succeeded, qPrintable(job.error));
        // With cropping off there must be no decision at all, not one that crops nothing. The
        // check also guards the dereference below.
        QCOMPARE(job.cropDecision.has_value(), crop);
        if (crop)
            QCOMPARE(cropDecisionText(*job.cropDecision),
                     QStringLiteral("cropped 720x480 → 720x360"));

        const QJsonArray streams = streamsOf(job.outputPath);
        const QJsonObject video = videoStream(streams);
        QCOMPARE(video.value(QStringLiteral("codec_name")).toString(), codec);
        QCOMPARE(video.value(QStringLiteral("codec_tag_string")).toString(), tag);
        // The width stays 720 in both cases, as only lines are removed. Taking 480 lines down to
        // 360 widens the shape from 4:3 to 4/3 × 480/360 = 16:9, so the pixel aspect is 8:9 with
        // the crop and without it.
        QCOMPARE(video.value(QStringLiteral("width")).toInt(), 720);
        QCOMPARE(video.value(QStringLiteral("height")).toInt(), crop ? 360 : 480);
        // Compared as the exact fraction, so a rounded 29.97 or a plain 30 fails.
        QCOMPARE(video.value(QStringLiteral("avg_frame_rate")).toString(), "30000/1001");
        // The film keeps its 16:9 shape, the whole frame its 4:3.
        QVERIFY(qAbs(ratio(video.value(QStringLiteral("display_aspect_ratio")).toString()) -
                     (crop ? 16.0 / 9 : 4.0 / 3)) < 0.01);
        QCOMPARE(audioStreams(streams), audio);

        const QList<double> keyframes = keyframeTimes(job.outputPath);
        // The second chapter's start, since a video begins with a keyframe anyway and the first
        // would prove nothing.
        const double chapter = m_disc.titles.at(0).chapterStarts.at(1);
        // Other keyframes are allowed; one must lie within 0.05 s of the chapter. A frame lasts
        // about 0.033 s, so being one frame off passes and two frames off fails.
        QVERIFY2(std::any_of(keyframes.begin(), keyframes.end(),
                             [chapter](double time) { return qAbs(time - chapter) < 0.05; }),
                 qPrintable(QStringLiteral("no keyframe at %1 s").arg(chapter)));
    }
};

// Creates a QCoreApplication, which needs no display. The .moc file is included below because the
// Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(RecommendedPresetsTest)
#include "tst_recommendedpresets.moc"
