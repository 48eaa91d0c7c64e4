#include "DvdFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

QString ffmpegProgram()
{
    const QString configured = qEnvironmentVariable("ORVEX_FFMPEG");
    return configured.isEmpty() ? QStringLiteral("ffmpeg") : configured;
}

namespace {

QJsonObject firstVideoStream(const QJsonObject &info)
{
    for (const QJsonValue &stream : info.value(QStringLiteral("streams")).toArray()) {
        if (stream.toObject().value(QStringLiteral("codec_type")).toString() ==
            QLatin1String("video"))
            return stream.toObject();
    }
    return {};
}

bool runTool(const QString &program, const QStringList &arguments, int timeoutMs)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VIDEO_FORMAT"), QStringLiteral("NTSC"));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    return process.waitForFinished(timeoutMs) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// FFmpeg numbers the tracks of each codec from 0 (sub-streams 0x80 for AC-3, 0x88 for DTS, 0xA0
// for LPCM), where a DVD gives each track a number of its own across codecs: the sub-stream ids of
// a program stream renumbered so that track i is number i, as dvdauthor then declares them.
bool numberAudioTracks(const QString &path, const QList<AuthoredAudio> &formats)
{
    const auto base = [](const QString &encoder) {
        return encoder == QLatin1String("dca")         ? 0x88
               : encoder == QLatin1String("pcm_s16be") ? 0xa0
                                                       : 0x80;
    };
    QHash<int, int> renumbered; // FFmpeg's id -> the track's
    for (qsizetype i = 0; i < formats.size(); ++i) {
        const int first = base(formats.at(i).encoder);
        int before = 0;
        for (qsizetype j = 0; j < i; ++j)
            before += base(formats.at(j).encoder) == first ? 1 : 0;
        renumbered.insert(first + before, first + int(i));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const auto at = [&bytes](qsizetype i) { return quint8(bytes.at(i)); };
    for (qsizetype pos = 0; pos + 6 <= bytes.size();) {
        if (at(pos) != 0 || at(pos + 1) != 0 || at(pos + 2) != 1)
            return false;
        const int code = at(pos + 3);
        if (code == 0xba) { // an MPEG-2 pack header and its stuffing
            pos += 14 + (pos + 13 < bytes.size() ? (at(pos + 13) & 7) : 0);
            continue;
        }
        if (code == 0xb9)
            break;
        if (code == 0xbd && pos + 9 < bytes.size()) {
            const qsizetype subStream = pos + 9 + at(pos + 8);
            if (subStream < bytes.size() && renumbered.contains(at(subStream)))
                bytes[subStream] = char(renumbered.value(at(subStream)));
        }
        pos += 6 + (at(pos + 4) << 8 | at(pos + 5));
    }
    return file.seek(0) && file.write(bytes) == bytes.size();
}

} // namespace

bool makeDvdTitle(const QString &path, double seconds)
{
    return makeDvdTitle(path, seconds, {QStringLiteral("en")}, QStringLiteral("4:3"));
}

bool makeDvdTitle(const QString &path, double seconds, const QStringList &audioLanguages,
                  const QString &aspect)
{
    AuthoredTitle authored;
    authored.audioLanguages = audioLanguages;
    authored.aspect = aspect;
    return makeDvdTitle(path, seconds, authored);
}

bool makeDvdTitle(const QString &path, double seconds, const AuthoredTitle &authored)
{
    const bool pal = authored.standard == QLatin1String("PAL");
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString length = QString::number(seconds);
    const int height = pal ? 576 : 480;
    const int filmHeight = authored.letterboxed ? height * 3 / 4 : height;
    const QString pictures = QStringLiteral("testsrc=size=720x%1:rate=%2:duration=")
                                 .arg(filmHeight)
                                 .arg(pal ? QStringLiteral("25") : QStringLiteral("30000/1001"));
    QStringList arguments = {
        QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"), QStringLiteral("-loglevel"),
        QStringLiteral("error"),    QStringLiteral("-y"),           QStringLiteral("-f"),
        QStringLiteral("lavfi"),    QStringLiteral("-i"),           pictures + length};
    const QStringList audio = authored.audioLanguages + authored.lateAudioLanguages;
    for (qsizetype i = 0; i < audio.size(); ++i) {
        const bool late = i >= authored.audioLanguages.size();
        if (late)
            arguments << QStringLiteral("-itsoffset") << QString::number(authored.lateStart);
        arguments << QStringLiteral("-f") << QStringLiteral("lavfi") << QStringLiteral("-i")
                  << (authored.hissingSound
                          ? QStringLiteral("aevalsrc=0.125*sin(2*PI*%1*t)+0.02*(2*random(0)-1):"
                                           "sample_rate=48000:duration=%2")
                          : QStringLiteral("sine=frequency=%1:sample_rate=48000:duration=%2"))
                         .arg(440 * (i + 1))
                         .arg(late ? seconds - authored.lateStart : seconds);
    }
    arguments << QStringLiteral("-map") << QStringLiteral("0:v");
    for (qsizetype i = 0; i < audio.size(); ++i)
        arguments << QStringLiteral("-map") << QStringLiteral("%1:a").arg(i + 1);
    QStringList filters;
    if (authored.busyPictures)
        filters << QStringLiteral("noise=alls=60:allf=t");
    if (authored.letterboxed)
        filters << QStringLiteral("pad=720:%1:0:%2").arg(height).arg((height - filmHeight) / 2);
    if (!filters.isEmpty())
        arguments << QStringLiteral("-vf") << filters.join(QLatin1Char(','));
    arguments << QStringLiteral("-ac") << QString::number(authored.audioChannels)
              << QStringLiteral("-aspect") << authored.aspect << QStringLiteral("-target")
              << (pal ? QStringLiteral("pal-dvd") : QStringLiteral("ntsc-dvd"));
    for (qsizetype i = 0; i < authored.audioFormats.size(); ++i) {
        const AuthoredAudio &format = authored.audioFormats.at(i);
        arguments << QStringLiteral("-c:a:%1").arg(i) << format.encoder
                  << QStringLiteral("-ac:a:%1").arg(i) << QString::number(format.channels);
        // FFmpeg's DTS encoder is experimental and takes none of AC-3's rates.
        if (format.encoder == QLatin1String("dca"))
            arguments << QStringLiteral("-strict") << QStringLiteral("-2")
                      << QStringLiteral("-b:a:%1").arg(i) << QStringLiteral("768k");
    }
    arguments << QStringLiteral("-f") << QStringLiteral("dvd") << path;
    return runTool(ffmpegProgram(), arguments, 120000) && QFileInfo(path).size() > 0 &&
           (authored.audioFormats.isEmpty() || numberAudioTracks(path, authored.audioFormats));
}

namespace {

// The spumux events of the boxes of kSubtitleBoxes.
QString boxEvents(const AuthoredTitle &title, const QString &work)
{
    const QString box = work + QStringLiteral("/box.png");
    if (!QFileInfo::exists(box) &&
        !runTool(ffmpegProgram(),
                 {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", "color=c=white:s=320x60",
                  "-frames:v", "1", "-pix_fmt", "rgb24", box},
                 60000))
        return {};
    QString events;
    for (const auto &[start, end] : kSubtitleBoxes)
        events += QStringLiteral("<spu start=\"%1\" end=\"%2\" image=\"%3\" xoffset=\"200\" "
                                 "yoffset=\"380\" force=\"yes\"/>")
                      .arg(start + title.lateStart)
                      .arg(end + title.lateStart)
                      .arg(box.toHtmlEscaped());
    return events;
}

// The spumux events of a track's authored subtitles, each drawn into a picture of its own
// (without smoothing, so that it keeps to the subpicture's few colours), centred low.
QString textEvents(const QList<AuthoredSubtitle> &subtitles, int track, const QString &work)
{
    QString events;
    for (qsizetype i = 0; i < subtitles.size(); ++i) {
        const AuthoredSubtitle &subtitle = subtitles.at(i);
        const QString picture = work + QStringLiteral("/text%1-%2.png").arg(track).arg(i);
        QStringList drawing = {
            "-background", "none",        "-fill",      subtitle.fill,
            "-font",       subtitle.font, "-pointsize", QString::number(subtitle.pointSize),
            "+antialias",  "-gravity",    "center",     "label:" + subtitle.text,
            "-gravity",    "south",       "-extent",    "680x140"};
        // The outline: the letters' shape grown by a disc of 2 pixels, put under them.
        if (!subtitle.outline.isEmpty())
            drawing += QStringList{
                "(",      "+clone",      "-alpha",         "extract",   "-morphology", "Dilate",
                "Disk:2", "-background", subtitle.outline, "-alpha",    "shape",       ")",
                "+swap",  "-compose",    "over",           "-composite"};
        if (!subtitle.box.isEmpty())
            drawing += QStringList{"-background", subtitle.box, "-flatten"};
        if (!runTool(QStringLiteral("convert"),
                     drawing + QStringList{"-define", "png:color-type=6", picture}, 60000))
            return {};
        events += QStringLiteral("<spu start=\"%1\" end=\"%2\" image=\"%3\" xoffset=\"20\" "
                                 "yoffset=\"320\" force=\"%4\"/>")
                      .arg(subtitle.start)
                      .arg(subtitle.end)
                      .arg(picture.toHtmlEscaped(), subtitle.forced ? "yes" : "no");
    }
    return events;
}

// Adds one subtitle track per language to a title file with spumux: its authored subtitles, or
// the boxes of kSubtitleBoxes.
bool addSubtitles(const QString &path, const AuthoredTitle &title, const QString &work)
{
    for (qsizetype i = 0; i < title.subtitleLanguages.size(); ++i) {
        const QString events = i < title.subtitleTracks.size()
                                   ? textEvents(title.subtitleTracks.at(i), int(i), work)
                                   : boxEvents(title, work);
        const QString description = work + QStringLiteral("/spu.xml");
        QFile xml(description);
        if (events.isEmpty() || !xml.open(QIODevice::WriteOnly) ||
            xml.write(QStringLiteral("<subpictures format=\"%1\"><stream>%2</stream></subpictures>")
                          .arg(title.standard, events)
                          .toUtf8()) < 0)
            return false;
        xml.close();
        const QString muxed = path + QStringLiteral(".sub");
        QProcess spumux;
        spumux.setStandardInputFile(path);
        spumux.setStandardOutputFile(muxed);
        spumux.setStandardErrorFile(QProcess::nullDevice());
        spumux.start(QStringLiteral("spumux"), {QStringLiteral("-s%1").arg(i), description});
        if (!spumux.waitForFinished(60000) || spumux.exitCode() != 0 || !QFile::remove(path) ||
            !QFile::rename(muxed, path))
            return false;
    }
    return true;
}

} // namespace

bool authorDvd(const QString &folder, const QList<AuthoredTitleSet> &titleSets, const QString &work)
{
    QString xml = QStringLiteral("<dvdauthor dest=\"%1\">\n<vmgm/>\n").arg(folder.toHtmlEscaped());
    int file = 0;
    for (const AuthoredTitleSet &titleSet : titleSets) {
        if (titleSet.isEmpty())
            return false;
        const AuthoredTitle &first = titleSet.first();
        xml += QStringLiteral("<titleset><titles>\n<video format=\"%1\" aspect=\"%2\"/>\n")
                   .arg(first.standard.toLower(), first.aspect);
        for (const QString &language : first.audioLanguages + first.lateAudioLanguages)
            xml += QStringLiteral("<audio lang=\"%1\"/>\n").arg(language);
        for (const QString &language : first.subtitleLanguages)
            xml += QStringLiteral("<subpicture lang=\"%1\"/>\n").arg(language);
        for (const AuthoredTitle &title : titleSet) {
            xml += QStringLiteral("<pgc>\n");
            for (qsizetype c = 0; c < title.chapterSeconds.size(); ++c) {
                const QString path = work + QStringLiteral("/chapter%1.mpg").arg(++file);
                if (!makeDvdTitle(path, title.chapterSeconds.at(c), title))
                    return false;
                if (c + 1 == title.chapterSeconds.size() && !title.subtitleLanguages.isEmpty() &&
                    !addSubtitles(path, title, work))
                    return false;
                xml += QStringLiteral("<vob file=\"%1\"/>\n").arg(path.toHtmlEscaped());
            }
            xml += QStringLiteral("</pgc>\n");
        }
        xml += QStringLiteral("</titles></titleset>\n");
    }
    xml += QStringLiteral("</dvdauthor>\n");

    const QString description = work + QStringLiteral("/dvd.xml");
    QFile out(description);
    if (!out.open(QIODevice::WriteOnly) || out.write(xml.toUtf8()) < 0)
        return false;
    out.close();
    return runTool(QStringLiteral("dvdauthor"), {QStringLiteral("-x"), description}, 120000);
}

QList<AuthoredTitleSet> mixedDisc()
{
    AuthoredTitle film;
    film.chapterSeconds = {4, 4, 4};
    AuthoredTitle extra;
    extra.chapterSeconds = {2};
    AuthoredTitle wide;
    wide.chapterSeconds = {3};
    wide.audioLanguages = {QStringLiteral("de"), QStringLiteral("fr")};
    wide.aspect = QStringLiteral("16:9");
    return {{film, extra}, {wide}};
}

QList<AuthoredTitleSet> chapteredDisc()
{
    AuthoredTitle film;
    film.chapterSeconds = {2, 2, 2};
    AuthoredTitle wide;
    wide.chapterSeconds = {3};
    wide.audioLanguages = {QStringLiteral("de"), QStringLiteral("fr")};
    wide.aspect = QStringLiteral("16:9");
    return {{film}, {wide}};
}

QString makeOneTitleImage(const QString &dir, const QString &label, double seconds)
{
    const QString folder = dir + QLatin1Char('/') + label;
    const QString image = folder + QStringLiteral(".iso");
    if (!authorDvdFolder(folder, {seconds}, folder + QStringLiteral("-work")) ||
        !makeIsoImage(image, folder, label))
        return QString();
    return image;
}

bool makeIsoImage(const QString &image, const QString &folder, const QString &label)
{
    QStringList arguments = {
        QStringLiteral("-quiet"), QStringLiteral("-V"), label, QStringLiteral("-o"), image, folder};
    if (QFileInfo::exists(folder + QStringLiteral("/VIDEO_TS")))
        arguments.prepend(QStringLiteral("-dvd-video"));
    return runTool(QStringLiteral("genisoimage"), arguments, 60000);
}

bool authorDvdFolder(const QString &folder, const QList<double> &titleSeconds, const QString &work)
{
    QList<QStringList> steps;
    for (qsizetype i = 0; i < titleSeconds.size(); ++i) {
        const QString title = work + QStringLiteral("/title%1.mpg").arg(i + 1);
        if (!makeDvdTitle(title, titleSeconds.at(i)))
            return false;
        steps.append({QStringLiteral("-o"), folder, QStringLiteral("-t"), title});
    }
    steps.append({QStringLiteral("-o"), folder, QStringLiteral("-T")});
    for (const QStringList &arguments : std::as_const(steps)) {
        if (!runTool(QStringLiteral("dvdauthor"), arguments, 60000))
            return false;
    }
    return true;
}

MediaInfo probeMedia(const QString &path)
{
    QString ffprobe = ffmpegProgram();
    ffprobe.replace(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    QProcess probe;
    probe.start(ffprobe,
                {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                 QStringLiteral("stream=codec_type,codec_name:format=duration"),
                 QStringLiteral("-of"), QStringLiteral("default=noprint_wrappers=1"), path});
    MediaInfo info;
    if (!probe.waitForFinished(30000) || probe.exitCode() != 0)
        return info;
    QString codec;
    for (const QString &line : QString::fromUtf8(probe.readAllStandardOutput()).split('\n')) {
        const QString key = line.section(QLatin1Char('='), 0, 0);
        const QString value = line.section(QLatin1Char('='), 1);
        if (key == QStringLiteral("codec_name"))
            codec = value;
        else if (key == QStringLiteral("codec_type") && value == QStringLiteral("video"))
            info.videoCodec = codec;
        else if (key == QStringLiteral("codec_type") && value == QStringLiteral("audio"))
            info.audioCodec = codec;
        else if (key == QStringLiteral("duration"))
            info.duration = value.toDouble();
    }
    return info;
}

QJsonObject probeJson(const QString &path)
{
    QString ffprobe = ffmpegProgram();
    ffprobe.replace(QStringLiteral("ffmpeg"), QStringLiteral("ffprobe"));
    QProcess process;
    process.start(ffprobe, {"-v", "error", "-count_frames", "-show_streams", "-show_chapters",
                            "-show_format", "-of", "json", QStringLiteral("file:") + path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

double formatDuration(const QJsonObject &info)
{
    return info.value("format").toObject().value("duration").toString().toDouble();
}

double videoDuration(const QJsonObject &info)
{
    return firstVideoStream(info).value(QStringLiteral("duration")).toString().toDouble();
}

int videoFrameCount(const QJsonObject &info)
{
    return firstVideoStream(info).value(QStringLiteral("nb_read_frames")).toString().toInt();
}

QStringList streamLanguages(const QJsonObject &info, const QString &type)
{
    QStringList languages;
    for (const QJsonValue &stream : info.value(QStringLiteral("streams")).toArray()) {
        const QJsonObject object = stream.toObject();
        if (object.value(QStringLiteral("codec_type")).toString() == type)
            languages << object.value("tags").toObject().value("language").toString();
    }
    return languages;
}

bool copyDvdFolder(const QString &from, const QString &to)
{
    const QString source = from + QStringLiteral("/VIDEO_TS");
    const QString target = to + QStringLiteral("/VIDEO_TS");
    if (!QDir().mkpath(target))
        return false;
    for (const QString &name : QDir(source).entryList(QDir::Files)) {
        if (!QFile::copy(source + QLatin1Char('/') + name, target + QLatin1Char('/') + name))
            return false;
    }
    return true;
}

namespace {

constexpr qint64 kSector = 2048;

qint64 sectorStart(qint64 bytes)
{
    return bytes - bytes % kSector;
}

} // namespace

bool cutFile(const QString &path, double share)
{
    QFile file(path);
    return file.resize(sectorStart(qint64(file.size() * share)));
}

bool zeroSpan(const QString &path, double from, double share)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    const qint64 size = file.size();
    const QByteArray zeros(sectorStart(qint64(size * share)), '\0');
    return file.seek(sectorStart(qint64(size * from))) && file.write(zeros) == zeros.size();
}

int scramblePacks(const QString &path, qint64 sector, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite))
        return 0;
    int marked = 0;
    for (; marked < count && file.seek(sector * kSector); ++sector) {
        QByteArray pack = file.read(kSector);
        if (pack.size() != kSector)
            break;
        const auto byte = [&pack](int at) { return quint8(pack.at(at)); };
        const int pes = 14 + (byte(13) & 0x07);
        const quint8 stream = byte(pes + 3);
        if (!pack.startsWith(QByteArray("\x00\x00\x01\xba", 4)) ||
            !(stream == 0xbd || (stream >= 0xc0 && stream <= 0xef)))
            continue;
        pack[pes + 6] = char(byte(pes + 6) | 0x10);
        const int payload = pes + 9 + byte(pes + 8);
        for (int i = payload; i < kSector; ++i)
            pack[i] = char(byte(i) ^ 0x5a);
        if (!file.seek(sector * kSector) || file.write(pack) != kSector)
            return marked;
        ++marked;
    }
    return marked;
}
