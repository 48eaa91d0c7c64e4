#include "ConvertEng.h"

#include "EngineConverter.h"
#include "EngineLog.h"
#include "ExecutablePath.h"
#include "OutputFolders.h"
#include "SubtitleRecognizer.h"
#include "TitleConversion.h"

#include <algorithm>
#include <system_error>

ConvertEng::ConvertEng() : m_converterPath(makeConverterPath())
{
    m_settings.sectorSources = openDiscSectors;
}

ConvertEng::~ConvertEng()
{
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
    m_titleJobs[int(m_jobs.size()) - 1] =
        TitleJob{disc.source, disc.label, titleChapters(title, choices.chapters), choices};
    return true;
}

void ConvertEng::setOutputName(int job, const QString &name)
{
    std::lock_guard lock(m_hLock);
    if (job >= 0 && job < m_jobs.size())
        m_jobs.at(job)->outputName = keptOutputName(name);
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
    m_current = -1;
    return true;
}

QList<ConvertJob> ConvertEng::jobs() const
{
    std::lock_guard lock(m_hLock);
    QList<ConvertJob> jobs;
    for (const ConvertJob *job : m_jobs)
        jobs << *job;
    return jobs;
}

qsizetype ConvertEng::jobCount() const
{
    std::lock_guard lock(m_hLock);
    return m_jobs.size();
}

bool ConvertEng::isWorking() const
{
    const EngineState state = m_state;
    return state == EngineState::Running || state == EngineState::Stopping;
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
    if (m_progressCap)
        percent = std::min(percent, m_progressCap->percent());
    m_jobs[index]->percent = std::clamp(percent, 0, 100);
}

bool ConvertEng::requestStop()
{
    EngineState expected = EngineState::Running;
    if (!m_state.compare_exchange_strong(expected, EngineState::Stopping))
        return false;
    m_stopRequested = true;
    return true;
}

bool ConvertEng::start()
{
    if (m_hThread.joinable())
        m_hThread.join();
    m_stopRequested = false;
    m_state = EngineState::Running;
    try {
        m_hThread = std::thread([this] { runJobs(); });
    } catch (const std::system_error &) {
        qCDebug(lcEngine, "CreateThread");
        m_state = EngineState::Stopped;
        return false;
    }
    return true;
}

bool ConvertEng::runProcess(const QStringList &arguments, QByteArray *output, ProcessEnd *end,
                            const QString &temporaryOutput, const std::function<QByteArray()> &feed)
{
    return EngineConverter(m_converterPath, m_activityLog.get(), m_state)
        .run(arguments, output, end, temporaryOutput, feed);
}
