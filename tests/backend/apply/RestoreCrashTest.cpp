// Sixteen restores at once in folder mode, killed after each of their durable steps: duplicate
// copies (two of them share each file name, so the recycle folder numbers them) were removed
// to the recycle folder by the program; the run continues that result and restores them all at
// once, as the duplicate page's restore threads do. Started again, the start clears what the kill
// left, tells that copies remain exactly when a move was cut off, and the continued result
// restores the rest: every song back in its place, the rows as after the restores run whole.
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

struct World
{
    QString root;
    QString database() const { return root + "/data/MusicLibrary.db"; }
    QString recycle() const { return root + "/Zavro_Recycle Bin"; }
};

// The process's manager over the world's folders, destroyed however the phase ends.
struct Manager
{
    MusicManageHandle handle;
    explicit Manager(const World& world)
        : handle(MM_Create(qPrintable(world.root + "/data/logs"), qPrintable(world.root + "/data"),
                           qPrintable(world.recycle())))
    {
    }
    ~Manager() { MM_Destroy(handle); }
    Manager(const Manager&) = delete;
    Manager& operator=(const Manager&) = delete;

    bool Load(const World& world, int mode, const QStringList& files = {}) const
    {
        if (MM_LoadMusicLibrary(handle, "", qPrintable(world.database()), mode) != 0)
            return false;
        std::vector<QByteArray> paths;
        std::vector<const char*> names;
        for (const QString& file : files)
            paths.push_back(QFile::encodeName(file));
        for (const QByteArray& path : paths)
            names.push_back(path.constData());
        if (!names.empty() && MM_AddMusicFiles(handle, static_cast<int>(names.size()), names.data()) != 0)
            return false;
        manager_test::Recorder load;
        const MusicCallback callback = load.Make(RunStateLoad);
        return MM_LoadMusicList(handle, &callback) == 0 && load.WaitForFinal();
    }

    // The loaded tracks, with the state the duplicate page keeps for each.
    std::vector<std::pair<CMusicObj*, int>> Tracks() const
    {
        std::vector<std::pair<CMusicObj*, int>> tracks;
        for (int i = 0; i < MM_GetMusicCount(handle, nullptr, nullptr); ++i)
        {
            CMusicObj* track = nullptr;
            int state = 0;
            if (MM_GetMusicObj(handle, i, &track, nullptr, &state, nullptr) == 0)
                tracks.emplace_back(track, state);
        }
        return tracks;
    }

    // Restores a track as the duplicate page does: the restore, then the page's mark cleared.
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
void Prepare(const World& world)
{
    const QStringList songs = makeSongFolder(world.root + "/Music/Songs", kCopies, "Song", "song", false);
    ASSERT_EQ(songs.size(), kCopies);
    QStringList copies;
    for (int i = 0; i < kCopies; ++i)
    {
        copies << QStringLiteral("%1/Music/Copies%2/song%3.mp3").arg(world.root).arg(i / 8).arg(i % 8);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(copies.back()).absolutePath()) &&
                    QFile::copy(songs[i], copies.back()));
    }
    const Manager manager(world);
    ASSERT_TRUE(manager.Load(world, RunModeDuplicateFiles, songs + copies));
    for (const auto& [track, state] : manager.Tracks())
    {
        MusicInfo* info = nullptr;
        ASSERT_EQ(MM_GetMusicRecord(manager.handle, track, &info, 0), 0);
        if (!copies.contains(info->Location))
            continue;
        ASSERT_EQ(MM_ApplyiTunesMusicInfo(manager.handle, track, MF_Duplicate, 0), 0);
        ASSERT_EQ(MM_SetMusicState(manager.handle, track, state | MF_RemovalApplied), 0);
    }
}

// The result continued, every removed copy restored at once on threads of its own.
void RestoreAll(const World& world)
{
    const Manager manager(world);
    ASSERT_TRUE(manager.Load(world, RunModeProject));
    std::vector<std::pair<CMusicObj*, int>> removed;
    for (const auto& [track, state] : manager.Tracks())
        if (state & MF_RemovalApplied)
            removed.emplace_back(track, state);
    ASSERT_EQ(removed.size(), size_t{kCopies});
    std::latch start(kCopies);
    std::vector<std::thread> restores;
    for (const auto& [track, state] : removed)
        restores.emplace_back(
            [&start, &manager, track = track, state = state]
            {
                start.arrive_and_wait();
                EXPECT_EQ(manager.Restore(track, state), 0);
            });
    for (std::thread& restore : restores)
        restore.join();
}

// The next start: its clearing, then the left result continued and what is left restored.
void StartAgain(const World& world)
{
    const LeftoverReport cut = ClearLeftovers(
        {world.database(), {}, {world.root + "/data", world.root + "/Music"}, world.recycle()});
    tellExplorer(cut.moveCut
                     ? QStringLiteral("a move was cut short: %1 back in place, %2 in the recycle folder")
                           .arg(cut.backInPlace)
                           .arg(cut.inRecycle)
                     : QStringLiteral("no move was cut short"));
    const Manager manager(world);
    ASSERT_TRUE(manager.Load(world, RunModeProject));
    for (const auto& [track, state] : manager.Tracks())
        if (state & MF_RemovalApplied)
            if (const int result = manager.Restore(track, state); result != 0)
                tellExplorer(QStringLiteral("a restore answered %1").arg(result));
}

} // namespace

TEST(RestoreCrash, SixteenRestoresAtOnceEndAsRunWhole)
{
    const World world{crashWorld()};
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
        return filesUnder(root, {"data/MusicLibrary.db", "data/logs"}) + databaseRows(World{root}.database());
    };
    road.check = [](const CrashKill& kill, const QString&)
    {
        // A move was cut short when the kill came between a mark and its removal.
        int marks = 0;
        for (const QString& step : kill.steps.mid(0, kill.k))
            marks += step.endsWith("recycle: move marked")         ? 1
                     : step.endsWith("recycle: move mark removed") ? -1
                                                                   : 0;
        const bool cut = !kill.told.isEmpty() && kill.told.front().startsWith("a move was cut short");
        if (kill.told.size() != 1 || cut != (kill.k > 0 && marks > 0))
            return QStringList{QStringLiteral("the start told \"%1\" with %2 moves under way")
                                   .arg(kill.told.join(" / "))
                                   .arg(marks)};
        return QStringList();
    };
    const CrashExploration found = exploreCrashes(road);
    EXPECT_TRUE(found.faults().isEmpty()) << found.faults().join('\n').toStdString();
    std::cout << found.summary().toStdString() << '\n';
}
