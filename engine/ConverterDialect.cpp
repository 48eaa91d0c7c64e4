#include "ConverterDialect.h"

#include "ChildProcess.h"

#include <QElapsedTimer>
#include <QRegularExpression>

#include <map>
#include <mutex>
#include <utility>

namespace {

constexpr int kEncoderQueryTimeoutMs = 10000;
constexpr qsizetype kReadChunk = 4096;

const QString kOldAacEncoder = QStringLiteral("libvo_aacenc");

qsizetype valueIndexOf(const QStringList &words, const QStringList &options)
{
    for (qsizetype i = 0; i + 1 < words.size(); ++i) {
        if (options.contains(words.at(i)))
            return i + 1;
    }
    return -1;
}

QString videoEncoderOf(const QStringList &words)
{
    const qsizetype value = valueIndexOf(
        words, {QStringLiteral("-vcodec"), QStringLiteral("-c:v"), QStringLiteral("-codec:v")});
    return value < 0 ? QString() : words.at(value);
}

QByteArray encoderList(const QString &converterPath)
{
    ChildProcess converter;
    if (!converter.start(converterPath,
                         {QStringLiteral("-hide_banner"), QStringLiteral("-encoders")}))
        return {};
    QByteArray list;
    QElapsedTimer elapsed;
    elapsed.start();
    while (!converter.hasExited() && elapsed.elapsed() < kEncoderQueryTimeoutMs) {
        converter.waitForOutputOrExit(kEncoderQueryTimeoutMs);
        list += converter.readAvailable(kReadChunk);
    }
    for (QByteArray chunk; !(chunk = converter.readAvailable(kReadChunk)).isEmpty();)
        list += chunk;
    return list;
}

bool listsEncoder(const QByteArray &list, const QString &encoder)
{
    // Each encoder line reads: capability flags, the encoder's name, its description.
    for (const QByteArray &line : list.split('\n')) {
        const QList<QByteArray> columns = line.simplified().split(' ');
        if (columns.size() >= 2 && QString::fromUtf8(columns.at(1)) == encoder)
            return true;
    }
    return false;
}

} // namespace

QStringList splitArgumentWords(const QString &arguments)
{
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    return arguments.split(blanks, Qt::SkipEmptyParts);
}

QStringList adaptArgumentWords(const QStringList &words)
{
    const bool x264 = videoEncoderOf(words) == QLatin1String("libx264");
    const bool deinterlace = words.contains(QLatin1String("-deinterlace"));
    const qsizetype filters = valueIndexOf(words, {QStringLiteral("-vf")});

    QStringList adapted;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString &word = words.at(i);
        const QString next = i + 1 < words.size() ? words.at(i + 1) : QString();
        if (word == kOldAacEncoder) {
            adapted << QStringLiteral("aac");
        } else if (word == QLatin1String("-flags") && next == QLatin1String("+mv0")) {
            adapted << QStringLiteral("-mpv_flags");
        } else if (word == QLatin1String("-deinterlace")) {
            if (filters < 0)
                adapted << QStringLiteral("-vf") << QStringLiteral("yadif");
        } else if (deinterlace && i == filters) {
            adapted << QStringLiteral("yadif,") + word;
        } else if (x264 && word == QLatin1String("-rc_lookahead")) {
            adapted << QStringLiteral("-rc-lookahead");
        } else {
            adapted << word;
        }
    }
    return adapted;
}

bool converterHasEncoder(const QString &converterPath, const QString &encoder)
{
    static std::mutex lock;
    static std::map<std::pair<QString, QString>, bool> answers;

    const std::pair key(converterPath, encoder);
    std::lock_guard guard(lock);
    const auto known = answers.find(key);
    if (known != answers.end())
        return known->second;
    const bool listed = listsEncoder(encoderList(converterPath), encoder);
    answers.emplace(key, listed);
    return listed;
}

QStringList converterArgumentWords(const QString &converterPath, const QString &arguments)
{
    const QStringList words = splitArgumentWords(arguments);
    const QStringList adapted = adaptArgumentWords(words);
    if (adapted == words || converterHasEncoder(converterPath, kOldAacEncoder))
        return words;
    return adapted;
}
