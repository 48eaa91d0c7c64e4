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
                 {QStringLiteral("-nostdin"), QStringLiteral("-hide_banner"),
                  QStringLiteral("-loglevel"), QStringLiteral("error"), QStringLiteral("-y"),
                  QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("testsrc=size=720x480:rate=30000/1001:duration=") + length,
                  QStringLiteral("-f"), QStringLiteral("lavfi"), QStringLiteral("-i"),
                  QStringLiteral("sine=frequency=440:sample_rate=48000:duration=") + length,
                  QStringLiteral("-aspect"), QStringLiteral("4:3"), QStringLiteral("-target"),
                  QStringLiteral("ntsc-dvd"), QStringLiteral("-f"), QStringLiteral("dvd"), path});
    return ffmpeg.waitForFinished(120000) && ffmpeg.exitStatus() == QProcess::NormalExit &&
           ffmpeg.exitCode() == 0 && QFileInfo(path).size() > 0;
}
