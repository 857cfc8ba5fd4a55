#pragma once

#include <QString>
#include <QStringList>

class CAnalyReport;
class CDuplicate;
class CMusicLink;
class CResultMarks;
class CWorkFolderCleaner;
class QObject;
class QWidget;

// The files of the window's result: the working database, saved into the user's project or
// deleted when the result goes, and the work folders a fix pass fills with pictures and songs.
//
// Threading: GUI thread. A project's copy runs on a pool thread and the deletions on the
// cleaner's thread; the GUI thread processes events (not the user's input) while a copy runs.
// Ownership: the window owns this; the cleaner is the window's child.
class CWorkFiles
{
public:
    // The window's link, report page, result marks and duplicate page, which outlive this.
    CWorkFiles(QObject* window, CMusicLink* link, const CAnalyReport* report, CResultMarks* marks,
               CDuplicate* duplicate);

    CWorkFolderCleaner* Cleaner() const { return m_pCleaner; }

    // The project the run was loaded from (the working database itself for a new run or a
    // continued one), or the one Save Project writes to.
    void SetProjectPath(const QString& path) { m_strProjectPath = path; }
    const QString& ProjectPath() const { return m_strProjectPath; }
    // Closing and Home never write the user's project file: it changes only when the user saves.
    void ForgetProject() { m_strProjectPath.clear(); }
    // Save Project: asks where (parent's file question), saves the working database there, and
    // says why when that failed. engineRows: a duplicate result of the duplicate engine, whose
    // groups live in no database; scoreStep: the result's score step (the songs scanned).
    void SaveProjectAs(QWidget* parent, bool engineRows, double scoreStep);
    // Saves the working database into the project path when there is one other than itself;
    // false when the copy failed, the old project file and the working database then stay as
    // they were. The project path is forgotten either way.
    bool SaveProject(bool engineRows, double scoreStep);
    // The working database goes: the marks dropped, the library closed, its files set aside for
    // the cleaner's thread.
    void DeleteDatabase();
    // The picture and music work folders are set aside at once and deleted on the cleaner's thread.
    void EmptyFolders();

    // The working database's files, with the older z database's.
    static QStringList WorkDatabaseFiles();
    static QString ZDatabasePath();

private:
    CMusicLink* m_pMusicLink = nullptr;
    const CAnalyReport* m_pReport = nullptr;
    CResultMarks* m_pResultMarks = nullptr;
    CDuplicate* m_pDuplicate = nullptr;
    CWorkFolderCleaner* m_pCleaner = nullptr;
    QString m_strProjectPath;
};
