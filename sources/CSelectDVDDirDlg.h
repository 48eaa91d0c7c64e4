#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QLineEdit;
class QPushButton;
class TitleFileSearch;

// Lets the user browse for a folder that holds a DVD's title files, or for a DVD ISO image; OK is
// enabled only after a browse that picked an image, or a folder once the search for a title file
// in it has found one.
class CSelectDVDDirDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CSelectDVDDirDlg(QWidget *parent = nullptr);

    int DoModal() { return exec(); }
    QString GetFolder() const { return m_strFolder; }

    QString m_strFolder;
    QLineEdit *m_editFolder = nullptr;
    QPushButton *m_btnOK = nullptr;

    // Opens the folder picker on a start folder; returns the picked folder, "" when cancelled.
    std::function<QString(QWidget *parent, const QString &startFolder)> m_pickFolder;

private slots:
    void OnBrowse();
    void onSearchDone(const QString &folder, bool found);

private:
    TitleFileSearch *m_search;
};
