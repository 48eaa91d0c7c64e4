#pragma once

#include <QApplication>
#include <QString>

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
    // The DVD folder or ISO image the window opens with; none by default.
    void setGivenSource(const QString &source) { m_givenSource = source; }

    // Runs the main window until it closes: tidies what an earlier instance left, ends the
    // window's work when the session or the terminal asks the application to end, and loads the
    // sources given to it, at its start and by later starts of the application.
    static void runMainWindow(COrvexDVDRipperDlg &dialog, const QString &givenSource = QString());

private:
    QString m_givenSource;
};
