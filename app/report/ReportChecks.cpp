#include "ReportChecks.h"

#include "FixWriter.h"
#include "ListItem.h"
#include "MusicFlags.h"
#include "TreeItem.h"

namespace
{
void WriteExclusion(CFixWriter* writer, CMusicObj* track, bool unchecked, int bit)
{
    if (writer && track)
        writer->ChangeState(track, unchecked ? 0 : bit, unchecked ? bit : 0);
}
} // namespace

void CReportChecks::CellChanged(QListWidgetItem* item) const
{
    if (auto* cell = dynamic_cast<CListItem*>(item))
        WriteExclusion(m_writer(), cell->GetMusicData(), cell->GetCheckState() != Qt::Checked, MF_Artwork);
}

void CReportChecks::RowChanged(QTreeWidgetItem* item, int column, int bit) const
{
    if (column != 0)
        return;
    if (auto* row = dynamic_cast<CTreeItem*>(item))
        WriteExclusion(m_writer(), row->GetMusicData(), row->checkState(0) != Qt::Checked, bit);
}

void CReportChecks::AllChanged(int bit, int value) const
{
    if (CFixWriter* writer = m_writer())
        writer->ChangeAllStates(bit, value);
}
