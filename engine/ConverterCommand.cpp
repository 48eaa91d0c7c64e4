/*
 * Turns a preset's words into a command and renders it as one argument list. The filter chain is
 * lifted out of the words and its index kept, features add their own parts to the public fields,
 * and the rendering puts the chain back or lets it continue a filter graph. Rendering works on
 * copies, so it can be repeated after further changes.
 */
#include "ConverterCommand.h"

#include "ConverterDialect.h"
#include "EncoderThreads.h"

namespace {

const QString kFilterOption = QStringLiteral("-vf");

const QStringList kDeinterlacers = {QStringLiteral("yadif"),     QStringLiteral("bwdif"),
                                    QStringLiteral("w3fdif"),    QStringLiteral("estdif"),
                                    QStringLiteral("kerndeint"), QStringLiteral("nnedi"),
                                    QStringLiteral("fieldmatch")};

QString shellQuoted(const QString &text)
{
    QString quoted = text;
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped one and
    // reopens them: it's becomes 'it'\''s'.
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace

ConverterCommand ConverterCommand::fromPreset(const QString &converterPath,
                                              const QString &arguments)
{
    return fromPresetWords(converterArgumentWords(converterPath, arguments));
}

ConverterCommand ConverterCommand::fromPresetWords(const QStringList &words)
{
    ConverterCommand command;
    command.codecWords = words;
    // The first "-vf" is taken, and only with a word after it. From "-c:v mpeg4 -vf yadif -b:v 2M"
    // the chain is "yadif", filtersAt is 2 and four words remain.
    const qsizetype at = words.indexOf(kFilterOption);
    if (at >= 0 && at + 1 < words.size()) {
        command.videoFilters << words.at(at + 1);
        command.codecWords.remove(at, 2);
        command.filtersAt = at;
    }
    return command;
}

QStringList ConverterCommand::arguments() const
{
    QStringList words = globalOptions;
    for (const Input &input : inputs)
        words << input.options << QStringLiteral("-i") << input.path;
    const QString filters = videoFilters.join(QLatin1Char(','));
    // The filters continue the graph after a comma and the label closes it: graph G with filters a
    // and b gives "G,a,b[video]".
    if (!filterGraph.isEmpty()) {
        words << QStringLiteral("-filter_complex")
              << filterGraph + (filters.isEmpty() ? QString() : QLatin1Char(',') + filters) +
                     kGraphVideo;
    }
    for (const Map &map : maps)
        words << QStringLiteral("-map") << map.stream << map.streamOptions;
    words << outputOptions;
    QStringList preset = codecWords;
    if (filterGraph.isEmpty() && !filters.isEmpty()) {
        // The words may have become fewer since filtersAt was noted, hence the qMin. The chain is
        // inserted first and the option then at the same index, which puts "-vf" ahead of it.
        const qsizetype at = filtersAt < 0 ? preset.size() : qMin(filtersAt, preset.size());
        preset.insert(at, filters);
        preset.insert(at, kFilterOption);
    }
    words << preset << finalOptions;
    if (!output.isEmpty())
        words << output;
    return words;
}

bool ConverterCommand::deinterlaces() const
{
    if (codecWords.contains(QLatin1String("-deinterlace")))
        return true;
    for (const QString &chain : videoFilters) {
        // One entry can hold a whole chain: "scale=720:576,yadif=1" is split at the comma, and
        // "yadif" is what stands before the "=".
        for (const QString &filter : chain.split(QLatin1Char(','))) {
            if (kDeinterlacers.contains(filter.section(QLatin1Char('='), 0, 0)))
                return true;
        }
    }
    return false;
}

void ConverterCommand::shareThreads(int threads)
{
    codecWords = withEncoderThreads(codecWords, threads);
}

QString shellCommandLine(const QString &program, const QStringList &arguments)
{
    QStringList words{shellQuoted(program)};
    for (const QString &argument : arguments)
        words << shellQuoted(argument);
    return words.join(QLatin1Char(' '));
}
