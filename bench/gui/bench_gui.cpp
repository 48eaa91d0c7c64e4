// Usage: bench_gui [runs]   (run it through bench/gui.sh, which gives it a display)
// Prints the resident memory after start-up, then, while a 60-second DVD title converts through
// the main window: the application's own CPU use (the converter is a process of its own and is
// not counted), its resident memory, and the time from a confirmed Stop to the progress dialog
// closing.

#include "CConvertDlg.h"
#include "COrvexDVDRipperApp.h"
#include "COrvexDVDRipperDlg.h"
#include "CSelectDVDDirDlg.h"
#include "DialogDriver.h"
#include "DvdFixture.h"
#include "ProcessFigures.h"
#include "SourceController.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    COrvexDVDRipperApp app(argc, argv);
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    QTemporaryDir work;
    const QString dvd = work.path() + QStringLiteral("/dvd/VIDEO_TS");
    if (!makeDvdTitle(dvd + QStringLiteral("/VTS_01_1.VOB"), 60)) {
        std::fprintf(stderr, "could not make the test title\n");
        return 1;
    }
    const QString output = work.path() + QStringLiteral("/out");
    QDir().mkpath(output);

    COrvexDVDRipperDlg window;
    window.m_sources->m_pickDvdFolder = [&dvd](QWidget *, const QString &) { return dvd; };
    window.show();
    QTest::qWait(1000);
    std::printf("resident memory after start-up: %.1f MB\n", residentMegabytes());

    {
        DialogDriver<CSelectDVDDirDlg> chooser([](CSelectDVDDirDlg *dlg) {
            for (QPushButton *button : dlg->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Browse..."))
                    button->click();
            }
            dlg->m_btnOK->click();
        });
        window.OnFolder();
    }
    window.m_listSources->item(0, 0)->setCheckState(Qt::Checked);
    window.m_editOutputFolder->setText(output);
    // The slowest of the presets, so that a run lasts long enough to be measured and stopped.
    window.m_comboPreset->setCurrentIndex(1);
    window.OnSelchangePreset();

    QList<double> cpuShares;
    QList<double> stopSeconds;
    double peakResident = 0;
    for (int run = 0; run < runs; ++run) {
        QFile::remove(output + QStringLiteral("/VTS_01_1.mp4"));
        QElapsedTimer stopClock;
        DialogDriver<CConvertDlg> progress([&](CConvertDlg *dlg) {
            // Let the conversion settle, measure for 5 seconds, then stop it.
            QTimer::singleShot(1000, dlg, [&, dlg] {
                const double cpuBefore = ownProcessorSeconds();
                QElapsedTimer wall;
                wall.start();
                QTest::qWait(5000);
                cpuShares << (ownProcessorSeconds() - cpuBefore) / (wall.elapsed() / 1000.0);
                peakResident = std::max(peakResident, residentMegabytes());
                // Answers the Stop question from inside its modal loop.
                QTimer::singleShot(0, [&stopClock] {
                    for (QWidget *widget : QApplication::topLevelWidgets()) {
                        auto *box = qobject_cast<QMessageBox *>(widget);
                        if (box && box->isVisible()) {
                            stopClock.start();
                            box->button(QMessageBox::Yes)->click();
                            return;
                        }
                    }
                });
                for (QPushButton *button : dlg->findChildren<QPushButton *>())
                    button->click();
            });
        });
        DialogDriver<QMessageBox> summary([](QMessageBox *box) {
            if (box->text().startsWith(QStringLiteral("The conversion has ended")))
                box->button(QMessageBox::Ok)->click();
        });
        window.OnConvert();
        // A run that ended before the Stop says nothing about stopping.
        const bool stopped = probeMedia(output + QStringLiteral("/VTS_01_1.mp4")).duration < 55;
        if (stopClock.isValid() && stopped)
            stopSeconds << stopClock.elapsed() / 1000.0;
    }

    std::printf("own CPU while converting: %.2f %% of one core (median of %d)\n",
                100 * median(cpuShares), runs);
    std::printf("resident memory while converting: %.1f MB (peak)\n", peakResident);
    std::printf("confirmed Stop to dialog closed: %.3f s (median of %lld stopped runs)\n",
                median(stopSeconds), static_cast<long long>(stopSeconds.size()));
    window.close();
    return 0;
}
