#include "DesktopNotification.h"

#include "PrivateBus.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

} // namespace

// Stands in for the desktop's notification service: records each notification and answers with
// a fixed id.
class FakeNotificationService : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    static constexpr uint kId = 42;

    struct Call
    {
        uint replacesId;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };
    QList<Call> calls;

public slots:
    uint Notify(const QString &, uint replacesId, const QString &, const QString &summary,
                const QString &body, const QStringList &actions, const QVariantMap &hints, int)
    {
        calls.append({replacesId, summary, body, actions, hints});
        return kId;
    }
};

class DesktopNotificationTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_address = m_bus.start();
        QVERIFY(!m_address.isEmpty());
    }

    void showsOnTheServiceAndAClickActivates()
    {
        QDBusConnection service =
            QDBusConnection::connectToBus(m_address, QStringLiteral("service"));
        QVERIFY(service.isConnected());
        FakeNotificationService fake;
        QVERIFY(service.registerObject(kPath, &fake, QDBusConnection::ExportAllSlots));
        QVERIFY(service.registerService(kInterface));

        DesktopNotification notification(
            QDBusConnection::connectToBus(m_address, QStringLiteral("client")));
        QSignalSpy activated(&notification, &DesktopNotification::activated);
        QVERIFY(notification.show(QStringLiteral("Conversion finished"),
                                  QStringLiteral("All titles were converted.")));
        QTRY_COMPARE(fake.calls.size(), 1);
        QCOMPARE(fake.calls[0].replacesId, 0u);
        QCOMPARE(fake.calls[0].summary, QStringLiteral("Conversion finished"));
        QCOMPARE(fake.calls[0].body, QStringLiteral("All titles were converted."));
        QVERIFY(fake.calls[0].actions.contains(QStringLiteral("default")));
        QCOMPARE(fake.calls[0].hints.value(QStringLiteral("desktop-entry")).toString(),
                 QStringLiteral("org.orvex.DvdToMp4Converter"));

        // A click on someone else's notification is not ours; a click on ours is.
        for (const uint id : {FakeNotificationService::kId + 1, FakeNotificationService::kId}) {
            QDBusMessage clicked =
                QDBusMessage::createSignal(kPath, kInterface, QStringLiteral("ActionInvoked"));
            clicked << id << QStringLiteral("default");
            QVERIFY(service.send(clicked));
        }
        QTRY_COMPARE(activated.size(), 1);
        QTest::qWait(100);
        QCOMPARE(activated.size(), 1);

        // The next notification replaces the one shown.
        QVERIFY(notification.show(QStringLiteral("Conversion finished"), QString()));
        QTRY_COMPARE(fake.calls.size(), 2);
        QCOMPARE(fake.calls[1].replacesId, FakeNotificationService::kId);
    }

    void withoutAServiceOrABusNothingHappens()
    {
        DesktopNotification noService(
            QDBusConnection::connectToBus(m_address, QStringLiteral("lonely")));
        QVERIFY(noService.show(QStringLiteral("Conversion finished"), QString()));
        QTest::qWait(100);

        DesktopNotification noBus(QDBusConnection::connectToBus(
            QStringLiteral("unix:path=/nonexistent/bus"), QStringLiteral("none")));
        QVERIFY(!noBus.show(QStringLiteral("Conversion finished"), QString()));
    }

private:
    PrivateBus m_bus;
    QString m_address;
};

QTEST_GUILESS_MAIN(DesktopNotificationTest)

#include "tst_desktopnotification.moc"
