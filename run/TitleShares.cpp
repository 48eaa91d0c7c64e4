/*
 * Divides the machine's cores among titles converted side by side and keeps their output names
 * apart.
 */
#include "TitleShares.h"

#include "FileMoves.h"
#include "OutputPaths.h"

#include <QThread>

#include <algorithm>

namespace {

constexpr int kCoresPerTitle = 4;

} // namespace

int automaticTitlesAtOnce(int cores)
{
    return std::max(1, cores / kCoresPerTitle);
}

int automaticTitlesAtOnce()
{
    return automaticTitlesAtOnce(QThread::idealThreadCount());
}

int encoderThreadShare(int atOnce, int cores)
{
    return atOnce <= 1 ? 0 : std::max(1, cores / atOnce);
}

QStringList distinctOutputs(const QStringList &outputs, const QSet<QString> &own)
{
    QStringList distinct;
    QSet<QString> named;
    for (const QString &output : outputs) {
        QString path = output;
        // An output's first use keeps its name unchecked against the disk. Given "A.mp4" twice,
        // the second tries "A (2).mp4"; if a foreign file holds that, path stays "A.mp4", still
        // named, and the loop goes on to 3.
        for (int number = 2; named.contains(path); ++number) {
            const QString numbered = numberedPath(output, number);
            if (!named.contains(numbered) && (own.contains(numbered) || !pathTaken(numbered)))
                path = numbered;
        }
        named.insert(path);
        distinct << path;
    }
    return distinct;
}
