#pragma once

#include <QWidget>

class QTabBar;

// The tabs at the right end of the row above the source list: "Source" shows the loaded source's
// lists, "Queue (n)" the queue in their place.
class ListTabs final : public QWidget
{
    Q_OBJECT

public:
    explicit ListTabs(QWidget *parent = nullptr);

    bool queueShown() const;
    void setQueueShown(bool shown);
    // Names the number of entries on the queue's tab.
    void setQueueSize(int entries);

    QTabBar *m_tabs = nullptr;

signals:
    void queueShownChanged(bool shown);
};
