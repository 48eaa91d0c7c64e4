/*
 * Takes one source from its checks to its end, turning journal entries into engine jobs and engine
 * results back into outcomes and events. prepare() fills m_disc, which the later steps use;
 * readCopies() may follow; setUp() then builds the session and m_jobEntries, the map from a job's
 * number to its entry, which setUpTitle() and jobEnded() rely on. Copies are found by title number
 * and outcomes by entry. m_endLock guards both once conversions run, because titles converted side
 * by side end and open their sectors on different engines' threads.
 */
#include "SourceRun.h"

#include "DiscEjector.h"
#include "DvdSourceKind.h"
#include "DvdStructureReader.h"
#include "OpticalDrives.h"
#include "OutputPaths.h"
#include "RunChecks.h"
#include "SerialSectorSource.h"
#include "TitleConversion.h"
#include "TitleCopy.h"
#include "TitleShares.h"

#include <cmath>

SourceRun::SourceRun(const RunSource &source, int id, RunEvents &events)
    : m_source(source), m_id(id), m_events(events)
{
    // Entries settled in an earlier run keep their outcome here, so that finish() judges the whole
    // source and not just this run's jobs.
    for (const JournalEntry &entry : std::as_const(m_source.run.entries))
        m_outcomes << entry.outcome;
}

bool SourceRun::prepare(const DvdStructureReader &reader, QString *cause)
{
    const RunJournal &run = m_source.run;
    m_events.sourceBegan(m_id, SourceStep::Checking);
    *cause = checkSource(run, reader, m_whose, &m_disc);
    if (!cause->isEmpty())
        return false;
    const QList<int> pending = run.pendingEntries();
    const FolderProblem folder = outputFolderProblem(run.outputFolder, m_makeFolder);
    *cause = folderProblemText(folder, run.outputFolder);
    if (!cause->isEmpty())
        return false;
    Preset preset;
    // The room needed is judged by the first pending entry's preset for all pending titles; with
    // nothing pending, or a preset that is not found, the check is skipped.
    if (!pending.isEmpty() &&
        ConversionSession::findPreset(run.entries.at(pending.first()).preset, &preset))
        *cause = outputSpaceProblem(run.outputFolder, pendingSeconds(), preset.args);
    return cause->isEmpty();
}

qint64 SourceRun::pendingSeconds() const
{
    qint64 seconds = 0;
    for (int e : m_source.run.pendingEntries()) {
        const JournalEntry &entry = m_source.run.entries.at(e);
        const qsizetype index = ConversionSession::titleIndex(m_disc, entry.title);
        // A title file counts its probed seconds, 0 when unknown; a disc title counts only its
        // chosen chapters, rounded title by title: 90.4 and 30.4 seconds add 90 + 30 = 120.
        if (!entry.file.isEmpty())
            seconds += m_fileSeconds.value(entry.file);
        else if (index >= 0)
            seconds +=
                std::lround(titleChapters(m_disc.titles.at(index), entry.choices.chapters).seconds);
    }
    return seconds;
}

bool SourceRun::copiesFirst() const
{
    return m_source.copyFirst && m_source.run.titlesView;
}

// Reads the pending titles' copies one by one, and can be called again after a stop or a failure:
// copies finished earlier stay listed and intact ones are passed over. cause is empty on success;
// a stop returns false with "stopped" unless copyTitle gave a text of its own.
bool SourceRun::readCopies(const std::atomic<bool> *stop, QString *cause)
{
    const RunJournal &run = m_source.run;
    m_events.sourceBegan(m_id, SourceStep::Reading);
    for (int e : run.pendingEntries()) {
        const JournalEntry &wanted = run.entries.at(e);
        const TitleRef ref{m_id, e};
        const QString existing = m_source.copies.value(wanted.title);
        if (!existing.isEmpty() && copyIsIntact(existing))
            continue;
        if (!existing.isEmpty())
            removeCopy(existing);
        const qsizetype index = ConversionSession::titleIndex(m_disc, wanted.title);
        if (index < 0)
            continue;
        const DvdTitle title = titleChapters(m_disc.titles.at(index), wanted.choices.chapters);
        m_events.titleBegan(ref, SourceStep::Reading);
        const std::unique_ptr<SectorSource> sectors =
            openDiscSectors(run.sourcePath, title.titleSet, cause);
        if (!sectors)
            return false;
        // The reader's own count of the title's sectors, before any is read.
        const qint64 titleSectors =
            DvdTitleReader(*sectors, title, wanted.choices.angle).totalSectors();
        *cause = copySpaceProblem(run.outputFolder, copyBytesNeeded(titleSectors),
                                  QStringLiteral("title %1").arg(title.number));
        if (!cause->isEmpty())
            return false;
        const QString path = newCopyPath(run.outputFolder, title.number);
        const TitleCopyResult copied = copyTitle(
            *sectors, title, wanted.choices.angle, path, stop, [&](qint64 done, qint64 total) {
                if (total > 0)
                    m_events.titleProgress(ref, SourceStep::Reading, double(done) / double(total));
            });
        if (!copied.ok) {
            *cause = copied.error.isEmpty() ? QStringLiteral("stopped") : copied.error;
            return false;
        }
        // Listed only once whole, so that a broken-off read is not taken for a copy. The request's
        // own list is not changed; copyChanged tells the front end the path.
        m_source.copies.insert(title.number, path);
        m_events.copyChanged(ref, path);
    }
    cause->clear();
    return true;
}

