/*
 * Carries process signals into the event loop through a pipe kept in a global, since a signal
 * handler is given no object to work on. The pipe is made before the handlers are set and closed
 * after they are reset, so an installed handler has a descriptor to write to.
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

void onSignal(int signal)
{
    // write may change errno, which the interrupted code may be about to read.
    const int savedErrno = errno;
    const char number = char(signal);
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
    if (pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return;
    m_notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &SignalWatcher::readPipe);
    for (int signal : kWatchedSignals)
        setHandler(signal, onSignal);
}

SignalWatcher::~SignalWatcher()
{
    if (!m_notifier)
        return;
    for (int signal : kWatchedSignals)
        setHandler(signal, SIG_DFL);
    close(g_pipe[0]);
    close(g_pipe[1]);
    g_pipe[0] = g_pipe[1] = -1;
}

void SignalWatcher::readPipe()
{
    char number;
    // Empties the pipe, as several signals may be queued; the non-blocking read then fails instead
    // of waiting.
    while (read(g_pipe[0], &number, 1) == 1)
        emit received(number);
}

void resetInheritedSignals()
{
    setHandler(SIGCHLD, SIG_DFL);
    setHandler(SIGPIPE, SIG_IGN);
}
