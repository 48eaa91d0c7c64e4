#pragma once

#include <QDialog>

class QLabel;

// The About box: the application's picture, name and version.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget *parent = nullptr);

    QLabel *m_version; // control 1021

private:
    void OnInitDialog();
};