void SourceRun::ejectSource(DiscEjector *ejector)
{
    const QString source = m_source.run.sourcePath;
    QString error;
    // The chain ends early without an ejector or when it cannot eject this source; error then
    // stays empty, which tells listeners that nothing went wrong.
    const bool ejected = ejector && ejector->canEject(source) && ejector->eject(source, &error);
    m_events.sourceRead(m_id, ejected, error);
}

bool SourceRun::setUp(ConvertEng &engine, ConvertEng::OverwriteQuestion ask)
{
    m_session.emplace(m_source.run, m_journal);
    m_session->setDisc(m_disc);
    m_session->setFileSeconds(m_fileSeconds);
    if (!m_session->setUp(engine, m_source.run.pendingEntries()))
        return false;
    // Job numbers and entry numbers part here: of entries 0 to 3, if 0 and 2 are done, jobs 0 and
    // 1 stand for entries 1 and 3.
    m_jobEntries = m_session->jobEntries();
    m_names.clear();
    for (int e : std::as_const(m_jobEntries))
        m_names << entryName(m_source.run, m_source.run.entries.at(e));
    m_plannedJobs = engine.jobs();
    RunJournal jobs = m_source.run;
    jobs.entries.clear();
    for (int e : std::as_const(m_jobEntries))
        jobs.entries << m_source.run.entries.at(e);
    // Names are settled for all jobs together, because side by side each engine knows one title
    // and could not see a clash with another's.
    const QStringList outputs = distinctOutputs(ConversionSession::plannedOutputs(jobs, m_disc),
                                                m_source.run.partialOutputs());
    for (qsizetype i = 0; i < m_plannedJobs.size(); ++i)
        m_plannedJobs[i].outputPath = outputs.value(i);
    if (copiesFirst()) {
        engine.setSectorSources([this, &engine](const QString &source, int titleSet,
                                                QString *error) -> std::unique_ptr<SectorSource> {
            ConvertJob job;
            // The engine converts the titles in turn, so its current job tells which copy to open;
            // -1 makes sectorsOf() read the disc.
            const int index = engine.getCurrentJob(job) ? job.index : -1;
            return sectorsOf(index, source, titleSet, error);
        });
    }
    answerForExisting(engine, std::move(ask));
    engine.setJobEnded([this](int job, JobOutcome outcome, const QString &output) {
        jobEnded(job, outcome, output, true);
    });
    if (m_jobEntries.isEmpty())
        return false;
    m_events.sourceBegan(m_id, SourceStep::Converting);
    m_events.titleBegan({m_id, m_jobEntries.first()}, SourceStep::Converting);
    return true;
}

// Needs setUp() first. The engine gets a single title, its job 0, while job counts in the whole
// run; so the name is set for 0 and the callbacks capture job instead of using the engine's
// number.
void SourceRun::setUpTitle(ConvertEng &engine, int job, ConvertEng::OverwriteQuestion ask,
                           int threads, std::mutex *drive)
{
    const RunJournal &run = m_source.run;
    const JournalEntry &entry = run.entries.at(m_jobEntries.at(job));
    // One picture check and one black bar choice for the whole run, as its first job has them.
    const JournalEntry &first = run.entries.at(m_jobEntries.first());
    Preset preset;
    ConversionSession::findPreset(first.preset, &preset);
    engine.setConverterArgs(preset.args);
    engine.setOutputExtension(preset.extension);
    engine.setOutputFolder(run.outputFolder);
    engine.setOwnOutputs(run.partialOutputs());
    engine.setAutoDeinterlace(first.deinterlace);
    engine.setCropBars(first.crop);
    engine.setEncoderThreads(threads);
    engine.setActivityLog(m_session->activityLog());
    if (entry.file.isEmpty())
        engine.addTitle(m_disc, ConversionSession::titleIndex(m_disc, entry.title), entry.choices);
    else
        engine.addFile(entry.file);
    engine.setOutputName(0, fileNameOf(m_plannedJobs.at(job).outputPath));
    engine.setSectorSources([this, job, drive](const QString &source, int titleSet,
                                               QString *error) -> std::unique_ptr<SectorSource> {
        std::unique_ptr<SectorSource> sectors = sectorsOf(job, source, titleSet, error);
        // Copies are files that need no turn at the drive, so only reads from the disc are put
        // behind the lock.
        if (sectors && drive && !dynamic_cast<CopiedTitleSectors *>(sectors.get()))
            return std::make_unique<SerialSectorSource>(std::move(sectors), *drive);
        return sectors;
    });
    answerForExisting(engine, std::move(ask));
    engine.setJobEnded([this, job](int, JobOutcome outcome, const QString &output) {
        jobEnded(job, outcome, output, false);
    });
    m_events.titleBegan({m_id, m_jobEntries.at(job)}, SourceStep::Converting);
}

