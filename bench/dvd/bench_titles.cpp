// Prints the median time the structure reader takes to list every title of each source.
// Usage: bench_titles <runs> <source>...

#include "DvdStructureReader.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    const int runs = qMax(1, arguments.value(1).toInt());
    for (const QString &source : arguments.mid(2)) {
        std::vector<qint64> times;
        qsizetype titles = 0;
        for (int i = 0; i < runs; ++i) {
            QElapsedTimer timer;
            timer.start();
            const DvdReadResult result = LibDvdStructureReader().read(source);
            times.push_back(timer.nsecsElapsed());
            titles = result.disc.titles.size();
        }
        std::sort(times.begin(), times.end());
        std::printf("%.4f %lld\n", times[times.size() / 2] / 1e9, static_cast<long long>(titles));
    }
    return 0;
}
