/*
 * Turns the JSON events of a run into calls of the user's commands. Each titleEnded event adds its
 * seconds to its source's total and may start the title command; sourceEnded takes that total out
 * and may start the disc command. Both commands get the same five variables and the event itself
 * as a line of JSON; other events pass without effect.
 */
#include "WatchHooks.h"

#include <QJsonDocument>

namespace {

QByteArray eventLine(const QJsonObject &event)
{
    // Compact JSON has no line breaks of its own, so the added one marks the end of the event.
    return QJsonDocument(event).toJson(QJsonDocument::Compact) + '\n';
}

QString secondsText(double seconds)
{
    return QString::number(seconds, 'f', 3);
}

} // namespace

WatchHooks::WatchHooks(const QStringList &onTitleDone, const QStringList &onDiscDone,
                       HookRunner &runner)
    : m_onTitleDone(onTitleDone), m_onDiscDone(onDiscDone), m_runner(runner)
{
}

void WatchHooks::take(const QJsonObject &event)
{
    const QString name = event.value(QStringLiteral("event")).toString();
    const int source = event.value(QStringLiteral("source")).toInt();
    const QString label = event.value(QStringLiteral("label")).toString();
    if (name == QLatin1String("titleEnded")) {
        const QJsonValue seconds = event.value(QStringLiteral("seconds"));
        // Added up before the check for a command, as the disc command needs the total even when
        // no title command is set. Titles of 12.5 and 30 seconds give 42.500; missing seconds add
        // 0.
        m_seconds[source] += seconds.toDouble();
        if (m_onTitleDone.isEmpty())
            return;
        // An event without a title number is named by its file instead. Seconds that are not a
        // number become an empty variable, which keeps them apart from 0.000.
        const QJsonValue title = event.value(QStringLiteral("title"));
        m_runner.run(
            {QStringLiteral("--on-title-done"),
             m_onTitleDone,
             eventLine(event),
             {{QStringLiteral("ORVEX_OUTPUT"), event.value(QStringLiteral("output")).toString()},
              {QStringLiteral("ORVEX_OUTCOME"), event.value(QStringLiteral("outcome")).toString()},
              {QStringLiteral("ORVEX_LABEL"), label},
              {QStringLiteral("ORVEX_TITLE"), title.isUndefined()
                                                  ? event.value(QStringLiteral("file")).toString()
                                                  : QString::number(title.toInt())},
              {QStringLiteral("ORVEX_SECONDS"),
               seconds.isDouble() ? secondsText(seconds.toDouble()) : QString()}}});
    } else if (name == QLatin1String("sourceEnded")) {
        // Taken out before the return below, so that a stopped source leaves no seconds behind for
        // a later one with the same number.
        const double seconds = m_seconds.take(source);
        const QString end = event.value(QStringLiteral("end")).toString();
        if (m_onDiscDone.isEmpty() || end == QLatin1String("stopped"))
            return;
        m_runner.run({QStringLiteral("--on-disc-done"),
                      m_onDiscDone,
                      eventLine(event),
                      {{QStringLiteral("ORVEX_OUTPUT"),
                        event.value(QStringLiteral("outputFolder")).toString()},
                       {QStringLiteral("ORVEX_OUTCOME"), end},
                       {QStringLiteral("ORVEX_LABEL"), label},
                       {QStringLiteral("ORVEX_TITLE"), QString()},
                       {QStringLiteral("ORVEX_SECONDS"), secondsText(seconds)}}});
    }
}
