// Presets that force a picture size and a frame rate, converting DVD titles of both shapes and
// both standards through the engine and the system's FFmpeg: the picture keeps the title's shape
// inside black bars in the preset's size, and a frame rate the preset imposes is reported.

#include "ConvertEng.h"
#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "PresetCatalogue.h"
#include "RunSummary.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// No test below names this object; it takes effect through its constructor, which runs before
// main.
TestEnvironment environment;

// Five minutes as an upper limit; the wait ends as soon as the conversion does.
constexpr int kRunTimeoutMs = 300000;

// Builds the catalogue anew and returns the arguments of the first preset with this name. An
// unknown name gives an empty string and no error here, so a renamed preset shows up later, in the
// checks on the converted file.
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

// "32:33" gives about 0.97. A missing text, or one with 0 after the colon, gives 0 without
// dividing, and that 0 then fails the comparison of shapes.
double ratio(const QString &fraction)
{
    const QStringList parts = fraction.split(QLatin1Char(':'));
    return parts.size() == 2 && parts.at(1).toDouble() > 0
               ? parts.at(0).toDouble() / parts.at(1).toDouble()
               : 0;
}

// The picture inside the black bars, "WxH", as cropdetect finds it in most pictures.
QString pictureInsideBars(const QString &path)
{
    QProcess ffmpeg;
    // FFmpeg writes cropdetect's findings to standard error, while readAll reads standard output,
    // so the two must be merged.
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    // reset=1 makes cropdetect forget the largest area after each picture, so one bright picture
    // cannot widen the later results. The null format throws the pictures away.
    ffmpeg.start(ffmpegProgram(), {"-nostdin", "-hide_banner", "-i", path, "-vf",
                                   "cropdetect=limit=24:round=2:reset=1", "-f", "null", "-"});
    // Also false if the program could not be started. The empty result then matches no expected
    // size.
    if (!ffmpeg.waitForFinished(60000))
        return {};
    static const QRegularExpression crop(QStringLiteral("crop=(\\d+):(\\d+):\\d+:\\d+"));
    QMap<QString, int> counts;
    QRegularExpressionMatchIterator found = crop.globalMatch(ffmpeg.readAll());
    while (found.hasNext()) {
        const QRegularExpressionMatch match = found.next();
        ++counts[match.captured(1) + QLatin1Char('x') + match.captured(2)];
    }
    QString most;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        // The strict comparison keeps the first of two sizes found equally often, in the map's
        // order of keys.
        if (most.isEmpty() || count.value() > counts.value(most))
            most = count.key();
    }
    return most;
}

} // namespace

// Qt Test calls initTestCase before the other slots and skips them if it fails. The rows can
// therefore rely on m_disc being filled, and they share the one authored disc.
class PictureFitTest final : public QObject
{
    Q_OBJECT

