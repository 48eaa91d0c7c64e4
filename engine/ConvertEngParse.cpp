// Reading the converter's output: durations, title descriptions and the running position.

#include "ConvertEng.h"

#include <charconv>
#include <cmath>

namespace {

const QByteArray kDurationTag = QByteArrayLiteral("Duration:");
const QByteArray kTimeTag = QByteArrayLiteral("time=");
const QByteArray kSpeedTag = QByteArrayLiteral("speed=");
const QByteArray kFpsTag = QByteArrayLiteral("fps=");

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The number at the start of the text, read as the C library's strtod reads it (leading blanks
// skipped, the longest number prefix taken, 0 when there is none) but with a dot as the decimal
// point whatever the locale.
double leadingNumber(const QByteArray &text)
{
    const char *p = text.constData();
    const char *end = p + text.size();
    while (p != end && isBlank(*p))
        ++p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
    }
    if (p == end || *p == '+' || *p == '-')
        return 0;
    double value = 0;
    if (end - p > 2 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') &&
        std::from_chars(p + 2, end, value, std::chars_format::hex).ec == std::errc())
        return negative ? -value : value;
    if (std::from_chars(p, end, value, std::chars_format::general).ec != std::errc())
        value = 0;
    return negative ? -value : value;
}

// The number after the tag in a status line ("speed= 2.4x", "fps= 25"), 0 without one.
double taggedNumber(const QByteArray &line, const QByteArray &tag)
{
    const qsizetype at = line.lastIndexOf(tag);
    if (at < 0)
        return 0;
    const double value = leadingNumber(line.mid(at + tag.size(), 16));
    return std::isfinite(value) && value > 0 ? value : 0;
}

// A clock "HH:MM:SS.xx" in seconds, with its fraction; 0 when it is none or not after the start.
double clockSeconds(const QByteArray &text)
{
    const QList<QByteArray> fields = text.split(':');
    if (fields.size() != 3)
        return 0;
    const double seconds = leadingNumber(fields.at(0)) * 3600 + leadingNumber(fields.at(1)) * 60 +
                           leadingNumber(fields.at(2));
    return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

} // namespace

int ConvertEng::parseTime(const QByteArray &text)
{
    QList<QByteArray> fields = text.split(':');
    if (text.isEmpty() || text.endsWith(':'))
        fields.removeLast();
    if (fields.size() != 3)
        return 0;

    const double hours = leadingNumber(fields.at(0));
    const double minutes = leadingNumber(fields.at(1));
    const double seconds = leadingNumber(fields.at(2));
    const double whole = std::trunc(hours * 3600 + minutes * 60 + seconds + 0.5);
    if (!std::isfinite(whole))
        return 0;
    // The low 32 bits of the whole number.
    double low = std::fmod(whole, 4294967296.0);
    if (low < 0)
        low += 4294967296.0;
    return qint32(quint32(low));
}

int ConvertEng::durationFromProbe(const QByteArray &output)
{
    const qsizetype tag = output.indexOf(kDurationTag);
    if (tag < 0)
        return 0;
    const qsizetype comma = output.indexOf(',', tag);
    if (comma < 0)
        return 0;
    const qsizetype start = tag + kDurationTag.size();
    return parseTime(output.mid(start, comma - start));
}

QString ConvertEng::utf8ToWide(const QByteArray &bytes)
{
    return QString::fromUtf8(bytes); // invalid sequences become U+FFFD
}

void ConvertEng::parseStatusLine(const QByteArray &line)
{
    const qsizetype tag = line.lastIndexOf(kTimeTag);
    if (tag < 0)
        return;
    const qsizetype start = tag + kTimeTag.size();
    const qsizetype blank = line.indexOf(' ', start);
    const QByteArray clock = blank < 0 ? QByteArray() : line.mid(start, blank - start);
    int index = -1;
    int duration = 0;
    {
        std::lock_guard lock(m_hLock);
        if (m_current < 0 || m_current >= m_jobs.size())
            return;
        index = m_current;
        ConvertJob *job = m_jobs.at(index);
        duration = job->duration;
        job->speed = taggedNumber(line, kSpeedTag);
        job->fps = taggedNumber(line, kFpsTag);
        if (const double seconds = clockSeconds(clock); seconds > 0)
            job->position = seconds;
    }
    if (duration == 0)
        return;

    const int time = blank < 0 ? 0 : parseTime(clock);
    if (time != 0) {
        // Both as unsigned: a negative clock reads as a very large time.
        const double percent = double(quint32(time)) * 100 / double(quint32(duration));
        setProgress(index, percent > 100 ? 100 : int(percent));
    }
}
