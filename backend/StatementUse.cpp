#include "StatementUse.h"

#include "DurableStep.h"

CStatementUse::CStatementUse(sqlite3* db, const char* sql) : m_owned(true)
{
    if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK)
        m_stmt = nullptr;
}

void CStatementUse::noteCommitted() const
{
    if (!sqlite3_stmt_readonly(m_stmt) && sqlite3_get_autocommit(sqlite3_db_handle(m_stmt)))
        NoteDurableStep("database: row written");
}
