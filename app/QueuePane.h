#pragma once

#include "QueueEntry.h"
#include "QueueRunner.h"

#include <QList>
#include <QWidget>

class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

// The queue in the main window, in the source list's place: each entry with its titles, preset,
// output folder and state, buttons that remove an entry not under way (Delete too), move a
// waiting one or clear the finished ones, Pause/Continue and Stop for the run, the options for
// discs and the figures of the conversion under way.
class QueuePane : public QWidget
{
    Q_OBJECT

public:
    enum Column
    {
        kColumnSource,
        kColumnTitles,
        kColumnPreset,
        kColumnOutputFolder,
        kColumnState,
    };

    explicit QueuePane(QWidget *parent = nullptr);

    // Shows the entries and the figures of the conversion under way; running and paused say
    // whether the queue runs and whether a pause was asked for.
    void showQueue(const QList<QueueEntry> &entries, const QueueRunner::Figures &figures,
                   bool running, bool paused);
    void showMessage(const QString &message);

    bool copyDiscsFirst() const;
    bool ejectWhenRead() const;
    // Shows the options for discs as the settings keep them.
    void setDiscOptions(bool copyFirst, bool eject);
    // The pane's controls in the order Tab walks through them.
    QList<QWidget *> tabOrder() const;

    QTableWidget *m_list = nullptr;
    QPushButton *m_btnRemove = nullptr;
    QPushButton *m_btnUp = nullptr;
    QPushButton *m_btnDown = nullptr;
    QPushButton *m_btnClearFinished = nullptr;
    QPushButton *m_btnPause = nullptr; // "Pause", or "Continue" once a pause was asked for
    QPushButton *m_btnStop = nullptr;
    QCheckBox *m_checkCopyFirst = nullptr;
    QCheckBox *m_checkEject = nullptr;
    QLabel *m_figures = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_message = nullptr;

signals:
    void removeRequested(int id);
    void moveRequested(int id, int toIndex);
    void clearFinishedRequested();
    void pauseRequested(bool paused);
    void stopRequested();
    // An option for discs was changed.
    void discOptionsChanged();

private:
    int selectedId() const;
    void updateButtons();
    void showFigures(const QueueRunner::Figures &figures);

    QList<QueueEntry> m_entries;
    bool m_running = false;
    bool m_paused = false;
};
