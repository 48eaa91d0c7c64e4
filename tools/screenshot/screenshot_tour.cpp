// Shows the main window with a DVD folder loaded in the titles view, every title listed and the
// main one previewed, and saves <output>-titles.png; then switches to the title-file view, ticks
// two titles, previews the second one and saves a picture of the whole screen (window frame
// included when a window manager runs).
// Usage: screenshot_tour <DVD folder> <output PNG> [convert]
// With "convert", it also starts a conversion and saves <output>-progress.png while it runs; then
// queues the title files and the main title into a new folder, converts the queue and saves
// <output>-queue.png while it converts.

#include "CConvertDlg.h"
#include "COrvexDVDRipperApp.h"
#include "COrvexDVDRipperDlg.h"
#include "CSelectDVDDirDlg.h"
#include "CSourceViews.h"
#include "CTitleList.h"
#include "SourceController.h"

#include <QCheckBox>
#include <QRadioButton>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTableWidget>
#include <QTimer>

namespace {

void saveScreen(const QString &path)
{
    QApplication::processEvents();
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
}

// Presses Browse... and OK in the DVD folder chooser once it shows.
void answerFolderChooser()
{
    QTimer::singleShot(300, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *chooser = qobject_cast<CSelectDVDDirDlg *>(widget);
            if (!chooser || !chooser->isVisible())
                continue;
            for (QPushButton *button : chooser->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Browse..."))
                    button->click();
            }
            chooser->m_btnOK->click();
            return;
        }
        answerFolderChooser();
    });
}

// Presses OK in the message box that sums the run up, once it shows.
void closeSummaryWhenShown()
{
    QTimer::singleShot(300, [] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            QAbstractButton *ok = box && box->isVisible() ? box->button(QMessageBox::Ok) : nullptr;
            if (ok) {
                ok->click();
                return;
            }
        }
        closeSummaryWhenShown();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    COrvexDVDRipperApp app(argc, argv);
    app.setApplicationName(QStringLiteral("OrvexDVDRipper"));
    if (argc < 3)
        return 2;
    const QString dvd = QString::fromLocal8Bit(argv[1]);
    const QString picture = QString::fromLocal8Bit(argv[2]);
    const bool convert = argc > 3 && QByteArray(argv[3]) == "convert";

    COrvexDVDRipperDlg dialog;
    dialog.m_sources->m_pickDvdFolder = [dvd](QWidget *, const QString &) { return dvd; };
    dialog.show();

    QString titlesPicture = picture;
    titlesPicture.replace(QStringLiteral(".png"), QStringLiteral("-titles.png"));
    QTimer::singleShot(500, [&] {
        answerFolderChooser();
        dialog.OnFolder();
        CSourceViews *views = dialog.m_sourceViews;
        views->m_checkAllTitles->click();
        const int main = views->m_titleList->rowOfTitle(
            views->m_titleList->disc()
                .titles.at(views->m_titleList->disc().mainTitleIndex())
                .number);
        emit views->m_titleList->cellClicked(main, 0);
        QTimer::singleShot(1500, [&] { saveScreen(titlesPicture); });
    });
    QTimer::singleShot(3500, [&] {
        dialog.m_sourceViews->m_btnTitleFiles->click();
        QTableWidget *list = dialog.m_listSources;
        for (int row = 0; row < list->rowCount(); ++row)
            list->item(row, 0)->setCheckState(Qt::Checked);
        dialog.OnClickSourceList(list->rowCount() - 1);
        QTimer::singleShot(1000, [&] {
            // A snapshot, so that the line under the preview shows where it went.
            if (auto *snapshot = dialog.findChild<QPushButton *>(QStringLiteral("snapshotButton")))
                snapshot->click();
        });
        QTimer::singleShot(1500, [&] {
            saveScreen(picture);
            if (!convert) {
                dialog.close();
                return;
            }
            // The progress window is taken once the run is a third through, however fast the
            // machine converts.
            QTimer progressWatch;
            QObject::connect(&progressWatch, &QTimer::timeout, [&] {
                for (QWidget *widget : QApplication::topLevelWidgets()) {
                    auto *run =
                        qobject_cast<CConvertDlg *>(widget)
                            ? widget->findChild<QProgressBar *>(QStringLiteral("runProgress"))
                            : nullptr;
                    if (!run || !widget->isVisible() || run->value() < run->maximum() / 3)
                        continue;
                    progressWatch.stop();
                    QString progress = picture;
                    progress.replace(QStringLiteral(".png"), QStringLiteral("-progress.png"));
                    saveScreen(progress);
                    closeSummaryWhenShown();
                }
            });
            progressWatch.start(20);
            // The message at the end of the run is closed as soon as it shows.
            QTimer closer;
            QObject::connect(&closer, &QTimer::timeout, [] {
                if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
                    box->accept();
            });
            closer.start(50);
            dialog.OnConvert();
            closer.stop();

            const QString queued = QDir::home().filePath(QStringLiteral("Documents/Queued"));
            QDir().mkpath(queued);
            dialog.m_editOutputFolder->setText(queued);
            dialog.addToQueue();
            dialog.m_sourceViews->m_btnTitles->click();
            dialog.addToQueue();
            dialog.OnConvert();
            QTimer::singleShot(800, [&] {
                QString queue = picture;
                queue.replace(QStringLiteral(".png"), QStringLiteral("-queue.png"));
                saveScreen(queue);
                dialog.close();
            });
        });
    });
    return app.exec();
}
