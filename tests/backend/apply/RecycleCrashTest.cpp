// A removal and a restore alone in folder mode through the manager's interface, killed after each
// durable step, the recycle folder on another file system where there is one. The start must say
// a move was cut short exactly when a mark was left, and all must end as the road run whole.
#include "AudioFixture.h"
#include "CrashExplorer.h"
#include "DatabaseCopy.h"
#include "ManagerFixture.h"
#include "MusicManageInterface.h"
#include "MusicObj.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <filesystem>
#include <iostream>

using namespace tidewell::test;
namespace fs = std::filesystem;

namespace
{

constexpr char kBaseVariable[] = "TIDEWELL_ROAD_RECYCLE_BASE"; // set by the exploring process
const auto Db = [](const QString& world) { return world + "/data/MusicLibrary.db"; };
const auto Root = [](const QString& world)
{ return qEnvironmentVariable(kBaseVariable, world) + "/Zavro_Recycle Bin"; };

// The recycle folder outside the world starts each run as the prepare phase left it.
void LayRecycle(const QString& world)
{
    if (!qEnvironmentVariableIsSet(kBaseVariable))
        return;
    fs::remove_all(Root(world).toStdString());
    if (QFileInfo::exists(world + "/recycle-laid"))
        fs::copy((world + "/recycle-laid").toStdString(), Root(world).toStdString(),
                 fs::copy_options::recursive);
}

// Loads the working database (as Continue does, or in folder mode with the songs) and applies
// `flags` to the tracks whose file is (or, for a restore, is not) at its place; the answers.
QStringList Road(const QString& world, int runMode, int flags)
{
    MusicManageHandle m =
        MM_Create(qPrintable(world + "/data/logs"), qPrintable(world + "/data"), qPrintable(Root(world)));
    const QByteArray songs[] = {(world + "/Music/a/first song.mp3").toUtf8(),
                                (world + "/Music/b/second song.flac").toUtf8()};
    const char* const paths[] = {songs[0].constData(), songs[1].constData()};
    manager_test::Recorder load;
    const MusicCallback callback = load.Make(RunStateLoad);
    if (!m || MM_LoadMusicLibrary(m, "", qPrintable(Db(world)), runMode) != 0 ||
        (runMode != RunModeProject && MM_AddMusicFiles(m, 2, paths) != 0) ||
        MM_LoadMusicList(m, &callback) != 0 || !load.WaitForFinal())
        return {"not loaded"};
    QStringList answers;
    for (int i = 0; i < MM_GetMusicCount(m, nullptr, nullptr); ++i)
    {
        CMusicObj* track = nullptr;
        MusicInfo* info = nullptr;
        MM_GetMusicObj(m, i, &track, nullptr, nullptr, nullptr);
        MM_GetMusicRecord(m, track, &info, 1);
        if (flags && QFileInfo(info->Location).isFile() == (flags == MF_Duplicate))
            answers << QFileInfo(info->Location).fileName() + ": " +
                           QString::number(MM_ApplyiTunesMusicInfo(m, track, flags, 0));
    }
    MM_Destroy(m);
    return answers;
}

class RecycleCrash : public ::testing::TestWithParam<int>
{
};

INSTANTIATE_TEST_SUITE_P(Roads, RecycleCrash, ::testing::Values(MF_Duplicate, MF_Restore),
                         [](const auto& road)
                         { return road.param == MF_Duplicate ? "Removal" : "RestoreAlone"; });

} // namespace

TEST_P(RecycleCrash, KilledAfterEachStepEndsAsTheWholeRoad)
{
    const int flags = GetParam();
    const QString world = crashWorld();
    switch (crashPhase())
    {
    case CrashPhase::Prepare:
    {
        // Two formats, large enough that a copy takes several pieces; for a restore, removed.
        AudioSpec mp3, flac;
        mp3.seconds = 12;
        flac.format = AudioFormat::Flac;
        flac.seconds = 1.5;
        flac.toneHz = 0; // noise: a few hundred kilobytes
        ASSERT_TRUE(QDir().mkpath(world + "/Music/a") && QDir().mkpath(world + "/Music/b") &&
                    QDir().mkpath(world + "/data/logs") &&
                    makeAudioFile(world + "/Music/a/first song.mp3", mp3) &&
                    makeAudioFile(world + "/Music/b/second song.flac", flac));
        LayRecycle(world);
        ASSERT_EQ(Road(world, RunModeDuplicateFiles, flags == MF_Restore ? int(MF_Duplicate) : 0).size(),
                  flags == MF_Restore ? 2 : 0);
        if (flags == MF_Restore && qEnvironmentVariableIsSet(kBaseVariable))
            fs::copy(Root(world).toStdString(), (world + "/recycle-laid").toStdString(),
                     fs::copy_options::recursive);
        return;
    }
    case CrashPhase::Run:
        LayRecycle(world);
        EXPECT_EQ(Road(world, RunModeProject, flags),
                  QStringList({"first song.mp3: 0", "second song.flac: 0"}));
        return;
    case CrashPhase::Recover:
    {
        const LeftoverReport cut =
            ClearLeftovers({Db(world), {}, {world + "/data", world + "/Music"}, Root(world)});
        tellExplorer(QStringLiteral("cut %1: %2 back, %3 in recycle")
                         .arg(cut.moveCut)
                         .arg(cut.backInPlace)
                         .arg(cut.inRecycle));
        if (CheckLeftDatabase(Db(world)).isEmpty())
            tellExplorer(Road(world, RunModeProject, flags).join(", "));
        return;
    }
    case CrashPhase::Explore:
        break;
    }
    QTemporaryDir other("/dev/shm/tidewell-road-XXXXXX"); // a move across file systems copies
    const bool across =
        other.isValid() && QStorageInfo(other.path()).device() != QStorageInfo(QDir::tempPath()).device();
    if (across)
        qputenv(kBaseVariable, QFile::encodeName(other.path()));
    CrashRoad road;
    road.name = flags == MF_Duplicate ? "a removal" : "a restore alone";
    const auto* self = ::testing::UnitTest::GetInstance()->current_test_info();
    road.arguments = {QStringLiteral("--gtest_filter=%1.%2").arg(self->test_suite_name(), self->name())};
    road.samples = 60;
    road.snapshot = [](const QString& w)
    {
        QStringList lines = filesUnder(w, {"data/MusicLibrary.db", "data/logs"});
        for (const QString& line : filesUnder(Root(w)) + leftoversUnder(Root(w)))
            lines << "recycle " + line;
        for (const QString& row : databaseRows(Db(w)))
            lines << "row " + row;
        return lines;
    };
    const CrashExploration found = exploreCrashes(road);
    qunsetenv(kBaseVariable);
    EXPECT_TRUE(found.faults().isEmpty()) << found.faults().join('\n').toStdString();
    for (const CrashKill& kill : found.kills)
    {
        // A move's mark was there when the run was killed: the start must say so, else not.
        const QStringList taken = found.stepNames.mid(0, kill.k);
        const bool open = taken.filter("move marked").size() > taken.filter("move mark removed").size();
        EXPECT_EQ(kill.told.value(0).startsWith("cut 1"), open && kill.killed)
            << kill.k << " " << kill.step.toStdString() << ": " << kill.told.join(" / ").toStdString();
    }
    EXPECT_TRUE(!across || found.stepNames.filter("copy piece written").size() >= 6);
    std::cout << found.summary().toStdString() << '\n';
}
