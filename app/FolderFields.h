#pragma once

#include <QObject>
#include <QString>

#include <functional>

class COrvexDVDRipperDlg;
class QWidget;

// The window's output and snapshot folders: chosen in the folder dialog or typed into their
// fields (an output folder must take files), and the output folder shown in the file manager.
class FolderFields : public QObject
{
    Q_OBJECT

public:
    // settingsChanged is told when a folder changed.
    FolderFields(COrvexDVDRipperDlg &window, std::function<void()> settingsChanged);

    // The platform's folder dialog and file manager, the window's defaults.
    static QString browseWithFileDialog(QWidget *owner);
    static bool openInFileBrowser(const QString &folder);

    void browseOutput();
    void browseSnapshot();
    // The folder typed into the field, once its edit has ended.
    void takeTypedOutput();
    void takeTypedSnapshot();
    void openOutput();

private:
    COrvexDVDRipperDlg &m_window;
    std::function<void()> m_settingsChanged;
    bool m_takingOutput = false; // the typed output folder is being taken
};
