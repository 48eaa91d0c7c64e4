#include "ChildProcess.h"

#include <QElapsedTimer>
#include <QFile>

#include <cerrno>
#include <csignal>
#include <ctime>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int kExitPollMs = 2;

void setNonBlocking(int fd)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// A descriptor that becomes readable when the process ends; -1 where the kernel has none.
int openProcessFd(pid_t pid)
{
#ifdef SYS_pidfd_open
    return int(syscall(SYS_pidfd_open, pid, 0));
#else
    Q_UNUSED(pid);
    return -1;
#endif
}

void closeFd(int &fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// Signals the child must not inherit as ignored from this process.
sigset_t signalsReset()
{
    sigset_t set;
    sigemptyset(&set);
    for (int signal : {SIGPIPE, SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGCHLD})
        sigaddset(&set, signal);
    return set;
}

} // namespace

ChildProcess::~ChildProcess()
{
    if (m_pid > 0 && !hasExited()) {
        killGroup();
        int status = 0;
        while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    closeDescriptors();
}

bool ChildProcess::start(const QString &program, const QStringList &arguments)
{
    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0)
        return false;
    if (pipe2(output, O_CLOEXEC) != 0) {
        close(input[0]);
        close(input[1]);
        return false;
    }

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    sigset_t noSignals;
    sigemptyset(&noSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    const sigset_t reset = signalsReset();
    posix_spawnattr_setsigdefault(&attributes, &reset);

    QList<QByteArray> words{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        words.append(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    const int error =
        posix_spawn(&m_pid, argv.front(), &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    close(input[0]);
    close(output[1]);
    m_input = input[1];
    m_output = output[0];
    if (error != 0) {
        m_pid = -1;
        closeDescriptors();
        return false;
    }
    setNonBlocking(m_input);
    setNonBlocking(m_output);
    m_processFd = openProcessFd(m_pid);
    return true;
}

void ChildProcess::waitForOutputOrExit(int timeoutMs)
{
    if (hasExited())
        return;
    const bool outputOpen = m_output >= 0 && !m_outputAtEnd;
    if (!outputOpen) {
        waitForExit(timeoutMs);
        return;
    }
    pollfd watched[2] = {{m_output, POLLIN, 0}, {m_processFd, POLLIN, 0}};
    if (poll(watched, m_processFd >= 0 ? 2 : 1, timeoutMs) > 0 && watched[0].revents &&
        !(watched[0].revents & POLLIN))
        m_outputAtEnd = true; // hung up with nothing left to read
}

QByteArray ChildProcess::readAvailable(qsizetype maxBytes)
{
    if (m_output < 0 || m_outputAtEnd)
        return {};
    QByteArray bytes(maxBytes, Qt::Uninitialized);
    ssize_t count;
    do {
        count = read(m_output, bytes.data(), size_t(maxBytes));
    } while (count < 0 && errno == EINTR);
    if (count == 0)
        m_outputAtEnd = true;
    bytes.resize(count > 0 ? count : 0);
    return bytes;
}

bool ChildProcess::writeInput(const QByteArray &bytes)
{
    if (m_input < 0)
        return false;
    // A child that has closed its input would raise SIGPIPE, which ends the whole program unless
    // it is held back on this thread and taken off again.
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    sigset_t previous;
    pthread_sigmask(SIG_BLOCK, &pipeSignal, &previous);
    ssize_t count;
    do {
        count = write(m_input, bytes.constData(), size_t(bytes.size()));
    } while (count < 0 && errno == EINTR);
    if (count < 0 && errno == EPIPE) {
        const timespec noWait{};
        sigtimedwait(&pipeSignal, nullptr, &noWait);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    return count == bytes.size();
}

bool ChildProcess::hasExited()
{
    if (m_exited || m_pid <= 0)
        return m_exited;
    int status = 0;
    pid_t result;
    do {
        result = waitpid(m_pid, &status, WNOHANG);
    } while (result < 0 && errno == EINTR);
    if (result == 0)
        return false;
    m_exited = true;
    if (result == m_pid && WIFEXITED(status))
        m_exitCode = WEXITSTATUS(status);
    else
        m_endedBySignal = result == m_pid && WIFSIGNALED(status);
    return true;
}

bool ChildProcess::waitForExit(int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!hasExited()) {
        const qint64 left = timeoutMs - elapsed.elapsed();
        if (m_pid <= 0 || left <= 0)
            return false;
        if (m_processFd >= 0) {
            pollfd watched{m_processFd, POLLIN, 0};
            poll(&watched, 1, int(left));
        } else {
            const timespec pause{0, kExitPollMs * 1000000L};
            nanosleep(&pause, nullptr);
        }
    }
    return true;
}

void ChildProcess::killGroup()
{
    if (m_pid > 0 && !m_exited)
        kill(-m_pid, SIGKILL);
}

void ChildProcess::closeDescriptors()
{
    closeFd(m_input);
    closeFd(m_output);
    closeFd(m_processFd);
}
