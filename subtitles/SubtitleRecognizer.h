#pragma once

#include "SubpictureGatherer.h"
#include "TextReader.h"
#include "TextSubtitles.h"

#include <QStringList>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

// A subtitle track to read into text.
struct TextTrackRequest
{
    int streamId = 0x20;
    QString language; // the DVD's two-letter code
    bool forcedOnly = false;
};

// Reads subtitle tracks of a title into text beside its conversion: the runner hands it the packs
// it feeds the converter, the subpicture units of the wanted tracks are picked out there, and a
// worker thread of its own decodes and recognises them, with the readers that makeReader makes.
class SubtitleRecognizer
{
public:
    SubtitleRecognizer(const QList<TextTrackRequest> &requests, const QList<uint32_t> &palette,
                       qint64 titleSectors, MakeTextReader makeReader);
    ~SubtitleRecognizer();
    SubtitleRecognizer(const SubtitleRecognizer &) = delete;
    SubtitleRecognizer &operator=(const SubtitleRecognizer &) = delete;

    // The next packs of the title; sectors counts them.
    void feed(const QByteArray &packs);
    // No packs follow; waits up to timeoutMs for every subpicture fed to be read. True once
    // all is read, or once stopped.
    bool waitUntilRead(int timeoutMs);
    // Ends the reading soon; what was read is kept. Any thread.
    void stop();

    // How far through the title the reading has got, 0..100.
    int percent() const;
    // The tracks in the order asked, their events in time order (once read).
    QList<TextTrack> tracks() const;
    // What the user should know, such as language data that is missing (once read).
    QStringList notes() const;

private:
    struct Pending
    {
        SubpictureUnit unit;
        qint64 sectors = 0; // fed when it came
    };
    // An event as read, on the stream's clock.
    struct ReadEvent
    {
        int64_t start = 0;
        int64_t stop = -1;
        QString text;
        bool forced = false;
    };

    void work();
    void read(const Pending &pending);
    TextReader &readerFor(const QString &language);

    const QList<TextTrackRequest> m_requests;
    const QList<uint32_t> m_palette;
    const qint64 m_titleSectors;
    const MakeTextReader m_makeReader;
    SubpictureGatherer m_gatherer; // runner thread only

    mutable std::mutex m_lock; // guards all below but the atomics
    std::condition_variable m_changed;
    std::deque<Pending> m_pending;
    bool m_inputEnded = false;
    bool m_busy = false;
    qint64 m_sectorsFed = 0;
    int64_t m_streamStart = -1;
    std::map<int, QList<ReadEvent>> m_events;  // by stream
    std::map<int, QList<int64_t>> m_unitTimes; // of every unit of a wanted stream
    QStringList m_notes;
    std::map<QString, std::unique_ptr<TextReader>> m_readers; // worker thread only
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_sectorsRead{0};
    std::thread m_worker;
};
