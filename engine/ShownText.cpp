/*
 * Makes the two forms of a text together, so that both come from the same source and values; only
 * the shown one passes through the translator or the locale.
 */
#include "ShownText.h"

#include <QCoreApplication>
#include <QLocale>

ShownText::ShownText(const char *context, const char *source)
    : m_english(QString::fromUtf8(source)), m_shown(QCoreApplication::translate(context, source))
{
}

// The English form gets its count by plain replacement, without plural forms.
ShownText::ShownText(const char *context, const char *source, int count)
    : m_english(QString::fromUtf8(source).replace(QLatin1String("%n"), QString::number(count))),
      m_shown(QCoreApplication::translate(context, source, nullptr, count))
{
}

ShownText ShownText::number(double value, int decimals)
{
    return ShownText(QString::number(value, 'f', decimals),
                     QLocale().toString(value, 'f', decimals));
}

ShownText ShownText::number(qint64 value)
{
    return ShownText(QString::number(value), QLocale().toString(value));
}
