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
#include "OpticalDrives.h"
#include "Options.h"
#include "OutputNameColumn.h"
#include "QueueController.h"
#include "RunEndMessage.h"
#include "RunJournal.h"
#include "SourceController.h"
#include "TypedFolder.h"

#include <QComboBox>
#include <QDBusConnection>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRadioButton>
#include <QTableWidget>

#include <numeric>

namespace {

// A run at least this long ends with a desktop notification when the window is not active.
constexpr qint64 kNotifyAfterMs = 30000;

QString interruptedRunQuestion(const RunJournal &run, qsizetype number, qsizetype count)
{
    const QString interrupted =
        count == 1 ? QStringLiteral("The last conversion was interrupted")
                   : QStringLiteral("Interrupted conversion %1 of %2").arg(number).arg(count);
    return QStringLiteral("%1: %2 of %3 titles of %4 are done. Convert the remaining titles?")
        .arg(interrupted)
        .arg(run.doneCount())
        .arg(run.entries.size())
        .arg(run.label);
}

} // namespace

RunController::RunController(COrvexDVDRipperDlg &window, AppLifetime &lifetime)
    : QObject(&window), m_window(window), m_lifetime(lifetime)
{
}

void RunController::convertTicked()
{
    if (!m_window.m_sources->hasSource()) {
        showMessage(&m_window, QStringLiteral("There is nothing to convert. Add a DVD with Disc "
                                              "or Folder first."));
        return;
    }
    m_window.UpdateData(true);
    if (!ensureOutputFolder())
        return;
    const RunJournal run = tickedRun();
    QList<int> entries(run.entries.size());
    std::iota(entries.begin(), entries.end(), 0);
    convertEntries(run, entries, RunJournalFile::forNewRun());
}

void RunController::addTickedToQueue(QueueController &queue)
{
    if (!m_window.m_sources->hasSource()) {
        showMessage(&m_window, QStringLiteral("There is nothing to add to the queue. Add a DVD "
                                              "with Disc or Folder first."));
        return;
    }
    m_window.UpdateData(true);
    if (!ensureOutputFolder())
        return;
    const RunJournal run = tickedRun();
    if (run.entries.isEmpty()) {
        showMessage(&m_window, QStringLiteral("No items were selected!\n"));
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
    const QFileInfo folder(outputFolder);
    const bool onDrive = !outputFolder.isEmpty() && IsOnOpticalDrive(outputFolder);
    if (!outputFolder.isEmpty() && !folder.exists() && !onDrive) {
        if (!askYesNo(&m_window, QStringLiteral("The output folder \"%1\" does not exist.\nDo "
                                                "you want to create it?")
                                     .arg(outputFolder)))
            return false;
        if (QDir().mkpath(outputFolder))
            return true;
        showMessage(
            &m_window,
            QStringLiteral("The output folder \"%1\" could not be created.").arg(outputFolder));
        return false;
    }
    if (outputFolder.isEmpty() || !folder.isDir() || onDrive) {
        showMessage(&m_window, QStringLiteral("Destination folder is invalid."));
        return false;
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
    if (run.titlesView)
        run.fingerprint = disc.fingerprint;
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

void RunController::convertEntries(const RunJournal &run, const QList<int> &entries,
                                   const RunJournalFile &journal)
{
    // The run reads the disc: a look for forced subtitles must not compete with it.
    m_window.m_sourceViews->stopFindingForcedSubtitles();
    CConvertDlg progress(&m_window);
    ConversionSession session(run, journal);
    session.setDisc(m_window.m_sourceViews->m_titleList->disc());
    // The probed durations weigh the title files in the run's progress.
    session.setFileSeconds(m_window.m_sources->fileSeconds());
    session.setUp(progress.m_engine, entries);
    if (session.jobEntries().isEmpty()) {
        showMessage(&m_window, QStringLiteral("No items were selected!\n"));
        return;
    }
    progress.m_titleSeconds = session.jobSeconds();
    progress.setOverwrite(run.overwrite);
    // A run of a known source keeps its journal, so that it can be taken up again should it be
    // cut short.
    QString error;
    if (!session.begin(&error))
        qWarning("%s", qPrintable(error));
    QElapsedTimer runTime;
    runTime.start();
    m_lifetime.runBusy([&progress] { return progress.DoModal(); },
                       [&progress] { progress.m_engine.requestStop(); });
    // A run stopped by a signal keeps its journal: the user did not stop it.
    session.finish(m_lifetime.isEnding());
    if (m_lifetime.isEnding())
        return;
    if (runTime.elapsed() >= kNotifyAfterMs && !m_window.isActiveWindow())
        notifyRunEnd(progress.headline());
    showRunSummary(progress.summary(), session.activityLogPath());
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
    using Problem = ConversionSession::ResumeProblem;
    const ConversionSession::ResumeCheck check =
        ConversionSession::checkInterrupted(run, *m_window.m_sourceViews->m_reader);
    if (check.problem == Problem::PresetMissing) {
        showMessage(&m_window,
                    QStringLiteral("The preset \"%1\" of the interrupted conversion, %2, is no "
                                   "longer in the list of presets, so its titles cannot be "
                                   "converted as they were chosen: the remaining titles are kept "
                                   "for later.")
                        .arg(check.detail, run.label));
        return;
    }
    if (check.problem == Problem::OtherDisc) {
        showMessage(&m_window,
                    QStringLiteral("\"%1\" holds another disc than the interrupted "
                                   "conversion's, %2 (checked by its label and title "
                                   "layout). Insert that disc and start the program again: "
                                   "the remaining titles are kept for later.")
                        .arg(QDir::toNativeSeparators(run.sourcePath), run.label));
        return;
    }
    if (check.problem != Problem::None) {
        showMessage(&m_window,
                    QStringLiteral("The source of the interrupted conversion, \"%1\" (%2), "
                                   "cannot be read. Insert the disc, or put the ISO image "
                                   "or folder back in its place, and start the program "
                                   "again: the remaining titles are kept for later.")
                        .arg(QDir::toNativeSeparators(run.sourcePath), run.label));
        return;
    }
    if (!m_window.m_sources->load(run.sourcePath))
        return;
    restoreChoices(run, interrupted.pending);
    if (ensureOutputFolder())
        convertEntries(run, interrupted.pending, interrupted.file);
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
    m_notification->show(QStringLiteral("Conversion finished"), headline);
}
