/*
 * Checks, completes, compares and shortens output file names, working on strings alone without
 * looking at the disk. Lengths are measured in UTF-8 bytes, the unit of the file systems' limit,
 * while cutting is done in QString's UTF-16 units; the two differ for any character outside ASCII.
 * The typed-name check and the helpers share one rule for extensions, that of withExtension, so a
 * name is measured in the form it will be written.
 */
#include "OutputNames.h"

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace {

// The longest file name that Linux file systems and those of USB sticks hold, in bytes.
constexpr qsizetype kMaxNameBytes = 255;

// "A", "B", "C" become "A, B and C"; a single item comes back as it is and an empty list as "".
QString andList(const QStringList &items)
{
    if (items.size() < 2)
        return items.join(QString());
    // Both places are filled in one call, so a "%2" inside an item is not taken for a placeholder.
    return QCoreApplication::translate("OutputNames", "%1 and %2")
        .arg(items.mid(0, items.size() - 1).join(QStringLiteral(", ")), items.last());
}

} // namespace

QString outputNameProblem(const QString &name, const QString &extension)
{
    if (name.isEmpty())
        return QCoreApplication::translate("OutputNames", "A file name cannot be empty");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return QCoreApplication::translate("OutputNames", "A file name cannot be \"%1\"").arg(name);
    for (const QChar c : name) {
        // canStandInFileName refuses "/" and control characters as well, but its message prints
        // the character and blames Windows media, so these two get their own answers first.
        if (c == QLatin1Char('/'))
            return QCoreApplication::translate("OutputNames", "A file name cannot contain /");
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return QCoreApplication::translate("OutputNames",
                                               "A file name cannot contain control characters");
        if (!canStandInFileName(c))
            return QCoreApplication::translate("OutputNames",
                                               "A file name cannot contain %1: USB sticks and "
                                               "memory cards formatted for Windows cannot hold it")
                .arg(c);
    }
    // 126 letters "é" take 252 bytes, and ".mp4" brings them to 256, one too many, although the
    // name has only 130 characters.
    if (withExtension(name, extension).toUtf8().size() > kMaxNameBytes)
        return QCoreApplication::translate("OutputNames",
                                           "A file name can be at most %1 bytes long")
            .arg(kMaxNameBytes);
    return QString();
}

bool canStandInFileName(QChar c)
{
    static const QString reserved = QStringLiteral("/\\:*?\"<>|");
    // A character beyond the basic plane arrives as two surrogate halves, and both pass.
    return c.unicode() >= 0x20 && c.unicode() != 0x7f && !reserved.contains(c);
}

QString withExtension(const QString &name, const QString &extension)
{
    if (extension.isEmpty() || name.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
        return name;
    return name + QLatin1Char('.') + extension;
}

QString withoutExtension(const QString &name, const QString &extension)
{
    // A name that is only the extension (".mp4") is a name of its own.
    if (extension.isEmpty() || name.size() <= extension.size() + 1 ||
        !name.endsWith(QLatin1Char('.') + extension, Qt::CaseInsensitive))
        return name;
    // "Film.mp4" with "mp4" keeps 8 - 3 - 1 = 4 characters, "Film".
    return name.left(name.size() - extension.size() - 1);
}

QStringList outputNameClashes(const QList<NamedOutput> &outputs)
{
    // Indexes are appended in run order, so the first of each list is the output that keeps its
    // name. The hash has no order of its own, which does no harm because results are stored by
    // index.
    QHash<QString, QList<qsizetype>> byName;
    for (qsizetype i = 0; i < outputs.size(); ++i)
        byName[outputs.at(i).name].append(i);

    // Starts as one empty text per output, which is what a name of its own keeps.
    QStringList clashes(outputs.size());
    for (const QList<qsizetype> &same : std::as_const(byName)) {
        if (same.size() < 2)
            continue;
        for (qsizetype place = 0; place < same.size(); ++place) {
            QStringList others;
            for (qsizetype other : same) {
                if (other != same.at(place))
                    others << outputs.at(other).maker;
            }
            QString fate;
            // With three equal names the first is told of "(2) and (3)", the second that it is
            // (2), the third that it is (3).
            if (place > 0) {
                fate = QCoreApplication::translate("OutputNames", "this one is numbered (%1)")
                           .arg(place + 1);
            } else {
                QStringList numbers;
                for (qsizetype later = 1; later < same.size(); ++later)
                    numbers << QStringLiteral("(%1)").arg(later + 1);
                fate = (same.size() == 2 ? QCoreApplication::translate(
                                               "OutputNames", "the later one is numbered %1")
                                         : QCoreApplication::translate(
                                               "OutputNames", "the later ones are numbered %1"))
                           .arg(andList(numbers));
            }
            clashes[same.at(place)] =
                QCoreApplication::translate("OutputNames", "Same name as %1: %2")
                    .arg(andList(others), fate);
        }
    }
    return clashes;
}

QString fittedFileName(const QString &name, qsizetype bytes)
{
    if (name.toUtf8().size() <= bytes)
        return name;
    static const QRegularExpression marks(QStringLiteral(
        " - (Title|Episode) \\d+|\\b[Ss]\\d{1,3}[Ee]\\d{1,3}\\b|\\(\\d{4}\\)"));
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A last dot starts an extension only when it is not the first character and at most 7
    // characters follow; otherwise it belongs to the title's text.
    const bool hasExtension = dot > 0 && name.size() - dot <= 8;
    qsizetype keepFrom = hasExtension ? dot : name.size();
    // The first mark, unless what follows it would crowd out the free text.
    QRegularExpressionMatchIterator found = marks.globalMatch(name.left(keepFrom));
    qsizetype first = -1;
    qsizetype last = -1;
    while (found.hasNext()) {
        const qsizetype start = found.next().capturedStart();
        first = first < 0 ? start : first;
        last = start;
    }
    // With the usual 223 bytes, the text from the first mark to the end stays whole up to 111
    // bytes. If it is longer, only the part from the last mark on is protected and the rest joins
    // the free text.
    if (first >= 0)
        keepFrom = name.mid(first).toUtf8().size() <= bytes / 2 ? first : last;
    const QString tail = name.mid(keepFrom);
    QString head = name.left(keepFrom);
    // The bytes are counted anew each round, since a character takes one to four of them. Both
    // halves of a surrogate pair go together, as half of one is not a valid character.
    while (!head.isEmpty() && (head + tail).toUtf8().size() > bytes)
        head.chop(head.size() > 1 && head.back().isLowSurrogate() ? 2 : 1);
    // A cut can end at a space or dot, which would otherwise stand doubled before the mark or
    // extension.
    while (head.endsWith(QLatin1Char(' ')) || head.endsWith(QLatin1Char('.')))
        head.chop(1);
    QString fitted = head + tail;
    // Reached only when the head is used up and the tail alone is too long; characters then go
    // from its front, so the extension is the last to suffer.
    while (fitted.toUtf8().size() > bytes && fitted.size() > head.size()) // a mark too long to keep
        fitted.remove(head.size(), fitted.at(head.size()).isHighSurrogate() ? 2 : 1);
    return fitted;
}
