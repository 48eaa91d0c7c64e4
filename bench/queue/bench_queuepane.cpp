// Measures what the window costs while its queue converts in the background: a one-minute title
// at a DVD's full rate (pictures of moving noise) on an ISO image authored here is queued in the
// main window (several times over) and converted with the slowest preset, and the application's own
// CPU share (utime and stime of /proc/self/stat over the wall time; the converter is a process of
// its own and is not counted) is taken over spans of 5 seconds, with the queue shown in the window
// and with the source list in its place. Usage: bench_queuepane [spans] (default 3; run it
// through run_bench_queuepane.sh, which gives it a display; the figures are printed, not judged)

#include "COrvexDVDRipperApp.h"
#include "COrvexDVDRipperDlg.h"
#include "CTextToolBar.h"
#include "DvdFixture.h"
#include "ListTabs.h"
#include "ProcessFigures.h"
#include "QueueController.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSpanMs = 5000;
constexpr int kEntries = 8;

bool converting(COrvexDVDRipperDlg &window)
{
    const QList<QueueEntry> entries = window.m_queue->queue().entries();
    return std::any_of(entries.begin(), entries.end(), [](const QueueEntry &entry) {
        return entry.state == QueueState::Converting;
    });
}

// The median share of one core over spans of the conversion; spans that the conversion's end cut
// short are left out.
double cpuShare(COrvexDVDRipperDlg &window, int spans, int *measured)
{
    QList<double> shares;
    for (int span = 0; span < spans && converting(window); ++span) {
        const double before = ownProcessorSeconds();
        QElapsedTimer wall;
        wall.start();
        QTest::qWait(kSpanMs);
        if (converting(window))
            shares << (ownProcessorSeconds() - before) / (wall.elapsed() / 1000.0);
    }
    *measured = int(shares.size());
    return shares.isEmpty() ? -1 : median(shares);
}

} // namespace

int main(int argc, char *argv[])
{
    COrvexDVDRipperApp app(argc, argv);
    const int spans = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir work;
    const QString folder = work.filePath(QStringLiteral("dvd"));
    const QString image = work.filePath(QStringLiteral("SHELF.iso"));
    AuthoredTitle title;
    title.chapterSeconds = {60};
    title.busyPictures = true;
    if (!authorDvd(folder, {{title}}, work.filePath(QStringLiteral("authoring"))) ||
        !makeIsoImage(image, folder, QStringLiteral("SHELF"))) {
        std::fprintf(stderr, "could not author the test disc\n");
        return 1;
    }
    const QString output = work.filePath(QStringLiteral("out"));
    QDir().mkpath(output);

    COrvexDVDRipperDlg window;
    window.show();
    window.m_editOutputFolder->setText(output);
    if (!window.loadTitles(image)) {
        std::fprintf(stderr, "could not load the test disc\n");
        return 1;
    }
    // The slowest of the presets, so that the conversion lasts long enough to be measured.
    window.m_comboPreset->setCurrentIndex(1);
    window.OnSelchangePreset();
    // The disc queued several times over, each entry's file numbered beside the one before.
    for (int entry = 0; entry < kEntries; ++entry)
        window.m_toolBar->actionForCommand(32775)->trigger(); // Add to Queue
    window.OnConvert();
    QElapsedTimer started;
    started.start();
    while (!converting(window) && started.elapsed() < 60000)
        QTest::qWait(100);
    // The picture check comes first; the conversion itself is measured.
    QTest::qWait(1000);

    int shownSpans = 0;
    int hiddenSpans = 0;
    const double shown = cpuShare(window, spans, &shownSpans);
    window.m_listTabs->setQueueShown(false);
    const double hidden = cpuShare(window, spans, &hiddenSpans);
    std::printf("own CPU while the queue converts, queue shown: %.2f %% of one core "
                "(median of %d spans of %d s)\n",
                100 * shown, shownSpans, kSpanMs / 1000);
    std::printf("own CPU while the queue converts, source list shown: %.2f %% of one core "
                "(median of %d spans of %d s)\n",
                100 * hidden, hiddenSpans, kSpanMs / 1000);
    while (window.m_queue->isRunning())
        QTest::qWait(100);
    std::printf("the queue of %d entries took %.1f s: %s\n", kEntries, started.elapsed() / 1000.0,
                qPrintable(window.m_queue->queue().entries().last().stateText()));
    window.close();
    return 0;
}
