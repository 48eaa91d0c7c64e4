#pragma once

#include "PollingDialog.h"
#include "StructureRead.h"
#include "TitleFileProbes.h"

#include <QList>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>
#include <thread>

class QProgressBar;
class QPushButton;

// Finds the title files under a folder and probes each one for its duration and video format on
// the probes' runner, several side by side, behind a progress bar; with a reader, it reads the
// source's titles beside that. Nothing of it runs on the window's thread. It closes itself once
// every title is probed and the titles are read. Cancel (or Esc, or the close box) ends the
// probes under way and keeps the titles probed so far; a title read not yet ended is given up.
// One object serves every load.
class CLoadingDlg : public PollingDialog
{
    Q_OBJECT

public:
    explicit CLoadingDlg(QWidget *parent = nullptr);
    ~CLoadingDlg() override;

    void SetSource(QString ext, QString folder);
    // Forgets the results of the last load.
    void ClearResults();

    TitleFileProbes m_probes;
    QString m_strFolder;
    QString m_strExtension;
    // The title files of the last finished load and what their probes found, in scan order.
    QList<ProbedFile> m_titleFiles;
    // Reads the source's titles during each load when set.
    std::shared_ptr<const DvdStructureReader> m_reader;
    // The titles read by the last load; empty without a reader or when Cancel gave the read up.
    std::optional<DvdReadResult> m_titlesRead;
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
    // Runs on a thread of its own: the folder walk, then the probes on their runner.
    void findAndProbe();
    bool probesEnded();

    QPushButton *m_btnCancel;
    std::atomic<bool> m_cancelled{false};
    std::thread m_walk;
    std::atomic<bool> m_walkEnded{false};
    std::atomic<bool> m_probing{false};
    StructureRead m_structureRead;
};
