// The window follows what is loaded and selected: the heading names the source, and the preview
// shows the selected title or title file as soon as a source loads or the view changes.
#include "COrvexDVDRipperDlg.h"

#include "CSourceViews.h"
#include "CTitleList.h"
#include "PreviewPane.h"
#include "SourceController.h"
#include "SourceHeading.h"

#include <QTableWidget>

void COrvexDVDRipperDlg::followSelection()
{
    connect(m_sources, &SourceController::sourceLoaded, m_heading, &SourceHeading::showSource);
    connect(m_sources, &SourceController::sourceReplaced, m_heading, &SourceHeading::clearSource);
    connect(m_sourceViews, &CSourceViews::viewShown, this, &COrvexDVDRipperDlg::previewSelection);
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
