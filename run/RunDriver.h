#pragma once

#include "ConvertEng.h"
#include "DvdStructureReader.h"
#include "InstanceLock.h"
#include "RunEvents.h"
#include "RunRequest.h"
#include "SideBySideTitles.h"
#include "SourceRun.h"

#include <QHash>
#include <QStringList>

#include <atomic>
#include <functional>

class DiscEjector;

// This process's share of the instance lock, held while it lives; the first instance to start
// clears what runs cut short left (see ConverterProcess::removeLeftovers).
class RunInstance
{
public:
    RunInstance();
    bool isOnlyInstance() const { return m_alone; }

private:
    InstanceLock m_lock;
    bool m_alone = false;
};

// How an engine's run or a source's reading ended.
enum class RunStop
{
    None,
    ByUser,   // Stop, Ctrl+C: what is left is given up
    BySignal, // a logout or a shutdown: the journal stays for a resume
};

// Takes a run's sources one after another through their steps for a front end: each checked the
// same way, its titles read into copies where it copies first (and its disc ejected), the engine
// set up and run as the front end shows it, the journal kept, and each step told to the events.
class RunDriver
{
public:
    // Runs the engine, set up with the source's titles, to its end as the front end shows it.
    using EngineRun = std::function<RunStop(ConvertEng &engine, SourceRun &source)>;
    // Reads the source's copies as the front end shows it (readCopies with a stop flag); false
    // with the cause when the reading failed.
    using CopyRun = std::function<RunStop(SourceRun &source, QString *cause)>;
    // Runs a source's titles side by side to their end as the front end shows them.
    using TitlesRun = std::function<RunStop(SideBySideTitles &titles, SourceRun &source)>;

    RunDriver(const RunRequest &request, RunEvents &events);

    // The reader of the sources' discs (the window's own); LibDvdStructureReader otherwise.
    void setReader(const DvdStructureReader &reader) { m_reader = &reader; }
    // With request.eject, the discs read into copies are ejected with it.
    void setEjector(DiscEjector *ejector) { m_ejector = ejector; }
    // The command line makes a missing output folder; the window has offered to.
    void setMakeFolder(bool make) { m_makeFolder = make; }
    // How the messages name the run ("the interrupted run").
    void setWhose(const QString &whose) { m_whose = whose; }
    // The probed length of title files in whole seconds, by path.
    void setFileSeconds(const QHash<QString, int> &seconds) { m_fileSeconds = seconds; }
    // The journal of a run of one source (runs/); a queue keeps its own through the events.
    void setJournal(const RunJournalFile &journal) { m_journal = journal; }
    // The front end's question for an existing output, asked as the run reaches the title where
    // the answer is to ask; without one, the answers given as each source was added hold.
    void setOverwriteQuestion(ConvertEng::OverwriteQuestion ask) { m_ask = std::move(ask); }
    void setCopyRun(CopyRun copyRun) { m_copyRun = std::move(copyRun); }
    // With atOnce above 1, a source's titles convert that many at a time with titlesRun, each on
    // an engine of its own with its share of the processor; one at a time otherwise.
    void setTitlesAtOnce(int atOnce, TitlesRun titlesRun)
    {
        m_atOnce = atOnce;
        m_titlesRun = std::move(titlesRun);
    }

    // Converts the sources in turn with runEngine; on engine (the front end's own) for a run of
    // one source, on a new engine for each otherwise. Ends early when a stop came.
    RunStop run(const EngineRun &runEngine, ConvertEng *engine = nullptr);

private:
    RunStop runSource(int index, const EngineRun &runEngine, ConvertEng &engine);

    RunRequest m_request;
    RunEvents &m_events;
    const DvdStructureReader *m_reader = nullptr;
    DiscEjector *m_ejector = nullptr;
    bool m_makeFolder = false;
    QString m_whose = QStringLiteral("the run");
    QHash<QString, int> m_fileSeconds;
    RunJournalFile m_journal{QString()};
    ConvertEng::OverwriteQuestion m_ask;
    CopyRun m_copyRun;
    int m_atOnce = 1;
    TitlesRun m_titlesRun;
};
