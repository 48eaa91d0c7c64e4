#pragma once

#include "DvdDisc.h"

#include <QList>
#include <QObject>

#include <atomic>
#include <memory>
#include <thread>

// Looks through one title at a time for the subtitle tracks that hold forced subtitles, on a
// thread of its own: that means reading the whole title. Looking at another title, or stopping,
// ends the look before.
class ForcedSubtitleFinder : public QObject
{
    Q_OBJECT

public:
    explicit ForcedSubtitleFinder(QObject *parent = nullptr);
    ~ForcedSubtitleFinder() override;

    // Looks through the title of the source, unless it is already doing so; found() tells what
    // it found, unless stopped first.
    void find(const QString &source, const DvdTitle &title);
    void stop();

signals:
    // The indexes of the title's subtitle tracks that hold forced subtitles (maybe none).
    void found(int titleNumber, const QList<int> &tracks);

private:
    std::shared_ptr<std::atomic<bool>> m_stop;
    QString m_source;
    int m_titleNumber = 0;
    std::thread m_thread;
};
