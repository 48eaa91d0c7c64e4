/*
 * Takes one queue entry through its conversion: prepare() checks the source, readCopies() can
 * first copy titles to the output folder, setUp() gives the engine its jobs and callbacks, and
 * finish() settles the final state. It works from a copy of the entry made at construction, while
 * outcomes go to the queue. Jobs are numbered by the engine and titles by the run, and
 * m_jobEntries translates between them.
 */
#include "QueueEntryRun.h"

#include "DvdStructureReader.h"
#include "TitleCopy.h"

#include <QDir>
#include <QFileInfo>

// An entry already removed becomes a default one with id 0, which prepare() reports.
QueueEntryRun::QueueEntryRun(ConversionQueue &queue, int id)
    : m_queue(queue), m_id(id), m_entry(queue.entry(id).value_or(QueueEntry{}))
{
}

QString resumeProblemText(const ConversionSession::ResumeCheck &check, const RunJournal &run)
{
    const QString source = QDir::toNativeSeparators(run.sourcePath);
    using Problem = ConversionSession::ResumeProblem;
    switch (check.problem) {
    case Problem::None:
        break;
    case Problem::PresetMissing:
        return QStringLiteral("the preset \"%1\" is no longer in the catalogue").arg(check.detail);
    case Problem::SourceUnreadable:
        return QStringLiteral("\"%1\" cannot be read").arg(source);
    case Problem::OtherDisc:
        return QStringLiteral("\"%1\" holds another disc than %2").arg(source, run.label);
    case Problem::TitleMissing:
        return QStringLiteral("\"%1\" has no title %2").arg(source, check.detail);
    case Problem::TitleFileMissing:
        return QStringLiteral("\"%1\" is missing").arg(QDir::toNativeSeparators(check.detail));
    }
    // Empty text means no problem, and prepare() relies on this for its result.
    return QString();
}

bool QueueEntryRun::prepare(QString *cause)
{
    if (m_entry.id == 0) {
        *cause = QStringLiteral("the entry is no longer in the queue");
        return false;
    }
    const ConversionSession::ResumeCheck check =
        ConversionSession::checkInterrupted(m_entry.run, LibDvdStructureReader());
    *cause = resumeProblemText(check, m_entry.run);
    // Kept for readCopies() and setUp(), so prepare() has to come before both.
    m_disc = check.disc;
    return cause->isEmpty();
}

bool QueueEntryRun::copiesFirst() const
{
    return m_entry.copyFirst && m_entry.run.titlesView;
}

QList<int> QueueEntryRun::pendingEntries() const
{
    QList<int> pending;
    for (int e = 0; e < m_entry.run.entries.size(); ++e) {
        if (m_entry.run.entries.at(e).outcome == JobOutcome::Pending)
            pending << e;
    }
    return pending;
}

bool QueueEntryRun::readCopies(const std::atomic<bool> *stop, QString *cause,
                               const std::function<void(int, double)> &progress)
{
    const RunJournal &run = m_entry.run;
    for (int e : pendingEntries()) {
        const JournalEntry &wanted = run.entries.at(e);
        const QString existing = m_entry.copies.value(wanted.title);
        // A copy left by an earlier run is used again if it is intact; otherwise it is removed and
        // the title read anew.
        if (!existing.isEmpty() && copyIsIntact(existing))
            continue;
        if (!existing.isEmpty())
            removeCopy(existing);
        const qsizetype index = ConversionSession::titleIndex(m_disc, wanted.title);
        if (index < 0)
            continue;
        const DvdTitle &title = m_disc.titles.at(index);
        // Set before the state because setCurrent() notifies nobody: the listener called by
        // setState() then sees the right title number.
        m_queue.setCurrent(m_id, e + 1);
        m_queue.setState(m_id, QueueState::Reading);
        const std::unique_ptr<SectorSource> sectors =
            ConvertEng::openDiscSectors(run.sourcePath, title.titleSet, cause);
        if (!sectors)
            return false;
        // The reader's own count of the title's sectors, before any is read.
        const qint64 titleSectors =
            DvdTitleReader(*sectors, title, wanted.choices.angle).totalSectors();
        *cause = copySpaceProblem(run.outputFolder, copyBytesNeeded(titleSectors),
                                  QStringLiteral("title %1").arg(title.number));
        // Space is checked before the copying starts, and an empty cause means there is enough.
        if (!cause->isEmpty())
            return false;
        const QString path = newCopyPath(run.outputFolder, title.number);
        const TitleCopyResult copied = copyTitle(
            *sectors, title, wanted.choices.angle, path, stop, [&](qint64 done, qint64 total) {
                if (progress && total > 0)
                    progress(e + 1, double(done) / double(total));
            });
        // A failed copy without an error text is reported as stopped.
        if (!copied.ok) {
            *cause = copied.error.isEmpty() ? QStringLiteral("stopped") : copied.error;
            return false;
        }
        // Recorded twice: the sector source in setUp() looks in m_entry, while the queue's record
        // goes to the journal so that an interrupted run can find the copy again.
        m_entry.copies.insert(title.number, path);
        m_queue.setCopy(m_id, title.number, path);
    }
    return true;
}

