/*
 * Runs a conversion engine behind a modal window and keeps the window in step by polling. Starting
 * the work launches the engine; each poll copies the current job into the labels and bars and
 * reports whether the runner still works, and OK and Cancel leave the window open until it has
 * ended. Overwrite questions travel the other way: the runner's thread queues one to the window
 * and blocks on a promise until the user, or the window's end, answers. That promise and the
 * closing flag are shared between the threads under one lock.
 */
#include "CConvertDlg.h"

#include "DialogUnits.h"
#include "MessageBoxes.h"
#include "PictureScan.h"
#include "RunChecks.h"
#include "RunProgress.h"
#include "RunSummary.h"

#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>

#include <utility>

CConvertDlg::CConvertDlg(QWidget *parent)
    : PollingDialog(parent, kModalFrameFlags), m_progress(new QProgressBar(this)),
      m_labelCurrentFile(new QLabel(this)), m_btnStop(new QPushButton(tr("Stop"), this)),
      m_labelTitleCount(new QLabel(this)), m_progressRun(new QProgressBar(this)),
      m_labelFigures(new QLabel(this))
{
    setWindowTitle(tr("Converting..."));
    const DialogUnits units(font());
    // The title's file and bar stay at the top; the whole run's count, bar and figures lie
    // between them and Stop.
    setFixedSize(units.x(234), units.y(107));

    m_progress->setGeometry(units.rect(7, 25, 220, 14));
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_labelCurrentFile->setGeometry(units.rect(8, 10, 225, 8));
    m_labelTitleCount->setObjectName(QStringLiteral("titleCountLabel"));
    m_labelTitleCount->setGeometry(units.rect(8, 46, 219, 8));
    m_progressRun->setObjectName(QStringLiteral("runProgress"));
    m_progressRun->setGeometry(units.rect(7, 57, 220, 10));
    // Thousandths rather than percent, so that the bar still moves visibly during a long run: a
    // done fraction of 0.5 sets it to 500.
    m_progressRun->setRange(0, 1000);
    m_progressRun->setValue(0);
    m_progressRun->setTextVisible(false);
    m_labelFigures->setObjectName(QStringLiteral("figuresLabel"));
    m_labelFigures->setGeometry(units.rect(8, 71, 219, 8));
    m_btnStop->setGeometry(units.rect(176, 86, 51, 14));

    connect(m_btnStop, &QPushButton::clicked, this, &CConvertDlg::OnStop);
}

CConvertDlg::~CConvertDlg()
{
    // The engine goes with the dialog and waits for its runner's end: a question the runner
    // waits on is answered "keep" first, and no other is asked.
    if (runnerWorks()) {
        closeQuestions();
        m_engine.requestStop();
    }
}

QStringList CConvertDlg::failedTitles() const
{
    QStringList titles;
    for (const ConvertJob &job : m_engine.jobs()) {
        if (job.outcome == JobOutcome::Failed)
            titles << job.sourcePath;
    }
    return titles;
}

QString CConvertDlg::summary() const
{
    return runSummary(m_engine.jobs());
}

QString CConvertDlg::headline() const
{
    return runHeadline(m_engine.jobs());
}

bool CConvertDlg::askToReplace(const QString &question)
{
    if (m_closing)
        return false;
    return askYesNo(this, question);
}

void CConvertDlg::startWork()
{
    m_labelCurrentFile->setText(m_strCurrentFile);
    m_runTime.start();
    // Clears the job of an earlier run, so that the figures do not start from it.
    m_lastJob.reset();
    m_engine.start();
    m_progress->setRange(0, 100);
    showRunFigures(nullptr);
}

bool CConvertDlg::pollWork()
{
    ConvertJob job;
    // When the engine has no current job, the name, the bar and m_lastJob keep their last values
    // instead of flickering to empty between titles.
    if (m_engine.getCurrentJob(job)) {
        m_strCurrentFile = job.sourcePath;
        m_progress->setValue(job.percent);
        m_lastJob = job;
    }
    m_labelCurrentFile->setText(m_strCurrentFile);
    showRunFigures(m_lastJob ? &*m_lastJob : nullptr);
    // Read after the figures are refreshed, so that the poll which finds the runner ended has
    // still updated the window.
    return runnerWorks();
}

