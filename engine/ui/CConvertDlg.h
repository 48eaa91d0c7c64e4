#pragma once

#include "ConvertEng.h"
#include "PollingDialog.h"

#include <QElapsedTimer>
#include <QList>
#include <QString>
#include <QStringList>

#include <future>
#include <memory>
#include <mutex>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

// The modal window of a conversion run: starts its engine, shows the file being
// converted and its percentage, the whole run's progress with its figures (title count, elapsed
// and remaining time, the converter's speed), lets the user stop, asks before an existing output
// is replaced and closes by itself once the engine's runner has ended.
class CConvertDlg : public PollingDialog
{
    Q_OBJECT

    // Before m_engine, whose end waits for the runner: the runner's questions use them till then.
    std::mutex m_questionLock; // guards m_closing and m_openAnswer
    bool m_closing = false;
    std::shared_ptr<std::promise<bool>> m_openAnswer; // the question the runner waits on

public:
    explicit CConvertDlg(QWidget *parent = nullptr);
    ~CConvertDlg() override;

    // Source paths of the jobs whose conversion failed; read after the run.
    QStringList failedTitles() const;
    // How each title of the run ended, one line each; read after the run.
    QString summary() const;
    // One sentence on the whole run; read after the run.
    QString headline() const;
    // How the run treats an existing output; Ask asks the user on the GUI thread.
    void setOverwrite(OverwritePolicy overwrite);
    // The engine's question that asks the user, on the GUI thread, before an output is replaced.
    ConvertEng::OverwriteQuestion askingQuestion();
    // The question asked before the existing file at output is replaced.
    static QString replaceQuestion(const QString &output);

    ConvertEng m_engine;
    QProgressBar *m_progress;
    QString m_strCurrentFile;
    // The expected duration of each title in run order, which weighs it in the whole run's bar;
    // empty or 0 for titles of unknown length.
    QList<int> m_titleSeconds;

    void accept() override { OnOK(); }
    void reject() override { OnCancel(); }

protected:
    void startWork() override;
    bool pollWork() override;

    void OnStop();
    void OnOK();
    void OnCancel();

private:
    // Asks the user, on the GUI thread, whether an existing output may be replaced.
    bool askToReplace(const QString &question);
    bool runnerWorks() const;
    // Answers the question the runner waits on, if any, "keep", and every later one too.
    void closeQuestions();

    void showRunFigures(const ConvertJob *job);

    QLabel *m_labelCurrentFile;
    QPushButton *m_btnStop;
    QLabel *m_labelTitleCount;
    QProgressBar *m_progressRun;
    QLabel *m_labelFigures;
    QElapsedTimer m_runTime;
    // The job last seen running: the figures stay on it while the runner is between jobs or
    // winding up after the last one.
    std::optional<ConvertJob> m_lastJob;
};
