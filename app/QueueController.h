#pragma once

#include "ConversionQueue.h"
#include "DiscEjector.h"
#include "QueueRunner.h"

#include <QObject>
#include <QTimer>

class QueuePane;
class COrvexDVDRipperDlg;
struct RunJournal;

// The window's queue: Add to Queue takes the loaded source's ticked titles with their choices as
// an entry, Convert runs the queue in the background while the window stays usable, and the
// queue's pane shows how far it got and pauses, stops or tidies it.
class QueueController : public QObject
{
    Q_OBJECT

public:
    explicit QueueController(COrvexDVDRipperDlg &window);
    // Stops the queue; its journal stays for a resume when entries are not done.
    ~QueueController() override;

    // Adds the run (the loaded source's ticked titles) to the queue and asks for the pane;
    // existingOutputs holds the user's answer for each output that exists already (true:
    // replace it).
    void add(const RunJournal &run, const QMap<QString, bool> &existingOutputs);
    // At start-up: offers, one queue after another, to convert the sources that interrupted
    // queues left, as their journals say.
    void offerToResume();
    // Whether an entry waits for Convert, or was stopped and is taken up again by it.
    bool hasWaiting() const;
    // Converts the waiting and stopped entries in the background and asks for the pane.
    void run();
    bool isRunning() const { return m_runner.isRunning(); }
    // Stops the queue: the title under way is stopped as the engine stops it, kept as its
    // partial file, and its entry stays in the journal for a resume.
    void stop();
    // Before the window closes: true when it may. While the queue runs, the user is asked
    // whether to stop it (no question when the application was asked to end).
    bool mayClose(bool ending);

    ConversionQueue &queue() { return m_queue; }
    QueuePane *pane() const { return m_pane; }

signals:
    // An entry was added or the queue was started: the window shows the pane.
    void paneWanted();
    // The pane shows that many entries.
    void entriesShown(int count);

private:
    void refresh();
    void remove(int id);
    void clearFinished();
    void setPaused(bool paused);
    void askToStop();

    COrvexDVDRipperDlg &m_window;
    ConversionQueue m_queue;
    DriveEjector m_ejector;
    QueueRunner m_runner{m_queue};
    QueuePane *m_pane = nullptr;
    QTimer m_poll;
    bool m_journalKept = false;
};
