#pragma once

#include "ConvertEng.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class QLabel;
class QProgressBar;
class QPushButton;

// The modal window of a conversion run: starts its engine in convert mode, shows the file being
// converted and its percentage, lets the user stop, asks before an existing output is replaced
// and closes by itself once the engine's runner has ended.
class CConvertDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CConvertDlg(QWidget *parent = nullptr);
    ~CConvertDlg() override;

    // Starts the run and shows the dialog until the runner has ended.
    int DoModal();

    // Source paths of the jobs whose conversion failed; read after the run.
    QStringList failedTitles() const;

    ConvertEng m_engine;
    QProgressBar *m_progress;
    QString m_strCurrentFile;

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

protected:
    void timerEvent(QTimerEvent *event) override;

    bool OnInitDialog();
    void OnTimer(int nIDEvent);
    void OnStop();
    void OnOK();
    void OnCancel();

private:
    friend int ConfirmOverwrite(int query, void *context);

    // Asks the user, on the GUI thread, whether an existing output may be replaced.
    bool askToReplace(const QString &question);
    bool runnerWorks() const;
    void waitForRunner();

    QLabel *m_labelCurrentFile;
    QPushButton *m_btnStop;
    int m_pollTimerId = 0;
    bool m_closing = false;
};

// The engine's overwrite callback; context is the CConvertDlg. Runs on the runner thread and
// returns 1 when the user agrees to replace the current job's output file.
int ConfirmOverwrite(int query, void *context);
