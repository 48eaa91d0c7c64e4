#pragma once

#include <QByteArray>
#include <QSet>

// The pictures that a conversion could not decode whole, read from the converter's lines: each
// frame that its decoder reports as corrupt or could not decode, and the frames that the
// converter repeated to cover the gap where data was lost (counted only between two status lines
// that saw a decode error, since film on a DVD repeats frames all along).
class PictureDamage
{
public:
    // One complete line of the converter's output.
    void readLine(const QByteArray &line);
    // Counts what the last lines reported; call once the converter has ended.
    void finish();
    // The input is being cut short by a stop: the pictures left unfinished where it ends, and
    // whatever the converter reports from here on, are no damage of the source.
    void stopCounting();

    // Seconds of damaged pictures, and the position in the output where they begin (-1 without).
    double seconds() const { return m_seconds; }
    double startSeconds() const { return m_start; }

private:
    void readStreamLine(const QByteArray &line);
    void count(double frames);

    bool m_stopped = false;
    bool m_inInput = false;
    QSet<int> m_videoStreams; // indexes of the input's video streams
    double m_frameSeconds = 1.0 / 25;
    bool m_outputRate = false; // m_frameSeconds is the output's, which wins over the input's
    int m_pendingFrames = 0;   // damaged frames reported since the last status line
    double m_dup = 0;          // frames repeated so far, as the last status line said
    double m_position = 0;     // the output's position at the last status line
    double m_seconds = 0;
    double m_start = -1;
};
