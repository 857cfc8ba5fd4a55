#include "FixRunWords.h"

#include "AnalyReport.h"
#include "AppGlobals.h"
#include "CMusicLink.h"
#include "OwnDirectionDelegate.h"
#include "ReportApply.h"

#include <QCoreApplication>

// The texts are looked up under the window's name: they were the window's before these words
// were taken out of it, and the translations know them by it.

void CFixRunWords::Said(const QString& count, int code, int value)
{
    m_strCount = count;
    m_iCode = code;
    m_iValue = value;
}

void CFixRunWords::ForgetCategory()
{
    m_iCode = 0;
    m_iValue = 0;
}

bool CFixRunWords::FixPassFailed(const CAnalyReport& report) const
{
    // No song of the result has a problem fixed, whichever road brought the page here.
    return report.Tally().fixedSongs == 0;
}

QStringList CFixRunWords::FixEndHints(const CAnalyReport& report) const
{
    // Praise only for a run that fixed something, or a saved result that holds fixes to apply:
    // one whose songs all ended among the Unrecognized Songs says so.
    if (FixPassFailed(report) && m_bServiceUnreached)
        return {QCoreApplication::translate(
            "CMainUI", "The recognition service could not be reached. Please check your internet connection "
                       "and try fix again.")};
    if (FixPassFailed(report))
        return {QCoreApplication::translate(
            "CMainUI",
            "No song could be fixed this time. You can edit the songs yourself or try fix again.")};
    // The summary just reported problems left (its last count): no praise for a library that
    // still has them.
    if (m_iValue >= 1)
        return {QCoreApplication::translate(
            "CMainUI",
            "Some songs could not be fixed this time. You can edit them yourself or try fix again.")};
    return {
        QCoreApplication::translate(
            "CMainUI", "Congrats! Your library looks great now. You can apply all the results now."),
        QCoreApplication::translate("CMainUI", "Relax now. Let me take you to start a great music feast."),
        QCoreApplication::translate(
            "CMainUI", "Well done. You have defeated most of other computers. Just enjoy your music now.")};
}

QString CFixRunWords::FewNames(const QStringList& names, int named, const QString& separator)
{
    // A few names say which files to look at; the message stays short whatever the count.
    const int count = static_cast<int>(names.size());
    QStringList shown;
    for (const QString& name : names.mid(0, named))
        shown << COwnDirectionDelegate::Isolated(name); // a file name keeps its own direction
    QString joined = shown.join(separator);
    if (count > named)
        joined = QCoreApplication::translate("CMainUI", "%1 and %n more", nullptr, count - named).arg(joined);
    return joined;
}

QStringList CFixRunWords::ApplyFailureSentences(const CAnalyReport& report) const
{
    // Each sentence names one thing that failed, as what it is: the songs not written, the
    // library file, the songs whose file is gone that are still in the library, the database.
    QStringList sentences;
    // The songs not written, one sentence for each reason their files give.
    for (const WriteFailureGroup& group :
         m_applyFailures.isEmpty() ? QList<WriteFailureGroup>() : report.ApplyWork()->ApplyFailureGroups())
    {
        const int count = static_cast<int>(group.names.size());
        QString sentence;
        switch (group.reason)
        {
        case EWriteFailure::Missing:
            sentence = QCoreApplication::translate(
                "CMainUI", "%n song(s) could not be written because the file is gone: %1.", nullptr, count);
            break;
        case EWriteFailure::LeadsNowhere:
            sentence = QCoreApplication::translate(
                "CMainUI", "%n song(s) could not be written because the link to the file leads nowhere: %1.",
                nullptr, count);
            break;
        case EWriteFailure::ReadOnly:
            sentence = QCoreApplication::translate(
                "CMainUI", "%n song(s) could not be written because the file is read-only: %1.", nullptr,
                count);
            break;
        case EWriteFailure::SeveralNames:
            sentence = QCoreApplication::translate(
                "CMainUI",
                "%n song(s) could not be written because the file has more than one name (a hard "
                "link), and a write would part them: %1.",
                nullptr, count);
            break;
        case EWriteFailure::TooLarge:
            sentence = QCoreApplication::translate(
                "CMainUI", "%n song(s) could not be written because the file is larger than 4 GB: %1.",
                nullptr, count);
            break;
        case EWriteFailure::Unknown:
            sentence = QCoreApplication::translate("CMainUI", "%n song(s) could not be written: %1.", nullptr,
                                                   count);
            break;
        }
        sentences << sentence.arg(FewNames(group.names));
    }
    if (const int kept = report.ApplyWork()->ApplyLibraryUnsaved(); kept > 0)
        sentences
            << QCoreApplication::translate(
                   "CMainUI",
                   "%n song(s) were written to their files, but the library file could not be saved: %1.",
                   nullptr, kept)
                   .arg(COwnDirectionDelegate::Isolated(CMusicLink::DefaultLibraryPath()));
    if (const QStringList missing = report.ApplyWork()->ApplyMissingNotRemoved(); !missing.isEmpty())
    {
        const int count = static_cast<int>(missing.size());
        sentences << QCoreApplication::translate(
                         "CMainUI",
                         "%n song(s) whose file is missing could not be removed from the library: %1.",
                         nullptr, count)
                         .arg(FewNames(missing));
    }
    if (report.ApplyWork()->ApplyDatabaseUnsaved())
        sentences << QCoreApplication::translate("CMainUI", "The working database could not be saved: %1.")
                         .arg(COwnDirectionDelegate::Isolated(g_strDBPath));
    return sentences;
}
