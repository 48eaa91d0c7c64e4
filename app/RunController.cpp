#include "RunController.h"

#include "AppLifetime.h"
#include "CConvertDlg.h"
#include "COrvexDVDRipperDlg.h"
#include "CSourceViews.h"
#include "CTitleChoices.h"
#include "CTitleList.h"
#include "ConversionSession.h"
#include "DesktopNotification.h"
#include "InterruptedRun.h"
#include "MessageBoxes.h"
#include "Options.h"
#include "OutputNameColumn.h"
#include "QueueController.h"
#include "RunChecks.h"
#include "RunDriver.h"
#include "RunEndMessage.h"
#include "RunJournal.h"
#include "SourceController.h"
#include "TypedFolder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRadioButton>
#include <QTableWidget>

#include <optional>

namespace {

// A run at least this long ends with a desktop notification when the window is not active.
constexpr qint64 kNotifyAfterMs = 30000;

QString interruptedRunQuestion(const RunJournal &run, qsizetype number, qsizetype count)
{
    if (count == 1)
        return QCoreApplication::translate("RunController",
                                           "The last conversion was interrupted: %1 of %2 titles "
                                           "of %3 are done. Convert the remaining titles?")
            .arg(run.doneCount())
            .arg(run.entries.size())
            .arg(run.label);
    return QCoreApplication::translate("RunController",
                                       "Interrupted conversion %1 of %2: %3 of %4 titles of %5 "
                                       "are done. Convert the remaining titles?")
        .arg(number)
        .arg(count)
        .arg(run.doneCount())
        .arg(run.entries.size())
        .arg(run.label);
}

// The cause of a run that cannot go as the window says it; a resumed run's titles wait for
// later.
QString sentence(const QString &cause, bool resumed)
{
    QString text = cause;
    if (!text.isEmpty())
        text[0] = text.at(0).toUpper();
    if (!text.endsWith(QLatin1Char('.')))
        text += QLatin1Char('.');
    if (resumed)
        text += QLatin1Char(' ') +
                QCoreApplication::translate("RunController",
                                            "Put it right and start the program again: the "
                                            "remaining titles are kept for later.");
    return text;
}

// What the window needs to hear of its run: why a source could not go.
class WindowRunEvents final : public RunEvents
{
public:
    explicit WindowRunEvents(QWidget *window) : m_window(window) {}

    void sourceEnded(int, SourceEnd end, const QString &why) override
    {
        if (end == SourceEnd::Failed || end == SourceEnd::NothingLeft)
            ended = end;
        cause = why;
    }
    // Told before the run starts, on the window's own thread.
    void journalNotKept(const QString &error) override { showMessage(m_window, error); }

    std::optional<SourceEnd> ended; // when the source could not go
    QString cause;

private:
    QWidget *m_window;
};

} // namespace

RunController::RunController(COrvexDVDRipperDlg &window, AppLifetime &lifetime)
    : QObject(&window), m_window(window), m_lifetime(lifetime)
{
}

void RunController::convertTicked()
{
    if (!m_window.m_sources->hasSource()) {
        showMessage(&m_window, tr("There is nothing to convert. Add a DVD with Disc "
                                  "or Folder first."));
        return;
    }
    m_window.UpdateData(true);
    if (!ensureOutputFolder())
        return;
    convert(tickedRun(), RunJournalFile::forNewRun(), false);
}

void RunController::addTickedToQueue(QueueController &queue)
{
    if (!m_window.m_sources->hasSource()) {
        showMessage(&m_window, tr("There is nothing to add to the queue. Add a DVD "
                                  "with Disc or Folder first."));
        return;
    }
    m_window.UpdateData(true);
    if (!ensureOutputFolder())
        return;
    const RunJournal run = tickedRun();
    if (run.entries.isEmpty()) {
        showMessage(&m_window, tr("No items were selected!\n"));
        return;
    }
    // Asked now, so that the queue converts in the background without waiting for an answer.
    QMap<QString, bool> answers;
    for (const QString &output :
         ConversionSession::existingOutputs(run, m_window.m_sourceViews->m_titleList->disc()))
        answers.insert(output, askYesNo(&m_window, CConvertDlg::replaceQuestion(output)));
    queue.add(run, answers);
}

