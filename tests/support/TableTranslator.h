#pragma once

#include <QHash>
#include <QPair>
#include <QTranslator>

// Translates the texts it is given, for tests that check which texts go through Qt's translation
// without building a translation file.
class TableTranslator final : public QTranslator
{
public:
    void add(const char *context, const char *source, const QString &translation)
    {
        m_texts.insert({QByteArray(context), QByteArray(source)}, translation);
    }

    QString translate(const char *context, const char *source, const char * = nullptr,
                      int = -1) const override
    {
        return m_texts.value({QByteArray(context), QByteArray(source)});
    }

    bool isEmpty() const override { return m_texts.isEmpty(); }

private:
    QHash<QPair<QByteArray, QByteArray>, QString> m_texts;
};
