// Save Project killed after each of its durable steps: the manager holds a working database of a
// few megabytes open and copies it over an older project, as the window's save does. Started
// again, the project is the old one whole or the new one whole, the working database is as it
// was and is offered to continue, and nothing of the copy is left.
#include "CrashExplorer.h"
#include "DatabaseCopy.h"
#include "ManagerFixture.h"
#include "MusicManageInterface.h"

#include <gtest/gtest.h>

#include <QDir>

#include <iostream>

using namespace tidewell::test;

namespace
{

QString Database(const QString& world)
{
    return world + "/data/MusicLibrary.db";
}

QString Project(const QString& world)
{
    return world + "/Music/result.zavrodata";
}

QList<ProjectRow> Rows(int count, const QString& name)
{
    QList<ProjectRow> rows;
    for (int i = 0; i < count; ++i)
    {
        ProjectRow row;
        row.info.PersistentID = QString::number(0x10000 + i, 16);
        row.info.Name = QStringLiteral("%1 %2 ").arg(name).arg(i).repeated(8);
        row.info.Artist = QStringLiteral("Artist %1").arg(i % 40);
        row.info.Location = QStringLiteral("/music/%1/%2.mp3").arg(i % 40).arg(i);
        row.absence = 0x800;
        row.type = RunModeFiles;
        rows << row;
    }
    return rows;
}

// The start's clearing of what a run left, over the places the window gives it, and its offer.
void StartAgain(const QString& world)
{
    const bool copiesRemain = ClearLeftovers({Database(world),
                                              {world + "/Music/iTunes/iTunes Music Library.xml"},
                                              {world + "/data", world + "/Music"},
                                              world + "/Zavro_Recycle Bin"});
    tellExplorer(copiesRemain ? "copies remain in the recycle folder" : "no copies remain");
    const QString left = CheckLeftDatabase(Database(world));
    tellExplorer(left.isEmpty() ? "the left run is offered" : "no offer: " + left);
}

} // namespace

TEST(SaveProjectCrash, TheProjectIsOldOrNewWholeAndTheDatabaseAsItWas)
{
    switch (crashPhase())
    {
    case CrashPhase::Prepare:
        QDir().mkpath(crashWorld() + "/data/logs");
        QDir().mkpath(crashWorld() + "/Music");
        ASSERT_EQ(WriteProjectRows(Database(crashWorld()), Rows(10000, "Working"), 10000), 0);
        ASSERT_EQ(WriteProjectRows(Project(crashWorld()), Rows(10, "Old"), 10), 0);
        return;
    case CrashPhase::Run:
    {
        const QString world = crashWorld();
        MusicManageHandle manager = MM_Create(qPrintable(world + "/data/logs"), qPrintable(world + "/data"),
                                              qPrintable(world + "/Zavro_Recycle Bin"));
        ASSERT_TRUE(manager);
        ASSERT_EQ(MM_LoadMusicLibrary(manager, "", qPrintable(Database(world)), RunModeProject), 0);
        manager_test::Recorder load;
        const MusicCallback callback = load.Make(RunStateLoad);
        ASSERT_EQ(MM_LoadMusicList(manager, &callback), 0);
        ASSERT_TRUE(load.WaitForFinal());
        EXPECT_EQ(MM_BackupMusicLibrary(manager, qPrintable(Database(world)), qPrintable(Project(world))), 0);
        MM_Destroy(manager);
        return;
    }
    case CrashPhase::Recover:
        return StartAgain(crashWorld());
    case CrashPhase::Explore:
        break;
    }
    CrashRoad road;
    road.name = "save project";
    road.arguments = {"--gtest_filter=SaveProjectCrash.TheProjectIsOldOrNewWholeAndTheDatabaseAsItWas"};
    road.mayEndAsBefore = true;
    road.snapshot = [](const QString& world)
    {
        QStringList lines = filesUnder(
            world, {"data/MusicLibrary.db", "Music/result.zavrodata", "data/logs", "Zavro_Recycle Bin"});
        for (const QString& row : databaseRows(Database(world)))
            lines << "working " + row;
        for (const QString& row : databaseRows(Project(world)))
            lines << "project " + row;
        return lines;
    };
    road.check = [](const CrashKill& kill, const QString& world)
    {
        QStringList faults;
        if (kill.told != QStringList{"no copies remain", "the left run is offered"})
            faults << "the start told: " + kill.told.join(" / ");
        if (const QString project = CheckProjectDatabase(Project(world)); !project.isEmpty())
            faults << project;
        return faults;
    };
    const CrashExploration found = exploreCrashes(road);
    EXPECT_TRUE(found.faults().isEmpty()) << found.faults().join('\n').toStdString();
    EXPECT_GE(found.stepNames.filter("pages written").size(), 3) << found.stepNames.join('\n').toStdString();
    std::cout << found.summary().toStdString() << '\n';
}
