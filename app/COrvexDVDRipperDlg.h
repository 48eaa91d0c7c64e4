#pragma once

#include "CTextToolBar.h"
#include "ElidedLabel.h"
#include "FolderFields.h"
#include "GrowingLayout.h"
#include "PresetCatalogue.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>

class AppLifetime;
class CSourceViews;
class DiscInsertions;
struct DvdTitle;
class ListTabs;
class PreviewPane;
class QueueController;
class RunController;
class SettingsWriter;
class SourceController;
class SourceHeading;
class QComboBox;
class QFrame;
class QLineEdit;
class QPushButton;
class QTableWidget;

// The main window: the source list (or the queue in its place), the preset choice, the output
// and snapshot folders, the toolbar commands and the preview pane.
class COrvexDVDRipperDlg : public QDialog
{
    Q_OBJECT

public:
    explicit COrvexDVDRipperDlg(QWidget *parent = nullptr);
    ~COrvexDVDRipperDlg() override;

    int DoModal();
    void UpdateData(bool saveAndValidate);

    // Loads a DVD source into the list, replacing the one shown; false when it could not be read
    // (after saying why) or its load was cancelled.
    bool loadTitles(const QString &source);
    // At start-up: offers, one run after another, to convert the titles that interrupted runs
    // left, as their journals say.
    void offerToResume();
    // Loads a DVD folder or ISO image given from outside (a drop, the command line, a later start
    // of the application) once the window is free, and brings the window forward.
    void openGiven(const QString &source);
    // Adds the ticked titles or title files with the present choices to the queue.
    void addToQueue();
    // Each DVD of a folder of several, loaded in turn, goes to the queue as Add to Queue takes it.
    void queueAll(const QStringList &dvds);
    // Picks the preset of that name in the present category, when it has one.
    void selectPreset(const QString &name);
    // The file extension of the picked preset, without a dot.
    QString presetExtension() const;

    // Widths of the columns "FileName", "Duration" and "Format" for a list client width: they
    // share what the column "Output name" leaves of the list's.
    static std::array<int, 3> sourceColumnWidths(int clientWidth);
    // Width of the column "Output name" for the list's client width.
    static int outputNameColumnWidth(int clientWidth);

    // Modal platform windows, replaceable by tests.
    std::function<QString(QWidget *owner)> m_browseForFolder;
    // Shows a folder in the file manager, or a file (a run's log) in its viewer; false when none
    // could be started.
    std::function<bool(const QString &folder)> m_openFolder;

    CTextToolBar *m_toolBar = nullptr;
    SourceController *m_sources = nullptr;
    QueueController *m_queue = nullptr;
    DiscInsertions *m_discInsertions = nullptr;
    QString m_strOutputFolder;
    QTableWidget *m_listSources = nullptr;
    SourceHeading *m_heading = nullptr; // above the list: what is loaded
    ListTabs *m_listTabs = nullptr;     // above the list: the source or the queue
    CSourceViews *m_sourceViews = nullptr;
    PresetCatalogue *m_pCatalogue = nullptr;
    QString m_strPresetArgs;
    QComboBox *m_comboCategory = nullptr;
    QComboBox *m_comboPreset = nullptr;
    ElidedLabel *m_labelPresetGuide = nullptr; // what the selected preset makes
    QString m_strSnapshotFolder;
    PreviewPane *m_pPlayer = nullptr;

    QLineEdit *m_editOutputFolder = nullptr;    // 1006
    QLineEdit *m_editSnapshotFolder = nullptr;  // 1013
    QLineEdit *m_editCategory = nullptr;        // 1022
    QPushButton *m_btnBrowseOutput = nullptr;   // 1004
    QPushButton *m_btnOpenOutput = nullptr;     // 1005
    QPushButton *m_btnBrowseSnapshot = nullptr; // 1017
    QFrame *m_previewFrame = nullptr;           // 1015

public slots:
    void OnSysCommand(int id);
    void OnBrowseOutputFolder() { m_folders->browseOutput(); }
    void OnOpenOutputFolder() { m_folders->openOutput(); }
    void OnDisc();
    void OnFolder();
    void OnClear();
    void OnConvert();
    void OnSelchangeCategory();
    void OnSelchangePreset();
    void OnClickSourceList(int row);
    void OnBrowseSnapshotFolder() { m_folders->browseSnapshot(); }
    // The settings of how DVD titles convert.
    void OnOptions();
    // How the loaded disc's titles are named for a media library (CNameAsDlg).
    void OnNameAs();
    // The application was asked to end (SIGTERM, SIGINT, SIGHUP): the work under way is stopped
    // as a confirmed Stop would stop it, the settings are saved and the window closes; a second
    // request, or work that does not end in time, ends everything at once.
    void endOnSignal();

protected:
    void setVisible(bool visible) override;
    void accept() override {}
    void reject() override {}
    void closeEvent(QCloseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createControls();
    void OnInitDialog();
    bool CreateToolBar();
    bool CreatePreview();
    void OnCommand(int commandId);
    void OnClose();
    void OnDestroy();
    void setupLayout(QSize templateSize);
    void setupTabOrder();
    void fitColumns();
    // The queue's pane in the source lists' place, or the lists again.
    void showQueue(bool shown);
    void previewTitle(const DvdTitle &title);
    // The preview shows the subtitles the title's choices burn in, none otherwise.
    void previewSubtitles(const DvdTitle &title);
    // The heading and the preview follow the source and the selection.
    void followSelection();
    void previewSelection();
    // The number of the title the titles view's current row shows; 0 for none.
    int currentTitleNumber() const;
    // Takes the fields' folders, then writes the settings.
    void saveSettings();
    // Writes the settings as the window holds them.
    void writeSettings();
    // Writes the settings soon: one of them changed.
    void settingsChanged();

    GrowingLayout m_layout;
    AppLifetime *m_lifetime = nullptr;
    RunController *m_runs = nullptr;
    FolderFields *m_folders = nullptr;
    SettingsWriter *m_settingsWriter = nullptr;
    bool m_initialized = false;
    bool m_destroyed = false;
    int m_previewedTitle = 0; // the number of the DVD title in the preview; 0 for none
};
