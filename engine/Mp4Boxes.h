#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// Reading MP4 boxes held in memory (a movie box and what it holds).

quint32 be32(const QByteArray &bytes, qsizetype at);
quint64 be64(const QByteArray &bytes, qsizetype at);
QByteArray bigEndian32(quint32 value);

// Where a box lies in the bytes.
struct BoxSpan
{
    QByteArray type;
    qsizetype begin = 0; // the header's first byte
    qsizetype body = 0;
    qsizetype end = 0;
};

// The boxes from begin to end; none when one of them runs past end. A size of 1 gives the size in
// 64 bits after the type; 0 runs to end.
std::optional<QList<BoxSpan>> boxesIn(const QByteArray &bytes, qsizetype begin, qsizetype end);

// The box of the type reached from parent through the types of path in turn; none when one is
// missing.
std::optional<BoxSpan> boxAt(const QByteArray &bytes, const BoxSpan &parent,
                             const QList<const char *> &path);

// Where a sample lies in the file.
struct SampleSpan
{
    quint64 offset = 0;
    quint32 size = 0;
};

// The samples of a track from its sample table box ("stbl"): its sizes, chunks and chunk offsets;
// none when they do not agree.
std::optional<QList<SampleSpan>> samplesOf(const QByteArray &bytes, const BoxSpan &sampleTable);
