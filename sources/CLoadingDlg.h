#pragma once

#include "ConvertEng.h"
#include "PollingDialog.h"

#include <QList>
#include <QString>

class QProgressBar;
class QPushButton;

// Finds the title files under a folder and probes each one for its duration and video format on
// the engine's runner, behind a progress bar; closes itself once every title is probed. Cancel
// (or Esc, or the close box) ends the probe under way and keeps the titles probed so far. One
// object serves every load.
class CLoadingDlg : public PollingDialog
{
    Q_OBJECT

public:
    explicit CLoadingDlg(QWidget *parent = nullptr);
    ~CLoadingDlg() override;

    void SetSource(QString ext, QString folder);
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
    // One load; DoModal returns QDialog::Accepted once it has finished.
    void startWork() override;
    bool pollWork() override;

    void OnOK() {}
    void OnCancel();

private:
    QPushButton *m_btnCancel;
    bool m_cancelled = false;
};
