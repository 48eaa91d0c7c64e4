#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class AppLifetime;
class COrvexDVDRipperDlg;
class DiscArrivals;

// What the window does with a disc that goes into a drive, as the Options say: nothing, load it,
// or load it and add its ticked titles to the queue, so that a shelf of discs needs only the
// swaps.
class DiscInsertions : public QObject
{
    Q_OBJECT

public:
    DiscInsertions(COrvexDVDRipperDlg &window, AppLifetime &lifetime);

    // Handles the discs that arrivals tells of.
    void watch(DiscArrivals &arrivals);

private:
    void inserted(const QString &device);
    void takeUp();

    COrvexDVDRipperDlg &m_window;
    AppLifetime &m_lifetime;
    QString m_pending; // the drive whose disc waits to be taken up
    QTimer m_retry;
};
