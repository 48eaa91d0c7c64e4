#include "SubtitleRecognizer.h"

#include "PackFields.h"

#include <algorithm>
#include <chrono>
#include <memory>

namespace {

constexpr double kTicksPerSecond = 90000.0;
// How long a subtitle without an end of its own shows when no other follows it.
constexpr int64_t kLongestShow = 5 * 90000;

} // namespace

SubtitleRecognizer::SubtitleRecognizer(const QList<TextTrackRequest> &requests,
                                       const QList<uint32_t> &palette, qint64 titleSectors,
                                       MakeTextReader makeReader)
    : m_requests(requests), m_palette(palette), m_titleSectors(titleSectors),
      m_makeReader(makeReader), m_worker(&SubtitleRecognizer::work, this)
{
}

SubtitleRecognizer::~SubtitleRecognizer()
{
    stop();
    m_worker.join();
}

void SubtitleRecognizer::feed(const QByteArray &packs)
{
    const QList<SubpictureUnit> units = m_gatherer.gather(packs);
    std::lock_guard lock(m_lock);
    m_sectorsFed += packs.size() / kPackSize;
    if (m_streamStart < 0)
        m_streamStart = m_gatherer.streamStart();
    for (const SubpictureUnit &unit : units) {
        const bool wanted = std::any_of(m_requests.begin(), m_requests.end(),
                                        [&](const auto &r) { return r.streamId == unit.streamId; });
        if (wanted)
            m_pending.push_back({unit, m_sectorsFed});
    }
    m_changed.notify_all();
}

bool SubtitleRecognizer::waitUntilRead(int timeoutMs)
{
    std::unique_lock lock(m_lock);
    m_inputEnded = true;
    m_changed.notify_all();
    return m_changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [this] { return m_stop || (m_pending.empty() && !m_busy); });
}

void SubtitleRecognizer::stop()
{
    std::lock_guard lock(m_lock);
    m_stop = true;
    m_changed.notify_all();
}

int SubtitleRecognizer::percent() const
{
    if (m_titleSectors <= 0)
        return 100;
    return int(std::min<qint64>(100, m_sectorsRead * 100 / m_titleSectors));
}

void SubtitleRecognizer::work()
{
    std::unique_lock lock(m_lock);
    while (!m_stop) {
        if (m_pending.empty()) {
            m_sectorsRead = m_sectorsFed;
            if (m_inputEnded)
                m_changed.notify_all();
            m_changed.wait(lock);
            continue;
        }
        const Pending pending = m_pending.front();
        m_pending.pop_front();
        m_busy = true;
        lock.unlock();
        read(pending);
        lock.lock();
        m_busy = false;
        m_sectorsRead = pending.sectors;
    }
    m_changed.notify_all();
}

TextReader &SubtitleRecognizer::readerFor(const QString &language)
{
    std::unique_ptr<TextReader> &reader = m_readers[language];
    if (!reader) {
        reader.reset(m_makeReader(language));
        std::lock_guard lock(m_lock);
        if (!reader->note().isEmpty())
            m_notes << reader->note();
    }
    return *reader;
}

void SubtitleRecognizer::read(const Pending &pending)
{
    const SubpictureUnit &unit = pending.unit;
    const Subpicture picture = decodeSubpicture(unit.bytes, m_palette);
    ReadEvent event{unit.pts + picture.startDelay,
                    picture.stopDelay < 0 ? -1 : unit.pts + picture.stopDelay, QString(),
                    picture.forced};
    if (picture.shown && !picture.image.isEmpty()) {
        for (const TextTrackRequest &request : m_requests) {
            if (request.streamId == unit.streamId) {
                event.text = readerFor(request.language).read(picture.image);
                break;
            }
        }
    }
    std::lock_guard lock(m_lock);
    m_unitTimes[unit.streamId].append(unit.pts);
    if (!event.text.isEmpty())
        m_events[unit.streamId].append(event);
}

QList<TextTrack> SubtitleRecognizer::tracks() const
{
    std::lock_guard lock(m_lock);
    const int64_t origin = std::max<int64_t>(m_streamStart, 0);
    QList<TextTrack> tracks;
    for (const TextTrackRequest &request : m_requests) {
        TextTrack track{request.language, request.forcedOnly, {}};
        const QList<int64_t> times = m_unitTimes.count(request.streamId)
                                         ? m_unitTimes.at(request.streamId)
                                         : QList<int64_t>();
        const QList<ReadEvent> events =
            m_events.count(request.streamId) ? m_events.at(request.streamId) : QList<ReadEvent>();
        for (const ReadEvent &event : events) {
            if (request.forcedOnly && !event.forced)
                continue;
            int64_t stop = event.stop;
            if (stop < 0) {
                // Shown until the stream's next unit, which clears or replaces it.
                const auto next = std::upper_bound(times.begin(), times.end(), event.start);
                stop = next == times.end() ? event.start + kLongestShow : *next;
            }
            track.events.append({(event.start - origin) / kTicksPerSecond,
                                 (stop - origin) / kTicksPerSecond, event.text, event.forced});
        }
        tracks.append(track);
    }
    return tracks;
}

QStringList SubtitleRecognizer::notes() const
{
    std::lock_guard lock(m_lock);
    return m_notes;
}
