/*
 * Checks the --angle and --chapters values as text, and later checks the choices against a title.
 * The two parsers run without a disc and report a bad value through wrong, which they leave
 * untouched on success. titlePartProblem needs a title that has been read, and puts convert's
 * prefix and a hint around the reason from choiceOutOfRange.
 */
#include "TitlePartOptions.h"

#include "RunChecks.h"

#include <QCoreApplication>
#include <QRegularExpression>

int angleOption(const QString &value, QString *wrong)
{
    bool isNumber = false;
    const int angle = value.toInt(&isNumber);
    if (isNumber && angle >= 1)
        return angle;
    *wrong = QCoreApplication::translate("TitlePartOptions",
                                         "convert: --angle takes an angle number from 1, got "
                                         "\"%1\"")
                 .arg(value);
    return 0;
}

ChapterRange chaptersOption(const QString &value, QString *wrong)
{
    // At most four digits a number, so toInt cannot overflow. "3-7" gives 3 and 7; "3" has no
    // second capture, so last becomes 3 too.
    static const QRegularExpression range(QStringLiteral("^([0-9]{1,4})(?:-([0-9]{1,4}))?$"));
    const QRegularExpressionMatch match = range.match(value);
    // Without a match the captures are empty and convert to 0, so reading them before the hasMatch
    // check does no harm.
    const int first = match.captured(1).toInt();
    const int last = match.hasCaptured(2) ? match.captured(2).toInt() : first;
    if (!match.hasMatch() || first < 1) {
        *wrong = QCoreApplication::translate("TitlePartOptions",
                                             "convert: --chapters takes a chapter or a range of "
                                             "chapters from 1, such as 3 or 3-7, got \"%1\"")
                     .arg(value);
        return {};
    }
    // "7-3" arrives here and is answered with "3-7". The value holds just digits and a hyphen by
    // now, so the chained arg calls cannot mistake part of it for a placeholder.
    if (last < first) {
        *wrong = QCoreApplication::translate("TitlePartOptions",
                                             "convert: --chapters %1 ends before it begins: the "
                                             "first chapter comes first, as in %2-%3")
                     .arg(value)
                     .arg(last)
                     .arg(first);
        return {};
    }
    return {first, last};
}

QString titlePartProblem(const DvdTitle &title, const TitleChoices &choices)
{
    const QString lacking = choiceOutOfRange(title, choices);
    if (lacking.isEmpty())
        return lacking;
    return QCoreApplication::translate("TitlePartOptions",
                                       "convert: %1 (orvex-dvd2mp4 list shows each title's "
                                       "chapters and angles)")
        .arg(lacking);
}
