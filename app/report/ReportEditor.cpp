#include "ReportEditor.h"

#include "ListItem.h"
#include "ListWidget.h"
#include "ModifyMusicInfo.h"
#include "ReportViews.h"
#include "TreeItem.h"

#include <QStackedWidget>
#include <QTreeWidget>

CReportEditor::CReportEditor(QWidget* parent, CFixWriter* writer, const CReportViews& views,
                             std::function<bool()> quiet)
    : m_views(views), m_quiet(std::move(quiet))
{
    m_pModify = new CModifyMusicInfo(parent);
    m_pModify->setObjectName(QStringLiteral("ModifyMusicinfo"));
    m_pModify->setContentsMargins(0, 0, 0, 0);
    m_pModify->SetMusicLink(nullptr, writer);
    m_pModify->hide();
}

bool CReportEditor::CommitEdits()
{
    return m_pModify->CommitEdits();
}

void CReportEditor::StopPlay()
{
    m_pModify->HideModify();
    m_pModify->SetEditorHidden(true);
}

void CReportEditor::ShowCurrent(QTreeWidgetItem* current)
{
    if (!m_quiet())
        return;
    if (auto* row = dynamic_cast<CTreeItem*>(current))
        m_pModify->ShowTrack(row->GetKind(), row->GetMusicData());
}

void CReportEditor::ShowCurrent(QListWidgetItem* current)
{
    if (!m_quiet())
        return;
    if (auto* cell = dynamic_cast<CListItem*>(current))
        m_pModify->ShowTrack(cell->GetKind(), cell->GetMusicData());
}

void CReportEditor::ShowWith(int kind, CMusicObj* track)
{
    m_pModify->SetEditorHidden(false);
    m_pModify->setVisible(true);
    m_pModify->ShowTrack(kind, track);
    if (m_pModify->IsContentHidden())
        m_pModify->EditHide();
}

void CReportEditor::FollowCurrentRow()
{
    // The row that left may have been the current one: its page made the next row current
    // without telling the editor, which would go on showing the song that left while an edit
    // typed there seemed to belong to the highlighted one.
    CMusicObj* track = nullptr;
    int kind = 0;
    CListWidget* grid = m_views.ArtworkList();
    QStackedWidget* stack = m_views.Stack();
    if (stack->currentWidget() == grid)
    {
        if (auto* cell = dynamic_cast<CListItem*>(grid->currentItem()))
        {
            grid->setCurrentItem(cell); // highlighted as well as current
            track = cell->GetMusicData();
            kind = cell->GetKind();
        }
    }
    else if (auto* tree = dynamic_cast<QTreeWidget*>(stack->currentWidget()))
    {
        if (auto* row = dynamic_cast<CTreeItem*>(tree->currentItem()))
        {
            tree->setCurrentItem(row);
            track = row->GetMusicData();
            kind = row->GetKind();
        }
    }
    if (track)
    {
        if (m_pModify->Track() != track)
            m_pModify->ShowTrack(kind, track);
        return;
    }
    // Nothing is highlighted: what the editor holds goes to its own song, then it folds away.
    m_pModify->ShowTrack(0, nullptr);
    m_pModify->HideModify();
    if (!m_pModify->IsContentHidden())
        m_pModify->EditHide();
}

void CReportEditor::Reset()
{
    m_pModify->HideModify();
    if (!m_pModify->IsContentHidden())
        m_pModify->EditHide();
    m_pModify->hide();
}
