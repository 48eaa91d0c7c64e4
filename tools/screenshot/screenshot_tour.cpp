// Shows the main window with a DVD folder loaded, two titles ticked, the second one previewed and
// a snapshot of it taken, then saves a picture of the whole screen (window frame included when a
// window manager runs). Usage: screenshot_tour <DVD folder> <output PNG> [convert] With "convert",
// it also starts a conversion and saves <output>-progress.png while it runs.

#include "COrvexDVDRipperApp.h"
#include "COrvexDVDRipperDlg.h"
#include "CSelectDVDDirDlg.h"

#include <QMessageBox>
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
    dialog.m_pickDvdFolder = [dvd](QWidget *, const QString &) { return dvd; };
    dialog.show();

    QTimer::singleShot(500, [&] {
        answerFolderChooser();
        dialog.OnFolder();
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
            QTimer::singleShot(2200, [&] {
                QString progress = picture;
                progress.replace(QStringLiteral(".png"), QStringLiteral("-progress.png"));
                saveScreen(progress);
                closeSummaryWhenShown();
            });
            dialog.OnConvert();
            dialog.close();
        });
    });
    return app.exec();
}
