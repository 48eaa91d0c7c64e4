#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// The About box: the application's picture, name, version and licence, and the credits of what
// it is built on.
class CAboutDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget *parent = nullptr);

    QLabel *m_version; // control 1021
    QLabel *m_licence;
    QPlainTextEdit *m_credits;

private:
    void OnInitDialog();
};
