// Subtitles kept as pictures keep the disc's colours: each subtitle track of the MP4 carries its
// title's palette (and the picture size) where players look for it, so that it shows in the
// colours authored, whether the preset puts the movie's index ahead of the media or behind it.
// Where black bars are cropped, the subtitles move with the picture and stay on it.

#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "TestEnvironment.h"
#include "ToolRun.h"

#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>

namespace {

TestEnvironment environment;

const QString kBold = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");

// A track's one subtitle, drawn in its colours, from 0.5 s to 2.5 s.
AuthoredSubtitle coloured(const QString &text, const QString &fill, const QString &outline)
{
    AuthoredSubtitle subtitle{0.5, 2.5, text, kBold, 40, false};
    subtitle.fill = fill;
    subtitle.outline = outline;
    return subtitle;
}

// The colours each title's tracks were authored in: fill and outline, as 0xRRGGBB.
using TrackColours = QList<QPair<QRgb, QRgb>>;
const TrackColours kNtscColours = {{0xffff00, 0x000080}, {0x00ffff, 0x800000}};
const TrackColours kPalColours = {{0xff8000, 0x004000}};

QString colourName(QRgb colour)
{
    return QStringLiteral("#%1").arg(colour & 0xffffff, 6, 16, QLatin1Char('0'));
}

AuthoredTitle titleIn(const QString &standard, const TrackColours &colours)
{
    AuthoredTitle title;
    title.standard = standard;
    title.chapterSeconds = {3};
    for (qsizetype i = 0; i < colours.size(); ++i) {
        title.subtitleLanguages << (i == 0 ? QStringLiteral("en") : QStringLiteral("fr"));
        title.subtitleTracks << QList<AuthoredSubtitle>{
            coloured(QStringLiteral("Colour %1").arg(i + 1), colourName(colours.at(i).first),
                     colourName(colours.at(i).second))};
    }
    return title;
}

QString ffprobeProgram()
{
    return ffmpegProgram().replace(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
}

QJsonArray subtitleStreams(const QString &path)
{
    QProcess process;
    process.start(ffprobeProgram(), {"-v", "error", "-select_streams", "s", "-show_streams",
                                     "-show_data", "-of", "json", path});
    if (!process.waitForFinished(60000))
        return {};
    return QJsonDocument::fromJson(process.readAllStandardOutput())
        .object()
        .value(QStringLiteral("streams"))
        .toArray();
}

// The bytes of ffprobe's dump of extradata ("00000000: 7369 7a65 ...  size...").
QByteArray dumpedBytes(const QString &dump)
{
    QByteArray bytes;
    for (const QString &line : dump.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            bytes +=
                QByteArray::fromHex(line.mid(colon + 1, 41).remove(QLatin1Char(' ')).toLatin1());
    }
    return bytes;
}

// The palette as FFmpeg's MP4 reader turns the track's entries into RGB.
QStringList readPalette(const QByteArray &extradata)
{
    static const QRegularExpression line(QStringLiteral("palette: ([^\\n]*)"));
    return line.match(QString::fromLatin1(extradata)).captured(1).split(QStringLiteral(", "));
}

// The IFO's entries (0x00YYCrCb) as that reader converts them.
QStringList expectedPalette(const QList<uint32_t> &palette)
{
    QStringList rgb;
    for (uint32_t entry : palette) {
        const int y = int(entry >> 16 & 0xff) - 16;
        const int cr = int(entry >> 8 & 0xff) - 128;
        const int cb = int(entry & 0xff) - 128;
        const int r = std::clamp((1164 * y + 1596 * cr) / 1000, 0, 255);
        const int g = std::clamp((1164 * y - 813 * cr - 391 * cb) / 1000, 0, 255);
        const int b = std::clamp((1164 * y + 2018 * cb) / 1000, 0, 255);
        rgb << QStringLiteral("%1").arg(r << 16 | g << 8 | b, 6, 16, QLatin1Char('0'));
    }
    return rgb;
}

// The track's subtitle at 1.5 s drawn by FFmpeg's decoder onto a grey picture of the size.
QImage drawnSubtitle(const QString &mp4, int track, QSize size, const QString &picture)
{
    QProcess process;
    process.start(
        ffmpegProgram(),
        {"-nostdin", "-v", "error", "-y", "-i", mp4, "-f", "lavfi", "-i",
         QStringLiteral("color=c=gray:s=%1x%2:r=25:d=3").arg(size.width()).arg(size.height()),
         "-filter_complex", QStringLiteral("[1:v][0:s:%1]overlay=format=rgb[shown]").arg(track),
         "-map", "[shown]", "-ss", "1.5", "-frames:v", "1", picture});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QImage(picture);
}

// Whether the file's pictures and sound decode without a complaint: their chunks are where the
// movie box says.
bool decodesCleanly(const QString &mp4)
{
    QProcess process;
    process.start(ffmpegProgram(), {"-nostdin", "-v", "error", "-i", mp4, "-map", "0:v", "-map",
                                    "0:a", "-f", "null", "-"});
    return process.waitForFinished(60000) && process.exitCode() == 0 &&
           process.readAllStandardError().trimmed().isEmpty();
}

int pixelsNear(const QImage &image, QRgb colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAbs(qRed(pixel) - qRed(colour)) <= 16 &&
                qAbs(qGreen(pixel) - qGreen(colour)) <= 16 &&
                qAbs(qBlue(pixel) - qBlue(colour)) <= 16)
                ++count;
        }
    }
    return count;
}

} // namespace

class SubtitleColoursTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_dvd = m_work.filePath(QStringLiteral("dvd"));
        AuthoredTitle letterboxed = titleIn(QStringLiteral("NTSC"), {kNtscColours.first()});
        letterboxed.letterboxed = true;
        QVERIFY(authorDvd(m_dvd,
                          {{titleIn(QStringLiteral("NTSC"), kNtscColours)},
                           {titleIn(QStringLiteral("PAL"), kPalColours)},
                           {letterboxed}},
                          m_work.path()));
        const DvdReadResult read = LibDvdStructureReader().read(m_dvd);
        QVERIFY2(read.ok(), qPrintable(read.error));
        m_disc = read.disc;
        QCOMPARE(m_disc.titles.size(), 3);
    }

    void keptTracksCarryTheTitlesPalette_data()
    {
        QTest::addColumn<int>("title");
        QTest::addColumn<QString>("preset");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<TrackColours>("colours");
        // The Recommended presets put the index ahead of the media, the others behind it.
        QTest::newRow("NTSC, index first")
            << 1 << "H.264 - looks like the DVD (recommended)" << QSize(720, 480) << kNtscColours;
        QTest::newRow("NTSC, index last")
            << 1 << "MP4 Fullscreen" << QSize(720, 480) << kNtscColours;
        QTest::newRow("PAL, index first")
            << 2 << "H.264 - small file" << QSize(720, 576) << kPalColours;
    }

    void keptTracksCarryTheTitlesPalette()
    {
        QFETCH(int, title);
        QFETCH(QString, preset);
        QFETCH(QSize, size);
        QFETCH(TrackColours, colours);
        const QString out = m_work.filePath(QStringLiteral("out-%1").arg(QTest::currentDataTag()));
        const ToolRun run = runTool({"convert", m_dvd, "--title", QString::number(title),
                                     "--preset", preset, "--subtitles", "keep", "-o", out});
        QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
        const QString mp4 =
            out + QStringLiteral("/dvd - Title %1.mp4").arg(title, 2, 10, QLatin1Char('0'));
        QVERIFY(decodesCleanly(mp4));
        QCOMPARE(videoFrameCount(probeJson(mp4)), title == 1 ? 90 : 75);
        const QJsonArray streams = subtitleStreams(mp4);
        QCOMPARE(streams.size(), colours.size());
        const QStringList palette = expectedPalette(m_disc.titles.at(title - 1).palette);
        QCOMPARE(palette.size(), 16);
        for (qsizetype i = 0; i < streams.size(); ++i) {
            const QJsonObject stream = streams.at(i).toObject();
            QCOMPARE(stream.value("codec_name").toString(), QStringLiteral("dvd_subtitle"));
            QCOMPARE(QSize(stream.value("width").toInt(), stream.value("height").toInt()), size);
            QCOMPARE(readPalette(dumpedBytes(stream.value("extradata").toString())), palette);

            // Drawn as a player draws it: in the authored fill and outline.
            const QImage shown =
                drawnSubtitle(mp4, int(i), size, out + QStringLiteral("/track%1.png").arg(i));
            QVERIFY(!shown.isNull());
            const int fill = pixelsNear(shown, colours.at(i).first);
            const int outline = pixelsNear(shown, colours.at(i).second);
            QVERIFY2(fill > 300 && outline > 300,
                     qPrintable(QStringLiteral("%1 pixels of the fill, %2 of the outline")
                                    .arg(fill)
                                    .arg(outline)));
        }
    }

    // The letterboxed title's subtitle lies low in the lower bar, as many films place them: with
    // the bars cropped, its track is the size of the picture left and the subtitle is moved onto
    // it, whole and unsquashed, where a player draws it on the picture pixel for pixel.
    void keptSubtitlesMoveWithTheCrop()
    {
        QMap<QString, int> shownPixels;
        for (const QString crop : {"off", "auto"}) {
            const QString out = m_work.filePath(QStringLiteral("crop-") + crop);
            const ToolRun run = runTool({"convert", m_dvd, "--title", "3", "--crop", crop,
                                         "--subtitles", "keep", "-o", out});
            QVERIFY2(run.status == 0, qPrintable(run.out + run.err));
            const QString mp4 = out + QStringLiteral("/dvd - Title 03.mp4");
            const QJsonArray streams = subtitleStreams(mp4);
            QCOMPARE(streams.size(), 1);
            const QSize size(streams.at(0).toObject().value("width").toInt(),
                             streams.at(0).toObject().value("height").toInt());
            QCOMPARE(size, crop == QLatin1String("off") ? QSize(720, 480) : QSize(720, 360));
            const QImage shown = drawnSubtitle(mp4, 0, size, out + QStringLiteral("/shown.png"));
            QVERIFY(!shown.isNull());
            shownPixels[crop] = pixelsNear(shown, kNtscColours.first().first);
        }
        QVERIFY2(shownPixels.value("off") > 300 &&
                     shownPixels.value("auto") >= shownPixels.value("off") * 95 / 100,
                 qPrintable(QStringLiteral("%1 pixels of the fill shown uncropped, %2 cropped")
                                .arg(shownPixels.value("off"))
                                .arg(shownPixels.value("auto"))));
    }

private:
    QTemporaryDir m_work;
    QString m_dvd;
    DvdDisc m_disc;
};

QTEST_GUILESS_MAIN(SubtitleColoursTest)
#include "tst_subtitlecolours.moc"
