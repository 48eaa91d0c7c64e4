#include "DiscInsertions.h"

#include "AppLifetime.h"
#include "COrvexDVDRipperDlg.h"
#include "DiscArrivals.h"
#include "Options.h"

#include <QApplication>

#include <utility>

namespace {

constexpr int kRetryMs = 1000;

} // namespace

DiscInsertions::DiscInsertions(COrvexDVDRipperDlg &window, AppLifetime &lifetime)
    : QObject(&window), m_window(window), m_lifetime(lifetime)
{
    m_retry.setSingleShot(true);
    m_retry.setInterval(kRetryMs);
    connect(&m_retry, &QTimer::timeout, this, &DiscInsertions::takeUp);
}

void DiscInsertions::watch(DiscArrivals &arrivals)
{
    connect(&arrivals, &DiscArrivals::discInserted, this, &DiscInsertions::inserted);
}

void DiscInsertions::inserted(const QString &device)
{
    if (!g_pOptions || g_pOptions->m_discInserted == COptions::DiscInserted::Nothing)
        return;
    m_pending = device;
    takeUp();
}

void DiscInsertions::takeUp()
{
    if (m_pending.isEmpty() || !g_pOptions || m_lifetime.isEnding())
        return;
    // Deferred, not ignored: a disc that goes in while a question, a chooser or a load is open is
    // taken up once it has closed (of several, the last one inserted).
    if (QApplication::activeModalWidget() || m_lifetime.isBusy() || !m_window.isVisible()) {
        m_retry.start();
        return;
    }
    // The device itself, not where the desktop may mount it: it reads either way, and the queue
    // copies titles from and ejects only a device.
    const QString device = std::exchange(m_pending, QString());
    if (!m_window.loadTitles(device))
        return;
    if (g_pOptions->m_discInserted == COptions::DiscInserted::Queue)
        m_window.addToQueue();
}
