#pragma once

#include "DvdStructureReader.h"
#include "LibraryNaming.h"

#include <QObject>
#include <QString>

#include <memory>

class CTitleChoices;
class CTitleList;
class ForcedSubtitleFinder;
class OutputNameColumn;
class QCheckBox;
class QLabel;
class QRadioButton;
class QTableWidget;
class QTimer;
class QWidget;

// The two views of a source in the main window: its titles (read from the IFO files) and its
// title files (the file list the window already has). A switch picks the view and remembers the
// choice; a source without readable titles shows its title files with a note saying why. The
// titles view has controls for what the selected title converts with; both views show the file
// each ticked row converts into and let the user rename it. The title file list's last column is
// the output name.
class CSourceViews : public QObject
{
    Q_OBJECT

public:
    // The title list takes the file list's place; the switch goes over switchRect, the title's
    // choices over choicesRect.
    CSourceViews(QWidget *window, QTableWidget *fileList, const QRect &switchRect,
                 const QRect &choicesRect);
    ~CSourceViews() override;

    // Reads the source's titles with m_reader (the disc's IFO files: no converter involved).
    DvdReadResult readTitles(const QString &source) const;
    // Shows a loaded source: its titles where it has any (unless the user prefers title files),
    // else its title files with the reason as a note.
    void showSource(const DvdReadResult &titles);
    void clear();

    bool hasTitles() const;
    // Whether the titles view is the one picked, shown whenever the lists are.
    bool titlesShown() const;
    // Hides both lists and the note (the queue takes their place), or shows the picked view.
    void setListsShown(bool shown);
    // Fits the title list's columns and the note to the file list's present size.
    void fitToList();
    // Ends the look for the selected title's forced subtitles (the disc is needed elsewhere).
    void stopFindingForcedSubtitles();
    // The extension (without a dot) of the preset's files, and the folder they go into: the
    // output names follow them.
    void setOutputExtension(const QString &extension);
    void setOutputFolder(const QString &folder);
    // How the titles are named for a media library; the titles' output names follow it. A new
    // source starts with plain names. The episodes of a disc without episode marks are numbered
    // in the order of runTitles (a resumed run's titles, done ones too), else of the ticked ones.
    void setNaming(const LibraryNaming &naming, const QList<int> &runTitles = {});
    const LibraryNaming &naming() const { return m_naming; }
    // The loaded disc's cover: "auto", "none" or a picture's path, whatever its naming.
    void setCover(const QString &cover);

    std::shared_ptr<const DvdStructureReader> m_reader;
    LibraryNaming m_naming;
    QList<int> m_namingTitles;
    CTitleList *m_titleList = nullptr;
    CTitleChoices *m_titleChoices = nullptr;
    QTableWidget *m_fileList = nullptr;
    QWidget *m_switchBar = nullptr;
    QRadioButton *m_btnTitles = nullptr;
    QRadioButton *m_btnTitleFiles = nullptr;
    QCheckBox *m_checkAllTitles = nullptr;
    QLabel *m_note = nullptr;
    OutputNameColumn *m_titleNames = nullptr;
    OutputNameColumn *m_fileNames = nullptr;
    // Says why a typed output name was refused, for a while.
    QLabel *m_nameNote = nullptr;
    ForcedSubtitleFinder *m_forcedFinder = nullptr;

signals:
    void titleClicked(const DvdTitle &title);
    // A source was shown, or the user switched views: the preview follows the view's selection.
    void viewShown();

private:
    void OnChooseView();
    void applyView();
    void showChoicesOfRow(int row);
    void showNameNote(const QString &text);

    bool m_preferTitleFiles = false;
    QTimer *m_nameNoteTimer = nullptr;
    bool m_listsShown = true;
};
