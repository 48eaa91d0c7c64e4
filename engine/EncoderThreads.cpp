/*
 * Rewrites a preset's words so that its video encoder keeps to a given number of threads.
 * withEncoderThreads finds the encoder, returns the words unchanged where there is nothing to
 * limit, and otherwise puts the number where that encoder takes it: in its own parameter list or
 * in -threads.
 */
#include "EncoderThreads.h"

namespace {

const QStringList kVideoCodecOptions = {QStringLiteral("-c:v"), QStringLiteral("-vcodec"),
                                        QStringLiteral("-codec:v")};
const QStringList kHardwareSuffixes = {QStringLiteral("_vaapi"), QStringLiteral("_nvenc"),
                                       QStringLiteral("_qsv")};

QString videoEncoderOf(const QStringList &words)
{
    QString encoder;
    // Stops one word early, so that an option at the very end, with no value after it, is passed
    // over.
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (kVideoCodecOptions.contains(words.at(i)))
            encoder = words.at(i + 1); // the last one is the one the converter uses
    }
    return encoder;
}

// The encoder's own parameter list gets the setting: merged into the preset's list if it has one,
// as the converter keeps only the last list given.
QStringList withEncoderParameter(const QStringList &words, const QString &option,
                                 const QString &parameter)
{
    QStringList shared = words;
    const qsizetype at = shared.lastIndexOf(option);
    // With pools=4, the list "aq-mode=3" becomes "aq-mode=3:pools=4". An option that is the last
    // word has no list to extend, so a new pair is added.
    if (at >= 0 && at + 1 < shared.size())
        shared[at + 1] += QLatin1Char(':') + parameter;
    else
        shared << option << parameter;
    return shared;
}

} // namespace

QStringList withEncoderThreads(const QStringList &words, int threads)
{
    const QString encoder = videoEncoderOf(words);
    if (threads <= 0 || encoder.isEmpty() || encoder == QLatin1String("copy"))
        return words;
    for (const QString &suffix : kHardwareSuffixes) {
        if (encoder.endsWith(suffix))
            return words;
    }
    const QString count = QString::number(threads);
    if (encoder == QLatin1String("libx265"))
        return withEncoderParameter(words, QStringLiteral("-x265-params"),
                                    QStringLiteral("pools=") + count);
    if (encoder == QLatin1String("libsvtav1"))
        return withEncoderParameter(words, QStringLiteral("-svtav1-params"),
                                    QStringLiteral("lp=") + count);
    QStringList shared = words;
    const qsizetype at = shared.lastIndexOf(QStringLiteral("-threads"));
    // A number that the preset sets itself is replaced, even a smaller one.
    if (at >= 0 && at + 1 < shared.size())
        shared[at + 1] = count;
    else
        shared << QStringLiteral("-threads") << count;
    return shared;
}
