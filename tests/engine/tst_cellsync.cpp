// Titles of many short cells, each encoded on its own so that its timestamps restart, whose sound
// runs a little longer than its pictures, as real encoders leave it: a player starts each cell's
// pictures and sound together, so the output must too, at the last cell as at the first.
// Each picture carries its number as a row of black and white blocks; each cell's sound is a
// tone burst at its start, then silence.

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

constexpr int kCells = 20;
constexpr int kPicturesPerCell = 12;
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

// One cell's file: its pictures numbered from first on, its sound kOverhang longer.
bool makeCell(const QString &path, const QString &standard, int first)
{
    const bool pal = standard == QLatin1String("PAL");
    const QString rate = pal ? QStringLiteral("25") : QStringLiteral("30000/1001");
    const double fps = pal ? 25.0 : 30000.0 / 1001;
    const double seconds = kPicturesPerCell / fps;
    const QString pictures =
        QStringLiteral("color=c=black:s=720x%1:r=%2:d=%3,geq=lum='if(lt(Y\\,64)\\,"
                       "255*mod(floor((%4+N)/pow(2\\,floor(X/45)))\\,2)\\,16)':cb=128:cr=128")
            .arg(pal ? 576 : 480)
            .arg(rate)
            .arg(seconds, 0, 'f', 6)
            .arg(first);
    const QString sound =
        QStringLiteral("aevalsrc='if(lt(t\\,%1)\\,0.5*sin(2*PI*1000*t)\\,0)':s=%2:d=%3")
            .arg(kBurst)
            .arg(kSampleRate)
            .arg(seconds + kOverhang, 0, 'f', 6);
    bool ok = false;
    run(ffmpegProgram(),
        {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", pictures, "-f", "lavfi", "-i",
         sound, "-ac", "2", "-aspect", "4:3", "-target", pal ? "pal-dvd" : "ntsc-dvd", "-f", "dvd",
         path},
        &ok);
    return ok;
}

bool authorCells(const QString &folder, const QString &standard, const QString &work)
{
    QString xml = QStringLiteral("<dvdauthor dest=\"%1\"><vmgm/><titleset><titles>"
                                 "<video format=\"%2\" aspect=\"4:3\"/><audio lang=\"en\"/><pgc>")
                      .arg(folder.toHtmlEscaped(), standard.toLower());
    for (int cell = 0; cell < kCells; ++cell) {
        const QString path = work + QStringLiteral("/%1-cell%2.mpg").arg(standard).arg(cell);
        if (!makeCell(path, standard, cell * kPicturesPerCell))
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
        QTest::newRow("NTSC") << "NTSC";
        QTest::newRow("PAL") << "PAL";
    }

    void everyCellSoundsWithItsPictures()
    {
        QFETCH(QString, standard);
        const QString folder = m_work.filePath(standard);
        QVERIFY(authorCells(folder, standard, m_work.path()));
        const DvdReadResult read = LibDvdStructureReader().read(folder);
        QVERIFY2(read.ok(), qPrintable(read.error));
        const DvdTitle &title = read.disc.titles.at(0);
        QCOMPARE(title.cells.size(), kCells);

        LibDvdSectorSource sectors(read.disc.source, title.titleSet);
        TitleStream stream(sectors, title);
        const QString input = m_work.filePath(standard + QStringLiteral(".mpg"));
        QFile out(input);
        QVERIFY(out.open(QIODevice::WriteOnly));
        for (QByteArray chunk; !(chunk = stream.next()).isEmpty();)
            out.write(chunk);
        out.close();
        const QString chapters = m_work.filePath(standard + QStringLiteral(".chapters"));
        QFile file(chapters);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(chapterMetadata(title.chapterStarts, title.seconds));
        file.close();
        const QString mp4 = m_work.filePath(standard + QStringLiteral(".mp4"));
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

        const std::map<int, double> pictures = pictureTimes(mp4);
        QCOMPARE(int(pictures.size()), kCells * kPicturesPerCell);
        double audioStart = 0;
        for (const QJsonValue &value : probeJson(mp4).value("streams").toArray()) {
            if (value.toObject().value("codec_type").toString() == QLatin1String("audio"))
                audioStart = value.toObject().value("start_time").toString().toDouble();
        }
        const QList<double> bursts = burstStarts(mp4, audioStart);
        QCOMPARE(bursts.size(), kCells);
        // The disc's own authoring may leave a few milliseconds between sound and pictures; what
        // counts is that the last cell keeps the first one's.
        const double firstOffset = bursts.at(0) - pictures.at(0);
        QString offsets;
        for (int cell = 0; cell < kCells; ++cell)
            offsets += QStringLiteral(" %1").arg(
                (bursts.at(cell) - pictures.at(cell * kPicturesPerCell)) * 1000, 0, 'f', 1);
        for (int cell = 0; cell < kCells; ++cell) {
            const double offset = bursts.at(cell) - pictures.at(cell * kPicturesPerCell);
            QVERIFY2(qAbs(offset - firstOffset) < 0.012,
                     qPrintable(QStringLiteral("cell %1; A/V in ms:%2").arg(cell).arg(offsets)));
        }
    }
};

QTEST_GUILESS_MAIN(CellSyncTest)
#include "tst_cellsync.moc"
