#pragma once

#include <QObject>

class QSocketNotifier;

// Delivers SIGTERM, SIGINT and SIGHUP as a Qt signal on the thread that made the watcher: the
// handler only writes the signal's number into a pipe that an event notifier reads. One watcher
// at a time; the default handling comes back when it is destroyed.
class SignalWatcher : public QObject
{
    Q_OBJECT

public:
    explicit SignalWatcher(QObject *parent = nullptr);
    ~SignalWatcher() override;

signals:
    void received(int signal);

private:
    void readPipe();

    QSocketNotifier *m_notifier = nullptr;
};

// Puts back the handling of SIGCHLD and SIGPIPE that this program relies on, whatever the
// program that started it left: children can be waited for, and a write to a closed pipe fails
// with EPIPE instead of ending the program.
void resetInheritedSignals();
