#pragma once

#include <QObject>

#include <functional>

class QWidget;

// The main window's lifetime: the modal work under way, which holds the window open, and the end
// that the session or the terminal asks for (SIGTERM, SIGINT, SIGHUP).
class AppLifetime : public QObject
{
    Q_OBJECT

public:
    // saveSettings writes the window's settings before an end at once.
    AppLifetime(QWidget *window, std::function<void()> saveSettings);

    // Runs a modal window that works on an engine; the main window cannot close meanwhile.
    // stop ends the work early.
    int runBusy(const std::function<int()> &modalRun, const std::function<void()> &stop);
    bool isBusy() const { return m_busy > 0; }
    // The application was asked to end and is winding down.
    bool isEnding() const { return m_ending; }
    // Whether the window is shown and not yet destroyed: only then can it end gracefully.
    void setWindowLive(bool live) { m_windowLive = live; }

    // The work under way is stopped as a confirmed Stop would stop it and the window closes; a
    // second request, or work that does not end in time, ends everything at once.
    void endOnSignal();
    [[noreturn]] void endAtOnce();

private:
    void closeWindow();

    QWidget *m_window;
    std::function<void()> m_saveSettings;
    int m_busy = 0;
    std::function<void()> m_stopBusyWork;
    bool m_ending = false;
    bool m_windowLive = false;
};
