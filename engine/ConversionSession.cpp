#include "ConversionSession.h"

#include "EncoderPresets.h"
#include "FileMoves.h"
#include "FolderAccess.h"
#include "LibraryEntries.h"
#include "OutputPaths.h"
#include "TitleFileWalk.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <cmath>
#include <numeric>

ConversionSession::ConversionSession(const RunJournal &run, const RunJournalFile &journal)
    : m_run(run), m_journal(journal)
{
}

bool ConversionSession::findPreset(const QString &name, Preset *preset)
{
    PresetCatalogue catalogue;
    BuildPresetCatalogue(catalogue);
    // The window's category first, then the others in catalogue order.
    QList<int> categories{kDefaultCategory};
    for (int category = 0; category < catalogue.size(); ++category) {
        if (category != kDefaultCategory)
            categories << category;
    }
    for (int category : categories) {
        for (const Preset &candidate : catalogue.value(category).presets) {
            if (candidate.name.compare(name, Qt::CaseInsensitive) == 0) {
                *preset = candidate;
                return true;
            }
        }
    }
    // A preset the window offers only where its encoder works: a run elsewhere fails with the
    // encoder's cause.
    if (const EncoderPresetDef *encoderPreset = findEncoderPreset(name)) {
        *preset = {QString::fromUtf16(encoderPreset->name), QString::fromUtf16(encoderPreset->args),
                   QStringLiteral("mp4")};
        return true;
    }
    return false;
}

qsizetype ConversionSession::titleIndex(const DvdDisc &disc, int number)
{
    for (qsizetype i = 0; i < disc.titles.size(); ++i) {
        if (disc.titles.at(i).number == number)
            return i;
    }
    return -1;
}

ConversionSession::ResumeCheck ConversionSession::checkInterrupted(const RunJournal &run,
                                                                   const DvdStructureReader &reader)
{
    ResumeCheck check;
    QList<JournalEntry> pending;
    for (int e : run.pendingEntries())
        pending << run.entries.at(e);
    Preset preset;
    for (const JournalEntry &entry : std::as_const(pending)) {
        if (!findPreset(entry.preset, &preset))
            return {ResumeProblem::PresetMissing, entry.preset, {}};
    }
    if (!run.titlesView) {
        bool found = false;
        walkTitleFiles(QStringLiteral(".VOB"), run.sourcePath, [&found](const QString &) {
            found = true;
            return false;
        });
        if (!found)
            return {ResumeProblem::SourceUnreadable, {}, {}};
        for (const JournalEntry &entry : std::as_const(pending)) {
            if (!QFileInfo(entry.file).isFile())
                return {ResumeProblem::TitleFileMissing, entry.file, {}};
        }
        return check;
    }
    const DvdReadResult read = reader.read(run.sourcePath);
    if (!read.ok())
        return {ResumeProblem::SourceUnreadable, {}, {}};
    if (!run.isSameDisc(read.disc.label, read.disc.fingerprint))
        return {ResumeProblem::OtherDisc, {}, {}};
    for (const JournalEntry &entry : std::as_const(pending)) {
        if (titleIndex(read.disc, entry.title) < 0)
            return {ResumeProblem::TitleMissing, QString::number(entry.title), {}};
    }
    check.disc = read.disc;
    return check;
}

bool ConversionSession::setUp(ConvertEng &engine, const QList<int> &entries)
{
    Preset preset;
    if (!addJobs(engine, entries, &preset))
        return false;
    m_log = std::make_shared<ActivityLog>();
    m_log->write(QStringLiteral("Run of %1 (%2) into %3 with the preset \"%4\"")
                     .arg(m_run.sourcePath, m_run.label, m_run.outputFolder, preset.name));
    engine.setActivityLog(m_log);
    if (!m_run.sourcePath.isEmpty()) {
        m_recorder.emplace(m_journal, m_run);
        m_recorder->setJobEntries(m_jobEntries);
        engine.setJobEnded([this](int job, JobOutcome outcome, const QString &output) {
            jobEnded(job, outcome, output);
        });
    }
    return true;
}

