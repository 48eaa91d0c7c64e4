#pragma once

#include <QMessageBox>
#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers the message boxes that appear while it lives: each one seen is recorded (caption, text,
// icon) and answered with the next button of the queue, or with the last one when the queue has
// run out. Works for boxes shown from the GUI thread's nested event loops.
class MessageBoxAnswerer : public QObject
{
    Q_OBJECT

public:
    explicit MessageBoxAnswerer(QList<QMessageBox::StandardButton> answers = {QMessageBox::Ok});

    struct Seen
    {
        QString caption;
        QString text;
        QMessageBox::Icon icon;
        QWidget *owner;     // compare only while the owner lives
        QString ownerClass; // class name of the owner, "" without one
    };
    const QList<Seen> &seen() const { return m_seen; }
    QStringList texts() const;

private:
    void poll();

    QList<QMessageBox::StandardButton> m_answers;
    QList<Seen> m_seen;
    QTimer m_timer;
};
