#pragma once

#include "ConvertEng.h"
#include "PollingDialog.h"

#include <QString>
#include <QStringList>

class QLabel;
class QProgressBar;
class QPushButton;

// The modal window of a conversion run: starts its engine in convert mode, shows the file being
// converted and its percentage, lets the user stop, asks before an existing output is replaced
// and closes by itself once the engine's runner has ended.
class CConvertDlg : public PollingDialog
{
    Q_OBJECT

public:
    explicit CConvertDlg(QWidget *parent = nullptr);
    ~CConvertDlg() override;

    // Source paths of the jobs whose conversion failed; read after the run.
    QStringList failedTitles() const;
    // How each title of the run ended, one line each; read after the run.
    QString summary() const;

    ConvertEng m_engine;
    QProgressBar *m_progress;
    QString m_strCurrentFile;

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

protected:
    void startWork() override;
    bool pollWork() override;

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
    bool m_closing = false;
};

// The engine's overwrite callback; context is the CConvertDlg. Runs on the runner thread and
// returns 1 when the user agrees to replace the current job's output file.
int ConfirmOverwrite(int query, void *context);
