// The audio streams of a DVD title converted by the engine with the system's FFmpeg, from a
// title of a DTS 5.1, an AC-3 5.1, a mono AC-3 and an LPCM stereo track: each stream's codec,
// channels, layout and rate, under presets that keep surround, Recommended presets and
// catalogue presets.

#include "ConvertEng.h"
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "PresetCatalogue.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

TestEnvironment environment;

constexpr int kRunTimeoutMs = 300000;
// AAC at a set rate wanders a little around it over a few seconds.
constexpr double kRateTolerance = 0.15;

QString presetArgs(const QString &name)
{
    PresetCatalogue catalogue;
    BuildPresetCatalogue(catalogue);
    for (const PresetCategory &category : std::as_const(catalogue)) {
        for (const Preset &preset : category.presets) {
            if (preset.name == name)
                return preset.args;
        }
    }
    return {};
}

// "codec channels layout language" and the rate of each audio stream, in the file's order.
struct AudioStream
{
    QString shape;
    double kbps = 0;
};

QList<AudioStream> audioStreams(const QString &path)
{
    QList<AudioStream> audio;
    for (const QJsonValue &value : probeJson(path).value(QStringLiteral("streams")).toArray()) {
        const QJsonObject stream = value.toObject();
        if (stream.value(QStringLiteral("codec_type")).toString() != QLatin1String("audio"))
            continue;
        audio << AudioStream{QStringLiteral("%1 %2 %3 %4")
                                 .arg(stream.value(QStringLiteral("codec_name")).toString())
                                 .arg(stream.value(QStringLiteral("channels")).toInt())
                                 .arg(stream.value(QStringLiteral("channel_layout")).toString(),
                                      stream.value(QStringLiteral("tags"))
                                          .toObject()
                                          .value(QStringLiteral("language"))
                                          .toString()),
                             stream.value(QStringLiteral("bit_rate")).toString().toDouble() / 1000};
    }
    return audio;
}

} // namespace

class TitleAudioTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    DvdDisc m_disc;

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        AuthoredTitle title;
        title.chapterSeconds = {3};
        title.audioLanguages = {"en", "de", "fr", "es"};
        title.audioFormats = {{"dca", 6}, {"ac3", 6}, {"ac3", 1}, {"pcm_s16be", 2}};
        title.hissingSound = true;
        QVERIFY(authorDvd(m_work.filePath(QStringLiteral("DVD")), {{title}}, m_work.path()));
        const DvdReadResult read =
            LibDvdStructureReader().read(m_work.filePath(QStringLiteral("DVD")));
        QVERIFY2(read.ok(), qPrintable(read.error));
        m_disc = read.disc;
        QStringList tracks;
        for (const DvdAudioTrack &track : m_disc.titles.at(0).audio)
            tracks << QStringLiteral("%1 %2").arg(track.codec).arg(track.channels);
        QCOMPARE(tracks, QStringList({"dts 6", "ac3 6", "ac3 1", "lpcm 2"}));
    }

    void eachStreamGetsItsCodecChannelsAndRate_data()
    {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QList<int>>("tracks");
        // One "codec channels layout language kb/s" per stream; 0 kb/s: not checked (the
        // authored 5.1 tracks are silent but for one channel, where AAC spends less than asked).
        QTest::addColumn<QStringList>("streams");

        const QString surround = QStringLiteral("H.264 - keep surround");
        QTest::newRow("keep surround, DTS")
            << surround << QList<int>{0}
            << QStringList{"aac 2 stereo eng 160", "ac3 6 5.1(side) eng 640"};
        QTest::newRow("keep surround, all")
            << surround << QList<int>{0, 1, 2, 3}
            << QStringList{"aac 2 stereo eng 160", "ac3 6 5.1(side) eng 640",
                           "aac 2 stereo deu 160", "ac3 6 5.1(side) deu 448",
                           "aac 1 mono fra 160",   "aac 2 stereo spa 160"};
        QTest::newRow("Recommended, all")
            << QStringLiteral("H.264 - looks like the DVD (recommended)") << QList<int>{0, 1, 2, 3}
            << QStringList{"aac 2 stereo eng 160", "aac 2 stereo deu 160", "aac 1 mono fra 160",
                           "aac 2 stereo spa 160"};
        // A catalogue preset that leaves the channels be: 5.1 stays 5.1 with its layout named.
        QTest::newRow("catalogue, all")
            << QStringLiteral("MPEG-4 H.264 video (high quality)") << QList<int>{0, 1, 2, 3}
            << QStringList{"aac 6 5.1 eng 0", "aac 6 5.1 deu 0", "aac 1 mono fra 128",
                           "aac 2 stereo spa 128"};
        // One that makes every track stereo: the mono one too, as the preset asks.
        QTest::newRow("catalogue stereo, mono") << QStringLiteral("MP4 Fullscreen") << QList<int>{2}
                                                << QStringList{"aac 2 stereo fra 112"};
    }

    void eachStreamGetsItsCodecChannelsAndRate()
    {
        QFETCH(QString, preset);
        QFETCH(QList<int>, tracks);
        QFETCH(QStringList, streams);

        const QString out = m_work.filePath(QStringLiteral("out-") + QTest::currentDataTag());
        QVERIFY(QDir().mkpath(out));
        ConvertEng engine;
        engine.setOutputFolder(out);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(presetArgs(preset));
        QVERIFY(!engine.converterArgs().isEmpty());
        TitleChoices choices;
        choices.audioTracks = tracks;
        QVERIFY(engine.addTitle(m_disc, 0, choices));
        QVERIFY(engine.start());
        QTRY_VERIFY_WITH_TIMEOUT(engine.hasEnded(), kRunTimeoutMs);
        const ConvertJob job = engine.jobs().at(0);
        QVERIFY2(job.outcome == JobOutcome::Succeeded, qPrintable(job.error));

        const QList<AudioStream> audio = audioStreams(job.outputPath);
        QStringList shapes;
        for (const AudioStream &stream : audio)
            shapes << stream.shape;
        QStringList expected;
        for (const QString &stream : streams)
            expected << stream.section(QLatin1Char(' '), 0, 3);
        QCOMPARE(shapes, expected);
        for (qsizetype i = 0; i < streams.size(); ++i) {
            const double kbps = streams.at(i).section(QLatin1Char(' '), 4).toDouble();
            if (kbps == 0)
                continue;
            QVERIFY2(qAbs(audio.at(i).kbps / kbps - 1) < kRateTolerance,
                     qPrintable(QStringLiteral("stream %1: %2 kb/s, not %3")
                                    .arg(i)
                                    .arg(audio.at(i).kbps)
                                    .arg(kbps)));
        }
    }
};

QTEST_GUILESS_MAIN(TitleAudioTest)
#include "tst_titleaudio.moc"
