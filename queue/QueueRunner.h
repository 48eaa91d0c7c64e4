#pragma once

#include "ConversionQueue.h"
#include "ConvertEng.h"
#include "QueueEvents.h"

#include <QElapsedTimer>
#include <QList>
#include <QSet>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

class DiscEjector;
class SourceRun;

// Runs a queue in the background for the window: one thread reads the sources (their titles into
// copies where an entry copies first, then ejects the disc) one entry ahead of another that
// converts them, so that the next disc can go in while the previous one converts. Entries added
// while it runs are taken up in turn; it ends when none waits. A pause holds the conversion
// before its next title, the engine kept as it is, so that going on needs nothing read again.
class QueueRunner
{
public:
    // What the window shows of the conversion under way.
    struct Figures
    {
        int id = 0;    // the entry converting or paused; 0 when none is
        int title = 0; // among the entry's titles, as its state counts them
        int titles = 0;
        bool paused = false; // held before title
        double fraction = 0; // of the entry, its titles weighted by their lengths
        qint64 elapsedMs = 0;
        int secondsLeft = -1;
        double speed = 0;
    };

    explicit QueueRunner(ConversionQueue &queue);
    // Stops the work under way and waits for it to end.
    ~QueueRunner();
    QueueRunner(const QueueRunner &) = delete;
    QueueRunner &operator=(const QueueRunner &) = delete;

    // With copy-first entries, their disc is ejected once read.
    void setEjector(DiscEjector *ejector) { m_ejector = ejector; }
    // Told on the reading thread once an entry's titles are read into copies (and its disc
    // ejected); message says so, or why the disc could not be ejected.
    void setSourceRead(std::function<void(int id, const QString &message)> sourceRead)
    {
        m_sourceRead = std::move(sourceRead);
    }

    void start();
    // Stops reading and converting: the title under way is stopped as the engine stops it and
    // its entry is stopped; the entries not reached wait again.
    void requestStop();
    // With paused, the conversion holds before its next title (the one under way ends first)
    // until it is set off again; the reading of the next source goes on.
    void setPaused(bool paused);
    bool isPaused() const;
    // Until both threads have ended.
    bool isRunning() const { return m_running; }
    Figures figures() const;

private:
    // The queue's events, and the window told once a source is read.
    class Events final : public QueueEvents
    {
    public:
        Events(QueueRunner &runner);
        void titleBegan(const TitleRef &title, SourceStep step) override;
        void sourceRead(int source, bool ejected, const QString &message) override;

    private:
        QueueRunner &m_runner;
    };

    void readEntries();
    void convertEntries();
    // Converts the run's titles on a new engine and waits for the engine's end.
    void convert(SourceRun &run);
    // The first waiting entry that the reader has not taken yet; 0 when none.
    int nextToRead() const;
    // On the thread about to convert title (1-based) of the entry: while paused, the entry is
    // shown paused and the thread waits for the pause's end or a stop.
    void holdWhilePaused(int id, int title);

    ConversionQueue &m_queue;
    DiscEjector *m_ejector = nullptr;
    std::function<void(int, const QString &)> m_sourceRead;
    Events m_events{*this};

    mutable std::mutex m_lock; // guards what follows up to the threads
    std::condition_variable m_changed;
    QList<std::shared_ptr<SourceRun>> m_ready; // read, waiting for the converter
    QSet<int> m_taken;
    bool m_converting = false;
    bool m_readingDone = false;
    ConvertEng *m_engine = nullptr; // the conversion under way
    bool m_engineEnded = false;
    int m_engineEntry = 0;
    QList<int> m_engineSeconds;
    QList<int> m_engineJobEntries; // the entry's title of each job
    int m_engineTitles = 0;        // the entry's titles, those done before included
    QElapsedTimer m_engineTime;
    qint64 m_pausedMs = 0; // of m_engineTime, held by a pause
    bool m_pauseWanted = false;
    int m_heldEntry = 0; // held by a pause before m_heldTitle; 0 when none is
    int m_heldTitle = 0;
    int m_heldTitles = 0;

    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_running{false};
    std::atomic<int> m_threadsLeft{0};
    std::thread m_reader;
    std::thread m_converter;
};
