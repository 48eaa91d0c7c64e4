/*
 * Shows a log file in a read-only text view and lets the user copy or save it. The file is read
 * once, while the window is built, and both buttons then work from the text in the view, so lines
 * added to the file later do not appear. The save path comes from a replaceable function, which
 * starts out as the file dialog in askSavePath.
 */
#include "ActivityLogWindow.h"

#include "MessageBoxes.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {

QString askSavePath(QWidget *parent, const QString &suggested)
{
    return QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("ActivityLogWindow", "Save the activity log"),
        suggested,
        QCoreApplication::translate("ActivityLogWindow",
                                    "Text files (*.txt *.log);;All files (*)"));
}

} // namespace

ActivityLogWindow::ActivityLogWindow(const QString &logPath, QWidget *parent)
    : QDialog(parent, Qt::Window), m_askSavePath(&askSavePath), m_text(new QPlainTextEdit(this)),
      m_logPath(logPath)
{
    setWindowTitle(tr("Activity log - %1").arg(QFileInfo(logPath).fileName()));
    m_text->setReadOnly(true);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    QFile file(logPath);
    // A file that cannot be opened still gives a usable window, with the reason standing where the
    // log would be.
    if (file.open(QIODevice::ReadOnly))
        m_text->setPlainText(QString::fromUtf8(file.readAll()));
    else
        m_text->setPlainText(tr("The log \"%1\" could not be read: %2")
                                 .arg(QDir::toNativeSeparators(logPath), file.errorString()));

    auto *buttons = new QDialogButtonBox(this);
    m_btnCopy = buttons->addButton(tr("Copy"), QDialogButtonBox::ActionRole);
    m_btnSaveAs = buttons->addButton(tr("Save as..."), QDialogButtonBox::ActionRole);
    buttons->addButton(QDialogButtonBox::Close);
    connect(m_btnCopy, &QPushButton::clicked, this, &ActivityLogWindow::copy);
    connect(m_btnSaveAs, &QPushButton::clicked, this, &ActivityLogWindow::saveAs);
    // The Close button has the reject role, so a click on it arrives here as rejected.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    const QFontMetrics metrics(m_text->font());
    // Room for about 100 characters by 30 lines of the fixed font, less what the buttons and
    // margins take: at 8 by 16 pixels a character, 800 by 480.
    resize(metrics.horizontalAdvance(QLatin1Char('x')) * 100, metrics.lineSpacing() * 30);
}

void ActivityLogWindow::copy()
{
    QString selected = m_text->textCursor().selectedText();
    // The selection keeps its line ends as paragraph separators.
    QGuiApplication::clipboard()->setText(
        selected.isEmpty() ? m_text->toPlainText()
                           : selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n')));
}

void ActivityLogWindow::saveAs()
{
    // Only the name is kept from the log's own path: /tmp/x/run.log is suggested as run.log in the
    // home folder.
    const QString suggested = QDir::homePath() + QLatin1Char('/') + QFileInfo(m_logPath).fileName();
    const QString path = m_askSavePath(this, suggested);
    if (path.isEmpty())
        return;
    // QSaveFile writes beside the target and replaces it only in commit, so a failed save leaves
    // an existing file as it was. The chain below stops at the first step that fails, and
    // errorString tells of that step.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(m_text->toPlainText().toUtf8()) < 0 ||
        !file.commit())
        showMessage(this, tr("The log could not be saved as \"%1\": %2")
                              .arg(QDir::toNativeSeparators(path), file.errorString()));
}
