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

// The queue in the main window, in the source list's place: each entry with its state, buttons
// that remove or move a waiting entry, the options for discs and the figures of the conversion
// under way.
class QueuePane : public QWidget
{
    Q_OBJECT

public:
    explicit QueuePane(QWidget *parent = nullptr);

    // Shows the entries and the figures of the conversion under way.
    void showQueue(const QList<QueueEntry> &entries, const QueueRunner::Figures &figures);
    void showMessage(const QString &message);

    bool copyDiscsFirst() const;
    bool ejectWhenRead() const;
    // Shows the options for discs as the settings keep them.
    void setDiscOptions(bool copyFirst, bool eject);

    QTableWidget *m_list = nullptr;
    QPushButton *m_btnRemove = nullptr;
    QPushButton *m_btnUp = nullptr;
    QPushButton *m_btnDown = nullptr;
    QCheckBox *m_checkCopyFirst = nullptr;
    QCheckBox *m_checkEject = nullptr;
    QLabel *m_figures = nullptr;
    QProgressBar *m_progress = nullptr;
    QLabel *m_message = nullptr;

signals:
    void removeRequested(int id);
    void moveRequested(int id, int toIndex);
    // An option for discs was changed.
    void discOptionsChanged();

private:
    int selectedId() const;
    void updateButtons();

    QList<QueueEntry> m_entries;
};
