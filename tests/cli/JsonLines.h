#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>

// The JSON events a run printed, one object a line; false with the line that is not one.
inline bool readJsonLines(const QByteArray &out, QList<QJsonObject> *events, QString *bad)
{
    events->clear();
    for (const QByteArray &line : out.split('\n')) {
        if (line.isEmpty())
            continue;
        QJsonParseError error;
        const QJsonDocument document = QJsonDocument::fromJson(line, &error);
        if (error.error != QJsonParseError::NoError || !document.isObject()) {
            *bad = QString::fromUtf8(line);
            return false;
        }
        *events << document.object();
    }
    return true;
}

// The events of one kind ("titleEnded"), in order.
inline QList<QJsonObject> eventsNamed(const QList<QJsonObject> &events, const QString &name)
{
    QList<QJsonObject> named;
    for (const QJsonObject &event : events) {
        if (event.value(QStringLiteral("event")).toString() == name)
            named << event;
    }
    return named;
}
