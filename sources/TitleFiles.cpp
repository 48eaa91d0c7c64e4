#include "TitleFiles.h"

#include "TitleFileWalk.h"

#include <chrono>

namespace {

// A search that answers within this time is answered as part of the user's action.
constexpr auto kAnswerAtOnce = std::chrono::milliseconds(60);
constexpr int kPollIntervalMs = 30;

} // namespace

bool HasTitleFiles(QString ext, QString folder, const std::atomic<bool> *cancel)
{
    bool found = false;
    walkTitleFiles(
        ext, folder,
        [&found](const QString &) {
            found = true;
            return false;
        },
        cancel);
    return found && !(cancel && *cancel);
}

TitleFileSearch::TitleFileSearch(QObject *parent) : QObject(parent)
{
    m_poll.setInterval(kPollIntervalMs);
    connect(&m_poll, &QTimer::timeout, this, &TitleFileSearch::deliverWhenReady);
}

TitleFileSearch::~TitleFileSearch()
{
    cancel();
}

void TitleFileSearch::start(const QString &ext, const QString &folder)
{
    cancel();
    m_cancel = false;
    m_folder = folder;
    std::packaged_task<bool()> search(
        [this, ext, folder] { return HasTitleFiles(ext, folder, &m_cancel); });
    m_found = search.get_future();
    m_thread = std::thread(std::move(search));
    if (m_found.wait_for(kAnswerAtOnce) == std::future_status::ready)
        deliverWhenReady();
    else
        m_poll.start();
}

void TitleFileSearch::cancel()
{
    m_cancel = true;
    m_poll.stop();
    if (m_thread.joinable())
        m_thread.join();
    m_found = {};
}

void TitleFileSearch::deliverWhenReady()
{
    if (!m_found.valid() || m_found.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    m_poll.stop();
    m_thread.join();
    const bool found = m_found.get();
    emit done(m_folder, found);
}
