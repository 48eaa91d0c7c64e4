// The runner thread: takes each job through its steps, each a unit of its own sharing the job's
// context.

#include "ConvertEng.h"

#include "EngineConverter.h"
#include "EngineLog.h"
#include "FileMoves.h"
#include "JobConversion.h"
#include "JobPlacement.h"
#include "OutputPaths.h"
#include "RunSummary.h"
#include "TitleConversion.h"

#include <optional>

QString ConvertEng::fileNameOf(const QString &path)
{
    return ::fileNameOf(path);
}

QString ConvertEng::makeOutputPath(const QString &source) const
{
    return outputPathIn(m_settings.outputFolder, source, m_settings.outputExt);
}

// Takes no lock although it reads m_jobs and m_titleJobs, so the caller has to hold m_hLock, as
// runJobs does.
QString ConvertEng::outputNameOf(int index) const
{
    const ConvertJob *job = m_jobs.at(index);
    const auto found = m_titleJobs.find(index);
    const bool title = found != m_titleJobs.end();
    return jobOutputName(job->outputName, title ? found->second.label : QString(),
                         title ? &found->second.title : nullptr, job->sourcePath,
                         m_settings.outputExt);
}

void ConvertEng::runJobs()
{
    // Paths made in an earlier run must not force numbered names in this one.
    m_outputsMade.clear();
    EngineConverter converter(m_converterPath, m_activityLog.get(), m_state);
    for (int i = 0; m_state == EngineState::Running; ++i) {
        QString source;
        QString output;
        std::optional<TitleJob> title;
        ConvertJob *record = nullptr;
        {
            // The source, output and title are copied out under the lock, so that the conversion
            // can run without holding it; outcomeOf takes the same lock during convertJob.
            std::lock_guard lock(m_hLock);
            if (i >= m_jobs.size())
                break;
            qCDebug(lcEngine, "----- runProc : %ld -----", long(i));
            record = m_jobs.at(i);
            source = record->sourcePath;
            const auto found = m_titleJobs.find(i);
            if (found != m_titleJobs.end())
                title = found->second;
            output = makeOutputPath(outputNameOf(i));
            // Two sources can lead to the same output name; the later job of the run then takes a
            // numbered path and does not replace what the earlier one made.
            if (m_outputsMade.contains(output))
                output = freeNumberedPath(output, m_settings.ownOutputs, m_outputsMade);
            record->outputPath = output;
            record->keptFile.clear();
            record->outcome = JobOutcome::Pending;
            record->position = 0;
            record->damagedSeconds = 0;
            record->damageStart = -1;
            m_current = i;
        }
        JobContext job(JobRecord(m_hLock, *record, m_progressCap), m_settings, converter,
                       m_stopRequested, m_state, m_outputsMade);
        job.log = m_activityLog.get();
        job.readStatusLine = [this](const QByteArray &line) { parseStatusLine(line); };
        job.mayReplace = [this](const QString &path) { return mayReplace(path); };
        setProgress(i, 0);
        job.logActivity(QStringLiteral("Job %1: %2 -> %3").arg(i + 1).arg(source, output));
        // With the output at the source's own path no conversion is run: the job counts as
        // succeeded and goes straight to 100.
        if (output == source) {
            job.record.setOutcome(JobOutcome::Succeeded);
            setProgress(i, 100);
        } else {
            convertJob(job, i, source, output, title);
        }
        // The copy carries the path the output ended up with, which may differ from the one
        // computed above.
        const ConvertJob ended = job.record.copy();
        job.logActivity(QStringLiteral("Job %1: ").arg(i + 1) + describeOutcomeInEnglish(ended));
        if (m_jobEnded)
            m_jobEnded(i, ended.outcome, ended.outputPath);
    }
    {
        std::lock_guard lock(m_hLock);
        m_current = -1;
    }
    // The last write to the engine: its owner may destroy it as soon as it sees this (its
    // destructor waits for this thread, so the copy of the callback is still called).
    const std::function<void()> runEnded = m_runEnded;
    // Finished replaces Running alone: if the state was changed in the meantime, the exchange
    // fails and the run ends as Stopped.
    EngineState expected = EngineState::Running;
    if (!m_state.compare_exchange_strong(expected, EngineState::Finished))
        m_state = EngineState::Stopped;
    if (runEnded)
        runEnded();
}

// Settles the path, converts, moves the result into place, then sets the progress. The outcome
// passes between these steps through the job's record, so their order matters.
void ConvertEng::convertJob(JobContext &job, int index, const QString &source,
                            const QString &output, const std::optional<TitleJob> &title)
{
    bool run = true;
    QString path = output;
    const QSet<QString> &own = m_settings.ownOutputs;
    // With m_numberNotAsked set, a taken path is exchanged for a numbered one and no question is
    // put, unless the path is in m_asked or among the own outputs.
    if (m_numberNotAsked && pathTaken(path) && !m_asked.contains(path) && !own.contains(path)) {
        path = freeNumberedPath(path, own, m_outputsMade);
        job.record.setOutputPath(path, output);
    }
    // An output counts as existing when anything is at its path, even a file the user cannot read.
    if (pathTaken(path)) {
        // Own outputs are replaced without a question, as the || stops there; for other files the
        // answer decides, and a no leaves the job Skipped.
        run = own.contains(path) || mayReplace(path);
        job.replaceAgreed = run;
        if (!run)
            job.record.setOutcome(JobOutcome::Skipped);
    }
    if (run && title) {
        job.record.setOutcome(convertTitle(job, *title, path));
    } else if (run) {
        qCDebug(lcEngine, "runProc : convert");
        convertTitleFile(job, source, path);
    }
    if (run && job.made) {
        // No outcome is returned by convertTitleFile, so it is read back from the record. Stopped
        // is placed like Succeeded, which keeps what was made before a stop.
        const JobOutcome converted = outcomeOf(index);
        if (converted == JobOutcome::Succeeded || converted == JobOutcome::Stopped)
            job.record.setOutcome(placeMade(job, path, converted));
    }
    job.discardMade();
    // The output may have taken a numbered or partial name as it was moved into place. A failed
    // conversion ends at 0 even where an older output file remains.
    const ConvertJob ended = job.record.copy();
    const JobOutcome outcome = ended.outcome;
    // A skipped job whose older file is still there ends at 100 without its path entering
    // m_outputsMade; a CheckFailed one does enter it.
    const bool made = outcome == JobOutcome::Succeeded || outcome == JobOutcome::Stopped ||
                      outcome == JobOutcome::CheckFailed;
    const bool done = (made || outcome == JobOutcome::Skipped) && pathTaken(ended.outputPath);
    if (made)
        m_outputsMade.insert(ended.outputPath);
    setProgress(index, done ? 100 : 0);
}

bool ConvertEng::mayReplace(const QString &output)
{
    // Without a question set the answer is no, so an existing file is kept.
    return m_overwriteQuestion && m_overwriteQuestion(output);
}

JobOutcome ConvertEng::outcomeOf(int index) const
{
    std::lock_guard lock(m_hLock);
    return m_jobs.at(index)->outcome;
}
