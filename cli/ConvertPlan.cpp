#include "ConvertPlan.h"

#include "ConvertEng.h"
#include "ConverterProcess.h"
#include "InstanceLock.h"
#include "RunRecorder.h"

#include <QDir>
#include <QFileInfo>

#include <cmath>

#include <signal.h>

QStringList findTitleFiles(const QString &source, QString *error)
{
    const QFileInfo folder(source);
    if (!folder.isDir()) {
        *error = QStringLiteral("\"%1\" is not a folder: --files takes the title files of a DVD "
                                "folder or of a mounted disc")
                     .arg(source);
        return {};
    }
    ConvertEng scan;
    scan.scanFolder(QStringLiteral(".VOB"), folder.absoluteFilePath());
    QStringList files;
    for (const ConvertJob *job : std::as_const(scan.m_jobs))
        files << job->sourcePath;
    if (files.isEmpty())
        *error = QStringLiteral("\"%1\" holds no title files (.VOB)").arg(source);
    return files;
}

bool findPreset(const QString &name, Preset *preset)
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
    return false;
}

int convertPlan(const RunJournal &plan, const DvdDisc &disc, const RunJournalFile &journal,
                Console &console)
{
    // Hidden partial files that a run cut short left in the output folder go, unless another
    // instance is at work.
    InstanceLock instance(ConverterProcess::scriptFolder() + QStringLiteral("/instance.lock"));
    if (instance.isOnlyInstance())
        ConverterProcess::removeLeftovers({plan.outputFolder});
    instance.share();

    ConvertEng engine;
    engine.m_outputFolder = plan.outputFolder;
    engine.m_ownOutputs = plan.partialOutputs();
    QStringList names;
    QList<int> seconds;
    QList<int> jobEntries; // the journal's entry of each job
    for (qsizetype e = 0; e < plan.entries.size(); ++e) {
        const JournalEntry &entry = plan.entries.at(e);
        if (entry.outcome != JobOutcome::Pending)
            continue;
        if (names.isEmpty()) {
            // One preset and one picture check for the whole run, as in the window.
            Preset preset;
            findPreset(entry.preset, &preset);
            engine.m_converterArgs = preset.args;
            engine.m_outputExt = preset.extension;
            engine.m_autoDeinterlace = entry.deinterlace;
        }
        if (!plan.titlesView) {
            if (engine.addFile(entry.file)) {
                names << QDir(plan.sourcePath).relativeFilePath(entry.file);
                seconds << 0;
                jobEntries << int(e);
            }
            continue;
        }
        for (qsizetype i = 0; i < disc.titles.size(); ++i) {
            if (disc.titles.at(i).number == entry.title &&
                engine.addTitle(disc, i, entry.choices)) {
                names << QStringLiteral("Title %1").arg(entry.title);
                seconds << int(std::lround(disc.titles.at(i).seconds));
                jobEntries << int(e);
            }
        }
    }

    RunRecorder recorder(journal, plan);
    recorder.setJobEntries(jobEntries);
    QString error;
    if (!recorder.begin(&error))
        console.err << "orvex-dvd2mp4: " << error << " The run goes on without it.\n";
    engine.m_jobEnded = [&recorder](int job, JobOutcome outcome, const QString &output) {
        recorder.jobEnded(job, outcome, output);
    };
    ConsoleRun run(engine, console, plan.overwrite);
    const int status = run.exec(names, seconds);
    // Ctrl+C is the user's own stop; SIGTERM and SIGHUP (a shutdown, a logout) cut the run short.
    if (run.stopSignal() == 0 || run.stopSignal() == SIGINT) {
        recorder.finish();
    } else {
        console.err << "The journal of this run is kept: orvex-dvd2mp4 resume converts the titles "
                       "not yet done.\n";
        console.err.flush();
    }
    return status;
}
