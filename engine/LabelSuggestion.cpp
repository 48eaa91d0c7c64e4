/*
 * Guesses a film's or show's name, year, season and disc number from a volume label.
 * suggestFromLabel splits the label into words and goes through them once from left to right: a
 * word read as a marker fills a number, pressing words drop out, and the rest goes through
 * casedWord into the name. Calls share nothing but constant word lists and patterns.
 */
#include "LabelSuggestion.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// These count as markers only with a number as the next word, so that a lone "DVD" stays in the
// name.
const QStringList kDiscWords = {QStringLiteral("DISC"), QStringLiteral("DISK"),
                                QStringLiteral("DVD"), QStringLiteral("CD")};
// Words that describe the pressing, not the film.
const QStringList kPressingWords = {QStringLiteral("WS"),         QStringLiteral("FS"),
                                    QStringLiteral("WIDESCREEN"), QStringLiteral("FULLSCREEN"),
                                    QStringLiteral("PAL"),        QStringLiteral("NTSC")};
const QStringList kSmallWords = {QStringLiteral("a"),  QStringLiteral("an"), QStringLiteral("and"),
                                 QStringLiteral("at"), QStringLiteral("in"), QStringLiteral("of"),
                                 QStringLiteral("on"), QStringLiteral("or"), QStringLiteral("the"),
                                 QStringLiteral("to")};
// Single-letter numerals need no entry, since casedWord gives them a capital anyway; "xii" would
// otherwise become "Xii".
const QStringList kRomanNumbers = {
    QStringLiteral("II"), QStringLiteral("III"), QStringLiteral("IV"),
    QStringLiteral("VI"), QStringLiteral("VII"), QStringLiteral("VIII"),
    QStringLiteral("IX"), QStringLiteral("XI"),  QStringLiteral("XII")};

bool isNumber(const QString &word, int maxDigits)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return word.size() <= maxDigits && digits.match(word).hasMatch();
}

// A word in one case only is the label's shouting; a word in mixed case is kept as written.
QString casedWord(const QString &word, bool first)
{
    if (word != word.toUpper() && word != word.toLower())
        return word;
    if (kRomanNumbers.contains(word.toUpper()))
        return word.toUpper();
    const QString lower = word.toLower();
    if (!first && kSmallWords.contains(lower))
        return lower;
    return lower.left(1).toUpper() + lower.mid(1);
}

} // namespace

LabelSuggestion suggestFromLabel(const QString &label)
{
    static const QRegularExpression separators(QStringLiteral("[_.\\-\\s]+"));
    static const QRegularExpression discWord(QStringLiteral("^(?:DISC|DISK|DVD|CD|D)(\\d{1,2})$"));
    static const QRegularExpression seasonWord(QStringLiteral("^S(\\d{1,2})(?:D(\\d{1,2}))?$"));
    static const QRegularExpression yearWord(QStringLiteral("^(?:19|20)\\d\\d$"));

    const QStringList words = label.split(separators, Qt::SkipEmptyParts);
    LabelSuggestion suggestion;
    QStringList kept;
    // The first test that fits takes the word, and a marker in two words uses up its number with
    // ++i. "FRIENDS_S2_DISC_3" keeps "Friends", then sets season 2, then disc 3. Of a marker that
    // comes twice, the last number stays.
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString upper = words.at(i).toUpper();
        // At most two digits, so that in "DISC_2003" the number is left to the year test.
        const bool numberNext = i + 1 < words.size() && isNumber(words.at(i + 1), 2);
        if (kDiscWords.contains(upper) && numberNext) {
            suggestion.disc = words.at(++i).toInt();
        } else if (upper == QLatin1String("SEASON") && numberNext) {
            suggestion.season = words.at(++i).toInt();
        } else if (const auto disc = discWord.match(upper); disc.hasMatch()) {
            suggestion.disc = disc.captured(1).toInt();
        } else if (const auto season = seasonWord.match(upper); season.hasMatch()) {
            suggestion.season = season.captured(1).toInt();
            if (season.hasCaptured(2))
                suggestion.disc = season.captured(2).toInt();
        } else if (i > 0 && yearWord.match(upper).hasMatch()) {
            suggestion.year = upper.toInt();
        } else if (i == 0 || !kPressingWords.contains(upper)) {
            // The label's first word stays even if it is a pressing word: "PAL_JOEY" gives "Pal
            // Joey". The capital goes by what was kept so far, not by the place in the label:
            // "DISC_1_THE_FILM" gives "The Film".
            kept << casedWord(words.at(i), kept.isEmpty());
        }
    }
    suggestion.name = kept.join(QLatin1Char(' '));
    return suggestion;
}
