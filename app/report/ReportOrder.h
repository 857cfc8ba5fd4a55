#pragma once

#include <QHash>

class CListWidget;
class CMusicObj;
class QTreeWidget;

// Each song's place in the analysis: every list of the report page keeps its rows in this order,
// whenever they came, as the page built from the stored result lists them.
//
// Threading: GUI thread. Ownership: a member of the page; the tracks are the music manager's.
class CReportOrder
{
public:
    void Note(CMusicObj* track, int order) { m_order.insert(track, order); }
    // The song's place, or -1 for a song never noted.
    int Of(CMusicObj* track) const { return m_order.value(track, -1); }
    void Clear() { m_order.clear(); }
    void Reserve(int count) { m_order.reserve(count); }
    // Where a row of the song goes in its list: before the first row of a later song.
    int Place(const QTreeWidget* tree, CMusicObj* track) const;
    int Place(const CListWidget* list, CMusicObj* track) const;

private:
    QHash<CMusicObj*, int> m_order;
};
