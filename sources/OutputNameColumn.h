#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QTableWidget;
class QTableWidgetItem;

// The last column of a list of titles or title files, "Output name": for each ticked row the file
// it converts into, its usual name or the user's own, edited in place (Enter, F2 or a double
// click). A name that cannot name a file is refused with the reason and the cell keeps its old
// name; an empty one brings the usual name back. Names that ticked rows share, or that a file in
// the output folder has, are marked with what comes of it. The rows' ticks are in column 0.
class OutputNameColumn : public QObject
{
    Q_OBJECT

public:
    // The row's usual output name with the extension; what the row is called in a mark
    // ("Title 03").
    using UsualName = std::function<QString(int row, const QString &extension)>;
    using RowName = std::function<QString(int row)>;

    OutputNameColumn(QTableWidget *list, int column, UsualName usualName, RowName rowName);

    // The extension (without a dot) that the preset gives its files.
    void setExtension(const QString &extension);
    void setOutputFolder(const QString &folder);
    // Shows each row's name and marks anew: after rows were added or ticked.
    void refresh();
    // The name the user gave the row, with the extension; empty where it keeps the usual name.
    QString chosenName(int row) const;
    // Names the row as the user had named it (a name with or without the extension).
    void setChosenName(int row, const QString &name);
    // Opens the row's name for editing; false for a row that is not ticked.
    bool editName(int row);

signals:
    // A typed name was refused, for this reason.
    void nameRefused(const QString &reason);
    // A typed name was taken.
    void nameTaken();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void takeTypedName(int row, const QString &text);
    bool isTicked(int row) const;
    QTableWidgetItem *nameItem(int row);

    QTableWidget *m_list;
    int m_column;
    UsualName m_usualName;
    RowName m_rowName;
    QString m_extension;
    QString m_outputFolder;
};
