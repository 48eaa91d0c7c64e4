/*
 * Turns a title list such as "1,3-5" into numbers, added to the caller's list in the order written
 * and without repeats. Parts with a dash go through addRange, the others through isTitleNumber.
 * The first bad part ends the parsing with its message, an empty text means success, and titles
 * added before an error stay in the list.
 */
#include "TitleList.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// A DVD numbers its titles from 1 to 99; a range past that is a typing mistake.
constexpr int kLastTitle = 99;

bool isTitleNumber(const QString &text, int *number)
{
    bool isNumber = false;
    *number = text.trimmed().toInt(&isNumber);
    return isNumber && *number > 0;
}

// Adds the range "FIRST-LAST"; returns the reason it is wrong, "" when it is fine.
QString addRange(const QString &range, QList<int> &titles)
{
    const QStringList ends = range.split(QLatin1Char('-'));
    bool isNumber[2] = {false, false};
    const int first = ends.value(0).trimmed().toInt(&isNumber[0]);
    const int last = ends.value(1).trimmed().toInt(&isNumber[1]);
    // Refuses an open end, as in "3-", and more than two ends, as in "1-2-3". A negative number
    // such as "-3" lands here too, as a range without its first end.
    if (ends.size() != 2 || !isNumber[0] || !isNumber[1])
        return QCoreApplication::translate(
                   "TitleList",
                   "convert: bad title range \"%1\": a range is FIRST-LAST, such as 2-5")
            .arg(range);
    if (first <= 0)
        return QCoreApplication::translate(
                   "TitleList", "convert: bad title range \"%1\": titles are numbered from 1")
            .arg(range);
    if (first > last)
        return QCoreApplication::translate(
                   "TitleList",
                   "convert: bad title range \"%1\": its first title comes after its last")
            .arg(range);
    // Comes before the loop, so that a huge last title cannot fill the list.
    if (last > kLastTitle)
        return QCoreApplication::translate(
                   "TitleList", "convert: bad title range \"%1\": a DVD has at most %2 titles")
            .arg(range)
            .arg(kLastTitle);
    for (int number = first; number <= last; ++number) {
        // With 4 already in the list, "3-5" adds only 3 and 5.
        if (!titles.contains(number))
            titles << number;
    }
    return QString();
}

} // namespace

QString addTitleList(const QString &list, QList<int> &titles)
{
    for (const QString &part : list.split(QLatin1Char(','))) {
        // The split keeps empty parts, so this catches "1,,2", a comma at either end and an empty
        // list.
        if (part.trimmed().isEmpty())
            return QCoreApplication::translate("TitleList",
                                               "convert: the title list \"%1\" has an empty entry")
                .arg(list);
        if (part.contains(QLatin1Char('-'))) {
            if (const QString wrong = addRange(part, titles); !wrong.isEmpty())
                return wrong;
            continue;
        }
        int number = 0;
        if (!isTitleNumber(part, &number))
            return QCoreApplication::translate("TitleList", "convert: bad title number \"%1\"")
                .arg(part);
        if (!titles.contains(number))
            titles << number;
    }
    return QString();
}
