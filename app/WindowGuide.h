#pragma once

#include <QDialog>

class QTextBrowser;

// A short guide to the main window (sources, titles, the queue, the keys), read-only, in a
// window of its own that stays beside the main window while the user tries what it says.
class WindowGuide : public QDialog
{
    Q_OBJECT

public:
    explicit WindowGuide(QWidget *parent);

    // Shows the window's guide, raising the one already open rather than opening another.
    static WindowGuide *showFor(QWidget *window);

    QTextBrowser *m_text;
};