// A null job means that none has been seen yet: the count shows title 1, the bar stands at 0 and
// no speed is given.
void CConvertDlg::showRunFigures(const ConvertJob *job)
{
    // The job list stays as it is while the runner works.
    const int titles = int(m_engine.jobCount());
    QList<int> seconds = m_titleSeconds;
    // Works on a copy with exactly one entry a job. Missing durations are filled with 0, which
    // stands for unknown length: {5400} for three titles becomes {5400, 0, 0}.
    seconds.resize(titles);
    const double done = job ? RunProgress(seconds).fraction(job->index, job->percent) : 0;
    m_progressRun->setValue(int(done * m_progressRun->maximum()));
    QString count = tr("Title %1 of %2").arg(job ? job->index + 1 : 1).arg(titles);
    if (job && job->scanDecision)
        count += QStringLiteral("    ") + scanDecisionText(*job->scanDecision);
    if (job && job->cropDecision)
        count += QStringLiteral(", ") + cropDecisionText(*job->cropDecision);
    m_labelTitleCount->setText(count);

    const qint64 elapsedMs = m_runTime.isValid() ? m_runTime.elapsed() : 0;
    QStringList figures{tr("Elapsed %1").arg(clockText(int(elapsedMs / 1000)))};
    // A negative result means that there is no estimate yet, so it must not reach clockText.
    const int left = RunProgress::secondsLeft(elapsedMs, done);
    figures << (left < 0 ? tr("Time left: estimating") : tr("Time left %1").arg(clockText(left)));
    // The speed factor is preferred; frames per second stand in only when it is missing, and with
    // neither the figure is left out.
    if (job && job->speed > 0)
        figures << tr("Speed %1x").arg(QLocale().toString(job->speed, 'f', 1));
    else if (job && job->fps > 0)
        figures << tr("Speed %1 fps").arg(QLocale().toString(job->fps, 'f', 0));
    m_labelFigures->setText(figures.join(QStringLiteral("    ")));
}

void CConvertDlg::OnStop()
{
    // The run goes on while this question is open, and the request only starts the stopping: the
    // window stays until the runner has ended.
    if (askYesNo(this, tr("Are you sure that you want to stop?")))
        m_engine.requestStop();
}

void CConvertDlg::OnOK()
{
    // accept() leads here, so the dialog cannot be accepted while the runner works. The call names
    // QDialog because accept() of this class would come straight back.
    if (!runnerWorks())
        QDialog::accept();
}

void CConvertDlg::OnCancel()
{
    if (m_engine.state() == EngineState::Running) {
        showMessage(this, tr("Operation is not supported.\nPlease stop the converting."));
        return;
    }
    // While stopping, the runner is still at work: the dialog closes by itself once it ends.
    if (m_engine.state() == EngineState::Stopping)
        return;
    // Reached only when the engine is neither running nor stopping. QDialog's own reject is named,
    // since this class's reject() calls OnCancel again.
    QDialog::reject();
}

bool CConvertDlg::runnerWorks() const
{
    return m_engine.isWorking();
}

void CConvertDlg::closeQuestions()
{
    // Flag and promise change under one lock, so a runner about to ask either has its promise
    // answered here or sees m_closing and does not wait.
    std::lock_guard lock(m_questionLock);
    m_closing = true;
    // Emptying m_openAnswer as the answer is given keeps a late reply from setting the same
    // promise twice, which would throw.
    if (m_openAnswer)
        std::exchange(m_openAnswer, nullptr)->set_value(false);
}

QString CConvertDlg::replaceQuestion(const QString &output)
{
    return tr("'%1' already exists.\nDo you want to replace it?").arg(output);
}

void CConvertDlg::setOverwrite(OverwritePolicy overwrite)
{
    m_engine.setOverwriteQuestion(overwriteAnswer(overwrite, askingQuestion()));
}

ConvertEng::OverwriteQuestion CConvertDlg::askingQuestion()
{
    return [this](const QString &output) {
        const QString question = replaceQuestion(output);
        // On the window's own thread the question is asked directly: waiting for a queued call
        // there would block the very event loop that has to deliver it.
        if (QThread::currentThread() == thread())
            return askToReplace(question);
        // Asked on this window's thread while the runner waits for the answer, which the
        // window's end gives should it come first.
        const auto answer = std::make_shared<std::promise<bool>>();
        // The promise is shared by m_openAnswer and the queued call, so it outlives whichever lets
        // go first. The future is taken before the promise is published, as an answer may come at
        // once.
        std::future<bool> replace = answer->get_future();
        {
            std::lock_guard lock(m_questionLock);
            if (m_closing)
                return false;
            m_openAnswer = answer;
        }
        // Queued, so the runner gets past this call and waits below. With this window as the
        // context object, Qt drops the call if the window is destroyed first; closeQuestions then
        // supplies the answer.
        QMetaObject::invokeMethod(
            this,
            [this, answer, question] {
                // Asked without the lock, since the user may take any time and closeQuestions must
                // be able to get in meanwhile.
                const bool yes = askToReplace(question);
                std::lock_guard lock(m_questionLock);
                // Only the question still open is answered. If closeQuestions has already answered
                // it, m_openAnswer is null and the user's late reply is dropped.
                if (m_openAnswer == answer) {
                    m_openAnswer.reset();
                    answer->set_value(yes);
                }
            },
            Qt::QueuedConnection);
        // Blocks the runner until one of the two sides sets the value; false keeps the existing
        // file.
        return replace.get();
    };
}
