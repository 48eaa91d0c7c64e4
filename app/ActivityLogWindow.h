#pragma once

#include <QDialog>
#include <QString>

#include <functional>

class QPlainTextEdit;
class QPushButton;

// A run's activity log, read-only, in a window of its own beside the message that offered it:
// Copy puts the selected text (all of it without a selection) on the clipboard, Save as...
// writes the log to a file the user names.
class ActivityLogWindow : public QDialog
{
    Q_OBJECT

public:
    ActivityLogWindow(const QString &logPath, QWidget *parent);

    QString logPath() const { return m_logPath; }

    // Asks where the log is saved; "" when the user cancels. Replaceable by tests.
    std::function<QString(QWidget *parent, const QString &suggested)> m_askSavePath;

    QPlainTextEdit *m_text;
    QPushButton *m_btnCopy;
    QPushButton *m_btnSaveAs;

private:
    void copy();
    void saveAs();

    QString m_logPath;
};
