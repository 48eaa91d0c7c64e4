// DVD titles authored as pressed discs are, read as the engine feeds them to the converter: every
// stream on one clock where chapters restart their timestamps, every declared track in the output
// whenever its first packet comes, every subtitle event kept, chapters on their own frames.

#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "LibDvdSectorSource.h"
#include "StreamAnnouncement.h"
#include "TitleArguments.h"
#include "TitleOutput.h"
#include "TitleStream.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Where the late tracks of the NTSC disc's second title start, in seconds.
constexpr double kLateStart = 10;

const QStringList kQuickPreset = {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"};

QString ffprobeProgram()
{
    QString ffprobe = ffmpegProgram();
    return ffprobe.replace(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
}

// Runs the program to its end, with input (a file) on its standard input where given.
QByteArray run(const QString &program, const QStringList &arguments, bool *ok,
               const QString &input = QString())
{
    QProcess process;
    if (!input.isEmpty())
        process.setStandardInputFile(input);
    process.start(program, arguments);
    *ok = process.waitForFinished(180000) && process.exitStatus() == QProcess::NormalExit &&
          process.exitCode() == 0;
    if (!*ok)
        qWarning("%s", process.readAllStandardError().constData());
    return process.readAllStandardOutput();
}

QJsonArray probeArray(const QString &path, const QStringList &arguments, const QString &key)
{
    bool ok = false;
    const QByteArray json =
        run(ffprobeProgram(),
            QStringList{"-v", "error"} + arguments + QStringList{"-of", "json", path}, &ok);
    return QJsonDocument::fromJson(json).object().value(key).toArray();
}

// Where each stream of a type ends, in seconds: its start and its duration.
QList<double> streamEnds(const QJsonObject &info, const QString &type)
{
    QList<double> ends;
    for (const QJsonValue &value : info.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        if (stream.value(QStringLiteral("codec_type")).toString() == type)
            ends << stream.value("start_time").toString().toDouble() +
                        stream.value("duration").toString().toDouble();
    }
    return ends;
}

// The times of the key frames of the first video stream.
QList<double> keyFrameTimes(const QString &path)
{
    QList<double> times;
    for (const QJsonValue &frame : probeArray(
             path,
             {"-select_streams", "v:0", "-skip_frame", "nokey", "-show_entries", "frame=pts_time"},
             QStringLiteral("frames")))
        times << frame.toObject().value("pts_time").toString().toDouble();
    return times;
}

// The subtitle events of a subtitle stream: packets with more than an empty subpicture in them.
QList<double> subtitleEvents(const QString &path, int stream)
{
    QList<double> times;
    for (const QJsonValue &packet :
         probeArray(path,
                    {"-select_streams", QStringLiteral("s:%1").arg(stream), "-show_entries",
                     "packet=pts_time,size"},
                    QStringLiteral("packets"))) {
        if (packet.toObject().value("size").toString().toInt() > 16)
            times << packet.toObject().value("pts_time").toString().toDouble();
    }
    return times;
}

// The mean brightness, 0 to 255, of the picture at a time of a video file in the subtitles' box.
double boxBrightness(const QString &video, double seconds, const QString &picture)
{
    bool ok = false;
    run(ffmpegProgram(),
        {"-nostdin", "-v", "error", "-y", "-ss", QString::number(seconds), "-i", video, "-frames:v",
         "1", picture},
        &ok);
    const QImage frame(picture);
    if (!ok || frame.isNull())
        return -1;
    double sum = 0;
    const QRect box(240, 390, 240, 40);
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            sum += qGray(frame.pixel(x, y));
    }
    return sum / (box.width() * box.height());
}

bool isNear(double value, double expected, double tolerance)
{
    return qAbs(value - expected) <= tolerance;
}

} // namespace

class TitleStreamsTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    DvdDisc m_ntsc; // title 1: four chapters of 7 s, English and French; title 2: late tracks
    DvdDisc m_pal;  // title 1 as on the NTSC disc; title 2: 5 s with English subtitles

    QString path(const QString &name) const { return m_work.filePath(name); }

    const DvdDisc &disc(const QString &standard) const
    {
        return standard == QLatin1String("PAL") ? m_pal : m_ntsc;
    }

    // Reads the title as the engine feeds it and converts it as the engine does, through a pipe:
    // the converter cannot look at the end of the stream.
    QString convert(const DvdDisc &source, const DvdTitle &title, const TitleChoices &choices,
                    const QString &name)
    {
        LibDvdSectorSource sectors(source.source, title.titleSet);
        TitleStream stream(sectors, title);
        const QString input = path(name + QStringLiteral(".mpg"));
        QFile out(input);
        if (!sectors.error().isEmpty() || !out.open(QIODevice::WriteOnly))
            return {};
        for (QByteArray chunk; !(chunk = stream.next()).isEmpty();)
            out.write(chunk);
        out.close();

        const QString chapters = path(name + QStringLiteral(".chapters"));
        QFile file(chapters);
        if (!file.open(QIODevice::WriteOnly) ||
            file.write(chapterMetadata(title.chapterStarts, title.seconds)) < 0)
            return {};
        file.close();
        const QString output = path(name + QStringLiteral(".mp4"));
        bool ok = false;
        run(ffmpegProgram(),
            QStringList{"-v", "error", "-y"} +
                titleConverterCommand(title, choices, QStringLiteral("pipe:0"), chapters,
                                      ConverterCommand::fromPresetWords(kQuickPreset),
                                      PictureScan::Progressive)
                    .arguments() +
                QStringList{output},
            &ok, input);
        return ok ? output : QString();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        AuthoredTitle restarting;
        restarting.chapterSeconds = {7, 7, 7, 7};
        restarting.audioLanguages = {QStringLiteral("en"), QStringLiteral("fr")};
        AuthoredTitle late;
        late.chapterSeconds = {15};
        late.lateAudioLanguages = {QStringLiteral("fr")};
        late.lateStart = kLateStart;
        late.busyPictures = true;
        late.subtitleLanguages = {QStringLiteral("en"), QStringLiteral("de")};
        QVERIFY(authorDvd(path(QStringLiteral("NTSC")), {{restarting}, {late}}, m_work.path()));
        restarting.standard = QStringLiteral("PAL");
        AuthoredTitle subtitled;
        subtitled.chapterSeconds = {5};
        subtitled.standard = QStringLiteral("PAL");
        subtitled.subtitleLanguages = {QStringLiteral("fr")};
        QVERIFY(authorDvd(path(QStringLiteral("PAL")), {{restarting}, {subtitled}}, m_work.path()));
        for (DvdDisc *disc : {&m_ntsc, &m_pal}) {
            const DvdReadResult read = LibDvdStructureReader().read(
                path(disc == &m_ntsc ? QStringLiteral("NTSC") : QStringLiteral("PAL")));
            QVERIFY2(read.ok(), qPrintable(read.error));
            QCOMPARE(read.disc.titles.size(), 2);
            *disc = read.disc;
        }
    }

    // Chapters encoded one by one restart their timestamps (by less than the converter mends on
    // its own); every audio track must follow the pictures across each restart, and each chapter
    // mark must sit on its first picture, the last one 21 ms after NTSC's IFO time for it.
    void restartingTimestampsGiveOneClock_data()
    {
        QTest::addColumn<QString>("standard");
        QTest::addColumn<QList<int>>("frames"); // authored per chapter
        QTest::addColumn<double>("fps");
        QTest::newRow("NTSC") << "NTSC" << QList<int>{210, 210, 210, 210} << 30000.0 / 1001;
        QTest::newRow("PAL") << "PAL" << QList<int>{175, 175, 175, 175} << 25.0;
    }

    void restartingTimestampsGiveOneClock()
    {
        QFETCH(QString, standard);
        QFETCH(QList<int>, frames);
        QFETCH(double, fps);
        const DvdTitle &title = disc(standard).titles.at(0);
        QList<double> starts;
        int total = 0;
        for (int chapter : frames) {
            starts << total / fps;
            total += chapter;
        }
        const double frame = 1 / fps;
        TitleChoices choices;
        choices.audioTracks = {0, 1};
        const QString mp4 = convert(disc(standard), title, choices, standard);
        QVERIFY(!mp4.isEmpty());
        const QJsonObject info = probeJson(mp4);
        QCOMPARE(videoFrameCount(info), total);
        const double videoEnd = streamEnds(info, QStringLiteral("video")).value(0);
        QVERIFY2(isNear(videoEnd, total / fps, frame), qPrintable(QString::number(videoEnd)));
        const QList<double> audioEnds = streamEnds(info, QStringLiteral("audio"));
        QCOMPARE(audioEnds.size(), 2);
        for (double end : audioEnds)
            QVERIFY2(isNear(end, videoEnd, 0.020), qPrintable(QString::number(end - videoEnd)));

        QVERIFY2(isNear(title.seconds, total / fps, frame / 2),
                 qPrintable(QString::number(title.seconds)));
        QCOMPARE(title.chapterStarts.size(), starts.size());
        for (qsizetype i = 0; i < starts.size(); ++i)
            QVERIFY2(isNear(title.chapterStarts.at(i), starts.at(i), frame / 2),
                     qPrintable(QString::number(title.chapterStarts.at(i))));
        const QJsonArray chapters = info.value(QStringLiteral("chapters")).toArray();
        QCOMPARE(chapters.size(), starts.size());
        const QList<double> keys = keyFrameTimes(mp4);
        for (qsizetype i = 0; i < starts.size(); ++i) {
            const double start =
                chapters.at(i).toObject().value("start_time").toString().toDouble();
            QVERIFY2(isNear(start, starts.at(i), frame / 2), qPrintable(QString::number(start)));
            QVERIFY2(std::any_of(keys.begin(), keys.end(),
                                 [&](double key) { return isNear(key, starts.at(i), frame / 2); }),
                     qPrintable(QStringLiteral("no key frame at %1").arg(starts.at(i))));
        }
    }

    // A commentary track whose sound starts at 10 s and subtitles whose first pictures come at
    // 11 s, in a stream at a DVD's full rate: each track the IFO declares arrives with its own
    // language.
    void lateTracksArriveWithTheirLanguages_data()
    {
        QTest::addColumn<QList<int>>("audio");
        QTest::addColumn<int>("subtitles"); // SubtitleMode
        QTest::addColumn<QStringList>("audioLanguages");
        QTest::addColumn<QStringList>("subtitleLanguages");
        const int none = int(SubtitleMode::None);
        QTest::newRow("all audio")
            << QList<int>{0, 1} << none << QStringList{"eng", "fra"} << QStringList{};
        QTest::newRow("late track first")
            << QList<int>{1, 0} << none << QStringList{"fra", "eng"} << QStringList{};
        QTest::newRow("only the late track")
            << QList<int>{1} << none << QStringList{"fra"} << QStringList{};
        QTest::newRow("subtitles kept") << QList<int>{0} << int(SubtitleMode::Keep)
                                        << QStringList{"eng"} << QStringList{"eng", "deu"};
    }

    void lateTracksArriveWithTheirLanguages()
    {
        QFETCH(QList<int>, audio);
        QFETCH(int, subtitles);
        QFETCH(QStringList, audioLanguages);
        QFETCH(QStringList, subtitleLanguages);
        const DvdTitle &title = m_ntsc.titles.at(1);
        QCOMPARE(title.audio.size(), 2);
        QCOMPARE(title.subtitles.size(), 2);
        TitleChoices choices;
        choices.audioTracks = audio;
        choices.subtitles = SubtitleMode(subtitles);
        const QString mp4 =
            convert(m_ntsc, title, choices, QStringLiteral("late-") + QTest::currentDataTag());
        QVERIFY(!mp4.isEmpty());
        const QJsonObject info = probeJson(mp4);
        QCOMPARE(streamLanguages(info, QStringLiteral("audio")), audioLanguages);
        QCOMPARE(streamLanguages(info, QStringLiteral("subtitle")), subtitleLanguages);
        // The late track's sound is there: its end is the title's.
        for (double end : streamEnds(info, QStringLiteral("audio")))
            QVERIFY2(end > title.seconds - 0.1, qPrintable(QString::number(end)));
        for (qsizetype i = 0; i < subtitleLanguages.size(); ++i)
            QCOMPARE(subtitleEvents(mp4, int(i)).size(), kSubtitleBoxes.size());
    }

    void aLateSubtitleTrackIsBurnedIn()
    {
        const DvdTitle &title = m_ntsc.titles.at(1);
        TitleChoices choices;
        choices.audioTracks = {0};
        const QString plain = convert(m_ntsc, title, choices, QStringLiteral("plain"));
        choices.subtitles = SubtitleMode::Burn;
        choices.burnTrack = 1;
        const QString burned = convert(m_ntsc, title, choices, QStringLiteral("burned"));
        QVERIFY(!plain.isEmpty() && !burned.isEmpty());
        const double during =
            kLateStart + (kSubtitleBoxes.at(1).first + kSubtitleBoxes.at(1).second) / 2;
        const double with = boxBrightness(burned, during, path(QStringLiteral("burned.png")));
        const double without = boxBrightness(plain, during, path(QStringLiteral("plain.png")));
        QVERIFY2(with > 240 && without < 200,
                 qPrintable(QStringLiteral("%1 against %2").arg(with).arg(without)));
    }

    // The silence that announces an AC-3 track must decode, checksums and all, into its channels.
    void silentAc3FramesDecode_data()
    {
        QTest::addColumn<int>("channels");
        QTest::addColumn<QString>("layout");
        QTest::newRow("mono") << 1 << "mono";
        QTest::newRow("stereo") << 2 << "stereo";
        QTest::newRow("5.1") << 6 << "5.1(side)";
    }

    void silentAc3FramesDecode()
    {
        QFETCH(int, channels);
        QFETCH(QString, layout);
        const QString frame = path(QStringLiteral("silence%1.ac3").arg(channels));
        QFile file(frame);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(silentAc3Frame(channels));
        file.close();
        const QJsonArray streams =
            probeArray(frame, {"-show_entries", "stream=channels,channel_layout,sample_rate"},
                       QStringLiteral("streams"));
        QCOMPARE(streams.size(), 1);
        QCOMPARE(streams.at(0).toObject().value("channels").toInt(), channels);
        QCOMPARE(streams.at(0).toObject().value("channel_layout").toString(), layout);
        QCOMPARE(streams.at(0).toObject().value("sample_rate").toString(), QStringLiteral("48000"));
        bool ok = false;
        const QByteArray samples = run(ffmpegProgram(),
                                       {"-nostdin", "-v", "error", "-err_detect",
                                        "crccheck+explode", "-i", frame, "-f", "s16le", "-"},
                                       &ok);
        QVERIFY(ok);
        QCOMPARE(samples.size(), 1536 * 2 * channels);
        QCOMPARE(samples.count('\0'), samples.size());
    }

    // The last subpicture of a track has no other after it to end it.
    void everySubtitleEventArrives()
    {
        const DvdTitle &title = m_pal.titles.at(1);
        TitleChoices choices;
        choices.audioTracks = {0};
        choices.subtitles = SubtitleMode::Keep;
        const QString mp4 = convert(m_pal, title, choices, QStringLiteral("subtitled"));
        QVERIFY(!mp4.isEmpty());
        const QList<double> events = subtitleEvents(mp4, 0);
        QCOMPARE(events.size(), kSubtitleBoxes.size());
        for (qsizetype i = 0; i < events.size(); ++i)
            QVERIFY2(isNear(events.at(i), kSubtitleBoxes.at(i).first, 0.1),
                     qPrintable(QString::number(events.at(i))));
    }
};

QTEST_GUILESS_MAIN(TitleStreamsTest)
#include "tst_titlestreams.moc"
