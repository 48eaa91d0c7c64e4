#pragma once

#include "ConvertEng.h"

#include <QDialog>
#include <QList>
#include <QString>

class QProgressBar;

// Finds the title files under a folder and probes each one for its duration and video format on
// the engine's runner, behind a progress bar; closes itself once every title is probed. One object
// serves every load; the user cannot close it while it works.
class CLoadingDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CLoadingDlg(QWidget *parent = nullptr);
    ~CLoadingDlg() override;

    void SetSource(QString ext, QString folder);
    // Runs one load; returns QDialog::Accepted once it has finished.
    int DoModal();
    // Forgets the results of the last load (the records stay with the engine).
    void ClearResults();

    ConvertEng m_engine;
    QString m_strFolder;
    QString m_strExtension;
    // The titles of the last finished load, in scan order; valid until the next load begins.
    QList<ConvertJob *> m_titles;
    // One probe result per entry of m_titles, same order.
    QList<TitleInfo> m_titleInfos;
    QProgressBar *m_progress;

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

protected:
    void timerEvent(QTimerEvent *event) override;

    bool OnInitDialog();
    void OnTimer(int nIDEvent);
    void OnOK() {}
    void OnCancel() {}

private:
    int m_pollTimerId = 0;
};
