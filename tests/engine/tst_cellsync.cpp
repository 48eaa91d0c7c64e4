// Titles of many short cells, each encoded on its own so that its timestamps restart, whose sound
// runs a little longer than its pictures, as real encoders leave it: a player starts each cell's
// pictures and sound together, so the output must too, at the last cell as at the first. Some
// titles' sound starts ahead of their first picture, as on pressed discs: the pictures must still
// start at 0, none repeated, the chapter marks on their pictures.
// Each picture carries its number as a row of black and white blocks; each cell's sound is a
// tone burst from its kBurstPicture-th picture on, then silence.

#include "DvdFixture.h"
#include "DvdStructureReader.h"
#include "LibDvdSectorSource.h"
#include "TitleArguments.h"
#include "TitleOutput.h"
#include "TitleStream.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <map>

namespace {

constexpr int kPicturesPerCell = 12;
constexpr int kBurstPicture = 3;
constexpr int kIndexBits = 16; // blocks of 45 pixels across the top of the picture
constexpr double kOverhang = 0.012;  // seconds of sound past each cell's pictures
constexpr double kBurst = 0.06;      // seconds of tone at each cell's start
constexpr int kSampleRate = 48000;

const QStringList kQuickPreset = {"-c:v", "libx264", "-preset", "ultrafast", "-c:a", "aac"};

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

// One cell's file: its pictures numbered from first on, its sound kOverhang longer and starting
// lead seconds ahead of them.
bool makeCell(const QString &path, const QString &standard, int first, double lead)
{
    const bool pal = standard == QLatin1String("PAL");
    const QString rate = pal ? QStringLiteral("25") : QStringLiteral("30000/1001");
    const double fps = pal ? 25.0 : 30000.0 / 1001;
    const double seconds = kPicturesPerCell / fps;
    const QString pictures =
        QStringLiteral("color=c=black:s=720x%1:r=%2:d=%3,geq=lum='if(lt(Y\\,64)\\,"
                       "255*mod(floor((%4+N)/pow(2\\,floor(X/45)))\\,2)\\,16)':cb=128:cr=128,"
                       "setpts=PTS+%5/TB")
            .arg(pal ? 576 : 480)
            .arg(rate)
            .arg(seconds, 0, 'f', 6)
            .arg(first)
            .arg(lead);
    const double burst = lead + kBurstPicture / fps;
    const QString sound =
        QStringLiteral("aevalsrc='if(between(t\\,%1\\,%2)\\,0.5*sin(2*PI*1000*t)\\,0)':s=%3:d=%4")
            .arg(burst, 0, 'f', 6)
            .arg(burst + kBurst, 0, 'f', 6)
            .arg(kSampleRate)
            .arg(lead + seconds + kOverhang, 0, 'f', 6);
    bool ok = false;
    // The times as made, so that the sound keeps its lead.
    run(ffmpegProgram(),
        {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", pictures, "-f", "lavfi", "-i",
         sound, "-copyts", "-fps_mode", "passthrough", "-ac", "2", "-aspect", "4:3", "-target",
         pal ? "pal-dvd" : "ntsc-dvd", "-f", "dvd", path},
        &ok);
    return ok;
}

// A title of cells; the first one's sound starts lead seconds ahead of its pictures.
bool authorCells(const QString &folder, const QString &standard, int cells, double lead,
                 const QString &work)
{
    QString xml = QStringLiteral("<dvdauthor dest=\"%1\"><vmgm/><titleset><titles>"
                                 "<video format=\"%2\" aspect=\"4:3\"/><audio lang=\"en\"/><pgc>")
                      .arg(folder.toHtmlEscaped(), standard.toLower());
    for (int cell = 0; cell < cells; ++cell) {
        const QString path = work + QStringLiteral("/%1-cell%2.mpg").arg(standard).arg(cell);
        if (!makeCell(path, standard, cell * kPicturesPerCell, cell == 0 ? lead : 0))
            return false;
        xml += QStringLiteral("<vob file=\"%1\"/>").arg(path.toHtmlEscaped());
    }
    xml += QStringLiteral("</pgc></titles></titleset></dvdauthor>");
    QFile description(work + QStringLiteral("/cells.xml"));
    if (!description.open(QIODevice::WriteOnly) || description.write(xml.toUtf8()) < 0)
        return false;
    description.close();
    QProcess dvdauthor;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VIDEO_FORMAT"), standard);
    dvdauthor.setProcessEnvironment(environment);
    dvdauthor.setProcessChannelMode(QProcess::MergedChannels);
    dvdauthor.start(QStringLiteral("dvdauthor"), {QStringLiteral("-x"), description.fileName()});
    return dvdauthor.waitForFinished(120000) && dvdauthor.exitCode() == 0;
}

// When each picture number first shows in the video, in seconds.
std::map<int, double> pictureTimes(const QString &video)
{
    bool ok = false;
    const QByteArray times = run(
        QString(ffmpegProgram()).replace(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe")),
        {"-v", "error", "-select_streams", "v:0", "-show_entries", "frame=pts_time", "-of",
         "csv=p=0", video},
        &ok);
    const QByteArray rows = run(ffmpegProgram(),
                                {"-nostdin", "-v", "error", "-i", video, "-map", "0:v:0", "-vf",
                                 "crop=iw:ih/10:0:ih/60,scale=16:1:flags=area", "-fps_mode",
                                 "passthrough", "-f", "rawvideo", "-pix_fmt", "gray", "-"},
                                &ok);
    QList<QByteArray> pts = times.split('\n');
    pts.removeIf([](const QByteArray &line) { return line.trimmed().isEmpty(); }); // side data
    std::map<int, double> first;
    for (qsizetype i = 0; i < pts.size() && (i + 1) * kIndexBits <= rows.size(); ++i) {
        int number = 0;
        for (int bit = 0; bit < kIndexBits; ++bit) {
            if (quint8(rows.at(i * kIndexBits + bit)) > 128)
                number |= 1 << bit;
        }
        first.try_emplace(number, pts.at(i).split(',').first().toDouble());
    }
    return first;
}

// When each tone burst of the first audio stream starts, in seconds: sound after a silence of
// at least 100 ms.
QList<double> burstStarts(const QString &video, double streamStart)
{
    bool ok = false;
    const QByteArray pcm = run(ffmpegProgram(),
                               {"-nostdin", "-v", "error", "-i", video, "-map", "0:a:0", "-ac",
                                "1", "-ar", QString::number(kSampleRate), "-f", "s16le", "-"},
                               &ok);
    const auto *samples = reinterpret_cast<const qint16 *>(pcm.constData());
    QList<double> starts;
    qsizetype quiet = kSampleRate;
    for (qsizetype i = 0; i < pcm.size() / 2; ++i) {
        if (qAbs(samples[i]) > 3000) {
            if (quiet > kSampleRate / 10)
                starts << streamStart + double(i) / kSampleRate;
            quiet = 0;
        } else {
            ++quiet;
        }
    }
    return starts;
}

// How the cell's own file has its sound: how far its first audio frame comes ahead of its first
// picture, and how far the burst comes after its picture, in seconds.
struct AuthoredTiming
{
    double lead = 0;
    double offset = 0;
};

AuthoredTiming authoredTiming(const QString &cell, double fps)
{
    double video = 0;
    double audio = 0;
    for (const QJsonValue &value : probeJson(cell).value("streams").toArray()) {
        const QJsonObject stream = value.toObject();
        const double start = stream.value("start_time").toString().toDouble();
        if (stream.value("codec_type").toString() == QLatin1String("video"))
            video = start;
        else if (stream.value("codec_type").toString() == QLatin1String("audio"))
            audio = start;
    }
    return {video - audio, burstStarts(cell, audio).value(0) - video - kBurstPicture / fps};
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
        TitleStream stream(sectors, title);
        const QString input = m_work.filePath(name + QStringLiteral(".mpg"));
        QFile out(input);
        QVERIFY(out.open(QIODevice::WriteOnly));
        for (QByteArray chunk; !(chunk = stream.next()).isEmpty();)
            out.write(chunk);
        out.close();
        const QString chapters = m_work.filePath(name + QStringLiteral(".chapters"));
        QFile file(chapters);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(chapterMetadata(title.chapterStarts, title.seconds));
        file.close();
        const QString mp4 = m_work.filePath(name + QStringLiteral(".mp4"));
        TitleChoices choices;
        choices.audioTracks = {0};
        bool ok = false;
        run(ffmpegProgram(),
            QStringList{"-v", "error", "-y"} +
                titleConverterWords(title, choices, QStringLiteral("pipe:0"), chapters,
                                    kQuickPreset, PictureScan::Progressive) +
                QStringList{mp4},
            &ok, input);
        QVERIFY(ok);

        // Every picture once, the first at 0.
        const std::map<int, double> pictures = pictureTimes(mp4);
        QCOMPARE(int(pictures.size()), cells * kPicturesPerCell);
        QCOMPARE(videoFrameCount(probeJson(mp4)), cells * kPicturesPerCell);
        QVERIFY2(qAbs(pictures.at(0)) < 0.002, qPrintable(QString::number(pictures.at(0))));

        const QJsonObject info = probeJson(mp4);
        double audioStart = 0;
        for (const QJsonValue &value : info.value("streams").toArray()) {
            if (value.toObject().value("codec_type").toString() == QLatin1String("audio"))
                audioStart = value.toObject().value("start_time").toString().toDouble();
        }
        QVERIFY2(qAbs(audioStart) < 0.002, qPrintable(QString::number(audioStart)));
        const QList<double> bursts = burstStarts(mp4, audioStart);
        QCOMPARE(bursts.size(), cells);
        QString offsets;
        for (int cell = 0; cell < cells; ++cell)
            offsets += QStringLiteral(" %1").arg(
                (bursts.at(cell) - pictures.at(cell * kPicturesPerCell + kBurstPicture)) * 1000, 0,
                'f', 1);
        qInfo("A/V at each cell, ms:%s", qPrintable(offsets));
        for (int cell = 0; cell < cells; ++cell) {
            const double expected = cell == 0 ? authored.offset : 0;
            const double offset =
                bursts.at(cell) - pictures.at(cell * kPicturesPerCell + kBurstPicture);
            QVERIFY2(qAbs(offset - expected) < 0.004,
                     qPrintable(QStringLiteral("cell %1; A/V in ms:%2").arg(cell).arg(offsets)));
        }
    }
};

QTEST_GUILESS_MAIN(CellSyncTest)
#include "tst_cellsync.moc"
