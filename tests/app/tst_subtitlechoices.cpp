// The window's subtitle choices on a title authored with subtitles: forced only is offered for
// the track that holds forced subtitles once the title has been looked through, and what the OCR
// has to say reaches the message at the end of the run.

#include "COrvexDVDRipperDlg.h"
#include "CSelectDVDDirDlg.h"
#include "CSourceViews.h"
#include "CTitleChoices.h"
#include "CTitleList.h"
#include "DialogDriver.h"
#include "DvdFixture.h"
#include "MessageBoxAnswerer.h"
#include "MpvView.h"
#include "PreviewPane.h"
#include "RunSummary.h"
#include "SourceController.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

const QString kSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

QStringList itemsOf(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

// Picks an entry the way the user does, so that the choice is taken as the user's.
void choose(QComboBox *combo, const QString &text)
{
    // QVERIFY2 in a helper returns from the helper alone: a missing entry marks the test as
    // failed, but the calling test runs on.
    const int index = combo->findText(text);
    QVERIFY2(index >= 0, qPrintable(text));
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for the user's own picks, so the
    // signal is sent by hand.
    emit combo->activated(index);
}

} // namespace

class SubtitleChoicesTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        AuthoredTitle title;
        title.chapterSeconds = {5};
        title.subtitleLanguages = {QStringLiteral("en"), QStringLiteral("it")};
        // One inner list per language, in the order of subtitleLanguages. The last field is true
        // just for the second English line, so English is the one track with a forced subtitle.
        title.subtitleTracks = {{{0.5, 1.8, "Where were you last night?", kSans, 28, false},
                                 {2.4, 3.8, "STAY WHERE YOU ARE.", kSans, 30, true}},
                                {{0.6, 2.0, "Dove eri ieri sera?", kSans, 28, false}}};
        m_dvd = m_work.filePath(QStringLiteral("dvd"));
        QVERIFY(authorDvd(m_dvd, {{title}}, m_work.path()));
    }

    void init()
    {
        m_dlg = std::make_unique<COrvexDVDRipperDlg>();
        // Browse gets the authored folder from this hook, so no folder picker opens that nobody
        // would answer.
        m_dlg->m_sources->m_pickDvdFolder = [this](QWidget *, const QString &) { return m_dvd; };
        m_dlg->show();
        // The driver has to exist before OnFolder is called, since the chooser is opened and
        // worked from inside that call.
        DialogDriver<CSelectDVDDirDlg> chooser([](CSelectDVDDirDlg *dlg) {
            for (QPushButton *button : dlg->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Browse..."))
                    button->click();
            }
            // OK becomes enabled some time after the folder is picked, so the click waits for it.
            QTRY_VERIFY_WITH_TIMEOUT(dlg->m_btnOK->isEnabled(), 60000);
            dlg->m_btnOK->click();
        });
        m_dlg->OnFolder();
        m_choices = m_dlg->m_sourceViews->m_titleChoices;
        QVERIFY(m_choices->m_comboSubtitles->isEnabled());
    }

    void cleanup()
    {
        m_dlg->close();
        m_dlg.reset();
    }

    void forcedOnlyIsOfferedWhereTheTrackHasForcedSubtitles()
    {
        // The forced entries are added after the load has returned, so they are waited for; the
        // comparison of the whole list must come after this.
        QTRY_VERIFY_WITH_TIMEOUT(m_choices->m_comboSubtitles->findText(
                                     QStringLiteral("Forced only, text: English")) >= 0,
                                 60000);
        // Italian gets no forced entry because its single subtitle is not forced.
        QCOMPARE(
            itemsOf(m_choices->m_comboSubtitles),
            (QStringList{"Subtitles: None", "Burn in: English", "Burn in: Italian", "Text: English",
                         "Text: Italian", "Text: all languages", "Keep as pictures",
                         "Forced only, burn in: English", "Forced only, text: English"}));
        choose(m_choices->m_comboSubtitles, QStringLiteral("Forced only, text: English"));
        const TitleChoices chosen =
            m_choices->choicesFor(m_dlg->m_sourceViews->m_titleList->disc().titles.at(0));
        QCOMPARE(chosen.subtitles, SubtitleMode::Text);
        // burnTrack also names the track in Text mode: 0 is English, the first track.
        QCOMPARE(chosen.burnTrack, 0);
        QVERIFY(chosen.forcedOnly);
    }

    // The preview shows the subtitles that the title's choice burns in, and none otherwise.
    void thePreviewShowsTheSubtitlesBurnedIn()
    {
        auto *pane = m_dlg->findChild<PreviewPane *>();
        QVERIFY(pane);
        auto *view = pane->findChild<MpvView *>();
        QTRY_VERIFY_WITH_TIMEOUT(view->hasFile(), 10000);
        QCOMPARE(pane->subtitleStream(), 0);
        // The number is the subtitle stream's id, 0x20 plus the track index, so Italian (track 1)
        // gives 0x21; 0 stands for no subtitles. Each entry changes the value left by the one
        // before, so a pane that did not react could not pass.
        const QList<std::pair<QString, int>> choices = {{"Burn in: Italian", 0x21},
                                                        {"Text: English", 0},
                                                        {"Burn in: English", 0x20},
                                                        {"Subtitles: None", 0}};
        for (const auto &[choice, stream] : choices) {
            choose(m_choices->m_comboSubtitles, choice);
            QTRY_COMPARE_WITH_TIMEOUT(pane->subtitleStream(), stream, 10000);
        }

        // The title shown again keeps its choice, with its subtitles.
        choose(m_choices->m_comboSubtitles, QStringLiteral("Burn in: Italian"));
        CTitleList *list = m_dlg->m_sourceViews->m_titleList;
        m_dlg->m_sourceViews->m_btnTitleFiles->click();
        // The stream has to drop to 0 first; otherwise the 0x21 expected below could be left over
        // from before the switch.
        QTRY_COMPARE_WITH_TIMEOUT(pane->subtitleStream(), 0, 10000);
        m_dlg->m_sourceViews->m_btnTitles->click();
        QCOMPARE(list->currentRow(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(pane->subtitleStream(), 0x21, 10000);
    }

    // Italian has no OCR data here: the run reads it with English data and says so.
    void theOcrNotesReachTheEndOfRunMessage()
    {
        choose(m_choices->m_comboSubtitles, QStringLiteral("Text: Italian"));
        const QString out = m_work.filePath(QStringLiteral("converted"));
        QVERIFY(QDir().mkpath(out));
        m_dlg->m_editOutputFolder->setText(out);
        // Installed before OnConvert, which returns only after the closing message has been
        // answered. One text means that the OCR note came in that message and not in a box of its
        // own.
        MessageBoxAnswerer answerer;
        m_dlg->OnConvert();
        QCOMPARE(answerer.texts().size(), 1);
        const QStringList made = QDir(out).entryList(QDir::Files);
        QCOMPARE(made.size(), 1);
        // The file's facts are taken from the file found in the folder, so the rest of the message
        // is compared word for word. The note follows on an indented line of its own.
        QCOMPARE(answerer.texts().first(),
                 QStringLiteral("The conversion has ended:\n") + m_dvd +
                     QStringLiteral(" (title 1): converted -> ") +
                     fileFacts(out + QLatin1Char('/') + made.first()) +
                     QStringLiteral("\n  OCR language data for \"it\" is "
                                    "not installed (package tesseract-ocr-ita); English is used"));
    }

private:
    QTemporaryDir m_work;
    QString m_dvd;
    std::unique_ptr<COrvexDVDRipperDlg> m_dlg;
    // Points into the window held by m_dlg; init sets it anew for each test, and it must not be
    // used once cleanup has run.
    CTitleChoices *m_choices = nullptr;
};

int main(int argc, char *argv[])
{
    TestEnvironment env;
    QApplication app(argc, argv);
    // Qt needs this call when resources are linked in from a static library, as they are not
    // registered by themselves there.
    Q_INIT_RESOURCE(res);
    SubtitleChoicesTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_subtitlechoices.moc"
