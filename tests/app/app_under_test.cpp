// The application as a separate process, for tests that signal or kill it: its main window,
// with the output folder given as the first argument and, when a second argument names a title
// file, a conversion of that title started as soon as the window shows. Prints "ready" once the
// window is up.

#include "COrvexDVDRipperApp.h"
#include "COrvexDVDRipperDlg.h"

#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    COrvexDVDRipperApp app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    COrvexDVDRipperDlg window;
    QTimer::singleShot(0, &window, [&window, &arguments] {
        window.m_editOutputFolder->setText(arguments.value(1));
        std::puts("ready");
        std::fflush(stdout);
        if (arguments.size() < 3)
            return;
        auto *title = new QTableWidgetItem(arguments.at(2));
        title->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        title->setCheckState(Qt::Checked);
        window.m_listSources->insertRow(0);
        window.m_listSources->setItem(0, 0, title);
        window.OnConvert();
    });
    COrvexDVDRipperApp::runMainWindow(window);
    return 0;
}
