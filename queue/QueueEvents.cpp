/*
 * Turns the events of a run into calls on the queue, so that its entries show how far the run has
 * come. Each event names its source by number, which entryId turns into the queue's own id before
 * the queue is told. Nothing is remembered between events: what a call needs to know about the
 * entry is asked of the queue again.
 */
#include "QueueEvents.h"

QueueEvents::QueueEvents(ConversionQueue &queue, const QList<int> &ids) : m_queue(queue), m_ids(ids)
{
}

void QueueEvents::sourceBegan(int source, SourceStep step)
{
    // An entry that is only being checked keeps the state it had.
    if (step == SourceStep::Checking)
        return;
    m_queue.setState(entryId(source),
                     step == SourceStep::Reading ? QueueState::Reading : QueueState::Converting);
}

void QueueEvents::titleBegan(const TitleRef &title, SourceStep)
{
    // title.entry counts from 0 and the queue from 1, so the entry's first title is told as 1.
    m_queue.setCurrent(entryId(title.source), title.entry + 1);
}

void QueueEvents::copyChanged(const TitleRef &title, const QString &copy)
{
    const int id = entryId(title.source);
    const std::optional<QueueEntry> entry = m_queue.entry(id);
    // The entry may have left the queue since the run took it up, and at() below needs an index
    // within the list.
    if (!entry || title.entry < 0 || title.entry >= entry->run.entries.size())
        return;
    // Copies are kept by the title's own number, not its place in the entry: title 5 listed first
    // goes under 5, not 0.
    const int number = entry->run.entries.at(title.entry).title;
    if (copy.isEmpty())
        m_queue.dropCopy(id, number);
    else
        m_queue.setCopy(id, number, copy);
}

void QueueEvents::titleEnded(const TitleRef &title, JobOutcome outcome, const QString &output)
{
    // A title stopped before it made anything is converted afresh; the part a stop left is the
    // entry's own, replaced when it is taken up again.
    if (outcome == JobOutcome::StoppedWithoutOutput)
        return;
    const int id = entryId(title.source);
    // Recorded as Pending, a stopped title still counts as one to convert.
    if (outcome == JobOutcome::Stopped)
        m_queue.setOutcome(id, title.entry, JobOutcome::Pending, output);
    else
        m_queue.setOutcome(id, title.entry, outcome);
}

void QueueEvents::sourceEnded(int source, SourceEnd end, const QString &cause)
{
    const int id = entryId(source);
    switch (end) {
    case SourceEnd::Done:
        m_queue.setState(id, QueueState::Done);
        break;
    case SourceEnd::TitlesFailed:
        // The text is only marked for translation here, so the queue is given the untranslated
        // words.
        m_queue.setState(
            id, QueueState::Failed,
            QString::fromUtf8(QT_TRANSLATE_NOOP("QueueEntry", "a title could not be converted")));
        break;
    case SourceEnd::Failed:
        m_queue.setState(id, QueueState::Failed, cause);
        break;
    case SourceEnd::NothingLeft:
        m_queue.setState(id, QueueState::Failed, nothingLeftText());
        break;
    case SourceEnd::Stopped:
        m_queue.setState(id, QueueState::Stopped);
        break;
    }
}

QString QueueEvents::nothingLeftText()
{
    return QString::fromUtf8(QT_TRANSLATE_NOOP("QueueEntry", "nothing is left to convert"));
}
