#include "ConverterProcess.h"

#include "UserFolders.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <map>
#include <mutex>
#include <system_error>

#include <pthread.h>
#include <unistd.h>

namespace {

const QString kRecordPrefix = QStringLiteral("mconv");
// A record holds the path of the temporary output its run writes.
const QString kRecordSuffix = QStringLiteral(".partial");
// Versions that ran the converter through a shell script left these behind.
const QString kOldScriptSuffix = QStringLiteral(".sh");

// A record path that no other run of this process or another one takes.
QString newRecordPath()
{
    static std::atomic<unsigned> count{0};
    return ConverterProcess::scriptFolder() + QLatin1Char('/') + kRecordPrefix +
           QString::number(getpid()) + QLatin1Char('_') + QString::number(++count) + kRecordSuffix;
}

void removeTemporaryOutput(const QString &path)
{
    if (ConverterProcess::isTemporaryOutputName(path.mid(path.lastIndexOf(QLatin1Char('/')) + 1)))
        QFile::remove(path);
}

// The runs whose converter may still be alive, for endAll.
struct LiveRun
{
    pid_t group;
    QString record;
    QString temporary;
};

std::mutex &registryLock()
{
    static std::mutex lock;
    return lock;
}

std::map<const ConverterProcess *, LiveRun> &registry()
{
    static std::map<const ConverterProcess *, LiveRun> runs;
    return runs;
}

} // namespace

ConverterProcess::~ConverterProcess()
{
    if (m_pump.joinable() && !m_child.hasExited()) {
        m_child.killGroup();
        m_child.waitForExit(m_stopDelays.killAfterMs);
    }
    endPump();
    unregister();
}

QString ConverterProcess::scriptFolder()
{
    const QString dataFolder = applicationDataFolder();
    const QString folder = dataFolder + QStringLiteral("/Zudoz Evoridode");
    QDir().mkpath(dataFolder);
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return folder;
}

QString ConverterProcess::temporaryOutputPath(const QString &output, const QString &unique)
{
    const qsizetype slash = output.lastIndexOf(QLatin1Char('/'));
    const QString folder = output.left(slash + 1);
    const QString name = output.mid(slash + 1);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString base = dot < 0 ? name : name.left(dot);
    const QString ext = dot < 0 ? QString() : name.mid(dot);
    return folder + QLatin1Char('.') + base + QStringLiteral(".partial-") + unique + ext;
}

bool ConverterProcess::isTemporaryOutputName(const QString &fileName)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\..*\\.partial--?[0-9]+_[0-9a-f]+(\\.[^./]*)?$"));
    return pattern.match(fileName).hasMatch();
}

void ConverterProcess::removeLeftovers(const QStringList &folders)
{
    const QDir scripts(scriptFolder());
    const QStringList records =
        scripts.entryList({kRecordPrefix + QLatin1Char('*') + kRecordSuffix}, QDir::Files);
    for (const QString &name : records) {
        QFile record(scripts.filePath(name));
        if (record.open(QIODevice::ReadOnly))
            removeTemporaryOutput(QString::fromUtf8(record.readAll()));
        record.remove();
    }
    for (const QString &name :
         scripts.entryList({kRecordPrefix + QLatin1Char('*') + kOldScriptSuffix}, QDir::Files))
        QFile::remove(scripts.filePath(name));

    for (const QString &folder : folders) {
        if (folder.isEmpty())
            continue;
        const QDir dir(folder);
        for (const QString &name :
             dir.entryList({QStringLiteral(".*.partial-*")}, QDir::Files | QDir::Hidden))
            removeTemporaryOutput(dir.filePath(name));
    }
}

void ConverterProcess::endAll()
{
    std::lock_guard lock(registryLock());
    for (const auto &[process, run] : registry()) {
        kill(-run.group, SIGKILL);
        if (!run.record.isEmpty())
            QFile::remove(run.record);
        if (!run.temporary.isEmpty())
            removeTemporaryOutput(run.temporary);
    }
}

int ConverterProcess::liveCount()
{
    std::lock_guard lock(registryLock());
    return int(registry().size());
}

void ConverterProcess::setTemporaryOutput(const QString &path)
{
    m_temporary = path;
}

