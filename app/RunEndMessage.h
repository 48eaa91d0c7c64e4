#pragma once

#include <QCoreApplication>
#include <QString>

class QWidget;

// The message at the end of a run: how each title ended, with Open folder and, when the run kept
// an activity log, Show log, which shows the log in a window of its own and leaves the message
// open. The log's window stays once the message is answered.
class RunEndMessage
{
    Q_DECLARE_TR_FUNCTIONS(RunEndMessage)

public:
    RunEndMessage(const QString &summary, const QString &logPath, QWidget *window);

    // Shows the message until it is answered; true when the answer was Open folder.
    bool exec();

private:
    QString m_summary;
    QString m_logPath;
    QWidget *m_window;
};
