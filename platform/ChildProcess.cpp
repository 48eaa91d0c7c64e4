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
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char **environ;

namespace {

constexpr int kExitPollMs = 2;
constexpr int kDataDescriptor = 3;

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

void closeBoth(int fds[2])
{
    close(fds[0]);
    close(fds[1]);
}

// The child's side of start, between fork and exec: async-signal-safe calls only.
[[noreturn]] void runChild(char **argv, int input, int output, int data, int execError,
                           const sigset_t &reset, pid_t parent)
{
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    // The data pipe takes descriptor 3, which must not be the one that reports a failed exec.
    if (data >= 0 && execError == kDataDescriptor)
        execError = fcntl(execError, F_DUPFD_CLOEXEC, kDataDescriptor + 1);
    if (data == kDataDescriptor)
        fcntl(data, F_SETFD, 0);
    else if (data >= 0)
        dup2(data, kDataDescriptor);
    setsid();
    struct sigaction byDefault
    {
    };
    byDefault.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) {
        if (sigismember(&reset, signal) == 1)
            sigaction(signal, &byDefault, nullptr);
    }
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    // The child ends with the thread that started it, also when this process is killed.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != parent)
        _exit(127);
    execve(argv[0], argv, environ);
    const int error = errno;
    ssize_t ignored = write(execError, &error, sizeof error);
    (void)ignored;
    _exit(127);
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

bool ChildProcess::start(const QString &program, const QStringList &arguments, bool dataInput)
{
    int input[2];
    int output[2];
    int data[2] = {-1, -1};
    int execError[2]; // carries errno from a child whose exec failed, closed by a good exec
    if (pipe2(input, O_CLOEXEC) != 0)
        return false;
    if (pipe2(output, O_CLOEXEC) != 0) {
        closeBoth(input);
        return false;
    }
    if (dataInput && pipe2(data, O_CLOEXEC) != 0) {
        closeBoth(input);
        closeBoth(output);
        return false;
    }
    if (pipe2(execError, O_CLOEXEC) != 0) {
        closeBoth(input);
        closeBoth(output);
        if (dataInput)
            closeBoth(data);
        return false;
    }

    // Everything the child needs is made before the fork: between fork and exec it may only make
    // calls that are safe in a copy of a threaded process.
    QList<QByteArray> words{QFile::encodeName(program)};
    for (const QString &argument : arguments)
        words.append(QFile::encodeName(argument));
    std::vector<char *> argv;
    for (QByteArray &word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    const sigset_t reset = signalsReset();
    const pid_t parent = getpid();

    m_pid = fork();
    if (m_pid == 0)
        runChild(argv.data(), input[0], output[1], data[0], execError[1], reset, parent);
    close(input[0]);
    close(output[1]);
    close(execError[1]);
    if (dataInput)
        close(data[0]);
    m_input = input[1];
    m_output = output[0];
    m_dataInput = data[1];

    int childError = 0;
    ssize_t count;
    do {
        count = m_pid > 0 ? read(execError[0], &childError, sizeof childError) : 0;
    } while (count < 0 && errno == EINTR);
    close(execError[0]);
    if (m_pid < 0 || count > 0) {
        if (m_pid > 0) {
            int status = 0;
            while (waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
            }
        }
        m_pid = -1;
        closeDescriptors();
        return false;
    }
    setNonBlocking(m_input);
    setNonBlocking(m_output);
    m_processFd = openProcessFd(m_pid);
    return true;
}

int ChildProcess::takeDataInput()
{
    const int fd = m_dataInput;
    m_dataInput = -1;
    return fd;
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
    m_statusKnown = result == m_pid;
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

void ChildProcess::signalGroup(int signal)
{
    if (m_pid > 0 && !m_exited)
        kill(-m_pid, signal);
}

void ChildProcess::killGroup()
{
    signalGroup(SIGKILL);
}

void ChildProcess::closeDescriptors()
{
    closeFd(m_input);
    closeFd(m_output);
    closeFd(m_dataInput);
    closeFd(m_processFd);
}
