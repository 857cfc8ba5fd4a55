// Sixteen restores at once in folder mode, as the duplicate page's restore threads make them, of
// copies the program removed (two share each file name, so the recycle folder numbers them),
// killed after each of their durable steps. Started again, the start puts the cut-short moves
// right and says so exactly when one was under way; the continued result restores the rest.
#include "AudioFixture.h"
#include "CrashExplorer.h"
#include "DatabaseCopy.h"
#include "ManagerFixture.h"
#include "MusicFlags.h"
#include "MusicManageInterface.h"
#include "MusicObj.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <iostream>
#include <latch>
#include <thread>

using namespace tidewell::test;

namespace
{

constexpr int kCopies = 16;

QString Database(const QString& world)
{
    return world + "/data/MusicLibrary.db";
}

// The process's manager over the world's folders, destroyed however the phase ends.
struct Manager
{
    MusicManageHandle handle;
    explicit Manager(const QString& world)
        : handle(MM_Create(qPrintable(world + "/data/logs"), qPrintable(world + "/data"),
                           qPrintable(world + "/Zavro_Recycle Bin")))
    {
    }
    ~Manager() { MM_Destroy(handle); }

    bool Load(const QString& world, int mode, const QStringList& files = {}) const
    {
        std::vector<QByteArray> paths;
        std::vector<const char*> names;
        for (const QString& file : files)
            names.push_back(paths.emplace_back(QFile::encodeName(file)).constData());
        manager_test::Recorder load;
        const MusicCallback callback = load.Make(RunStateLoad);
        return MM_LoadMusicLibrary(handle, "", qPrintable(Database(world)), mode) == 0 &&
               (names.empty() ||
                MM_AddMusicFiles(handle, static_cast<int>(names.size()), names.data()) == 0) &&
               MM_LoadMusicList(handle, &callback) == 0 && load.WaitForFinal();
    }

    // The loaded tracks the duplicate page shows as removed, with their state.
    std::vector<std::pair<CMusicObj*, int>> Removed() const
    {
        std::vector<std::pair<CMusicObj*, int>> removed;
        for (int i = 0; i < MM_GetMusicCount(handle, nullptr, nullptr); ++i)
        {
            CMusicObj* track = nullptr;
            int state = 0;
            if (MM_GetMusicObj(handle, i, &track, nullptr, &state, nullptr) == 0 &&
                (state & MF_RemovalApplied))
                removed.emplace_back(track, state);
        }
        return removed;
    }

    // A restore as the duplicate page makes it: the restore, then the page's mark cleared.
    int Restore(CMusicObj* track, int state) const
    {
        const int result = MM_ApplyiTunesMusicInfo(handle, track, MF_Restore, 0);
        if (result == 0)
            MM_SetMusicState(handle, track, state & ~MF_RemovalApplied);
        return result;
    }
};

// Songs in Music/Songs and a copy of each in Music/Copies0 or Copies1 (eight each, named alike),
// loaded in folder mode and every copy removed to the recycle folder, marked as the page marks it.
void Prepare(const QString& world)
{
    const QStringList songs = makeSongFolder(world + "/Music/Songs", kCopies, "Song", "song", false);
    ASSERT_EQ(songs.size(), kCopies);
    QStringList copies;
    for (int i = 0; i < kCopies; ++i)
    {
        copies << QStringLiteral("%1/Music/Copies%2/song%3.mp3").arg(world).arg(i / 8).arg(i % 8);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(copies.back()).absolutePath()) &&
                    QFile::copy(songs[i], copies.back()));
    }
    const Manager manager(world);
    ASSERT_TRUE(manager.Load(world, RunModeDuplicateFiles, songs + copies));
    for (int i = 0; i < MM_GetMusicCount(manager.handle, nullptr, nullptr); ++i)
    {
        CMusicObj* track = nullptr;
        MusicInfo* info = nullptr;
        int state = 0;
        ASSERT_EQ(MM_GetMusicObj(manager.handle, i, &track, nullptr, &state, nullptr), 0);
        ASSERT_EQ(MM_GetMusicRecord(manager.handle, track, &info, 0), 0);
        if (copies.contains(info->Location))
        {
            ASSERT_EQ(MM_ApplyiTunesMusicInfo(manager.handle, track, MF_Duplicate, 0), 0);
            ASSERT_EQ(MM_SetMusicState(manager.handle, track, state | MF_RemovalApplied), 0);
        }
    }
}

// The result continued, every removed copy restored at once on threads of its own.
void RestoreAll(const QString& world)
{
    const Manager manager(world);
    ASSERT_TRUE(manager.Load(world, RunModeProject));
    const auto removed = manager.Removed();
    ASSERT_EQ(removed.size(), size_t{kCopies});
    std::latch start(kCopies);
    std::vector<std::jthread> restores;
    for (const auto& [track, state] : removed)
        restores.emplace_back(
            [&, track = track, state = state]
            {
                start.arrive_and_wait();
                EXPECT_EQ(manager.Restore(track, state), 0);
            });
}

// The next start: its clearing, then the left result continued and what is left restored.
void StartAgain(const QString& world)
{
    const LeftoverReport cut = ClearLeftovers(
        {Database(world), {}, {world + "/data", world + "/Music"}, world + "/Zavro_Recycle Bin"});
    tellExplorer(cut.moveCut
                     ? QStringLiteral("a move was cut short: %1 back in place, %2 in the recycle folder")
                           .arg(cut.backInPlace)
                           .arg(cut.inRecycle)
                     : QStringLiteral("no move was cut short"));
    const Manager manager(world);
    ASSERT_TRUE(manager.Load(world, RunModeProject));
    for (const auto& [track, state] : manager.Removed())
        if (const int result = manager.Restore(track, state); result != 0)
            tellExplorer(QStringLiteral("a restore answered %1").arg(result));
}

} // namespace

TEST(RestoreCrash, SixteenRestoresAtOnceEndAsRunWhole)
{
    const QString world = crashWorld();
    switch (crashPhase())
    {
    case CrashPhase::Prepare:
        return Prepare(world);
    case CrashPhase::Run:
        return RestoreAll(world);
    case CrashPhase::Recover:
        return StartAgain(world);
    case CrashPhase::Explore:
        break;
    }
    CrashRoad road;
    road.name = "16 restores at once";
    road.arguments = {"--gtest_filter=RestoreCrash.SixteenRestoresAtOnceEndAsRunWhole"};
    road.snapshot = [](const QString& root) {
        return filesUnder(root, {"data/MusicLibrary.db", "data/logs"}) + databaseRows(Database(root));
    };
    road.check = [](const CrashKill& kill, const QString&)
    {
        // A move was cut short when the kill left its mark.
        const bool marked = !kill.leftByRun.filter("/.tidewell-moving-").isEmpty();
        const bool told = kill.told.size() == 1 && kill.told.front().startsWith("a move was cut short");
        return kill.told.size() == 1 && told == marked
                   ? QStringList()
                   : QStringList{QStringLiteral("the start told \"%1\" after a kill that left %2")
                                     .arg(kill.told.join(" / "), kill.leftByRun.join(", "))};
    };
    const CrashExploration found = exploreCrashes(road);
    EXPECT_TRUE(found.faults().isEmpty()) << found.faults().join('\n').toStdString();
    std::cout << found.summary().toStdString() << '\n';
}
