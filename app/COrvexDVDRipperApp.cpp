/*
 * Prepares the process and runs the main window with its helpers around it. The helpers are
 * connected and the first jobs posted before DoModal starts the event loop, which then delivers
 * them.
 */
#include "COrvexDVDRipperApp.h"

#include "COrvexDVDRipperDlg.h"
#include "Options.h"
#include "RunDriver.h"
#include "SignalWatcher.h"
#include "WindowHandoff.h"

#include <QIcon>
#include <QTimer>

#include <clocale>

// The QApplication constructor has run by now and, on Unix, has taken up the user's locale, so the
// numeric locale can only be reset after it. The resources are registered before the icon is
// looked up in them.
COrvexDVDRipperApp::COrvexDVDRipperApp(int &argc, char **argv) : QApplication(argc, argv)
{
    resetInheritedSignals();
    Q_INIT_RESOURCE(res);
    // The preview player reads numbers in the C locale.
    std::setlocale(LC_NUMERIC, "C");
    setWindowIcon(QIcon(QStringLiteral(":/icons/app.svg")));
}

bool COrvexDVDRipperApp::InitInstance()
{
    COrvexDVDRipperDlg dialog;
    runMainWindow(dialog, m_givenSource);
    return false;
}

void COrvexDVDRipperApp::runMainWindow(COrvexDVDRipperDlg &dialog, const QString &givenSource)
{
    // This lives until the function returns, so it spans the window's whole run.
    const RunInstance instance;

    SignalWatcher watcher;
    QObject::connect(&watcher, &SignalWatcher::received, &dialog, &COrvexDVDRipperDlg::endOnSignal);
    // An interrupted run is taken up only by the instance that cleaned up after it.
    if (instance.isOnlyInstance())
        QTimer::singleShot(0, &dialog, &COrvexDVDRipperDlg::offerToResume);
    WindowHandoff handoff;
    QObject::connect(&handoff, &WindowHandoff::openRequested, &dialog,
                     &COrvexDVDRipperDlg::openGiven);
    handoff.listen();
    if (!givenSource.isEmpty())
        QTimer::singleShot(0, &dialog, [&dialog, givenSource] { dialog.openGiven(givenSource); });
    dialog.DoModal();
}

int COrvexDVDRipperApp::ExitInstance()
{
    return 0;
}
