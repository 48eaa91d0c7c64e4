#pragma once

#include <QApplication>

class COrvexDVDRipperDlg;

// The application: prepares the process and runs the main window.
class COrvexDVDRipperApp : public QApplication
{
    Q_OBJECT

public:
    COrvexDVDRipperApp(int &argc, char **argv);

    // Runs the main window until it closes; returns false, as the application ends then.
    bool InitInstance();
    int ExitInstance();

    // Runs the main window until it closes: tidies what an earlier instance left, and ends the
    // window's work when the session or the terminal asks the application to end.
    static void runMainWindow(COrvexDVDRipperDlg &dialog);
};
