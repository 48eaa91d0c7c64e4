#pragma once

#include <QApplication>

// The application: prepares the process and runs the main window.
class COrvexDVDRipperApp : public QApplication
{
    Q_OBJECT

public:
    COrvexDVDRipperApp(int &argc, char **argv);

    // Runs the main window until it closes; returns false, as the application ends then.
    bool InitInstance();
    int ExitInstance();
};
