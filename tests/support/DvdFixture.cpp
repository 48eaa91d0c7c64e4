#include "DvdFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

QString ffmpegProgram()
{
    const QString configured = qEnvironmentVariable("ORVEX_FFMPEG");
    return configured.isEmpty() ? QStringLiteral("ffmpeg") : configured;
}

bool makeDvdTitle(const QString &path, double seconds)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    const QString length = QString::number(seconds);
    QProcess ffmpeg;
    ffmpeg.setProcessChannelMode(QProcess::MergedChannels);
    ffmpeg.start(ffmpegProgram(),
                 {QStringLiteral("-nostdin"),
                  QStringLiteral("-hide_banner"),
                  QStringLiteral("-loglevel"),
                  QStringLiteral("error"),
                  QStringLiteral("-y"),
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("testsrc=size=720x480:rate=30000/1001:duration=") + length,
                  QStringLiteral("-f"),
                  QStringLiteral("lavfi"),
                  QStringLiteral("-i"),
                  QStringLiteral("sine=frequency=440:sample_rate=48000:duration=") + length,
                  QStringLiteral("-aspect"),
                  QStringLiteral("4:3"),
                  QStringLiteral("-target"),
                  QStringLiteral("ntsc-dvd"),
                  QStringLiteral("-f"),
                  QStringLiteral("dvd"),
                  path});
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitStatus() == QProcess::NormalExit &&
           ffmpeg.exitCode() == 0 && QFileInfo(path).size() > 0;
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
        QProcess dvdauthor;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("VIDEO_FORMAT"), QStringLiteral("NTSC"));
        dvdauthor.setProcessEnvironment(environment);
        dvdauthor.setProcessChannelMode(QProcess::MergedChannels);
        dvdauthor.start(QStringLiteral("dvdauthor"), arguments);
        if (!dvdauthor.waitForFinished(60000) || dvdauthor.exitStatus() != QProcess::NormalExit ||
            dvdauthor.exitCode() != 0)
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
