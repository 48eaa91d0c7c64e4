#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class TitleFileSearch;

// Lets the user browse for a folder that holds a DVD's title files, or for a DVD ISO image, or
// type or paste its path; OK is enabled only for an image, or for a folder once the search for a
// title file in it has found one (for a typed path, as soon as the typing pauses).
class CSelectDVDDirDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSelectDVDDirDlg(QWidget *parent = nullptr);
    ~CSelectDVDDirDlg() override;

    int DoModal() { return exec(); }
    QString GetFolder() const { return m_strFolder; }

    QString m_strFolder;
    QLineEdit *m_editFolder = nullptr;
    QPushButton *m_btnOK = nullptr;
    // Says why OK stays disabled after a browse.
    QLabel *m_labelNoTitles = nullptr;

    // Opens the folder picker on a start folder; returns the picked folder, "" when cancelled.
    std::function<QString(QWidget *parent, const QString &startFolder)> m_pickFolder;

private slots:
    void OnBrowse();
    void onSearchDone(const QString &folder, bool found);

private:
    // Said: a path whose choosing has ended, which says why it is refused; Quiet: one being typed.
    enum class Check
    {
        Said,
        Quiet,
    };
    // Checks a picked or typed path: an image at once, a folder by a search for title files.
    void checkPath(const QString &path, Check check = Check::Said);
    // The field's path, tidied; "" when empty.
    QString typedPath() const;
    void onPathEdited();

    TitleFileSearch *m_search;
    QTimer m_typingPause;
    bool m_pathEdited = false; // typed since the last check
    Check m_check = Check::Said;
};
