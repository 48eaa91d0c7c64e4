#pragma once

#include <QList>
#include <QString>

// How far a whole conversion run has got, each title weighted by its duration: a long title
// counts for more of the run than a short one.
class RunProgress
{
public:
    // The expected duration of each title of the run, in run order; a title whose duration is
    // unknown (0) weighs as much as the average of the known ones.
    explicit RunProgress(const QList<int> &titleSeconds);

    // The share of the run done (0 to 1) while the title at index is at percent; the titles
    // before it are done.
    double fraction(int index, int percent) const;

    // Seconds left once the share done took elapsedMs; -1 while too little is done to tell.
    static int secondsLeft(qint64 elapsedMs, double fraction);

private:
    QList<double> m_weights;
    double m_total = 0;
};

// A clock text for a number of seconds: "0:07", "12:34", "1:02:03".
QString clockText(int seconds);
