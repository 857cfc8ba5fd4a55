#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The crash explorer: runs a road of the real program in a child process, kills it right after
// each durable step it takes (NoteDurableStep, platform/files/DurableStep.h), starts it again and
// compares what it ends with against the road run whole. A road is one test case of a GoogleTest
// or QtTest executable; the executable runs itself again for that case with a phase named in its
// environment, and the test body does only that phase:
//
//     TEST(SaveProject, KilledAtEveryStep)
//     {
//         using namespace tidewell::test;
//         switch (crashPhase())
//         {
//         case CrashPhase::Prepare: return layWorld(crashWorld());        // deterministic
//         case CrashPhase::Run: return runRoad(crashWorld());              // may be killed
//         case CrashPhase::Recover: return startAgain(crashWorld());      // tellExplorer(...)
//         case CrashPhase::Explore: break;
//         }
//         CrashRoad road;
//         road.name = "save project";
//         road.arguments = {"--gtest_filter=SaveProject.KilledAtEveryStep"};
//         road.snapshot = [](const QString& world) { return filesUnder(world); };
//         const CrashExploration found = exploreCrashes(road);
//         EXPECT_TRUE(found.faults().isEmpty()) << found.faults().join('\n').toStdString();
//         std::cout << found.summary().toStdString() << '\n';
//     }
//
// A QtTest case passes {QTest::currentTestFunction()} as its arguments. A child phase ends the
// test case normally; a failure in it makes the child exit non-zero, which the explorer reports.
// The world is one folder, laid once by the prepare phase and copied afresh (links, hard links,
// permissions and times kept) before every run, always at the same path: the children's HOME and
// XDG folders lie inside it.

namespace tidewell::test
{

enum class CrashPhase
{
    Explore, // not a child: the test case runs the exploration
    Prepare, // lay the world the road starts from
    Run,     // take the road; it may be killed after any durable step
    Recover  // start again after the road (killed or not) and answer as the user would
};

// The phase this process was started for, and the world it works in (empty when exploring).
CrashPhase crashPhase();
QString crashWorld();

// Child side: records one line of what the program told (a question's text, an interface's
// answer), for the road's check in the exploring process.
void tellExplorer(const QString& line);

// What one run ended with: k is the step the run was killed after (0: the road run whole).
struct CrashKill
{
    enum class End
    {
        AsRun,    // as the uninterrupted road
        AsBefore, // as if the road had never been taken (allowed when the road says so)
        Other
    };
    int k = 0;
    QString step;       // the step's name from the run's log
    bool killed = true; // false: the run ended before step k
    End end = End::Other;
    QStringList told;   // tellExplorer lines of the recover phase
    QStringList faults; // empty when all held
};

struct CrashRoad
{
    QString name;
    QStringList arguments; // what makes the executable run this test case alone
    // What is compared, one line each (filesUnder, libraryEntries, databaseRows below).
    std::function<QStringList(const QString& world)> snapshot;
    // Road-specific faults of one end, given the world after recovery and what it was told.
    std::function<QStringList(const CrashKill& kill, const QString& world)> check;
    bool mayEndAsBefore = false; // a kill before the road's last step may leave the world as it was
    int samples = 40;            // more steps than this: an even sample of this many kills
};

struct CrashExploration
{
    QString road;
    int steps = 0;                // durable steps of the uninterrupted run
    QStringList stepNames;        // "<n> <name>", as logged
    std::vector<CrashKill> kills; // the uninterrupted run first (k 0), then each kill
    QStringList faults() const;
    // "road <name>: N steps, K kills tried, ..." with how they ended.
    QString summary() const;
};

// Runs the exploration (the test case's own executable, in its own temporary folder). Exploring
// process only.
CrashExploration exploreCrashes(const CrashRoad& road);

// Snapshot helpers, one sorted line per item. Paths are relative to `root`.
// Every file, folder and link under root, never following links: a file by its bytes' hash, mode
// and number of names, a link by its target. Files named in `apart` (paths relative to root) are
// listed without their bytes: the road describes them otherwise (a database by its rows); a
// folder named there is left out with all it holds (a log).
QStringList filesUnder(const QString& root, const QStringList& apart = {});
// Every entry of an iTunes library XML (any key order): persistent ID, rating, play count,
// Location, and its places in the playlists ("<playlist>#<position>").
QStringList libraryEntries(const QString& library);
// Every row of every table of a database, ordered by all its columns; nothing when it is gone.
QStringList databaseRows(const QString& database);
// Our temporaries and marks left under root (copies, journals, folders set aside, move marks).
QStringList leftoversUnder(const QString& root);

} // namespace tidewell::test
