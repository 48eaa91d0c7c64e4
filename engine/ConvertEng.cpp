#include "ConvertEng.h"

#include "EngineLog.h"
#include "ExecutablePath.h"
#include "SubtitleRecognizer.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <system_error>

ConvertEng::ConvertEng() : m_converterPath(makeConverterPath()) {}

ConvertEng::~ConvertEng()
{
    // Owners destroy an engine only once its runner has set the final state, so this join is short.
    if (m_hThread.joinable())
        m_hThread.join();
    clearJobs();
}

QString ConvertEng::makeConverterPath()
{
    QString path = executableFilePath();
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0)
        path.truncate(slash);
    return path + QStringLiteral("/core/") + QStringLiteral("vevevevuv");
}

bool ConvertEng::addFile(const QString &path)
{
    std::lock_guard lock(m_hLock);
    if (m_jobsByPath.count(path))
        return false;
    auto *job = new ConvertJob;
    job->index = int(m_jobs.size());
    job->sourcePath = path;
    m_jobs.append(job);
    m_jobsByPath.emplace(path, job);
    return true;
}

bool ConvertEng::addTitle(const DvdDisc &disc, qsizetype titleIndex, const TitleChoices &choices)
{
    const DvdTitle &title = disc.titles.at(titleIndex);
    const QString name = disc.source + QStringLiteral(" (title %1)").arg(title.number);
    if (!addFile(name))
        return false;
    std::lock_guard lock(m_hLock);
    m_titleJobs[int(m_jobs.size()) - 1] = TitleJob{disc.source, disc.label, title, choices};
    return true;
}

bool ConvertEng::hasFile(const QString &path) const
{
    std::lock_guard lock(m_hLock);
    return m_jobsByPath.count(path) != 0;
}

bool ConvertEng::clearJobs()
{
    std::lock_guard lock(m_hLock);
    qDeleteAll(m_jobs);
    m_jobs.clear();
    m_jobsByPath.clear();
    m_titleJobs.clear();
    m_titleInfos.clear();
    m_current = -1;
    return true;
}

void ConvertEng::scanFolder(const QString &ext, const QString &folder)
{
    QSet<QString> visited;
    scanFolder(ext, folder, visited);
}

void ConvertEng::scanFolder(const QString &ext, const QString &folder, QSet<QString> &visited)
{
    // A folder reached a second time is not searched again.
    const QString canonical = QFileInfo(folder).canonicalFilePath();
    if (canonical.isEmpty() || visited.contains(canonical))
        return;
    visited.insert(canonical);

    QStringList names = QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::NoSort);
    std::sort(names.begin(), names.end());

    for (const QString &name : std::as_const(names)) {
        const QString path = folder + QLatin1Char('/') + name;
        if (isTitleFile(path, ext))
            addFile(path);
        // Links to folders lead out of the DVD, often to the whole disk, and are not followed.
        const QFileInfo info(path);
        if (info.isDir() && !info.isSymLink())
            scanFolder(ext, path, visited);
    }
}

bool ConvertEng::isTitleFile(const QString &path, const QString &ext)
{
    // Copies of discs on other file systems often have their names in lower case.
    return path.endsWith(ext, Qt::CaseInsensitive) &&
           !path.contains(QLatin1String("_TS.VOB"), Qt::CaseInsensitive) &&
           !path.contains(QLatin1String("0.VOB"), Qt::CaseInsensitive);
}

bool ConvertEng::getCurrentJob(ConvertJob &out) const
{
    std::lock_guard lock(m_hLock);
    if (m_current < 0)
        return false;
    out = *m_jobs.at(m_current);
    return true;
}

void ConvertEng::setProgress(int index, int percent)
{
    std::lock_guard lock(m_hLock);
    if (index < 0 || index >= m_jobs.size())
        return;
    if (const SubtitleRecognizer *recognizer = m_recognizer)
        percent = std::min(percent, recognizer->percent());
    m_jobs[index]->percent = std::clamp(percent, 0, 100);
}

bool ConvertEng::requestStop()
{
    int expected = kStateRunning;
    if (!m_state.compare_exchange_strong(expected, kStateStopping))
        return false;
    m_stopRequested = true;
    return true;
}

bool ConvertEng::start()
{
    if (m_hThread.joinable())
        m_hThread.join();
    m_stopRequested = false;
    m_state = kStateRunning;
    try {
        m_hThread = std::thread([this] { runProc(); });
    } catch (const std::system_error &) {
        qCDebug(lcEngine, "CreateThread");
        m_state = kStateStopped;
        return false;
    }
    return true;
}
