/*
 * Turns the text of --chapters into a range with one pattern match and two checks, first of form
 * and then of order; either failure fills wrong and returns a default range.
 */
#include "ChaptersOption.h"

#include <QCoreApplication>
#include <QRegularExpression>

ChapterRange chaptersOption(const QString &value, QString *wrong)
{
    static const QRegularExpression range(QStringLiteral("^([0-9]{1,4})(?:-([0-9]{1,4}))?$"));
    const QRegularExpressionMatch match = range.match(value);
    // Safe before hasMatch is tested: a failed match captures empty text, which converts to 0. A
    // lone "3" has no second capture, so last becomes 3 too.
    const int first = match.captured(1).toInt();
    const int last = match.hasCaptured(2) ? match.captured(2).toInt() : first;
    if (!match.hasMatch() || first < 1) {
        *wrong = QCoreApplication::translate("ChaptersOption",
                                             "convert: --chapters takes a chapter or a range of "
                                             "chapters from 1, such as 3 or 3-7, got \"%1\"")
                     .arg(value);
        return {};
    }
    // For "7-3" the message suggests the swapped range, 3-7.
    if (last < first) {
        *wrong = QCoreApplication::translate("ChaptersOption",
                                             "convert: --chapters %1 ends before it begins: the "
                                             "first chapter comes first, as in %2-%3")
                     .arg(value)
                     .arg(last)
                     .arg(first);
        return {};
    }
    return {first, last};
}
