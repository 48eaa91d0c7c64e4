/*
 * Brings SIGTERM, SIGINT and SIGHUP into the Qt event loop: the handler writes the signal's number
 * to a pipe, and a notifier reads it back and emits received(). Watchers nest: a new one puts its
 * own pipe in g_pipe and keeps the former pair, so they must be destroyed in reverse order.
 */
#include "SignalWatcher.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int kWatchedSignals[] = {SIGTERM, SIGINT, SIGHUP};

int g_pipe[2] = {-1, -1};
int g_delivered = 0; // on the watchers' thread

void onSignal(int signal)
{
    const int savedErrno = errno;
    const char number = char(signal);
    // The pipe does not block, so a full one loses the byte instead of hanging the handler.
    ssize_t ignored = write(g_pipe[1], &number, 1);
    (void)ignored;
    errno = savedErrno;
}

void setHandler(int signal, void (*handler)(int))
{
    struct sigaction action
    {
    };
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

} // namespace

SignalWatcher::SignalWatcher(QObject *parent) : QObject(parent)
{
    int fds[2];
    if (pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_previousPipe[0] = g_pipe[0];
    m_previousPipe[1] = g_pipe[1];
    m_notifier = new QSocketNotifier(fds[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatcher::readPipe);
    g_pipe[0] = fds[0];
    g_pipe[1] = fds[1];
    // Only the outermost watcher installs the handlers, once g_pipe is ready for them.
    if (m_previousPipe[0] < 0) {
        for (int signal : kWatchedSignals)
            setHandler(signal, onSignal);
    }
}

SignalWatcher::~SignalWatcher()
{
    if (!m_notifier)
        return;
    if (m_previousPipe[0] < 0) {
        for (int signal : kWatchedSignals)
            setHandler(signal, SIG_DFL);
    }
    // The former pipe is back in place before these ends close, so the handler never writes to a
    // closed one.
    const int fds[2] = {g_pipe[0], g_pipe[1]};
    g_pipe[0] = m_previousPipe[0];
    g_pipe[1] = m_previousPipe[1];
    close(fds[0]);
    close(fds[1]);
}

void SignalWatcher::readPipe()
{
    char number;
    while (read(int(m_notifier->socket()), &number, 1) == 1) {
        ++g_delivered;
        emit received(number);
    }
}

int SignalWatcher::deliveredCount()
{
    return g_delivered;
}

void resetInheritedSignals()
{
    // An ignored SIGCHLD would survive exec and keep a parent from collecting its children's exit
    // status.
    setHandler(SIGCHLD, SIG_DFL);
    setHandler(SIGPIPE, SIG_IGN);
}
