#include "RunProgress.h"

#include <algorithm>
#include <cmath>

namespace {

// Below this share done, an estimate of the time left says more about the start-up than the run.
constexpr double kMinFractionForEstimate = 0.02;

} // namespace

RunProgress::RunProgress(const QList<int> &titleSeconds)
{
    double known = 0;
    int knownCount = 0;
    for (int seconds : titleSeconds) {
        if (seconds > 0) {
            known += seconds;
            ++knownCount;
        }
    }
    const double unknownWeight = knownCount > 0 ? known / knownCount : 1;
    for (int seconds : titleSeconds)
        m_weights << (seconds > 0 ? double(seconds) : unknownWeight);
    m_total = known + (titleSeconds.size() - knownCount) * unknownWeight;
}

double RunProgress::fraction(int index, int percent) const
{
    if (m_total <= 0 || index < 0)
        return 0;
    if (index >= m_weights.size())
        return 1;
    double done = 0;
    for (int i = 0; i < index; ++i)
        done += m_weights.at(i);
    done += m_weights.at(index) * std::clamp(percent, 0, 100) / 100.0;
    return std::clamp(done / m_total, 0.0, 1.0);
}

int RunProgress::secondsLeft(qint64 elapsedMs, double fraction)
{
    if (fraction < kMinFractionForEstimate || elapsedMs <= 0)
        return -1;
    return int(std::lround(elapsedMs / 1000.0 * (1 - fraction) / fraction));
}

QString clockText(int seconds)
{
    seconds = std::max(seconds, 0);
    const int hours = seconds / 3600;
    const int minutes = seconds / 60 % 60;
    const QString twoDigitSeconds = QString::number(seconds % 60).rightJustified(2, u'0');
    if (hours == 0)
        return QStringLiteral("%1:%2").arg(minutes).arg(twoDigitSeconds);
    return QStringLiteral("%1:%2:%3")
        .arg(hours)
        .arg(QString::number(minutes).rightJustified(2, u'0'), twoDigitSeconds);
}
