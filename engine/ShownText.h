#pragma once

#include <QString>

// A text a person reads that a log file or --json also carries: those stay in English, so it is
// made in both forms at once. The source is marked with QT_TRANSLATE_NOOP in its context.
class ShownText
{
public:
    ShownText() = default;
    ShownText(const char *context, const char *source);
    // A text with "%n" in it, in the plural form for count where shown.
    ShownText(const char *context, const char *source, int count);
    // Words the text takes as they are (the converter's own, a path): the same in both forms.
    static ShownText verbatim(const QString &text) { return ShownText(text, text); }
    // A text made earlier and kept in its two forms; an empty shown form is the English one.
    static ShownText kept(const QString &english, const QString &shown)
    {
        return ShownText(english, shown.isEmpty() ? english : shown);
    }
    // A figure a person reads: as C writes it in English, in the locale's form where shown.
    static ShownText number(double value, int decimals);
    static ShownText number(qint64 value);

    // Each form filled as QString::arg fills it.
    template <typename... Args> ShownText arg(const Args &...args) const
    {
        return ShownText(m_english.arg(args...), m_shown.arg(args...));
    }
    ShownText arg(const ShownText &text) const
    {
        return ShownText(m_english.arg(text.m_english), m_shown.arg(text.m_shown));
    }
    ShownText operator+(const ShownText &text) const
    {
        return ShownText(m_english + text.m_english, m_shown + text.m_shown);
    }

    const QString &english() const { return m_english; }
    const QString &shown() const { return m_shown; }
    bool isEmpty() const { return m_english.isEmpty(); }

private:
    ShownText(const QString &english, const QString &shown) : m_english(english), m_shown(shown) {}

    QString m_english;
    QString m_shown;
};
