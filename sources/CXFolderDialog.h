#pragma once

#include <QFileDialog>

// A folder picker that opens on a start folder, accepts only a folder it can reach or a readable
// ISO image (.iso), and keeps its view mode and a history of the folders chosen in it in the
// application's settings.
class CXFolderDialog : public QFileDialog
{
    Q_OBJECT

public:
    explicit CXFolderDialog(const QString &startFolder, QWidget *parent = nullptr);

    int DoModal() { return exec(); }
    // The full path of the folder or image chosen; valid after DoModal returned Accepted.
    QString GetPath() const { return m_strPath; }

    // Runs a picker modally; the chosen folder, or "" when the user cancelled.
    static QString pickFolder(QWidget *parent, const QString &startFolder);

    static constexpr int kMaxHistory = 50;

protected:
    void accept() override;
    void done(int result) override;

private:
    void loadSettings();
    void saveHistory(const QString &folder);

    QString m_strPath;
};