bool SourceRun::readsDriveWhileConverting() const
{
    const QString &source = m_source.run.sourcePath;
    return !copiesFirst() && (classifySource(source).device || IsOnOpticalDrive(source));
}

std::unique_ptr<SectorSource> SourceRun::sectorsOf(int job, const QString &source, int titleSet,
                                                   QString *error)
{
    const int e = m_jobEntries.value(job, -1);
    QString copy;
    if (e >= 0) {
        // Locked because another title's end may be taking its copy out of the map meanwhile. An
        // empty result falls back to the disc.
        std::lock_guard lock(m_endLock);
        copy = m_source.copies.value(m_source.run.entries.at(e).title);
    }
    if (copy.isEmpty())
        return openDiscSectors(source, titleSet, error);
    auto sectors = std::make_unique<CopiedTitleSectors>(copy);
    if (!sectors->error().isEmpty()) {
        *error = sectors->error();
        return nullptr;
    }
    return sectors;
}

void SourceRun::answerForExisting(ConvertEng &engine, ConvertEng::OverwriteQuestion ask) const
{
    const OverwritePolicy policy = m_source.run.overwrite;
    if (policy != OverwritePolicy::Ask || ask) {
        engine.setOverwriteQuestion(overwriteAnswer(policy, std::move(ask)));
        return;
    }
    // Nobody to ask as the run goes: the answers given as the source was added hold, and a file
    // in the way of any other output is kept and the output numbered.
    const QMap<QString, bool> answers = m_source.existingOutputs;
    engine.setOverwriteQuestion(
        [answers](const QString &output) { return answers.value(output, false); });
    engine.setNumberOutputsNotAsked(QSet<QString>(answers.keyBegin(), answers.keyEnd()));
}

void SourceRun::jobEnded(int job, JobOutcome outcome, const QString &output, bool announceNext)
{
    const int e = m_jobEntries.value(job, -1);
    if (e < 0)
        return;
    m_session->jobEnded(job, outcome, output);
    const TitleRef ref{m_id, e};
    QString copy;
    {
        std::lock_guard lock(m_endLock);
        // A stopped title goes back to Pending for finish() to count; one stopped without output
        // keeps the outcome it had.
        if (outcome != JobOutcome::StoppedWithoutOutput)
            m_outcomes[e] = outcome == JobOutcome::Stopped ? JobOutcome::Pending : outcome;
        // A title that ended, Failed included, has no more need of its copy, while a stopped one
        // keeps it for later. take() clears the place before the file goes, so sectorsOf() does
        // not hand out a removed path.
        if (outcome != JobOutcome::Stopped && outcome != JobOutcome::StoppedWithoutOutput)
            copy = m_source.copies.take(m_source.run.entries.at(e).title);
    }
    m_events.titleEnded(ref, outcome, output);
    if (!copy.isEmpty()) {
        removeCopy(copy);
        m_events.copyChanged(ref, QString());
    }
    // One engine runs the jobs in turn, so the end of job 0 tells the beginning of job 1; side by
    // side, setUpTitle() tells it.
    if (announceNext && job + 1 < m_jobEntries.size())
        m_events.titleBegan({m_id, m_jobEntries.at(job + 1)}, SourceStep::Converting);
}

// True also when there is no journal to begin, so error matters only on false.
bool SourceRun::begin(QString *error)
{
    // A queue keeps its entries in its own journal.
    return !m_session || m_journal.path().isEmpty() || m_session->begin(error);
}

SourceEnd SourceRun::finish(bool stopped, bool cutShort)
{
    if (m_session)
        m_session->finish(cutShort);
    bool failed = false;
    int pending = 0;
    {
        std::lock_guard lock(m_endLock);
        for (JobOutcome outcome : std::as_const(m_outcomes)) {
            failed = failed || outcome == JobOutcome::Failed;
            pending += outcome == JobOutcome::Pending;
        }
    }
    // A stop counts only if titles are left. One Failed and one Pending after a stop give Stopped;
    // one Failed and none pending give TitlesFailed, since the stop came too late to leave
    // anything.
    const SourceEnd end = stopped && pending > 0 ? SourceEnd::Stopped
                          : failed               ? SourceEnd::TitlesFailed
                                                 : SourceEnd::Done;
    m_events.sourceEnded(m_id, end, QString());
    return end;
}

QList<int> SourceRun::jobSeconds() const
{
    return m_session ? m_session->jobSeconds() : QList<int>();
}

QString SourceRun::activityLogPath() const
{
    return m_session ? m_session->activityLogPath() : QString();
}
