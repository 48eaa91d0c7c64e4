// The runner thread: works through the jobs, converting or probing each one.

#include "ConvertEng.h"

#include "ConverterCommand.h"
#include "EngineLog.h"
#include "FileMoves.h"
#include "Mp4Facts.h"
#include "OutputCheck.h"
#include "OutputFolders.h"
#include "OutputNames.h"
#include "RunSummary.h"
#include "TitleOutput.h"

#include <QFile>
#include <QFileInfo>

#include <optional>

namespace {

// An output counts as existing when anything is at its path, even a file the user cannot read.
bool outputExists(const QString &path)
{
    return pathTaken(path);
}

} // namespace

QString ConvertEng::fileNameOf(const QString &path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ConvertEng::makeOutputPath(const QString &source) const
{
    if (isLibraryPath(source))
        return m_outputFolder + QLatin1Char('/') + source;
    return m_outputFolder + QLatin1Char('/') +
           fittedFileName(titleFileOutputName(source, m_outputExt));
}

QString ConvertEng::outputNameOf(int index) const
{
    const ConvertJob *job = m_jobs.at(index);
    if (!job->outputName.isEmpty())
        return job->outputName;
    const auto found = m_titleJobs.find(index);
    if (found == m_titleJobs.end())
        return job->sourcePath;
    return usualTitleOutputName(found->second.label, found->second.title, m_outputExt);
}

QStringList ConvertEng::plannedOutputs() const
{
    std::lock_guard lock(m_hLock);
    QStringList outputs;
    for (int i = 0; i < m_jobs.size(); ++i)
        outputs << makeOutputPath(outputNameOf(i));
    return outputs;
}

QString ConvertEng::numberedPath(const QString &output, int number)
{
    const QString name = fileNameOf(output);
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = output.left(output.size() - name.size() + (dot < 0 ? name.size() : dot));
    const QString ext = dot < 0 ? QString() : name.mid(dot);
    return stem + QStringLiteral(" (%1)").arg(number) + ext;
}

QString ConvertEng::freeNumberedPath(const QString &output) const
{
    for (int number = 2;; ++number) {
        const QString numbered = numberedPath(output, number);
        if (m_ownOutputs.contains(numbered) ||
            (!m_outputsMade.contains(numbered) && !pathTaken(numbered)))
            return numbered;
    }
}

QString ConvertEng::makeFreeOutputPath(const QString &source) const
{
    const QString output = makeOutputPath(source);
    return m_outputsMade.contains(output) ? freeNumberedPath(output) : output;
}

void ConvertEng::runJobs()
{
    m_outputsMade.clear();
    for (int i = 0; m_state == EngineState::Running; ++i) {
        QString source;
        QString output;
        std::optional<TitleJob> title;
        {
            std::lock_guard lock(m_hLock);
            if (i >= m_jobs.size())
                break;
            qCDebug(lcEngine, "----- runProc : %ld -----", long(i));
            ConvertJob *job = m_jobs.at(i);
            source = job->sourcePath;
            const auto found = m_titleJobs.find(i);
            if (found != m_titleJobs.end())
                title = found->second;
            output = makeFreeOutputPath(outputNameOf(i));
            job->outputPath = output;
            job->keptFile.clear();
            job->outcome = JobOutcome::Pending;
            job->position = 0;
            job->damagedSeconds = 0;
            job->damageStart = -1;
            m_current = i;
        }
        setProgress(i, 0);
        logActivity(QStringLiteral("Job %1: %2 -> %3").arg(i + 1).arg(source, output));
        if (output == source) {
            setCurrentOutcome(JobOutcome::Succeeded);
            setProgress(i, 100);
        } else {
            convertJob(i, source, output, title);
        }
        if (m_activityLog) {
            std::lock_guard lock(m_hLock);
            logActivity(QStringLiteral("Job %1: ").arg(i + 1) + describeOutcome(*m_jobs.at(i)));
        }
        if (m_jobEnded) {
            QString made;
            {
                std::lock_guard lock(m_hLock);
                made = m_jobs.at(i)->outputPath;
            }
            m_jobEnded(i, outcomeOf(i), made);
        }
    }
    {
        std::lock_guard lock(m_hLock);
        m_current = -1;
    }
    // The last write to the engine: its owner may destroy it as soon as it sees this (its
    // destructor waits for this thread, so the copy of the callback is still called).
    const std::function<void()> runEnded = m_runEnded;
    EngineState expected = EngineState::Running;
    if (!m_state.compare_exchange_strong(expected, EngineState::Finished))
        m_state = EngineState::Stopped;
    if (runEnded)
        runEnded();
}

void ConvertEng::convertJob(int index, const QString &source, const QString &output,
                            const std::optional<TitleJob> &title)
{
    bool run = true;
    m_replaceAgreed = false;
    QString path = output;
    if (m_numberNotAsked && outputExists(path) && !m_asked.contains(path) &&
        !m_ownOutputs.contains(path)) {
        path = freeNumberedPath(path);
        std::lock_guard lock(m_hLock);
        m_jobs.at(index)->outputPath = path;
        m_jobs.at(index)->keptFile = output;
    }
    if (outputExists(path)) {
        run = m_ownOutputs.contains(path) || mayReplace(path);
        m_replaceAgreed = run;
        if (!run)
            setCurrentOutcome(JobOutcome::Skipped);
    }
    if (run && title) {
        setCurrentOutcome(convertTitle(*title, path));
    } else if (run) {
        qCDebug(lcEngine, "runProc : convert");
        convertFile(source, path);
    }
    // The output may take a numbered or partial name when it is moved into place.
    QString placed;
    {
        std::lock_guard lock(m_hLock);
        placed = m_jobs.at(index)->outputPath;
    }
    if (run && m_made) {
        const JobOutcome converted = outcomeOf(index);
        if (converted == JobOutcome::Succeeded || converted == JobOutcome::Stopped)
            setCurrentOutcome(placeMade(path, converted));
        std::lock_guard lock(m_hLock);
        placed = m_jobs.at(index)->outputPath;
    }
    discardMade();
    // A failed conversion ends at 0 even where an older output file remains.
    const JobOutcome outcome = outcomeOf(index);
    const bool made = outcome == JobOutcome::Succeeded || outcome == JobOutcome::Stopped ||
                      outcome == JobOutcome::CheckFailed;
    const bool done = (made || outcome == JobOutcome::Skipped) && outputExists(placed);
    if (made)
        m_outputsMade.insert(placed);
    setProgress(index, done ? 100 : 0);
}

bool ConvertEng::mayReplace(const QString &output)
{
    return m_overwriteQuestion && m_overwriteQuestion(output);
}

void ConvertEng::convertFile(const QString &source, const QString &output)
{
    qCDebug(lcEngine, "----- convert -----");
    const QByteArray description = probeLog(source);
    const int duration = durationFromProbe(description);
    m_expected = {probedSeconds(description), probedAudio(description), true};
    {
        std::lock_guard lock(m_hLock);
        qCDebug(lcEngine, "duration:%ld", long(duration));
        if (m_current >= 0)
            m_jobs.at(m_current)->duration = duration;
        qCDebug(lcEngine, "----------");
    }
    PictureScan scan = PictureScan::Progressive;
    if (m_autoDeinterlace) {
        // A stop during the check still reaches the conversion, as one during the probe does.
        if (const std::optional<PictureScan> found = checkFileScan(source, m_expected.seconds))
            setScanDecision(scan = *found);
    }
    PictureArea area;
    if (looksForBars(nullptr)) {
        if (const std::optional<PictureArea> found = checkFileBars(source))
            setCropDecision(area = *found);
    }
    setCurrentOutcome(convertInto(source, output, scan, area));
}

// The converter writes into a temporary file, which is put in place only once it is checked; a
// failure leaves an older output untouched.
JobOutcome ConvertEng::convertInto(const QString &source, const QString &output, PictureScan scan,
                                   const PictureArea &area)
{
    if (!makeOutputFile(output))
        return JobOutcome::Failed;
    ConverterCommand preset = ConverterCommand::fromPreset(m_converterPath, m_converterArgs);
    addCrop(preset, area);
    ConverterCommand command =
        titleFileConverterCommand(converterFileArgument(source), preset, scan);
    command.globalOptions << QStringLiteral("-y");
    command.output = converterFileArgument(m_made->path());
    return finishConversion(command.arguments(), {});
}

bool ConvertEng::makeOutputFile(const QString &output)
{
    if (QString cause; !makeFoldersInside(m_outputFolder, output, &cause)) {
        setCurrentError(cause);
        return false;
    }
    m_made = std::make_unique<OutputFile>(output);
    if (m_made->isOpen())
        return true;
    setCurrentError(QStringLiteral("The output file could not be made in %1 (%2)")
                        .arg(QFileInfo(output).path(), m_made->error()));
    m_made.reset();
    return false;
}

JobOutcome ConvertEng::finishConversion(const QStringList &arguments,
                                        const std::function<QByteArray()> &feed)
{
    const QString temporary = m_made->path();
    m_parseProgress = true;
    m_damage = PictureDamage();
    ProcessEnd end;
    const bool started = runProcess(arguments, nullptr, &end, temporary, feed);
    m_parseProgress = false;
    m_damage.finish();
    {
        std::lock_guard lock(m_hLock);
        if (m_current >= 0) {
            ConvertJob *job = m_jobs.at(m_current);
            job->reachedPercent = job->percent;
            job->damagedSeconds = m_damage.seconds();
            job->damageStart = m_damage.startSeconds();
            if (!started)
                job->error = QStringLiteral("The converter could not start");
            else if (end.failure.diskFull)
                job->error = folderFullText(QFileInfo(temporary).absolutePath());
            else
                job->error = end.failure.cause;
        }
    }

    if (started && end.killed) {
        discardMade();
        return JobOutcome::StoppedWithoutOutput;
    }
    // A converter ended by SIGTERM after a stop request wrote its file to the end as for "q"; one
    // that could not be waited for is judged by its file.
    const bool hasFile = QFileInfo(temporary).size() > 0;
    const QString folder = QFileInfo(temporary).absolutePath();
    if (started && !QFileInfo(folder).isDir()) {
        setCurrentError(QStringLiteral("The output folder %1 no longer exists").arg(folder));
        discardMade();
        return JobOutcome::Failed;
    }
    // A file the converter could not write to its end fails, whatever its exit status says.
    const bool endedWell =
        !end.failure.writeFailed &&
        (end.exitCode == 0 || (!end.statusKnown && hasFile) || (end.terminated && hasFile));
    if (started && endedWell)
        return end.stopSent || end.terminated ? JobOutcome::Stopped : JobOutcome::Succeeded;
    discardMade();
    // A file cut short by a failed write replaces nothing and is not kept either.
    if (started && hasFile && end.failure.writeFailed)
        setPlacement(QStringLiteral("the file made was removed"));
    return JobOutcome::Failed;
}

JobOutcome ConvertEng::checkOutput(const QString &output, JobOutcome outcome)
{
    double expected = m_expected.seconds;
    if (outcome == JobOutcome::Stopped) {
        std::lock_guard lock(m_hLock);
        const double position = m_current >= 0 ? m_jobs.at(m_current)->position : 0;
        expected = position > 0 ? position : -1;
    }
    const MediaFacts facts = outputFacts(output);
    m_checkedSeconds = facts.seconds;
    if (m_expected.secondsAtLeast && facts.seconds > expected)
        expected = facts.seconds;
    const QString problem = outputProblem(facts, expected, m_expected.audio);
    setCurrentError(problem);
    logActivity(QStringLiteral("Output check of %1: %2 s, %3")
                    .arg(output)
                    .arg(facts.seconds, 0, 'f', 1)
                    .arg(problem.isEmpty() ? QStringLiteral("as expected") : problem));
    return problem.isEmpty() || outcome == JobOutcome::Stopped ? outcome : JobOutcome::CheckFailed;
}

MediaFacts ConvertEng::outputFacts(const QString &output)
{
    if (const std::optional<MediaFacts> facts = readMp4Facts(output))
        return *facts;
    qCDebug(lcEngine, "the output is checked by the converter");
    m_checking = true;
    const QByteArray description = checkLog(output);
    m_checking = false;
    return probedFacts(description);
}

void ConvertEng::setCurrentOutcome(JobOutcome outcome)
{
    std::lock_guard lock(m_hLock);
    if (m_current >= 0)
        m_jobs.at(m_current)->outcome = outcome;
}

JobOutcome ConvertEng::outcomeOf(int index) const
{
    std::lock_guard lock(m_hLock);
    return m_jobs.at(index)->outcome;
}
