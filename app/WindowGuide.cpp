#include "WindowGuide.h"

#include "MessageBoxes.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

const char kGuide[] = R"(
<h3>Sources</h3>
<p><b>Disc</b> loads the DVD in a drive; <b>Folder</b> a DVD folder (one that holds VIDEO_TS),
an ISO image, or a folder of several DVDs, which you can load one by one or add to the queue
all at once. Dropping a folder or an image on the window loads it too. <b>Clear</b> empties the
list.</p>
<h3>Titles</h3>
<p><b>Titles</b> lists the DVD's titles as a player plays them; <b>Title files</b> lists its
VOB files instead. <b>All titles</b> adds the short ones (menus, logos, stills). Tick the titles
to convert; click one to see it in the preview, where <b>Snapshot</b> saves the picture shown
into the snapshot folder. Under the preview, choose the title's sound track, angle and
subtitles; <b>Options...</b> holds the settings for every title. The <b>Output name</b> column
names each file: double-click it, or press F2, to rename.</p>
<h3>Preset and output folder</h3>
<p>The preset decides what the files become; the line above its list says the codec, the
picture size, the quality and about how many MB an hour of film makes. The <b>Recommended</b>
presets at the end of the list keep the DVD's look. Type the output folder or choose it with
<b>...</b>; a folder that does not exist yet is made when you say so. <b>Open</b> shows it.</p>
<h3>Convert and the queue</h3>
<p><b>Convert</b> converts the ticked titles now. <b>Add to Queue</b> keeps them, with the
preset and the output folder of that moment, for later: the <b>Queue</b> tab above the list
shows what waits, and <b>Convert</b> then works through the queue one source after another.</p>
<h3>Keys</h3>
<table cellspacing="0" cellpadding="2">
<tr><td>Ctrl+D, Ctrl+O</td><td>Disc, Folder</td></tr>
<tr><td>Ctrl+Del</td><td>Clear</td></tr>
<tr><td>Ctrl+Return</td><td>Convert</td></tr>
<tr><td>Ctrl+B</td><td>Add to Queue</td></tr>
<tr><td>Ctrl+Shift+B</td><td>the source list or the queue</td></tr>
<tr><td>Space</td><td>tick or untick the current title</td></tr>
<tr><td>F2</td><td>rename the current title's output</td></tr>
<tr><td>Tab</td><td>the next control</td></tr>
<tr><td>Menu key, right click</td><td>Options, Help, About</td></tr>
<tr><td>F1</td><td>About</td></tr>
</table>
)";

} // namespace

WindowGuide::WindowGuide(QWidget *parent)
    : QDialog(parent, Qt::Window), m_text(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("%1 - Help").arg(applicationTitle()));
    m_text->setOpenLinks(false);
    m_text->setHtml(QString::fromUtf8(kGuide));
    m_text->setAccessibleName(QStringLiteral("Guide to the window"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    const QFontMetrics metrics(m_text->font());
    resize(metrics.horizontalAdvance(QLatin1Char('x')) * 80, metrics.lineSpacing() * 44);
}

WindowGuide *WindowGuide::showFor(QWidget *window)
{
    auto *guide = window->findChild<WindowGuide *>(QString(), Qt::FindDirectChildrenOnly);
    if (!guide) {
        guide = new WindowGuide(window);
        guide->setAttribute(Qt::WA_DeleteOnClose);
    }
    guide->show();
    guide->raise();
    guide->activateWindow();
    return guide;
}
