#include "CellTitles.h"

#include "DvdFixture.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>

namespace {

constexpr int kIndexBits = 16;  // blocks of 45 pixels across the top of the picture
constexpr double kBurst = 0.06; // seconds of tone
constexpr int kSampleRate = 48000;

QByteArray runTool(const QString &program, const QStringList &arguments, bool *ok,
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
    // The times as made, so that the sound keeps its lead. Surround sound, as a preset that keeps
    // surround copies it beside its converted stream.
    runTool(
        ffmpegProgram(),
        {"-nostdin",    "-v",  "error", "-y",      "-f",  "lavfi",   "-i",
         pictures,      "-f",  "lavfi", "-i",      sound, "-copyts", "-fps_mode",
         "passthrough", "-ac", "6",     "-aspect", "4:3", "-target", pal ? "pal-dvd" : "ntsc-dvd",
         "-f",          "dvd", path},
        &ok);
    return ok;
}

// Adds to the cell's file one subtitle shown from its picture-th picture; spumux times it from the
// file's first picture.
bool addCellSubtitle(const QString &path, const QString &standard, int picture,
                     const QString &work)
{
    const double fps = standard == QLatin1String("PAL") ? 25.0 : 30000.0 / 1001;
    bool ok = false;
    const QString box = work + QStringLiteral("/cellbox.png");
    runTool(ffmpegProgram(),
            {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", "color=c=white:s=320x60",
             "-frames:v", "1", "-pix_fmt", "rgb24", box},
            &ok);
    QFile description(work + QStringLiteral("/cellspu.xml"));
    if (!ok || !description.open(QIODevice::WriteOnly) ||
        description.write(QStringLiteral("<subpictures format=\"%1\"><stream><spu start=\"%2\" "
                                         "end=\"%3\" image=\"%4\" xoffset=\"200\" "
                                         "yoffset=\"380\" force=\"yes\"/></stream></subpictures>")
                              .arg(standard)
                              .arg(picture / fps, 0, 'f', 4)
                              .arg((picture + kSubtitlePictures) / fps, 0, 'f', 4)
                              .arg(box.toHtmlEscaped())
                              .toUtf8()) < 0)
        return false;
    description.close();
    const QString muxed = path + QStringLiteral(".sub");
    QProcess spumux;
    spumux.setStandardInputFile(path);
    spumux.setStandardOutputFile(muxed);
    spumux.setStandardErrorFile(QProcess::nullDevice());
    spumux.start(QStringLiteral("spumux"), {QStringLiteral("-s0"), description.fileName()});
    return spumux.waitForFinished(60000) && spumux.exitCode() == 0 && QFile::remove(path) &&
           QFile::rename(muxed, path);
}

} // namespace

// A title of cells; the first one's sound starts lead seconds ahead of its pictures.
bool authorCells(const QString &folder, const QString &standard, int cells, double lead,
                 const QString &work, int subtitlePicture, const QList<int> &unmarked)
{
    QString xml = QStringLiteral("<dvdauthor dest=\"%1\"><vmgm/><titleset><titles>"
                                 "<video format=\"%2\" aspect=\"4:3\"/><audio lang=\"en\"/>%3<pgc>")
                      .arg(folder.toHtmlEscaped(), standard.toLower(),
                           subtitlePicture >= 0 ? "<subpicture lang=\"en\"/>" : "");
    for (int cell = 0; cell < cells; ++cell) {
        const QString path = work + QStringLiteral("/%1-cell%2.mpg").arg(standard).arg(cell);
        if (!makeCell(path, standard, cell * kPicturesPerCell, cell == 0 ? lead : 0))
            return false;
        if (subtitlePicture >= 0 && !addCellSubtitle(path, standard, subtitlePicture, work))
            return false;
        if (unmarked.isEmpty()) {
            xml += QStringLiteral("<vob file=\"%1\"/>").arg(path.toHtmlEscaped());
            continue;
        }
        // Where any vob has cell elements, each names its own chapter, or none.
        xml += QStringLiteral("<vob file=\"%1\"><cell%2/></vob>")
                   .arg(path.toHtmlEscaped(),
                        unmarked.contains(cell) ? QString() : QStringLiteral(" chapter=\"1\""));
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
    const QByteArray times = runTool(
        QString(ffmpegProgram()).replace(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe")),
        {"-v", "error", "-select_streams", "v:0", "-show_entries", "frame=pts_time", "-of",
         "csv=p=0", video},
        &ok);
    const QByteArray rows = runTool(ffmpegProgram(),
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
QList<double> burstStarts(const QString &video, double streamStart, int stream)
{
    bool ok = false;
    const QByteArray pcm = runTool(ffmpegProgram(),
                                   {"-nostdin", "-v", "error", "-i", video, "-map",
                                    QStringLiteral("0:a:%1").arg(stream), "-ac", "1", "-ar",
                                    QString::number(kSampleRate), "-f", "s16le", "-"},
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

double audioStartTime(const QString &file, int stream)
{
    int index = 0;
    for (const QJsonValue &value : probeJson(file).value("streams").toArray()) {
        if (value.toObject().value("codec_type").toString() == QLatin1String("audio") &&
            index++ == stream)
            return value.toObject().value("start_time").toString().toDouble();
    }
    return 0;
}

QList<double> keyFrameTimes(const QString &video)
{
    bool ok = false;
    const QByteArray lines = runTool(
        QString(ffmpegProgram()).replace(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe")),
        {"-v", "error", "-select_streams", "v:0", "-skip_frame", "nokey", "-show_entries",
         "frame=pts_time", "-of", "csv=p=0", video},
        &ok);
    QList<double> times;
    for (const QByteArray &line : lines.split('\n')) {
        if (!line.trimmed().isEmpty())
            times << line.split(',').first().toDouble();
    }
    return times;
}
