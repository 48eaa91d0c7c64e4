#pragma once

#include <QList>
#include <QObject>
#include <QString>

class AppLifetime;
class COrvexDVDRipperDlg;
class DesktopNotification;
class QueueController;
struct InterruptedRun;
struct RunJournal;
class RunJournalFile;

// The window's conversions: Convert on the ticked titles or title files with the window's
// choices, and the runs that were interrupted, offered again at start-up. Each run converts in
// the progress window and ends with a summary (and a desktop notification when it was long and
// the window was not active).
class RunController : public QObject
{
    Q_OBJECT

public:
    RunController(COrvexDVDRipperDlg &window, AppLifetime &lifetime);

    void convertTicked();
    // Adds the ticked titles or title files with the present choices to the queue, after asking
    // about each of their outputs that exists already.
    void addTickedToQueue(QueueController &queue);
    // Offers, one run after another, to convert the titles that interrupted runs left, as their
    // journals say.
    void offerToResume();

private:
    // Offers to create a missing output folder; false, after saying why, when there is no folder
    // to convert into.
    bool ensureOutputFolder();
    // The run that Convert starts: the ticked titles or title files with the present choices.
    RunJournal tickedRun() const;
    // Converts the run's titles not yet done through the run driver in the progress window,
    // keeping its journal on disk in journal while it goes; resumed: taken up at start-up.
    void convert(const RunJournal &run, const RunJournalFile &journal, bool resumed);
    // Offers to convert what the run left; number of count tells it apart from the others.
    void offerInterruptedRun(const InterruptedRun &run, qsizetype number, qsizetype count);
    // Shows the run's choices in the window: its view, preset and output folder, and its
    // remaining titles ticked.
    void restoreChoices(const RunJournal &run, const QList<int> &entries);
    // The summary, with buttons that show the output folder and the run's activity log.
    void showRunSummary(const QString &summary, const QString &logPath);
    void notifyRunEnd(const QString &headline);

    COrvexDVDRipperDlg &m_window;
    AppLifetime &m_lifetime;
    DesktopNotification *m_notification = nullptr;
};
