// "Use as cover" in the preview: the frame shown of a DVD title is saved as a new picture in the
// data folder and becomes the loaded disc's cover, embedded by Convert; another disc starts
// without it.

#include "COrvexDVDRipperDlg.h"
#include "CSelectDVDDirDlg.h"
#include "CSourceViews.h"
#include "CTitleList.h"
#include "DialogDriver.h"
#include "DvdFixture.h"
#include "MessageBoxAnswerer.h"
#include "PreviewPane.h"
#include "SourceController.h"
#include "TestEnvironment.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

TestEnvironment environment;

bool runFfmpeg(const QStringList &arguments, QByteArray *output)
{
    QProcess process;
    process.start(ffmpegProgram(), QStringList{"-nostdin", "-v", "error", "-y"} + arguments);
    const bool ran = process.waitForFinished(60000) && process.exitCode() == 0;
    *output = process.readAllStandardOutput();
    return ran;
}

// A small grey copy of a picture, of the attached picture of an MP4 with stream.
QByteArray greyThumbnail(const QString &input, const QString &stream = QString())
{
    QStringList arguments{"-i", input};
    if (!stream.isEmpty())
        arguments << "-map" << stream;
    arguments << "-frames:v"
              << "1"
              << "-vf"
              << "scale=32:24,format=gray"
              << "-f"
              << "rawvideo"
              << "-";
    QByteArray grey;
    return runFfmpeg(arguments, &grey) ? grey : QByteArray();
}

QString attachedPictureStream(const QString &mp4)
{
    for (const QJsonValue &stream : probeJson(mp4).value("streams").toArray()) {
        if (stream["disposition"]["attached_pic"].toInt() == 1)
            return QStringLiteral("0:%1").arg(stream["index"].toInt());
    }
    return {};
}

// The mean difference of two grey pictures of one size, 0 to 255; 255 when they cannot be
// compared.
double difference(const QByteArray &a, const QByteArray &b)
{
    if (a.isEmpty() || a.size() != b.size())
        return 255;
    double sum = 0;
    for (qsizetype i = 0; i < a.size(); ++i)
        sum += qAbs(int(static_cast<unsigned char>(a[i])) - int(static_cast<unsigned char>(b[i])));
    return sum / double(a.size());
}

} // namespace

class CoverChoiceTest final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_work.isValid());
        m_dvd = m_work.filePath(QStringLiteral("MIXED_DISC_1999"));
        QVERIFY(authorDvd(m_dvd, mixedDisc(), m_work.path()));
        m_other = m_work.filePath(QStringLiteral("OTHER_DISC"));
        QVERIFY(authorDvd(m_other, chapteredDisc(), m_work.path()));
    }

    void init()
    {
        m_dlg = std::make_unique<COrvexDVDRipperDlg>();
        m_dlg->m_sources->m_pickDvdFolder = [this](QWidget *, const QString &) { return m_pick; };
        m_dlg->show();
        m_views = m_dlg->m_sourceViews;
        m_titles = m_views->m_titleList;
        m_pane = m_dlg->findChild<PreviewPane *>();
        QVERIFY(m_pane);
        m_btnCover = m_pane->findChild<QPushButton *>(QStringLiteral("coverButton"));
        QVERIFY(m_btnCover);
    }

    void cleanup()
    {
        m_dlg->close();
        m_dlg.reset();
    }

    void theChosenFrameIsEmbeddedAsTheCover()
    {
        QVERIFY(!m_btnCover->isEnabled());
        load(m_dvd);
        // A title file is no DVD title: its frame is for a snapshot only.
        m_views->m_btnTitleFiles->click();
        QSignalSpy shown(m_pane, &PreviewPane::frameShown);
        m_dlg->OnClickSourceList(0);
        QVERIFY(shown.wait(20000));
        QVERIFY(!m_btnCover->isEnabled());
        m_views->m_btnTitles->click();

        previewTitle(1);
        QTRY_VERIFY_WITH_TIMEOUT(m_btnCover->isEnabled(), 20000);
        QSignalSpy chosen(m_pane, &PreviewPane::coverChosen);
        m_btnCover->click();
        QVERIFY(chosen.wait(20000));
        const QString cover = chosen.first().first().toString();
        QCOMPARE(QFileInfo(cover).absolutePath(),
                 environment.dataHome() + QStringLiteral("/Orvex DVD To MP4/covers"));
        QVERIFY2(m_pane->status().startsWith(QStringLiteral("Cover chosen: MIXED_DISC_1999 - "
                                                            "Title 01 - ")),
                 qPrintable(m_pane->status()));
        // Only the cover: the names stay plain.
        QCOMPARE(m_views->naming().cover, cover);
        QCOMPARE(m_views->naming().layout, LibraryNaming::Layout::Plain);

        const QString out = m_work.filePath(QStringLiteral("converted"));
        QVERIFY(QDir().mkpath(out));
        m_dlg->m_editOutputFolder->setText(out);
        {
            MessageBoxAnswerer answerer;
            m_dlg->OnConvert();
        }
        const QString mp4 = out + QStringLiteral("/MIXED_DISC_1999 - Title 01.mp4");
        const QString stream = attachedPictureStream(mp4);
        QVERIFY2(!stream.isEmpty(), qPrintable(mp4));
        const double fromChosen = difference(greyThumbnail(mp4, stream), greyThumbnail(cover));
        QVERIFY2(fromChosen < 6, qPrintable(QString::number(fromChosen)));

        load(m_other, {QMessageBox::Yes});
        QVERIFY(m_views->naming().cover.isEmpty());
        QVERIFY(m_views->naming().isPlain());
    }

private:
    void load(const QString &dvd, QList<QMessageBox::StandardButton> answers = {})
    {
        m_pick = dvd;
        std::unique_ptr<MessageBoxAnswerer> replace;
        if (!answers.isEmpty())
            replace = std::make_unique<MessageBoxAnswerer>(answers);
        DialogDriver<CSelectDVDDirDlg> chooser([](CSelectDVDDirDlg *dlg) {
            for (QPushButton *button : dlg->findChildren<QPushButton *>()) {
                if (button->text() == QStringLiteral("Browse..."))
                    button->click();
            }
            QTRY_VERIFY_WITH_TIMEOUT(dlg->m_btnOK->isEnabled(), 60000);
            dlg->m_btnOK->click();
        });
        m_dlg->OnFolder();
        QTRY_VERIFY_WITH_TIMEOUT(
            m_titles->rowCount() > 0 && m_views->m_titleList->disc().source == dvd, 60000);
    }

    void previewTitle(int number)
    {
        const QPoint row =
            m_titles->visualRect(m_titles->model()->index(m_titles->rowOfTitle(number), 1))
                .center();
        QTest::mouseClick(m_titles->viewport(), Qt::LeftButton, {}, row);
    }

    QTemporaryDir m_work;
    QString m_dvd;
    QString m_other;
    QString m_pick;
    std::unique_ptr<COrvexDVDRipperDlg> m_dlg;
    CSourceViews *m_views = nullptr;
    CTitleList *m_titles = nullptr;
    PreviewPane *m_pane = nullptr;
    QPushButton *m_btnCover = nullptr;
};

QTEST_MAIN(CoverChoiceTest)
#include "tst_coverchoice.moc"
