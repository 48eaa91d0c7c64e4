#include "ActivityLog.h"

#include "UserFolders.h"

#include <QDateTime>
#include <QDir>

#include <unistd.h>

namespace {

// The converter's progress line, rewritten in place on a terminal ("frame= ... time=...").
bool isProgressLine(const QByteArray &line)
{
    return line.contains("time=") && line.contains("speed=");
}

} // namespace

ActivityLog::ActivityLog()
{
    const QDir logs(folder());
    if (!logs.mkpath(QStringLiteral(".")))
        return;
    removeOldLogs();
    // Named by the time and the process, so that the names sort as the runs began.
    const QString stem =
        QStringLiteral("run-") +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz")) +
        QStringLiteral("-%1").arg(::getpid());
    for (int n = 1; n < 100; ++n) {
        // Two digits, so that the tenth log of one millisecond still sorts after the ninth.
        m_file.setFileName(
            logs.filePath(stem + QStringLiteral("-%1.log").arg(n, 2, 10, QLatin1Char('0'))));
        if (m_file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Text)) {
            m_path = m_file.fileName();
            return;
        }
    }
}

QString ActivityLog::folder()
{
    return applicationDataFolder() + QStringLiteral("/Orvex DVD To MP4/logs");
}

void ActivityLog::removeOldLogs() const
{
    QDir logs(folder());
    QStringList names =
        logs.entryList({QStringLiteral("run-*.log")}, QDir::Files, QDir::Name | QDir::Reversed);
    // Room for the new one.
    for (qsizetype i = kKeptRuns - 1; i < names.size(); ++i)
        logs.remove(names.at(i));
}

void ActivityLog::write(const QString &line)
{
    std::lock_guard lock(m_lock);
    if (!m_file.isOpen())
        return;
    const QString time = QTime::currentTime().toString(QStringLiteral("HH:mm:ss.zzz"));
    m_file.write((time + QLatin1Char(' ') + line + QLatin1Char('\n')).toUtf8());
    m_file.flush();
}

void ActivityLog::writeConverterRun(const QString &commandLine, const QByteArray &output,
                                    int exitCode)
{
    QString text = QStringLiteral("Converter: ") + commandLine + QLatin1Char('\n');
    const QList<QByteArray> lines = output.split('\n');
    QByteArray lastProgress;
    for (const QByteArray &raw : lines) {
        // A terminal's progress line ends in a carriage return; the last of them counts.
        const QByteArray line = raw.trimmed().split('\r').constLast().trimmed();
        if (isProgressLine(line))
            lastProgress = line;
        else if (!line.isEmpty())
            text += QStringLiteral("  | ") + QString::fromUtf8(line) + QLatin1Char('\n');
    }
    if (!lastProgress.isEmpty())
        text += QStringLiteral("  | ") + QString::fromUtf8(lastProgress) + QLatin1Char('\n');
    text += QStringLiteral("  Converter ended with exit code %1").arg(exitCode);
    write(text);
}
