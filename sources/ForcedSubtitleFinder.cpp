#include "ForcedSubtitleFinder.h"

#include "ForcedSubtitles.h"
#include "LibDvdSectorSource.h"

#include <QPointer>

ForcedSubtitleFinder::ForcedSubtitleFinder(QObject *parent) : QObject(parent) {}

ForcedSubtitleFinder::~ForcedSubtitleFinder()
{
    stop();
}

void ForcedSubtitleFinder::stop()
{
    if (m_stop)
        *m_stop = true;
    // The reader looks at the flag between its reads of a few dozen sectors.
    if (m_thread.joinable())
        m_thread.join();
}

void ForcedSubtitleFinder::find(const QString &source, const DvdTitle &title)
{
    if (m_stop && !*m_stop && m_source == source && m_titleNumber == title.number)
        return;
    stop();
    m_source = source;
    m_titleNumber = title.number;
    auto stopFlag = std::make_shared<std::atomic<bool>>(false);
    m_stop = stopFlag;
    m_thread = std::thread([this, source, title, stopFlag] {
        LibDvdSectorSource sectors(source, title.titleSet);
        const QSet<int> streams = sectors.error().isEmpty()
                                      ? forcedSubtitleStreams(sectors, title, *stopFlag)
                                      : QSet<int>();
        QList<int> tracks;
        for (qsizetype i = 0; i < title.subtitles.size(); ++i) {
            if (streams.contains(title.subtitles.at(i).streamId))
                tracks << int(i);
        }
        // Queued to the window's thread, where a stop since has the last word.
        QMetaObject::invokeMethod(
            this,
            [this, stopFlag, number = title.number, tracks] {
                if (!*stopFlag)
                    emit found(number, tracks);
            },
            Qt::QueuedConnection);
    });
}