QList<ConversionSession::PlannedJob> ConversionSession::planJobs(const QList<int> &entries,
                                                                 const QString &extension) const
{
    const QList<NamedEntry> named = namedEntries(m_run, m_disc, extension);
    QList<PlannedJob> jobs;
    QSet<QString> files;
    QSet<qsizetype> titles;
    for (int e : entries) {
        const JournalEntry &entry = m_run.entries.at(e);
        PlannedJob job{e, -1, QString()};
        if (entry.file.isEmpty()) {
            job.title = titleIndex(m_disc, entry.title);
            if (job.title < 0 || titles.contains(job.title))
                continue;
            titles.insert(job.title);
        } else {
            if (files.contains(entry.file))
                continue;
            files.insert(entry.file);
        }
        job.outputName = jobOutputName(named.at(e).outputName, m_disc.label,
                                       job.title < 0 ? nullptr : &m_disc.titles.at(job.title),
                                       entry.file, extension);
        jobs << job;
    }
    return jobs;
}

QStringList ConversionSession::plannedOutputs(const RunJournal &run, const DvdDisc &disc)
{
    ConversionSession session(run, RunJournalFile(QString()));
    session.setDisc(disc);
    QList<int> entries(run.entries.size());
    std::iota(entries.begin(), entries.end(), 0);
    Preset preset;
    if (!entries.isEmpty() && !findPreset(run.entries.first().preset, &preset))
        return {};
    QStringList outputs;
    for (const PlannedJob &job : session.planJobs(entries, preset.extension))
        outputs << outputPathIn(run.outputFolder, job.outputName, preset.extension);
    return outputs;
}

QStringList ConversionSession::existingOutputs(const RunJournal &run, const DvdDisc &disc)
{
    QStringList existing;
    for (const QString &output : plannedOutputs(run, disc)) {
        if (pathTaken(output))
            existing << output;
    }
    return existing;
}

bool ConversionSession::addJobs(ConvertEng &engine, const QList<int> &entries, Preset *preset)
{
    m_jobEntries.clear();
    m_jobSeconds.clear();
    if (!entries.isEmpty() && !findPreset(m_run.entries.at(entries.first()).preset, preset))
        return false;
    const QList<NamedEntry> named = namedEntries(m_run, m_disc, preset->extension);
    for (const PlannedJob &job : planJobs(entries, preset->extension)) {
        const JournalEntry &entry = m_run.entries.at(job.entry);
        if (job.title >= 0) {
            TitleChoices choices = entry.choices;
            choices.tags = named.at(job.entry).tags;
            choices.cover = named.at(job.entry).cover;
            if (!engine.addTitle(m_disc, job.title, choices))
                continue;
            m_jobSeconds << int(std::lround(
                titleChapters(m_disc.titles.at(job.title), entry.choices.chapters).seconds));
        } else {
            if (!engine.addFile(entry.file))
                continue;
            m_jobSeconds << m_fileSeconds.value(entry.file);
        }
        engine.setOutputName(int(engine.jobCount()) - 1, named.at(job.entry).outputName);
        // One picture check and one black bar choice for the whole run, as the first job has them.
        if (m_jobEntries.isEmpty()) {
            engine.setAutoDeinterlace(entry.deinterlace);
            engine.setCropBars(entry.crop);
        }
        m_jobEntries << job.entry;
    }
    engine.setConverterArgs(preset->args);
    engine.setOutputExtension(preset->extension);
    engine.setOutputFolder(m_run.outputFolder);
    engine.setOwnOutputs(m_run.partialOutputs());
    return true;
}

void ConversionSession::jobEnded(int job, JobOutcome outcome, const QString &output)
{
    if (m_recorder)
        m_recorder->jobEnded(job, outcome, output);
}

bool ConversionSession::begin(QString *error)
{
    if (!m_recorder)
        return true;
    // Said once, before the run, rather than by each journal write or title.
    const QString dataFolder = QFileInfo(RunJournalFile::folder()).absolutePath();
    const QString problem = folderWriteProblem(dataFolder);
    if (!problem.isEmpty()) {
        *error = QCoreApplication::translate(
                     "ConversionSession",
                     "The data folder \"%1\" cannot be written (%2): the run keeps no "
                     "journal to resume it from and no activity log.")
                     .arg(QDir::toNativeSeparators(dataFolder), problem);
        return false;
    }
    return m_recorder->begin(error);
}

void ConversionSession::finish(bool stoppedBySignal)
{
    if (m_recorder && !stoppedBySignal)
        m_recorder->finish();
}
