#include "ConverterProcess.h"

#include "RunRecord.h"
#include "UserFolders.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <map>
#include <mutex>
#include <system_error>

#include <pthread.h>
#include <unistd.h>

namespace {

// Versions that ran the converter through a shell script, or kept a record of their own beside
// it, left files of this prefix behind.
const QString kOldRunPrefix = QStringLiteral("mconv");

// The runs whose converter may still be alive, for endAll.
struct LiveRun
{
    pid_t group;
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

void ConverterProcess::removeLeftovers()
{
    // An old script or record outlives only a run that ended at once; none is followed anywhere.
    const QDir scripts(scriptFolder());
    for (const QString &name :
         scripts.entryList({kOldRunPrefix + QLatin1Char('*')}, QDir::Files | QDir::System))
        QFile::remove(scripts.filePath(name));
    RunRecord::removeDeadRuns();
}

void ConverterProcess::endAll()
{
    std::lock_guard lock(registryLock());
    for (const auto &[process, run] : registry()) {
        kill(-run.group, SIGKILL);
        if (!run.temporary.isEmpty())
            QFile::remove(run.temporary);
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
    std::lock_guard lock(registryLock());
    if (!m_child.start(program, arguments, bool(m_feed)))
        return false;
    registry()[this] = LiveRun{m_child.processId(), m_temporary};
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
}
