#pragma once

#include "ChildProcess.h"
#include "OutputLines.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <thread>

// One run of the converter, started directly with its argument vector: no shell, nothing
// executable written, so that no file can change what runs. The converter is the child itself
// and ends with this process. Its output is read as lines with a bounded memory of it. A stop
// request is passed on as "q", then, while the converter has not ended, as SIGTERM and finally
// SIGKILL to its process group. Every run that lives is listed in a registry that can end all of
// them at once.
class ConverterProcess
{
public:
    // How long a stop waits for the converter before it sends SIGTERM and then SIGKILL.
    struct StopDelays
    {
        int terminateAfterMs;
        int killAfterMs;
    };
    static constexpr StopDelays kConversionStop{5000, 3000};
    // A probe has nothing to keep, so it is given little time.
    static constexpr StopDelays kProbeStop{150, 150};

    enum class StopStage
    {
        None,
        Quit,      // "q" sent
        Terminate, // SIGTERM sent to the group
        Kill,      // SIGKILL sent to the group
    };

    ConverterProcess() = default;
    // A converter that still runs is killed together with its group.
    ~ConverterProcess();
    ConverterProcess(const ConverterProcess &) = delete;
    ConverterProcess &operator=(const ConverterProcess &) = delete;

    // The data folder of the runs (their records, the instance lock), private to the user; made
    // on first use.
    static QString scriptFolder();

    // Removes what runs that ended without cleaning up left: the temporary outputs their records
    // name once their run is dead (see RunRecord), and what older versions kept here.
    static void removeLeftovers();

    // Kills every live converter's group and removes its temporary output.
    static void endAll();
    static int liveCount();

    void setStopDelays(StopDelays delays) { m_stopDelays = delays; }
    // The output file to remove when the run must end at once; recorded until the run ends.
    void setTemporaryOutput(const QString &path);
    void setLineHandler(std::function<void(const QByteArray &line)> onLine)
    {
        m_onLine = std::move(onLine);
    }

    // The data the converter reads on its descriptor 3 ("pipe:3"), in parts, an empty part at its
    // end; a thread of the run's own pumps it. Set before start.
    void setDataFeed(std::function<QByteArray()> next) { m_feed = std::move(next); }

    // Starts the program (a full path) with the arguments, each reaching it as one word.
    bool start(const QString &program, const QStringList &arguments);
    // Waits at most timeoutMs for output or the end, reads what came and moves a stop on; true
    // while the converter runs.
    bool poll(int timeoutMs);
    // Begins the stop, and ends the data feed after the part under way; later calls change
    // nothing.
    void requestStop();

    StopStage stopStage() const { return m_stage; }
    // The converter read the "q" it was sent, as far as a pipe can tell.
    bool quitDelivered() const { return m_quitDelivered; }
    int exitCode() const { return m_child.exitCode(); }
    bool endedBySignal() const { return m_child.endedBySignal(); }
    bool exitStatusKnown() const { return m_child.exitStatusKnown(); }
    // The start and the end of what the converter wrote.
    QByteArray output() const { return m_output.text(); }

private:
    void readOutput();
    void advanceStop();
    void unregister();
    void pump(int fd);
    void endPump();

    ChildProcess m_child;
    OutputLines m_output;
    std::function<void(const QByteArray &line)> m_onLine;
    std::function<QByteArray()> m_feed;
    std::thread m_pump;
    std::atomic<bool> m_pumpStop{false};
    StopDelays m_stopDelays = kConversionStop;
    StopStage m_stage = StopStage::None;
    QElapsedTimer m_sinceStop;
    bool m_quitDelivered = false;
    bool m_registered = false;
    QString m_temporary;
};
