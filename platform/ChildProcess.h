#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

// A child program with its standard input on one pipe and its standard output and standard
// error merged on a second pipe. It runs without a terminal, in a session and process group of
// its own, so that nothing it starts can reach the user's terminal. The kernel kills it when the
// thread that started it ends, so that it cannot outlive this process. Reads and writes never
// block; the owner waits for the child with waitForOutputOrExit.
class ChildProcess
{
public:
    ChildProcess() = default;
    // A child that is still running is ended together with its whole process group.
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    // Starts the program (a full path) with the given arguments, each passed as one word. With
    // dataInput, a third pipe reaches the child as descriptor 3; see takeDataInput.
    bool start(const QString &program, const QStringList &arguments, bool dataInput = false);
    // The writing end of the pipe on the child's descriptor 3, blocking, now the caller's to
    // close; -1 without one.
    int takeDataInput();

    // Waits at most timeoutMs until output is waiting to be read or the child has ended.
    void waitForOutputOrExit(int timeoutMs);
    // Up to maxBytes of what the child has written so far; empty when nothing is waiting.
    QByteArray readAvailable(qsizetype maxBytes);
    // Writes to the child's standard input; false when the child no longer reads it.
    bool writeInput(const QByteArray &bytes);

    // Whether the child has ended; it is reaped the first time this sees it.
    bool hasExited();
    bool waitForExit(int timeoutMs);
    // The child's exit status once it has ended normally; -1 otherwise.
    int exitCode() const { return m_exitCode; }
    bool endedBySignal() const { return m_endedBySignal; }
    // False when the child ended but could not be waited for (SIGCHLD ignored by this process).
    bool exitStatusKnown() const { return m_statusKnown; }
    pid_t processId() const { return m_pid; }

    // Sends a signal to the child's whole process group, while the child has not been reaped.
    void signalGroup(int signal);
    void killGroup();

private:
    void closeDescriptors();

    pid_t m_pid = -1;
    int m_input = -1;
    int m_output = -1;
    int m_dataInput = -1;
    int m_processFd = -1; // readable once the child has ended
    bool m_outputAtEnd = false;
    bool m_exited = false;
    bool m_endedBySignal = false;
    bool m_statusKnown = false;
    int m_exitCode = -1;
};
