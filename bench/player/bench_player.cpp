// Measures the time from handing a title to the preview player to its first frame painted.
// Run offscreen (QT_QPA_PLATFORM=offscreen) or on a display, e.g. under xvfb-run -a.

#include "DvdFixture.h"
#include "PreviewPane.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kRounds = 15;
constexpr int kTimeoutMs = 10000;
const QRect kPaneRect(10, 10, 360, 300);

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// Milliseconds from the call to the pane's first frame painted, or -1 on timeout.
double timeToFirstFrame(PreviewPane *pane, const std::function<void()> &showTitle)
{
    QEventLoop loop;
    QObject::connect(pane, &PreviewPane::frameShown, &loop, &QEventLoop::quit);
    QTimer::singleShot(kTimeoutMs, &loop, [&loop] { loop.exit(1); });
    QElapsedTimer timer;
    timer.start();
    showTitle();
    const bool shown = loop.exec() == 0;
    return shown ? timer.nsecsElapsed() / 1e6 : -1;
}

void report(const char *what, const std::vector<double> &times)
{
    const auto [fastest, slowest] = std::minmax_element(times.begin(), times.end());
    std::printf("%-44s median %6.1f ms  (min %.1f, max %.1f, %zu runs)\n", what, median(times),
                *fastest, *slowest, times.size());
}

// The first click after start, clicks that switch between two titles, and clicks on an emptied
// pane.
void measure(const char *label, PreviewPane *pane, const QStringList &titles)
{
    const double first = timeToFirstFrame(pane, [&] { pane->setFile(titles.last()); });
    std::printf("%-44s %6.1f ms\n",
                qPrintable(QStringLiteral("%1, first click:").arg(QLatin1String(label))), first);
    std::vector<double> switching;
    std::vector<double> afterReset;
    for (int round = 0; round < kRounds; ++round) {
        const QString title = titles[round % 2];
        switching.push_back(timeToFirstFrame(pane, [&] { pane->setFile(title); }));
        pane->reset();
        afterReset.push_back(timeToFirstFrame(pane, [&] { pane->setFile(title); }));
    }
    report(qPrintable(QStringLiteral("%1, switching titles:").arg(QLatin1String(label))),
           switching);
    report(qPrintable(QStringLiteral("%1, after reset:").arg(QLatin1String(label))), afterReset);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QStringList titles = {dir.filePath(QStringLiteral("VTS_01_1.VOB")),
                                dir.filePath(QStringLiteral("VTS_02_1.VOB"))};
    for (const QString &title : titles) {
        if (!makeDvdTitle(title, 10)) {
            std::fprintf(stderr, "FFmpeg could not make a test title\n");
            return 1;
        }
    }
    std::printf("platform: %s\n", qPrintable(QGuiApplication::platformName()));

    QWidget parent;
    parent.resize(640, 480);
    parent.show();

    QElapsedTimer timer;
    timer.start();
    auto *preview = new PreviewPane(&parent);
    preview->setGeometry(kPaneRect);
    preview->show();
    std::printf("%-44s %6.1f ms\n", "pane created:", timer.nsecsElapsed() / 1e6);
    measure("setFile", preview, titles);
    delete preview;

    if (QGuiApplication::platformName() != QLatin1String("offscreen")) {
        // For comparison: the same with no sound output tried at all.
        MpvOptions options = previewMpvOptions();
        options += MpvOptions{{"ao", "null"}};
        PreviewPane pane(&parent, options);
        pane.setGeometry(kPaneRect);
        pane.show();
        measure("ao=null", &pane, titles);
    }
    return 0;
}
