#pragma once

#include "ConversionQueue.h"
#include "RunEvents.h"

#include <QList>

// Keeps a queue up to date with its run's events: each entry's state, the title under way, each
// title's outcome and its copies, so that the queue's pane and journal follow the run.
class QueueEvents : public RunEvents
{
public:
    // ids: the queue's entry of each source of the run's request; without them, the sources are
    // named by their entries' ids.
    explicit QueueEvents(ConversionQueue &queue, const QList<int> &ids = {});

    void sourceBegan(int source, SourceStep step) override;
    void titleBegan(const TitleRef &title, SourceStep step) override;
    void copyChanged(const TitleRef &title, const QString &copy) override;
    void titleEnded(const TitleRef &title, JobOutcome outcome, const QString &output) override;
    void sourceEnded(int source, SourceEnd end, const QString &cause) override;

    // Why an entry with none of its titles left to convert failed.
    static QString nothingLeftText();

protected:
    int entryId(int source) const { return m_ids.isEmpty() ? source : m_ids.value(source); }
    ConversionQueue &queue() { return m_queue; }

private:
    ConversionQueue &m_queue;
    QList<int> m_ids;
};
