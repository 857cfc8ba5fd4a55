#pragma once

#include <functional>
#include <utility>

class CFixWriter;
class QListWidgetItem;
class QTreeWidgetItem;

// The report page's check boxes as exclusion words: a row or cell the user checks or unchecks, or a
// whole page unchecked at once, is written to the library through the page's writer thread.
//
// Threading: GUI thread; the writes themselves run on the writer's thread.
// Ownership: a member of the page; the writer is the page's child and outlives it.
class CReportChecks
{
public:
    // writer: the page's writer, or null while the page has no library (nothing is written then).
    explicit CReportChecks(std::function<CFixWriter*()> writer) : m_writer(std::move(writer)) {}

    // A cell of the artwork grid changed its check: its song's artwork word follows it.
    void CellChanged(QListWidgetItem* item) const;
    // A row changed; only a click on the check column (0) counts. bit: the page's MusicFlags bit.
    void RowChanged(QTreeWidgetItem* item, int column, int bit) const;
    // Every song of the page with bit is checked (value 0) or unchecked.
    void AllChanged(int bit, int value) const;

private:
    const std::function<CFixWriter*()> m_writer;
};
