#include "TitleFileProbes.h"

#include "ConvertEng.h"
#include "ConverterRun.h"
#include "EngineLog.h"
#include "TitleFileWalk.h"

#include <system_error>
#include <vector>

namespace {

const QString kDurationText = QStringLiteral("Duration:");
const QString kVideoText = QStringLiteral("Video:");

} // namespace

TitleFileProbes::TitleFileProbes() : m_converterPath(ConvertEng::makeConverterPath()) {}

TitleFileProbes::~TitleFileProbes()
{
    if (m_runner.joinable())
        m_runner.join();
}

void TitleFileProbes::waitForEnd()
{
    if (m_runner.joinable())
        m_runner.join();
}

void TitleFileProbes::clear()
{
    std::lock_guard lock(m_lock);
    m_files.clear();
    m_listed.clear();
    m_results.clear();
}

bool TitleFileProbes::addFile(const QString &path)
{
    std::lock_guard lock(m_lock);
    if (m_listed.contains(path))
        return false;
    m_listed.insert(path);
    m_files << path;
    return true;
}

void TitleFileProbes::addFolder(const QString &ext, const QString &folder)
{
    walkTitleFiles(ext, folder, [this](const QString &path) {
        addFile(path);
        return true;
    });
}

QStringList TitleFileProbes::files() const
{
    std::lock_guard lock(m_lock);
    return m_files;
}

bool TitleFileProbes::start()
{
    if (m_runner.joinable())
        m_runner.join();
    {
        std::lock_guard lock(m_lock);
        m_results.clear();
    }
    m_state = EngineState::Running;
    try {
        m_runner = std::thread([this] {
            probeAll();
            // The last write: the owner may destroy the probes as soon as it sees this.
            EngineState expected = EngineState::Running;
            if (!m_state.compare_exchange_strong(expected, EngineState::Finished))
                m_state = EngineState::Stopped;
        });
    } catch (const std::system_error &) {
        qCDebug(lcEngine, "CreateThread");
        m_state = EngineState::Stopped;
        return false;
    }
    return true;
}

bool TitleFileProbes::requestStop()
{
    EngineState expected = EngineState::Running;
    return m_state.compare_exchange_strong(expected, EngineState::Stopping);
}

qsizetype TitleFileProbes::probedCount() const
{
    std::lock_guard lock(m_lock);
    return qsizetype(m_results.size());
}

QList<ProbedFile> TitleFileProbes::results() const
{
    std::lock_guard lock(m_lock);
    QList<ProbedFile> results;
    for (const auto &[index, info] : m_results)
        results << ProbedFile{m_files.at(index), info};
    return results;
}

// Each probing thread takes the next file not yet taken.
void TitleFileProbes::probeAll()
{
    const int count = int(files().size());
    std::atomic<int> next{0};
    const auto probeNext = [this, &next, count] {
        for (int i = next++; i < count && m_state == EngineState::Running; i = next++)
            probe(i);
    };
    std::vector<std::thread> helpers;
    for (int t = 1; t < std::min(m_probesAtOnce, count); ++t) {
        try {
            helpers.emplace_back(probeNext);
        } catch (const std::system_error &) {
            break; // the probes go on in fewer threads
        }
    }
    probeNext();
    for (std::thread &helper : helpers)
        helper.join();
}

void TitleFileProbes::probe(int index)
{
    QString source;
    {
        std::lock_guard lock(m_lock);
        source = m_files.at(index);
    }
    ConverterRun run;
    run.probe = true;
    run.timeoutMs = m_timeoutMs;
    run.stopWanted = [this] { return m_state != EngineState::Running; };
    QByteArray output;
    ProcessEnd end;
    run.run(m_converterPath, probeArguments(source), &output, &end);
    if (m_state != EngineState::Running)
        return; // stopped during the probe: the file was not read

    TitleInfo info = titleInfoFromProbe(QString::fromUtf8(output));
    info.unreadable = end.timedOut;
    info.seconds = ConvertEng::durationFromProbe(output);
    std::lock_guard lock(m_lock);
    m_results[index] = info;
}

TitleInfo TitleFileProbes::titleInfoFromProbe(const QString &output)
{
    TitleInfo info;
    const qsizetype duration = output.indexOf(kDurationText);
    if (duration >= 0) {
        const qsizetype dot = output.indexOf(QLatin1Char('.'), duration);
        const qsizetype start = duration + kDurationText.size();
        if (dot >= 0)
            info.duration = output.mid(start, dot - start);
    }
    const qsizetype video = output.indexOf(kVideoText);
    if (video >= 0) {
        const qsizetype codec = output.indexOf(QLatin1String("video"), video);
        const qsizetype start = video + kVideoText.size();
        if (codec >= 0)
            info.format = output.mid(start, codec - start).toUpper();
    }
    return info;
}
