/*
 * Splits a command into words in one pass. A word grows from plain, escaped and quoted pieces
 * until an unquoted blank ends it, so ab'c d'e is the one word "abc de". When a quote is not
 * closed, the words found before it stay in the list.
 */
#include "CommandWords.h"

#include <QCoreApplication>

namespace {

bool isBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n');
}

bool escapesInDoubleQuotes(QChar c)
{
    return QStringView(u"$`\"\\\n").contains(c);
}

} // namespace

bool splitCommandWords(const QString &command, QStringList *words, QString *error)
{
    words->clear();
    QString word;
    bool inWord = false;
    for (qsizetype i = 0; i < command.size(); ++i) {
        const QChar c = command.at(i);
        if (isBlank(c)) {
            if (inWord)
                *words << word;
            word.clear();
            inWord = false;
            continue;
        }
        // Set before any quote is looked at, so that '' gives an empty word instead of none.
        inWord = true;
        if (c == QLatin1Char('\\')) {
            // A backslash at the very end of the command adds nothing.
            if (++i < command.size() && command.at(i) != QLatin1Char('\n'))
                word += command.at(i);
        } else if (c == QLatin1Char('\'')) {
            const qsizetype end = command.indexOf(QLatin1Char('\''), i + 1);
            if (end < 0) {
                *error = QCoreApplication::translate("CommandWords", "a ' is not closed");
                return false;
            }
            word += command.mid(i + 1, end - i - 1);
            // Leaves i on the closing quote; the loop's own step passes it.
            i = end;
        } else if (c == QLatin1Char('"')) {
            for (++i;; ++i) {
                if (i >= command.size()) {
                    *error = QCoreApplication::translate("CommandWords", "a \" is not closed");
                    return false;
                }
                const QChar q = command.at(i);
                if (q == QLatin1Char('"'))
                    break;
                // Before any other character the backslash itself is kept: "\$" gives $, but "\d"
                // stays \d.
                if (q == QLatin1Char('\\') && i + 1 < command.size() &&
                    escapesInDoubleQuotes(command.at(i + 1))) {
                    if (command.at(++i) != QLatin1Char('\n'))
                        word += command.at(i);
                } else {
                    word += q;
                }
            }
        } else {
            word += c;
        }
    }
    if (inWord)
        *words << word;
    if (words->isEmpty()) {
        *error = QCoreApplication::translate("CommandWords", "there is no command");
        return false;
    }
    return true;
}