bool QueueEntryRun::setUp(ConvertEng &engine)
{
    m_session.emplace(m_entry.run, RunJournalFile(QString()));
    m_session->setDisc(m_disc);
    if (!m_session->setUp(engine, pendingEntries()))
        return false;
    // Maps a job's index to its entry in the run. The two differ once titles are done: with entry
    // 0 done and 1 and 2 pending, job 0 stands for entry 1.
    m_jobEntries = m_session->jobEntries();
    m_names.clear();
    for (int e : std::as_const(m_jobEntries)) {
        const JournalEntry &entry = m_entry.run.entries.at(e);
        m_names << (m_entry.run.titlesView
                        ? QStringLiteral("Title %1").arg(entry.title)
                        : QDir(m_entry.run.sourcePath).relativeFilePath(entry.file));
    }
    if (copiesFirst()) {
        // The callback keeps this object and the engine by reference, so both must outlive its
        // use. It finds the title through the engine's current job, since its arguments name just
        // the source and title set.
        engine.setSectorSources([this, &engine](const QString &source, int titleSet,
                                                QString *error) -> std::unique_ptr<SectorSource> {
            ConvertJob job;
            const int e = engine.getCurrentJob(job) ? m_jobEntries.value(job.index, -1) : -1;
            const QString copy =
                e < 0 ? QString() : m_entry.copies.value(m_entry.run.entries.at(e).title);
            // Without a known job or a copy, the title is read from the disc itself.
            if (copy.isEmpty())
                return ConvertEng::openDiscSectors(source, titleSet, error);
            auto sectors = std::make_unique<CopiedTitleSectors>(copy);
            if (!sectors->error().isEmpty()) {
                *error = sectors->error();
                return nullptr;
            }
            return sectors;
        });
    }
    answerForExisting(engine);
    engine.setJobEnded([this](int job, JobOutcome outcome, const QString &output) {
        const int e = m_jobEntries.value(job, -1);
        // Nothing was produced, so the entry stays pending as it was.
        if (e < 0 || outcome == JobOutcome::StoppedWithoutOutput)
            return;
        // A stopped title goes back to pending with its partial output noted, and its copy is kept
        // for the next attempt.
        if (outcome == JobOutcome::Stopped) {
            m_queue.setOutcome(m_id, e, JobOutcome::Pending, output);
            return;
        }
        m_queue.setOutcome(m_id, e, outcome);
        const int title = m_entry.run.entries.at(e).title;
        const QString copy = m_entry.copies.value(title);
        // The title has its final outcome, failure included, so its copy is no longer needed. The
        // file goes first, then the queue's record of it.
        if (!copy.isEmpty()) {
            removeCopy(copy);
            m_queue.dropCopy(m_id, title);
        }
    });
    m_queue.setState(m_id, QueueState::Converting);
    // False also when there is no job to run, although the state is Converting by then.
    return !m_jobEntries.isEmpty();
}

void QueueEntryRun::answerForExisting(ConvertEng &engine) const
{
    const OverwritePolicy policy = m_entry.run.overwrite;
    // Replace and the other fixed policies give one answer for every output; the stored answers
    // matter only under Ask.
    if (policy != OverwritePolicy::Ask) {
        engine.setOverwriteQuestion(
            [replace = policy == OverwritePolicy::Replace](const QString &) { return replace; });
        return;
    }
    const QMap<QString, bool> answers = m_entry.existingOutputs;
    // An output without a stored answer is not replaced. The engine is also given the paths that
    // were asked about, so it can tell them from files that turned up later.
    engine.setOverwriteQuestion(
        [answers](const QString &output) { return answers.value(output, false); });
    engine.setNumberOutputsNotAsked(QSet<QString>(answers.keyBegin(), answers.keyEnd()));
}

void QueueEntryRun::followEngine(const ConvertEng &engine)
{
    ConvertJob job;
    // The queue counts titles from 1: job 0 standing for entry 1 is shown as title 2.
    if (engine.getCurrentJob(job) && job.index < m_jobEntries.size())
        m_queue.setCurrent(m_id, m_jobEntries.at(job.index) + 1);
}

QList<int> QueueEntryRun::jobSeconds() const
{
    // Empty until setUp() has created the session.
    return m_session ? m_session->jobSeconds() : QList<int>();
}

void QueueEntryRun::finish(bool stopped)
{
    // Read afresh from the queue, because the outcomes were recorded there and m_entry still has
    // those from the start.
    const std::optional<QueueEntry> now = m_queue.entry(m_id);
    if (!now)
        return;
    bool failed = false;
    int pending = 0;
    for (const JournalEntry &entry : now->run.entries) {
        failed = failed || entry.outcome == JobOutcome::Failed;
        pending += entry.outcome == JobOutcome::Pending;
    }
    // A stop counts only while titles are left: stopped with one of three pending, the entry waits
    // again, but a stop after the last title ended gives Done or Failed.
    if (stopped && pending > 0)
        m_queue.setState(m_id, QueueState::Waiting);
    else if (failed)
        m_queue.setState(m_id, QueueState::Failed,
                         QStringLiteral("a title could not be converted"));
    else
        m_queue.setState(m_id, QueueState::Done);
}
