#pragma once

#include <QObject>
#include <QString>

// Lets a later start of the application with a DVD hand it to the window already open in the
// session, over the session bus, instead of opening a second window.
class WindowHandoff : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.orvex.DvdToMp4Converter.Window")

public:
    using QObject::QObject;
    ~WindowHandoff() override;

    // Asks the window already open to load source; false when none is open or it cannot be
    // reached.
    static bool handToOpenWindow(const QString &source);
    // Takes the requests for this window; false when another window took them first or there is
    // no session bus.
    bool listen();

public slots:
    Q_SCRIPTABLE void Open(const QString &source);

signals:
    void openRequested(const QString &source);

private:
    bool m_listening = false;
};