bool ConverterProcess::start(const QString &program, const QStringList &arguments)
{
    if (!m_temporary.isEmpty()) {
        m_record = newRecordPath();
        QFile record(m_record);
        if (record.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            record.write(m_temporary.toUtf8());
    }
    std::lock_guard lock(registryLock());
    if (!m_child.start(program, arguments, bool(m_feed))) {
        if (!m_record.isEmpty())
            QFile::remove(m_record);
        return false;
    }
    registry()[this] = LiveRun{m_child.processId(), m_record, m_temporary};
    m_registered = true;
    if (m_feed) {
        const int fd = m_child.takeDataInput();
        try {
            m_pump = std::thread([this, fd] { pump(fd); });
        } catch (const std::system_error &) {
            close(fd); // the converter sees its input end at once
        }
    }
    return true;
}

void ConverterProcess::pump(int fd)
{
    // A converter that stops reading closes the pipe: the write fails with EPIPE instead.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipeSignal, nullptr);
    bool open = true;
    while (open && !m_pumpStop) {
        const QByteArray part = m_feed();
        if (part.isEmpty())
            break;
        for (qsizetype done = 0; open && done < part.size();) {
            const ssize_t count = write(fd, part.constData() + done, size_t(part.size() - done));
            if (count > 0)
                done += count;
            else
                open = count < 0 && errno == EINTR;
        }
    }
    close(fd);
}

void ConverterProcess::endPump()
{
    m_pumpStop = true;
    if (m_pump.joinable())
        m_pump.join();
}

bool ConverterProcess::poll(int timeoutMs)
{
    if (!m_registered)
        return false;
    int wait = timeoutMs;
    if (m_stage == StopStage::Quit || m_stage == StopStage::Terminate) {
        const int nextStep = m_stage == StopStage::Quit
                                 ? m_stopDelays.terminateAfterMs
                                 : m_stopDelays.terminateAfterMs + m_stopDelays.killAfterMs;
        wait = int(std::clamp<qint64>(nextStep - m_sinceStop.elapsed(), 0, timeoutMs));
    }
    m_child.waitForOutputOrExit(wait);
    const bool ended = m_child.hasExited();
    readOutput();
    if (ended) {
        endPump();
        unregister();
        return false;
    }
    advanceStop();
    return true;
}

void ConverterProcess::requestStop()
{
    if (m_stage != StopStage::None)
        return;
    m_stage = StopStage::Quit;
    m_sinceStop.start();
    // The pump closes the data pipe after the part under way: a converter waiting for input
    // sees its end and finishes the file, as it would for "q".
    m_pumpStop = true;
    m_quitDelivered = m_child.writeInput(QByteArrayLiteral("q"));
}

void ConverterProcess::advanceStop()
{
    const qint64 elapsed = m_sinceStop.isValid() ? m_sinceStop.elapsed() : 0;
    switch (m_stage) {
    case StopStage::None:
    case StopStage::Kill:
        break;
    case StopStage::Quit:
        if (elapsed >= m_stopDelays.terminateAfterMs) {
            m_child.signalGroup(SIGTERM);
            m_stage = StopStage::Terminate;
        } else {
            // A converter busy elsewhere reads its input late; the "q" is repeated until then.
            m_quitDelivered = m_child.writeInput(QByteArrayLiteral("q")) || m_quitDelivered;
        }
        break;
    case StopStage::Terminate:
        if (elapsed >= m_stopDelays.terminateAfterMs + m_stopDelays.killAfterMs) {
            m_child.killGroup();
            m_stage = StopStage::Kill;
        }
        break;
    }
}

void ConverterProcess::readOutput()
{
    constexpr qsizetype kReadChunk = 4096;
    // Bounds one read so that a converter that writes without pause cannot hold off a stop; once
    // it has ended, the rest is read whole.
    constexpr int kMaxChunksPerRead = 64;
    const bool ended = m_child.hasExited();
    for (int i = 0; ended || i < kMaxChunksPerRead; ++i) {
        const QByteArray chunk = m_child.readAvailable(kReadChunk);
        if (chunk.isEmpty())
            return;
        m_output.append(chunk, m_onLine);
    }
}

void ConverterProcess::unregister()
{
    if (!m_registered)
        return;
    m_registered = false;
    std::lock_guard lock(registryLock());
    registry().erase(this);
    if (!m_record.isEmpty())
        QFile::remove(m_record);
}
