/*
 * Builds the help page as HTML from two constant tables, one of sections and one of keys, and
 * shows it in a text browser. The tables hold the source strings only; guideText translates them
 * while the page is built, so an open guide keeps the language it was built in. showFor keeps one
 * guide per window: it looks for an open one among the window's children, makes one if there is
 * none, and brings it to the front.
 */
#include "WindowGuide.h"

#include "MessageBoxes.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QKeySequence>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Both strings go into the page unescaped, so a literal "<" or "&" in them has to be written as an
// HTML entity.
struct Section
{
    const char *heading;
    const char *text; // HTML
};

// QT_TRANSLATE_NOOP only marks a string for the translation tools and leaves it as it is. The
// lookup has to wait for guideText, since a constant table is set up before a translator can be
// installed.
const Section kSections[] = {
    {QT_TRANSLATE_NOOP("WindowGuide", "Sources"),
     QT_TRANSLATE_NOOP(
         "WindowGuide",
         "<b>Disc</b> loads the DVD in a drive; <b>Folder</b> a DVD folder (one that holds "
         "VIDEO_TS), an ISO image, or a folder of several DVDs, which you can load one by one "
         "or add to the queue all at once. Dropping a folder or an image on the window loads "
         "it too. <b>Clear</b> empties the list.")},
    {QT_TRANSLATE_NOOP("WindowGuide", "Titles"),
     QT_TRANSLATE_NOOP(
         "WindowGuide",
         "<b>Titles</b> lists the DVD's titles as a player plays them; <b>Title files</b> "
         "lists its VOB files instead. <b>All titles</b> adds the short ones (menus, logos, "
         "stills). Tick the titles to convert; click one to see it in the preview, where "
         "<b>Snapshot</b> saves the picture shown into the snapshot folder. Under the preview, "
         "choose the title's sound track, angle and subtitles; <b>Options...</b> holds the "
         "settings for every title. The <b>Output name</b> column names each file: "
         "double-click it, or press F2, to rename.")},
    {QT_TRANSLATE_NOOP("WindowGuide", "Preset and output folder"),
     QT_TRANSLATE_NOOP(
         "WindowGuide",
         "The preset decides what the files become; the line above its list says the codec, "
         "the picture size, the quality and about how many MB an hour of film makes. The "
         "<b>Recommended</b> presets at the end of the list keep the DVD's look. Type the "
         "output folder or choose it with <b>...</b>; a folder that does not exist yet is made "
         "when you say so. <b>Open</b> shows it.")},
    {QT_TRANSLATE_NOOP("WindowGuide", "Convert and the queue"),
     QT_TRANSLATE_NOOP(
         "WindowGuide",
         "<b>Convert</b> converts the ticked titles now. <b>Add to Queue</b> keeps them, with "
         "the preset and the output folder of that moment, for later: the <b>Queue</b> tab "
         "above the list shows what waits, and <b>Convert</b> then works through the queue one "
         "source after another.")},
};

struct KeyRow
{
    const char *keys; // in QKeySequence's portable form, several apart by ", "
    const char *does;
};

// Key names such as "Ctrl+Del" are not marked for translation, because QKeySequence parses them;
// only the descriptions are.
const KeyRow kKeys[] = {
    {"Ctrl+D, Ctrl+O", QT_TRANSLATE_NOOP("WindowGuide", "Disc, Folder")},
    {"Ctrl+Del", QT_TRANSLATE_NOOP("WindowGuide", "Clear")},
    {"Ctrl+Return", QT_TRANSLATE_NOOP("WindowGuide", "Convert")},
    {"Ctrl+B", QT_TRANSLATE_NOOP("WindowGuide", "Add to Queue")},
    {"Ctrl+Shift+B", QT_TRANSLATE_NOOP("WindowGuide", "the source list or the queue")},
    {"Space", QT_TRANSLATE_NOOP("WindowGuide", "tick or untick the current title")},
    {"F2", QT_TRANSLATE_NOOP("WindowGuide", "rename the current title's output")},
    {"Tab", QT_TRANSLATE_NOOP("WindowGuide", "the next control")},
    {nullptr,
     QT_TRANSLATE_NOOP("WindowGuide", "Options, Help, About")}, // the menu's keys, named in words
    {"F1", QT_TRANSLATE_NOOP("WindowGuide", "About")},
};

QString guideText(const char *text)
{
    // The context must equal the one in the QT_TRANSLATE_NOOP marks; otherwise no translation is
    // found and the source text comes back.
    return QCoreApplication::translate("WindowGuide", text);
}

// The keys as the keyboard names them in the user's language.
QString keyNames(const char *portable)
{
    // The row without a key sequence gets words instead.
    if (!portable)
        return guideText(QT_TRANSLATE_NOOP("WindowGuide", "Menu key, right click"));
    QStringList names;
    // Split first, because QKeySequence would take "Ctrl+D, Ctrl+O" for a single shortcut of two
    // strokes pressed one after the other.
    for (const QString &keys : QString::fromLatin1(portable).split(QStringLiteral(", ")))
        names << QKeySequence::fromString(keys, QKeySequence::PortableText)
                     .toString(QKeySequence::NativeText);
    return names.join(QStringLiteral(", "));
}

QString guideHtml()
{
    QString html;
    // Both texts go into one arg call, which fills the places in a single pass; a "%1" or "%2"
    // inside a text would stay untouched.
    for (const Section &section : kSections)
        html += QStringLiteral("<h3>%1</h3>\n<p>%2</p>\n")
                    .arg(guideText(section.heading), guideText(section.text));
    html += QStringLiteral("<h3>%1</h3>\n<table cellspacing=\"0\" cellpadding=\"2\">\n")
                .arg(guideText(QT_TRANSLATE_NOOP("WindowGuide", "Keys")));
    for (const KeyRow &row : kKeys)
        html += QStringLiteral("<tr><td>%1</td><td>%2</td></tr>\n")
                    .arg(keyNames(row.keys), guideText(row.does));
    return html + QStringLiteral("</table>\n");
}

} // namespace

// Qt::Window gives the guide the frame of a window of its own, while the parent still owns it and
// deletes it.
WindowGuide::WindowGuide(QWidget *parent)
    : QDialog(parent, Qt::Window), m_text(new QTextBrowser(this))
{
    setWindowTitle(tr("%1 - Help").arg(applicationTitle()));
    // A click on a link must not replace the guide's page.
    m_text->setOpenLinks(false);
    m_text->setHtml(guideHtml());
    m_text->setAccessibleName(tr("Guide to the window"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close has the reject role, so this one connection serves the button.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    const QFontMetrics metrics(m_text->font());
    resize(metrics.horizontalAdvance(QLatin1Char('x')) * 80, metrics.lineSpacing() * 44);
}

WindowGuide *WindowGuide::showFor(QWidget *window)
{
    // An empty name matches children of any name. Only direct children are searched, so a guide
    // that belongs to another window below this one is not taken.
    auto *guide = window->findChild<WindowGuide *>(QString(), Qt::FindDirectChildrenOnly);
    if (!guide) {
        guide = new WindowGuide(window);
        // A closed guide is deleted, so the next call builds a new one; the returned pointer must
        // not be used after the guide is closed.
        guide->setAttribute(Qt::WA_DeleteOnClose);
    }
    guide->show();
    guide->raise();
    guide->activateWindow();
    return guide;
}
