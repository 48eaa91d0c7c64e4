#pragma once

#include <QObject>

class QTableWidget;
class QTimer;

// Tells of a list's current row once it has stayed there for a pause: holding an arrow key over
// a slow disc then loads only the row the key stops on, not every row it passes.
class SettledCurrentRow final : public QObject
{
    Q_OBJECT

public:
    SettledCurrentRow(QTableWidget *list, int pauseMs);

signals:
    void settled(int row);

private:
    QTableWidget *m_list = nullptr;
    QTimer *m_timer = nullptr;
};
