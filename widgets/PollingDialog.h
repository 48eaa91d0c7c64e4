#pragma once

#include <QDialog>

// A modal window over work that runs elsewhere: it starts the work as it opens, looks at it on a
// timer and closes itself, accepted, once the work has ended.
class PollingDialog : public QDialog
{
    Q_OBJECT

public:
    using QDialog::QDialog;

    // Starts the work and shows the window until the work has ended.
    int DoModal();

protected:
    // Called each time the window opens.
    virtual void startWork() = 0;
    // Brings the controls up to date; false once the work has ended.
    virtual bool pollWork() = 0;

    void timerEvent(QTimerEvent *event) override;

private:
    int m_pollTimerId = 0;
};
