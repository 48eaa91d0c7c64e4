#include "TitleFiles.h"

#include "ConvertEng.h"

#include <QDirIterator>
#include <QFileInfo>

#include <chrono>

namespace {

// Deep enough for a folder of DVD folders, each with its VIDEO_TS.
constexpr int kMaxDepth = 6;
// A search that answers within this time is answered as part of the user's action.
constexpr auto kAnswerAtOnce = std::chrono::milliseconds(60);
constexpr int kPollIntervalMs = 30;

bool cancelled(const std::atomic<bool> *cancel)
{
    return cancel && cancel->load();
}

bool searchFolder(const QString &ext, const QString &folder, int depth,
                  const std::atomic<bool> *cancel)
{
    QStringList subfolders;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    while (entries.hasNext()) {
        if (cancelled(cancel))
            return false;
        const QString path = entries.next();
        const QFileInfo info = entries.fileInfo();
        if (ConvertEng::isTitleFile(path, ext))
            return true;
        if (info.isDir() && !info.isSymLink())
            subfolders << path;
    }
    if (depth >= kMaxDepth)
        return false;
    for (const QString &subfolder : std::as_const(subfolders)) {
        if (searchFolder(ext, subfolder, depth + 1, cancel))
            return true;
    }
    return false;
}

} // namespace

bool HasTitleFiles(QString ext, QString folder, const std::atomic<bool> *cancel)
{
    return searchFolder(ext, folder, 0, cancel);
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
