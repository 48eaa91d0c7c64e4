#include "AppLifetime.h"

#include "ConverterProcess.h"
#include "PollingDialog.h"

#include <QApplication>
#include <QDialog>
#include <QTimer>

#include <cstdlib>

namespace {

// How long the work under way may take to end after the application was asked to end.
constexpr int kSignalGraceMs = 2500;
constexpr int kMaxNestedWindows = 8;

} // namespace

AppLifetime::AppLifetime(QWidget *window, std::function<void()> saveSettings)
    : QObject(window), m_window(window), m_saveSettings(std::move(saveSettings))
{
}

int AppLifetime::runBusy(const std::function<int()> &modalRun, const std::function<void()> &stop)
{
    ++m_busy;
    m_stopBusyWork = stop;
    const int result = modalRun();
    m_stopBusyWork = nullptr;
    --m_busy;
    if (m_ending)
        QTimer::singleShot(0, this, &AppLifetime::closeWindow);
    return result;
}

void AppLifetime::endOnSignal()
{
    if (m_ending || !m_windowLive)
        endAtOnce();
    m_ending = true;
    QTimer::singleShot(kSignalGraceMs, this, &AppLifetime::endAtOnce);
    if (m_stopBusyWork)
        m_stopBusyWork();
    // Questions and choosers open over the window would hold its end: they close as No or Cancel
    // would close them. The window of the work under way closes by itself once the work ends,
    // and the main window after it.
    for (int open = 0; open < kMaxNestedWindows; ++open) {
        auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!window || window == m_window || qobject_cast<PollingDialog *>(window))
            break;
        window->reject();
    }
    if (m_busy == 0)
        QTimer::singleShot(0, this, &AppLifetime::closeWindow);
}

void AppLifetime::endAtOnce()
{
    ConverterProcess::endAll();
    if (m_windowLive)
        m_saveSettings();
    std::_Exit(EXIT_FAILURE);
}

void AppLifetime::closeWindow()
{
    m_window->close();
}
