// Converter scripts and the child process that runs them.

#include "ConvertEng.h"

#include "ChildProcess.h"
#include "ConverterDialect.h"
#include "EngineLog.h"
#include "UserFolders.h"
#include "TickCount.h"

#include <QDir>
#include <QFile>

namespace {

constexpr int kPollMs = 300;
constexpr qsizetype kReadChunk = 4096;
// Bounds one read so that a child that writes without pause cannot keep the poll from the state.
constexpr int kMaxChunksPerRead = 64;

const QString kShell = QStringLiteral("/bin/sh");

// The text as one word that the shell takes literally.
QString shellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

// A path as the converter reads it: a relative path could look like an option or a protocol
// ("-x.VOB", "http:x.VOB"), so it goes through the file protocol.
QString converterFileArgument(const QString &path)
{
    if (path.startsWith(QLatin1Char('/')))
        return path;
    return QStringLiteral("file:") + path;
}

} // namespace

QString ConvertEng::makeUniqueName() const
{
    return QString::number(tickCount()) + QLatin1Char('_') + QString::number(quintptr(this), 16);
}

QString ConvertEng::makeBatchPath() const
{
    const QString dataFolder = applicationDataFolder();
    const QString folder = dataFolder + QStringLiteral("/Zudoz Evoridode");
    QDir().mkpath(dataFolder);
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder + QStringLiteral("/mconv") + makeUniqueName();
}

QString ConvertEng::writeBatchFile(const QString &source, const QString &arguments,
                                   const QString &output) const
{
    const QString path = makeBatchPath() + QStringLiteral(".sh");

    QString command = shellQuoted(m_converterPath);
    if (output.isEmpty()) {
        command += QStringLiteral(" -i ") + shellQuoted(converterFileArgument(source));
    } else {
        command += QStringLiteral(" -y -i ") + shellQuoted(converterFileArgument(source));
        for (const QString &word : converterArgumentWords(m_converterPath, arguments))
            command += QLatin1Char(' ') + shellQuoted(word);
        command += QLatin1Char(' ') + shellQuoted(converterFileArgument(output));
    }
    // The script removes itself and ends with the converter's exit status.
    const QString script = QStringLiteral("#!/bin/sh\n\n") + command +
                           QStringLiteral("\n\nstatus=$?; rm -f -- ") + shellQuoted(path) +
                           QStringLiteral("; exit $status");

    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return QString();
    const QByteArray bytes = script.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.remove();
        return QString();
    }
    return path;
}

bool ConvertEng::runProcess(const QString &commandLine, QByteArray *output, ProcessEnd *end)
{
    ChildProcess child;
    if (commandLine.isEmpty() || !child.start(kShell, {commandLine})) {
        qCDebug(lcEngine, "CreateProcess");
        return false;
    }
    qCDebug(lcEngine, "----- ConvertEng::runProcess -----");

    // Output is read as it comes, in every mode, so that neither a silent nor a talkative child
    // can hold the poll; a stop request is passed on at every poll until the child has ended.
    QByteArray collected;
    bool stopSent = false;
    for (bool ended = false; !ended;) {
        child.waitForOutputOrExit(kPollMs);
        ended = child.hasExited();
        readOutput(child, &collected);
        if (!ended && m_state == kStateStopping)
            stopSent = child.writeInput(QByteArrayLiteral("q")) || stopSent;
    }
    qCDebug(lcEngine, "----- runProcess : CloseHandle -----");

    // A probe counts only when it ran to its end without a stop request.
    if (output && (m_mode == kModeConvert || m_state == kStateRunning))
        *output = collected;
    if (end) {
        end->exitCode = child.exitCode();
        end->stopSent = stopSent;
    }
    return true;
}

void ConvertEng::readOutput(ChildProcess &child, QByteArray *collector)
{
    qCDebug(lcEngine, "----------");
    for (int i = 0; i < kMaxChunksPerRead; ++i) {
        const QByteArray chunk = child.readAvailable(kReadChunk);
        if (chunk.isEmpty())
            return;
        qCDebug(lcEngine, "%s", chunk.constData());
        if (collector)
            collector->append(chunk);
        if (m_parseProgress)
            parseProgress(chunk);
    }
}
