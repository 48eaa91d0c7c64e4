// The window follows what is loaded and selected: the heading names the source, and the preview
// shows the selected title or title file as soon as a source loads or the view changes, and the
// title the keyboard moves to in the titles view once it rests there.
#include "COrvexDVDRipperDlg.h"

#include "CSourceViews.h"
#include "CTitleList.h"
#include "PreviewPane.h"
#include "SettledCurrentRow.h"
#include "SourceController.h"
#include "SourceHeading.h"

#include <QTableWidget>

namespace {

// Long enough to pass over the rows a held arrow key runs through, short enough to feel at once.
constexpr int kTitlePreviewPauseMs = 250;

} // namespace

void COrvexDVDRipperDlg::followSelection()
{
    connect(m_sources, &SourceController::sourceLoaded, m_heading, &SourceHeading::showSource);
    connect(m_sources, &SourceController::sourceReplaced, m_heading, &SourceHeading::clearSource);
    connect(m_sourceViews, &CSourceViews::viewShown, this, &COrvexDVDRipperDlg::previewSelection);
    const auto *settled = new SettledCurrentRow(m_sourceViews->m_titleList, kTitlePreviewPauseMs);
    connect(settled, &SettledCurrentRow::settled, this, [this] {
        // A click has shown the row already, with no pause.
        if (m_sourceViews->titlesShown() && currentTitleNumber() != m_previewedTitle)
            previewSelection();
    });
}

int COrvexDVDRipperDlg::currentTitleNumber() const
{
    const CTitleList &list = *m_sourceViews->m_titleList;
    return list.disc().titles.value(list.currentRow()).number;
}

void COrvexDVDRipperDlg::previewSelection()
{
    if (!m_pPlayer || m_sources->source().isEmpty())
        return;
    if (m_sourceViews->titlesShown()) {
        const CTitleList &list = *m_sourceViews->m_titleList;
        const int row = list.currentRow();
        if (row >= 0 && row < list.disc().titles.size())
            previewTitle(list.disc().titles.at(row));
        return;
    }
    if (m_listSources->rowCount() > 0)
        OnClickSourceList(qMax(0, m_listSources->currentRow()));
}