bool RunController::ensureOutputFolder()
{
    const QString &outputFolder = m_window.m_strOutputFolder;
    switch (outputFolderProblem(outputFolder, false)) {
    case FolderProblem::None:
        return true;
    case FolderProblem::Missing:
        if (!askYesNo(&m_window, tr("The output folder \"%1\" does not exist.\nDo "
                                    "you want to create it?")
                                     .arg(outputFolder)))
            return false;
        if (outputFolderProblem(outputFolder, true) == FolderProblem::CannotBeMade) {
            showMessage(&m_window,
                        tr("The output folder \"%1\" could not be created.").arg(outputFolder));
            return false;
        }
        return checkWritableOutputFolder(&m_window, outputFolder);
    case FolderProblem::Invalid:
    case FolderProblem::OnOpticalDrive:
    case FolderProblem::CannotBeMade:
        showMessage(&m_window, tr("Destination folder is invalid."));
        return false;
    case FolderProblem::NotWritable:
        break;
    }
    return checkWritableOutputFolder(&m_window, outputFolder);
}

RunJournal RunController::tickedRun() const
{
    const CSourceViews &views = *m_window.m_sourceViews;
    const QString source = m_window.m_sources->source();
    RunJournal run;
    run.sourcePath = source;
    run.titlesView = views.titlesShown();
    run.outputFolder = m_window.m_strOutputFolder;
    const DvdDisc &disc = views.m_titleList->disc();
    run.label = views.hasTitles() ? disc.label : QFileInfo(source).fileName();
    if (run.titlesView) {
        run.fingerprint = disc.fingerprint;
        run.naming = views.naming();
    }
    JournalEntry entry;
    entry.preset = m_window.m_comboPreset->currentText();
    entry.deinterlace = g_pOptions->m_bAutoDeinterlace;
    entry.crop =
        g_pOptions->cropsBlackBars(IsRecommendedPreset(*m_window.m_pCatalogue, entry.preset));
    if (run.titlesView) {
        // Each ticked title with the user's choices for it.
        for (int number : views.m_titleList->tickedTitleNumbers()) {
            const qsizetype index = ConversionSession::titleIndex(disc, number);
            if (index < 0)
                continue;
            entry.title = number;
            entry.choices = views.m_titleChoices->choicesFor(disc.titles.at(index));
            entry.outputName =
                views.m_titleNames->chosenName(views.m_titleList->rowOfTitle(number));
            run.entries << entry;
        }
        return run;
    }
    const QTableWidget &files = *m_window.m_listSources;
    for (int i = 0; i < files.rowCount(); ++i) {
        const QTableWidgetItem *item = files.item(i, 0);
        if (item && item->checkState() == Qt::Checked) {
            entry.file = item->text();
            entry.outputName = views.m_fileNames->chosenName(i);
            run.entries << entry;
        }
    }
    return run;
}

void RunController::convert(const RunJournal &run, const RunJournalFile &journal, bool resumed)
{
    // The run reads the disc: a look for forced subtitles must not compete with it.
    m_window.m_sourceViews->stopFindingForcedSubtitles();
    CConvertDlg progress(&m_window);
    RunSource source;
    source.run = run;
    WindowRunEvents events(&m_window);
    RunDriver driver({{source}, false}, events);
    driver.setReader(*m_window.m_sourceViews->m_reader);
    // The probed durations weigh the title files in the run's progress.
    driver.setFileSeconds(m_window.m_sources->fileSeconds());
    // A run of a known source keeps its journal, so that it can be taken up again should it be
    // cut short.
    driver.setJournal(journal);
    //: Stands in the run's messages, such as "the source of %1 cannot be read".
    driver.setWhose(resumed ? tr("the interrupted conversion") : tr("the conversion"));
    driver.setOverwriteQuestion(progress.askingQuestion());
    QElapsedTimer runTime;
    QString logPath;
    driver.run(
        [&](ConvertEng &engine, SourceRun &title) {
            progress.m_titleSeconds = title.jobSeconds();
            logPath = title.activityLogPath();
            runTime.start();
            m_lifetime.runBusy([&progress] { return progress.DoModal(); },
                               [&engine] { engine.requestStop(); });
            // A run stopped by a signal keeps its journal: the user did not stop it.
            if (m_lifetime.isEnding())
                return RunStop::BySignal;
            return engine.state() == EngineState::Stopped ? RunStop::ByUser : RunStop::None;
        },
        &progress.m_engine);
    if (events.ended) {
        showMessage(&m_window, events.ended == SourceEnd::NothingLeft
                                   ? tr("No items were selected!\n")
                                   : sentence(events.cause, resumed));
        return;
    }
    if (m_lifetime.isEnding() || !runTime.isValid())
        return;
    if (runTime.elapsed() >= kNotifyAfterMs && !m_window.isActiveWindow())
        notifyRunEnd(progress.headline());
    showRunSummary(progress.summary(), logPath);
}

