#include "WorkFiles.h"

#include "AnalyReport.h"
#include "AppGlobals.h"
#include "AppSettings.h"
#include "AtomicFileEdit.h"
#include "BackgroundPool.h"
#include "CMusicLink.h"
#include "CWarnMessage.h"
#include "Duplicate.h"
#include "FileDialogs.h"
#include "FixWriter.h"
#include "MusicObj.h"
#include "NativePath.h"
#include "NestedWait.h"
#include "ResultMarks.h"
#include "SpecialFolders.h"
#include "UILog.h"
#include "WorkFolderCleaner.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>

#include <atomic>
#include <memory>
#include <optional>

// The texts are looked up under the window's name: they were the window's before its files were
// taken out of it, and the translations know them by it.

namespace
{

constexpr int kMusicFolder = 10;

// Runs work on a pool thread and waits for it without blocking the GUI thread: painting and timers
// go on, user input waits until the work is done. The outcome is held by both sides and freed by
// whichever lets go last; the task marks it done before it posts the wake-up, so a loop that
// returned finds the value there.
template <typename F> auto RunAndWait(F&& work)
{
    using Result = decltype(work());
    struct Outcome
    {
        std::optional<Result> value;
        std::atomic<bool> done = false;
    };
    const auto outcome = std::make_shared<Outcome>();
    QEventLoop loop;
    const QPointer<QEventLoop> waiting(&loop);
    BackgroundPool()->start(
        [outcome, waiting, work = std::forward<F>(work)]() mutable
        {
            outcome->value.emplace(work());
            outcome->done.store(true, std::memory_order_release);
            QMetaObject::invokeMethod(
                qApp,
                [waiting]
                {
                    if (waiting)
                        waiting->quit();
                },
                Qt::QueuedConnection);
        });
    const CNestedWait nested;
    if (!outcome->done.load(std::memory_order_acquire))
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    return std::move(*outcome->value);
}

} // namespace

CWorkFiles::CWorkFiles(QObject* window, CMusicLink* link, const CAnalyReport* report, CResultMarks* marks,
                       CDuplicate* duplicate)
    : m_pMusicLink(link), m_pReport(report), m_pResultMarks(marks), m_pDuplicate(duplicate),
      m_pCleaner(new CWorkFolderCleaner(window))
{
}

void CWorkFiles::SaveProjectAs(QWidget* parent, bool engineRows, double scoreStep)
{
    QString folder;
    GetSpecialFolderPath(&folder, kMusicFolder);
    QString path = GetSaveFileName(parent, QCoreApplication::translate("CMainUI", "Save Result"), folder,
                                   ProjectFileFilter());
    if (!path.isEmpty() && !path.endsWith(QLatin1String(".zavrodata"), Qt::CaseInsensitive))
        path += QStringLiteral(".zavrodata");
    m_strProjectPath = path;
    if (SaveProject(engineRows, scoreStep))
        return;
    // What the chosen name stands for may be the reason, not its folder.
    const AtomicFileEdit::Refusal refusal =
        RunAndWait([path] { return AtomicFileEdit::refusalFor(PathToNative(path).toStdString()); });
    QString text =
        QCoreApplication::translate("CMainUI", "The project could not be saved. Please choose another "
                                               "folder and try again.");
    if (refusal == AtomicFileEdit::Refusal::SeveralNames)
        text = QCoreApplication::translate(
            "CMainUI", "The project could not be saved: the file has more than one name (a hard link), and a "
                       "save would part them. Please choose another file name and try again.");
    else if (refusal == AtomicFileEdit::Refusal::LeadsNowhere)
        text = QCoreApplication::translate(
            "CMainUI", "The project could not be saved: the file is a link that leads nowhere. Please choose "
                       "another file name and try again.");
    else if (refusal == AtomicFileEdit::Refusal::NotRegular)
        text = QCoreApplication::translate(
            "CMainUI", "The project could not be saved: the name is taken by something that is not a file. "
                       "Please choose another file name and try again.");
    CWarnMessage::ShowMessage(parent, QString(), text, 0, QString(), QString(), QString(), 0);
}

bool CWorkFiles::SaveProject(bool engineDuplicates, double scoreStep)
{
    const QString db = g_strDBPath;
    if (m_strProjectPath.isEmpty() || m_strProjectPath == db)
        return true;
    // The back end copies the database consistently into a temporary file that replaces the
    // project only when complete: a failed save leaves the old project and the database as they
    // were.
    const QString target = m_strProjectPath;
    // The copy is made beside the file itself, through a link beside the file it names: that
    // folder is where a killed save leaves the copy for the next start to clear.
    const QString itself = QFileInfo(target).canonicalFilePath();
    if (CAppSettings* settings = GetAppSettings())
        settings->SetLastProjectFolder(QFileInfo(itself.isEmpty() ? target : itself).absolutePath());
    CMusicLink* link = m_pMusicLink;
    const CAnalyReport* report = m_pReport;
    CResultMarks* marks = m_pResultMarks;
    // The duplicate engine's groups live in no database: the project is written from the rows
    // the duplicate page shows, in the form a loaded project of duplicates takes.
    const QList<ProjectRow> engineRows =
        engineDuplicates ? m_pDuplicate->EngineProjectRows() : QList<ProjectRow>();
    const int scanned = scoreStep > 0.0 ? qRound(10000.0 / scoreStep) : 0;
    int result = -1;
    if (link && !engineRows.isEmpty())
        result = RunAndWait([target, engineRows, scanned]()
                            { return CMusicLink::WriteProjectRows(target, engineRows, scanned); });
    else if (link)
        // The fixes handed to the report page's writer go into the copy too.
        result = RunAndWait(
            [link, report, marks, target]()
            {
                report->StateWriter()->WaitIdle();
                // The project opens at the stage the result has reached.
                marks->WaitWritten();
                return link->BackupMusicLibrary(target);
            });
    if (result != 0)
        WriteUILog(QStringLiteral("Copy To Save Failed:%1").arg(result));
    else
        m_pResultMarks->SetSettled(true); // all of it is in the project now
    m_strProjectPath.clear();
    return result == 0;
}

void CWorkFiles::DeleteDatabase()
{
    if (m_pResultMarks)
        m_pResultMarks->Drop();
    if (m_pMusicLink)
        m_pMusicLink->CloseMusicLibrary();
    // A database of 20 000 songs takes a while to delete: the files are renamed aside here, so
    // the next load may make its database at once, and deleted on the cleaner's thread.
    const QStringList failed = m_pCleaner->Discard(WorkDatabaseFiles());
    for (const QString& path : failed)
        WriteUILog(QStringLiteral("Delete DB Failed:%1").arg(path));
}

void CWorkFiles::EmptyFolders()
{
    CAppSettings* settings = GetAppSettings();
    if (!settings)
        return;
    // Thousands of pictures after a large fix: the folders are set aside at once and deleted
    // on the cleaner's thread.
    m_pCleaner->Empty({settings->GetPictureFolder(), settings->GetMusicFolder()});
}

QString CWorkFiles::ZDatabasePath()
{
    QString zdb = g_strDBPath;
    zdb.replace(QStringLiteral("MusicLibrary.db"), QStringLiteral("MusicLibraryz.db"));
    return zdb;
}

QStringList CWorkFiles::WorkDatabaseFiles()
{
    QStringList files = CMusicLink::DatabaseFiles(g_strDBPath);
    if (const QString zdb = ZDatabasePath(); zdb != g_strDBPath)
        files += CMusicLink::DatabaseFiles(zdb);
    return files;
}
