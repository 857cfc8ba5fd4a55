// Save Project killed after each of its durable steps: the manager holds a working database of a
// few megabytes open and copies it over an older project, as the window's save does (and Load
// Saved Result the other way). Started again, each file is the old one whole or the new one
// whole, the working database is offered to continue, and nothing of the copy is left.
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
        rows << ProjectRow{};
        rows.back().info.Name = QStringLiteral("%1 %2 ").arg(name).arg(i).repeated(8);
        rows.back().info.Location = QStringLiteral("/music/%1/%2.mp3").arg(i % 40).arg(i);
        rows.back().type = RunModeFiles;
    }
    return rows;
}

// The start's clearing of what a run left, over the places the window gives it, and its offer.
void StartAgain(const QString& world)
{
    const bool moveCut = ClearLeftovers({Database(world),
                                         {world + "/Music/iTunes/iTunes Music Library.xml"},
                                         {world + "/data", world + "/Music"},
                                         world + "/Zavro_Recycle Bin"})
                             .moveCut;
    tellExplorer(moveCut ? "copies remain in the recycle folder" : "no copies remain");
    const QString left = CheckLeftDatabase(Database(world));
    tellExplorer(left.isEmpty() ? "the left run is offered" : "no offer: " + left);
}

} // namespace

// Also the other way, as Load Saved Result places a project as the working database.
class SaveProjectCrash : public ::testing::TestWithParam<bool>
{
};

INSTANTIATE_TEST_SUITE_P(Copies, SaveProjectCrash, ::testing::Values(false, true),
                         [](const auto& copy) { return copy.param ? "LoadSaved" : "Save"; });

TEST_P(SaveProjectCrash, TheProjectIsOldOrNewWholeAndTheDatabaseAsItWas)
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
        ASSERT_EQ(MM_LoadMusicLibrary(manager, "", qPrintable(Database(world)), RunModeProject), 0);
        manager_test::Recorder load;
        const MusicCallback callback = load.Make(RunStateLoad);
        ASSERT_EQ(MM_LoadMusicList(manager, &callback), 0);
        ASSERT_TRUE(load.WaitForFinal());
        const bool copied = GetParam() ? PlaceProjectAsDatabase(Project(world), Database(world)).isEmpty()
                                       : MM_BackupMusicLibrary(manager, qPrintable(Database(world)),
                                                               qPrintable(Project(world))) == 0;
        EXPECT_TRUE(copied);
        MM_Destroy(manager);
        return;
    }
    case CrashPhase::Recover:
        return StartAgain(crashWorld());
    case CrashPhase::Explore:
        break;
    }
    CrashRoad road;
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    road.name = GetParam() ? "load saved result" : "save project";
    road.arguments = {QStringLiteral("--gtest_filter=%1.%2").arg(test->test_suite_name(), test->name())};
    road.mayEndAsBefore = true;
    road.snapshot = [](const QString& world)
    {
        return filesUnder(world, {"data/MusicLibrary.db", "Music/result.zavrodata", "data/logs",
                                  "Zavro_Recycle Bin"}) +
               databaseRows(Database(world)) + QStringList{"project:"} + databaseRows(Project(world));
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
    EXPECT_TRUE(GetParam() || found.stepNames.filter("pages written").size() >= 3)
        << found.stepNames.join('\n').toStdString();
    std::cout << found.summary().toStdString() << '\n';
}