    QTemporaryDir m_work;
    DvdDisc m_disc;

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        AuthoredTitle wide;
        wide.chapterSeconds = {2};
        wide.aspect = QStringLiteral("16:9");
        AuthoredTitle full;
        full.chapterSeconds = {2};
        AuthoredTitle pal = full;
        pal.standard = QStringLiteral("PAL");
        QVERIFY(authorDvd(m_work.filePath(QStringLiteral("DVD")), {{wide}, {full}, {pal}},
                          m_work.path()));
        // The titles are read back from the authored disc instead of being described by hand, so
        // the engine gets what the reader finds. The checks below tie the indexes used in the rows
        // to the titles: 0 is 16:9, 2 is PAL.
        const DvdReadResult read =
            LibDvdStructureReader().read(m_work.filePath(QStringLiteral("DVD")));
        QVERIFY2(read.ok(), qPrintable(read.error));
        m_disc = read.disc;
        QCOMPARE(m_disc.titles.size(), 3);
        QCOMPARE(m_disc.titles.at(0).aspect, QStringLiteral("16:9"));
        QCOMPARE(m_disc.titles.at(2).fps, 25.0);
    }

    void thePictureKeepsItsShapeInThePresetsSize_data()
    {
        QTest::addColumn<int>("title");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QString>("frame");   // the file's picture size
        QTest::addColumn<QString>("picture"); // what of it the film fills
        QTest::addColumn<double>("aspect");   // the film's display aspect there
        QTest::addColumn<QString>("rate");    // the file's frame rate
        QTest::addColumn<QString>("note");    // on the title's line

        const QString fullscreen = QStringLiteral("MP4 Fullscreen"); // 640x480 at 4:3
        const QString widescreen = QStringLiteral("MP4 Widescreen"); // 704x384 at 16:9
        // The frame's pixels are square, so a film 640 wide at 16:9 is 640 * 9 / 16 = 360 high,
        // which leaves 60 lines of black above and below.
        QTest::newRow("16:9 in 4:3: bars above and below") << 0 << fullscreen << "640x480"
                                                           << "640x360" << 16.0 / 9 << "2997/100"
                                                           << "";
        // The film fills the height, and its width is 704 * (4/3) / (16/9) = 528, with 88 columns
        // of black on either side.
        QTest::newRow("4:3 in 16:9: bars beside") << 1 << widescreen << "704x384"
                                                  << "528x384" << 4.0 / 3 << "2997/100"
                                                  << "";
        QTest::newRow("4:3 in 4:3") << 1 << fullscreen << "640x480"
                                    << "640x480" << 4.0 / 3 << "2997/100"
                                    << "";
        QTest::newRow("16:9 in 16:9") << 0 << widescreen << "704x384"
                                      << "704x384" << 16.0 / 9 << "2997/100"
                                      << "";
        // The one row in which the preset changes the title's frame rate, and so the one that
        // expects a note.
        QTest::newRow("PAL at 29.97") << 2 << fullscreen << "640x480"
                                      << "640x480" << 4.0 / 3 << "2997/100"
                                      << "frame rate 25 → 29.97 (preset)";
    }

    void thePictureKeepsItsShapeInThePresetsSize()
    {
        QFETCH(int, title);
        QFETCH(QString, preset);
        QFETCH(QString, frame);
        QFETCH(QString, picture);
        QFETCH(double, aspect);
        QFETCH(QString, rate);
        QFETCH(QString, note);

        // A folder per row keeps the files apart, since two rows may convert the same title to the
        // same file name.
        const QString out = m_work.filePath(QStringLiteral("out-%1").arg(QTest::currentDataTag()));
        QVERIFY(QDir().mkpath(out));
        ConvertEng engine;
        engine.setOutputFolder(out);
        engine.setOutputExtension(QStringLiteral("mp4"));
        engine.setConverterArgs(presetArgs(preset));
        TitleChoices choices;
        choices.audioTracks = {0};
        QVERIFY(engine.addTitle(m_disc, title, choices));
        QVERIFY(engine.start());
        // Runs the event loop while it waits, which the engine's process needs to report its end;
        // a plain sleep would block it.
        QTRY_VERIFY_WITH_TIMEOUT(engine.hasEnded(), kRunTimeoutMs);
        const ConvertJob job = engine.jobs().at(0);
        QVERIFY2(job.outcome == JobOutcome::Succeeded, qPrintable(job.error));

        // Stays empty if the file has no video stream, and the size then reads "0x0" and fails.
        QJsonObject video;
        for (const QJsonValue &stream :
             probeJson(job.outputPath).value(QStringLiteral("streams")).toArray()) {
            if (stream.toObject().value(QStringLiteral("codec_type")) == QLatin1String("video"))
                video = stream.toObject();
        }
        QCOMPARE(QStringLiteral("%1x%2")
                     .arg(video.value(QStringLiteral("width")).toInt())
                     .arg(video.value(QStringLiteral("height")).toInt()),
                 frame);
        QCOMPARE(video.value(QStringLiteral("avg_frame_rate")).toString(), rate);
        QCOMPARE(pictureInsideBars(job.outputPath), picture);
        const QStringList inside = picture.split(QLatin1Char('x'));
        // Pixels need not be square, so the width is scaled by the sample aspect: 528 * 32 / 33 /
        // 384 = 1.333 for 4:3 in the widescreen preset. The expected picture can stand for the
        // measured one because they were just compared.
        const double shown = inside.at(0).toDouble() *
                             ratio(video.value(QStringLiteral("sample_aspect_ratio")).toString()) /
                             inside.at(1).toDouble();
        QVERIFY2(qAbs(shown / aspect - 1) < 0.01,
                 qPrintable(QStringLiteral("the film shows at %1, not %2").arg(shown).arg(aspect)));

        // Checked both ways: a change must be recorded where a note is expected and must be absent
        // in the other rows.
        QCOMPARE(job.frameRateChange.has_value(), !note.isEmpty());
        if (!note.isEmpty())
            QCOMPARE(describeOutcome(job), QStringLiteral("converted, ") + note);
    }
};

QTEST_GUILESS_MAIN(PictureFitTest)
#include "tst_picturefit.moc"
