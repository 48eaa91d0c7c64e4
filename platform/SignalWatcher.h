#pragma once

#include <QObject>

class QSocketNotifier;

// Delivers SIGTERM, SIGINT and SIGHUP as a Qt signal on the thread that made the watcher: the
// handler only writes the signal's number into a pipe that an event notifier reads. Watchers
// nest: the newest one gets the signals, and when it goes the one before it gets them again; the
// default handling comes back when the last one is destroyed.
class SignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SignalWatcher(QObject *parent = nullptr);
    ~SignalWatcher() override;

    // How many signals the watchers of this process have delivered, so that a caller can tell
    // whether one came while a watcher of someone else's was listening.
    static int deliveredCount();

signals:
    void received(int signal);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
    int m_previousPipe[2] = {-1, -1}; // the watcher's before this one
};

// Puts back the handling of SIGCHLD and SIGPIPE that this program relies on, whatever the
// program that started it left: children can be waited for, and a write to a closed pipe fails
// with EPIPE instead of ending the program.
void resetInheritedSignals();
