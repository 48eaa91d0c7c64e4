#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One run of the converter in its parts, built from the preset's words and added to by each
// feature (inputs, maps, filters, options), then rendered once into the argument vector that the
// converter is started with. The preset's own words keep their order; its video filter chain is
// taken out so that others can go ahead of it or after it.
struct ConverterCommand
{
    // The video that a filter graph gives, as its map names it.
    static inline const QString kGraphVideo = QStringLiteral("[video]");

    struct Input
    {
        QStringList options; // ahead of its "-i": its format, decoder options
        QString path;
    };

    struct Map
    {
        QString stream;            // "0:v:0", "0:i:0x80?", kGraphVideo
        QStringList streamOptions; // after the map: "-metadata:s:a:0", "language=eng"
    };

    // The preset's stored argument string, in the dialect of the converter at converterPath.
    static ConverterCommand fromPreset(const QString &converterPath, const QString &arguments);
    // Words already in the converter's dialect.
    static ConverterCommand fromPresetWords(const QStringList &words);

    // Everything as the converter takes it: options, inputs, the filter graph, maps, output
    // options, the preset's words with the video filters where its own chain stood, the options
    // that override the preset's, the output file.
    QStringList arguments() const;
    // Whether the preset's words or a video filter already make the pictures progressive.
    bool deinterlaces() const;
    // Gives the encoder that many threads in its own words (see withEncoderThreads), where
    // converters run side by side and share the processor; 0 leaves the converter its own choice.
    void shareThreads(int threads);

    QStringList globalOptions; // "-y", "-stats_period 0.1"
    QList<Input> inputs;
    // With a graph (an overlay for burned-in subtitles), the video filters continue it and its
    // result is mapped as kGraphVideo; without one they go out as the preset's "-vf" chain.
    QString filterGraph;
    QList<Map> maps;
    QStringList videoFilters;  // in the order they apply; the preset's own chain is one entry
    QStringList outputOptions; // ahead of the preset's words
    QStringList codecWords;    // the preset's words other than its video filters
    qsizetype filtersAt = -1;  // where the preset's chain stood among them; -1: at their end
    QStringList finalOptions;  // after the preset's words, which they override
    QString output;            // empty for a probe
};

// The command line as a POSIX shell takes it literally, every word quoted, so that a user can run
// it by hand from the log.
QString shellCommandLine(const QString &program, const QStringList &arguments);
