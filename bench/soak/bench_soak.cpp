// Usage: bench_soak [cycles]   (run it through bench/soak.sh, which prepares its folders)
// One main window, offscreen, goes through load -> convert -> Stop or finish (alternating) on a
// small authored DVD, again and again. Prints its resident memory and open file descriptors
// after cycles 1, 10 and the last, what they grew by from cycle 10 to the last, and what is left
// at the end: converter processes, working files and hidden files.

#include "CConvertDlg.h"
#include "COrvexDVDRipperApp.h"
#include "COrvexDVDRipperDlg.h"
#include "CSelectDVDDirDlg.h"
#include "ConverterProcess.h"
#include "DialogDriver.h"
#include "DvdFixture.h"
#include "MessageBoxAnswerer.h"
#include "ProcessFigures.h"
#include "SourceController.h"
#include "WidgetLookup.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    COrvexDVDRipperApp app(argc, argv);
    const int cycles = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    QTemporaryDir work;
    const QString dvd = work.path() + QStringLiteral("/dvd");
    if (!authorDvdFolder(dvd, {4}, work.path())) {
        std::fprintf(stderr, "could not author the test DVD\n");
        return 1;
    }
    const QString output = work.path() + QStringLiteral("/out");
    QDir().mkpath(output);

    COrvexDVDRipperDlg window;
    window.m_sources->m_pickDvdFolder = [&dvd](QWidget *, const QString &) { return dvd; };
    window.show();
    // Every question is answered Yes (replace the source, stop, replace the output); the message
    // at the end of a run, which has no Yes, is closed.
    MessageBoxAnswerer answerer({QMessageBox::Yes});

    // The figures after cycle 10 (or the first, in a shorter run).
    double settledMegabytes = 0;
    long long settledDescriptors = 0;
    int settledCycle = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        {
            DialogDriver<CSelectDVDDirDlg> chooser([](CSelectDVDDirDlg *dlg) {
                buttonNamed(dlg, QStringLiteral("Browse..."))->click();
                QTimer::singleShot(200, dlg->m_btnOK, &QPushButton::click);
            });
            window.OnFolder();
        }
        for (int row = 0; row < window.m_listSources->rowCount(); ++row)
            window.m_listSources->item(row, 0)->setCheckState(Qt::Checked);
        window.m_editOutputFolder->setText(output);
        const bool stop = cycle % 2 == 0;
        DialogDriver<CConvertDlg> progress([stop](CConvertDlg *dlg) {
            if (stop)
                QTimer::singleShot(500, dlg,
                                   [dlg] { buttonNamed(dlg, QStringLiteral("Stop"))->click(); });
        });
        window.OnConvert();
        if (cycle == 1 || cycle == 10 || cycle == cycles) {
            const double megabytes = residentMegabytes();
            const auto descriptors = static_cast<long long>(openDescriptors());
            std::printf("after cycle %d: resident memory %.1f MB, open descriptors %lld\n", cycle,
                        megabytes, descriptors);
            if (cycle == 1 || cycle == 10) {
                settledMegabytes = megabytes;
                settledDescriptors = descriptors;
                settledCycle = cycle;
            } else {
                std::printf("from cycle %d to %d: resident memory %+.1f MB, open descriptors "
                            "%+lld\n",
                            settledCycle, cycle, megabytes - settledMegabytes,
                            descriptors - settledDescriptors);
            }
        }
        std::fflush(stdout);
    }

    const QString scripts = ConverterProcess::scriptFolder();
    std::printf(
        "left at the end: %d converter processes, %lld working files, %lld hidden files\n",
        int(processesNaming(output).size()),
        static_cast<long long>(
            QDir(scripts).entryList({QStringLiteral("mconv*")}, QDir::Files).size()),
        static_cast<long long>(
            QDir(output).entryList({QStringLiteral(".*")}, QDir::Files | QDir::Hidden).size()));
    window.close();
    return 0;
}
