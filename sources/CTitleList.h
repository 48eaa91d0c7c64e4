#pragma once

#include "DvdDisc.h"

#include <QTableWidget>

// The titles of a DVD, one row each with its duration, chapter count, aspect and audio
// languages. The main title and the titles' relations are marked, the disc's selected titles
// (its main title or its episodes) ticked; minor titles (under 10 seconds, duplicates, scrambled
// copies) are hidden until the user asks for every title. Titles that cannot be read follow,
// greyed, with the cause.
class CTitleList : public QTableWidget
{
    Q_OBJECT

public:
    enum Column
    {
        kColumnTitle,
        kColumnDuration,
        kColumnChapters,
        kColumnAspect,
        kColumnAudio,
        kColumnOutputName,
        kColumnCount
    };

    explicit CTitleList(QWidget *parent = nullptr);

    void setDisc(const DvdDisc &disc);
    void clearDisc();
    const DvdDisc &disc() const { return m_disc; }
    void setMinorTitlesShown(bool shown);
    // Numbers of the ticked titles, in disc order.
    QList<int> tickedTitleNumbers() const;
    // The row that shows the title with this number; -1 when there is none.
    int rowOfTitle(int number) const;

signals:
    void titleClicked(const DvdTitle &title);

private:
    void applyRowVisibility();
    void addUnreadableRow(const DvdUnreadableTitle &title);

    DvdDisc m_disc;
    bool m_minorTitlesShown = false;
};
