#include "RowReaper.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QListWidgetItem>
#include <QThread>
#include <QTreeWidgetItem>

#include <algorithm>

namespace
{
// Small enough that a batch stays well under a frame on a slow machine.
constexpr size_t kBatch = 1000;
} // namespace

CRowReaper::CRowReaper(QObject* parent) : QObject(parent)
{
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, &CRowReaper::DeleteBatch);
}

CRowReaper::~CRowReaper()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (m_heir || Pending() == 0 || !app || QThread::currentThread() != app->thread())
        return;
    // A list is a widget, which must go while the application stands: its cells are taken out
    // now (cheap from the end) and go on as cells, the list itself goes here.
    for (const auto& list : m_lists)
    {
        m_cells.reserve(m_cells.size() + static_cast<size_t>(list->count()));
        while (list->count() > 0)
            m_cells.emplace_back(list->takeItem(list->count() - 1));
    }
    m_lists.clear();
    if (Pending() == 0)
        return;
    auto* heir = new CRowReaper(app);
    heir->m_heir = true;
    heir->m_rows = std::move(m_rows);
    heir->m_cells = std::move(m_cells);
    heir->m_timer.start();
    // The program ending first: what is left goes while the application still stands.
    connect(app, &QCoreApplication::aboutToQuit, heir, [heir] { delete heir; });
}

void CRowReaper::Discard(std::unique_ptr<QListWidget> list)
{
    if (!list)
        return;
    m_lists.push_back(std::move(list));
    if (!m_timer.isActive())
        m_timer.start();
}

size_t CRowReaper::Pending() const
{
    size_t pending = m_rows.size() + m_cells.size();
    for (const auto& list : m_lists)
        pending += static_cast<size_t>(list->count()) + 1;
    return pending;
}

void CRowReaper::DeleteBatch()
{
    const size_t rows = std::min(kBatch, m_rows.size());
    m_rows.resize(m_rows.size() - rows);
    const size_t cells = std::min(kBatch - rows, m_cells.size());
    m_cells.resize(m_cells.size() - cells);
    // Taken from the end each take is cheap; the list goes once it is empty.
    for (size_t budget = kBatch - rows - cells; budget > 0 && !m_lists.empty();)
    {
        QListWidget* list = m_lists.back().get();
        for (; budget > 0 && list->count() > 0; --budget)
            delete list->takeItem(list->count() - 1);
        if (list->count() == 0)
            m_lists.pop_back();
    }
    if (Pending() == 0)
    {
        m_timer.stop();
        m_rows.shrink_to_fit();
        m_cells.shrink_to_fit();
        m_lists.shrink_to_fit();
        if (m_heir)
            deleteLater();
    }
}
