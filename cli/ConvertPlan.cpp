#include "ConvertPlan.h"

#include "ConversionSession.h"
#include "ConverterProcess.h"
#include "InstanceLock.h"
#include "TitleFileWalk.h"

#include <QDir>
#include <QFileInfo>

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
    QStringList files;
    walkTitleFiles(QStringLiteral(".VOB"), folder.absoluteFilePath(),
                   [&files](const QString &path) {
                       files << path;
                       return true;
                   });
    if (files.isEmpty())
        *error = QStringLiteral("\"%1\" holds no title files (.VOB)").arg(source);
    return files;
}

int convertPlan(const RunJournal &plan, const DvdDisc &disc, const RunJournalFile &journal,
                Console &console)
{
    // Hidden partial files that a run cut short left go, unless another instance is at work.
    InstanceLock instance(ConverterProcess::scriptFolder() + QStringLiteral("/instance.lock"));
    if (instance.isOnlyInstance())
        ConverterProcess::removeLeftovers();
    instance.share();

    ConvertEng engine;
    ConversionSession session(plan, journal);
    session.setDisc(disc);
    QList<int> pending;
    for (int e = 0; e < plan.entries.size(); ++e) {
        if (plan.entries.at(e).outcome == JobOutcome::Pending)
            pending << e;
    }
    session.setUp(engine, pending);
    QStringList names;
    for (int e : session.jobEntries()) {
        const JournalEntry &entry = plan.entries.at(e);
        names << (plan.titlesView ? QStringLiteral("Title %1").arg(entry.title)
                                  : QDir(plan.sourcePath).relativeFilePath(entry.file));
    }
    QString error;
    if (!session.begin(&error))
        console.err << "orvex-dvd2mp4: " << error << " The run goes on without it.\n";
    ConsoleRun run(engine, console, plan.overwrite);
    const int status = run.exec(names, session.jobSeconds());
    if (status != 0 && !session.activityLogPath().isEmpty()) {
        console.err << "The activity log of this run: " << session.activityLogPath() << '\n';
        console.err.flush();
    }
    // Ctrl+C is the user's own stop; SIGTERM and SIGHUP (a shutdown, a logout) cut the run short.
    const bool cutShort = run.stopSignal() != 0 && run.stopSignal() != SIGINT;
    session.finish(cutShort);
    if (cutShort) {
        console.err << "The journal of this run is kept: orvex-dvd2mp4 resume converts the titles "
                       "not yet done.\n";
        console.err.flush();
    }
    return status;
}