void RunController::offerToResume()
{
    const QStringList paths = RunJournalFile::interruptedPaths();
    for (qsizetype i = 0; i < paths.size() && !m_lifetime.isEnding(); ++i) {
        InterruptedRun run;
        QString error;
        if (takeInterruptedRun(paths.at(i), &run, &error))
            offerInterruptedRun(run, i + 1, paths.size());
        else if (!error.isEmpty())
            showMessage(&m_window, error);
    }
}

void RunController::offerInterruptedRun(const InterruptedRun &interrupted, qsizetype number,
                                        qsizetype count)
{
    const RunJournal &run = interrupted.journal;
    const bool resume = askYesNo(&m_window, interruptedRunQuestion(run, number, count));
    if (m_lifetime.isEnding())
        return;
    if (!resume) {
        interrupted.file.remove();
        return;
    }
    DvdDisc disc;
    const QString problem = checkSource(run, *m_window.m_sourceViews->m_reader,
                                        tr("the interrupted conversion"), &disc);
    if (!problem.isEmpty()) {
        showMessage(&m_window, sentence(problem, true));
        return;
    }
    if (!m_window.m_sources->load(run.sourcePath))
        return;
    restoreChoices(run, interrupted.pending);
    if (ensureOutputFolder())
        convert(run, interrupted.file, true);
}

void RunController::restoreChoices(const RunJournal &run, const QList<int> &entries)
{
    CSourceViews &views = *m_window.m_sourceViews;
    (run.titlesView ? views.m_btnTitles : views.m_btnTitleFiles)->click();
    m_window.selectPreset(run.entries.at(entries.first()).preset);
    m_window.m_strOutputFolder = run.outputFolder;
    m_window.UpdateData(false);

    CTitleList &titles = *views.m_titleList;
    QTableWidget &files = *m_window.m_listSources;
    for (int row = 0; row < titles.rowCount(); ++row)
        titles.item(row, 0)->setCheckState(Qt::Unchecked);
    for (int row = 0; row < files.rowCount(); ++row)
        files.item(row, 0)->setCheckState(Qt::Unchecked);
    for (int e : entries) {
        const JournalEntry &entry = run.entries.at(e);
        const QList<QTableWidgetItem *> found = files.findItems(entry.file, Qt::MatchExactly);
        QTableWidgetItem *item = entry.file.isEmpty()
                                     ? titles.item(titles.rowOfTitle(entry.title), 0)
                                     : (found.isEmpty() ? nullptr : found.first());
        if (!item)
            continue;
        item->setCheckState(Qt::Checked);
        (entry.file.isEmpty() ? views.m_titleNames : views.m_fileNames)
            ->setChosenName(item->row(), entry.outputName);
    }
    QList<int> runTitles;
    for (const JournalEntry &entry : run.entries) {
        if (entry.file.isEmpty())
            runTitles << entry.title;
    }
    views.setNaming(run.naming, runTitles);
}

void RunController::showRunSummary(const QString &summary, const QString &logPath)
{
    if (RunEndMessage(summary, logPath, &m_window).exec())
        m_window.OnOpenOutputFolder();
}

void RunController::notifyRunEnd(const QString &headline)
{
    if (!m_notification) {
        m_notification = new DesktopNotification(QDBusConnection::sessionBus(), this);
        connect(m_notification, &DesktopNotification::activated, this, [this] {
            m_window.setWindowState(m_window.windowState() & ~Qt::WindowMinimized);
            m_window.raise();
            m_window.activateWindow();
        });
    }
    m_notification->show(tr("Conversion finished"), headline);
}
