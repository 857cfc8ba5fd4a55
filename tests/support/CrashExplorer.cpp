#include "CrashExplorer.h"

#include "RoadInvariants.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QVariant>
#include <QXmlStreamReader>

#include <sqlite3.h>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <map>
#include <memory>
#include <set>

extern char** environ;

namespace tidewell::test
{

namespace
{

constexpr char kPhaseVariable[] = "TIDEWELL_CRASH_PHASE";
constexpr char kWorldVariable[] = "TIDEWELL_CRASH_WORLD";
constexpr char kToldVariable[] = "TIDEWELL_CRASH_TOLD";
constexpr char kMoveMarkPrefix[] = ".tidewell-moving-";

QByteArray native(const QString& path)
{
    return QFile::encodeName(path);
}

QList<QByteArray> namesIn(const QByteArray& folder)
{
    QList<QByteArray> names;
    std::unique_ptr<DIR, int (*)(DIR*)> dir(::opendir(folder.constData()), ::closedir);
    while (dir)
    {
        const dirent* entry = ::readdir(dir.get());
        if (!entry)
            break;
        const QByteArray name(entry->d_name);
        if (name != "." && name != "..")
            names << name;
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Walks below `folder` without following links, handing each entry's path relative to the
// root and its lstat.
void walk(const QByteArray& root, const QByteArray& relative,
          const std::function<void(const QByteArray&, const struct stat&)>& visit)
{
    const QByteArray folder = relative.isEmpty() ? root : root + '/' + relative;
    for (const QByteArray& name : namesIn(folder))
    {
        const QByteArray path = relative.isEmpty() ? name : relative + '/' + name;
        struct stat st
        {
        };
        if (::lstat((root + '/' + path).constData(), &st) != 0)
            continue;
        visit(path, st);
        if (S_ISDIR(st.st_mode))
            walk(root, path, visit);
    }
}

QByteArray linkTarget(const QByteArray& path)
{
    QByteArray target(4096, '\0');
    const ssize_t size = ::readlink(path.constData(), target.data(), static_cast<size_t>(target.size()));
    return size < 0 ? QByteArray() : target.left(size);
}

// Copies the tree at `from` to `to` (which must not exist) as it is: links stay links with the
// same targets, names of one file stay one file, and permissions and times are kept.
bool copyTree(const QByteArray& from, const QByteArray& to)
{
    struct stat top
    {
    };
    if (::lstat(from.constData(), &top) != 0 || ::mkdir(to.constData(), 0700) != 0)
        return false;
    bool ok = true;
    std::map<std::pair<dev_t, ino_t>, QByteArray> copied;
    std::vector<std::pair<QByteArray, struct stat>> folders{{to, top}};
    walk(from, {},
         [&](const QByteArray& path, const struct stat& st)
         {
             const QByteArray source = from + '/' + path, target = to + '/' + path;
             if (S_ISDIR(st.st_mode))
             {
                 ok = ::mkdir(target.constData(), 0700) == 0 && ok;
                 folders.emplace_back(target, st);
                 return;
             }
             if (S_ISLNK(st.st_mode))
             {
                 ok = ::symlink(linkTarget(source).constData(), target.constData()) == 0 && ok;
                 return;
             }
             if (!S_ISREG(st.st_mode))
                 return;
             const auto key = std::pair{st.st_dev, st.st_ino};
             if (const auto again = copied.find(key); again != copied.end())
             {
                 ok = ::link(again->second.constData(), target.constData()) == 0 && ok;
                 return;
             }
             QFile in(QFile::decodeName(source)), out(QFile::decodeName(target));
             ok = in.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly) &&
                  out.write(in.readAll()) == st.st_size && ok;
             out.close();
             const struct timespec times[2] = {st.st_atim, st.st_mtim};
             ok = ::chmod(target.constData(), st.st_mode & 07777) == 0 &&
                  ::utimensat(AT_FDCWD, target.constData(), times, 0) == 0 && ok;
             copied[key] = target;
         });
    // Folders last, deepest first: writing into a folder changes its time.
    std::reverse(folders.begin(), folders.end());
    for (const auto& [folder, st] : folders)
    {
        const struct timespec times[2] = {st.st_atim, st.st_mtim};
        ok = ::chmod(folder.constData(), st.st_mode & 07777) == 0 &&
             ::utimensat(AT_FDCWD, folder.constData(), times, 0) == 0 && ok;
    }
    return ok;
}

bool removeTree(const QString& path)
{
    // A world may hold read-only folders: made writable first.
    walk(native(path), {},
         [&](const QByteArray& relative, const struct stat& st)
         {
             if (S_ISDIR(st.st_mode))
                 ::chmod((native(path) + '/' + relative).constData(), 0700);
         });
    return !QFileInfo::exists(path) || QDir(path).removeRecursively();
}

// One child: the test case again, in `phase`, with HOME and the XDG folders inside the world.
// Waits for it; its wait status.
int runChild(const CrashRoad& road, const char* phase, const QString& world, const QString& meta,
             const QString& tag, unsigned long long killAt)
{
    const QString counter = meta + QStringLiteral("/counter-") + tag;
    {
        QFile word(counter);
        if (!word.open(QIODevice::WriteOnly | QIODevice::Truncate) || word.write(QByteArray(8, '\0')) != 8)
            return -1;
    }
    QFile::remove(meta + QStringLiteral("/steps-") + tag);
    QFile::remove(meta + QStringLiteral("/told-") + tag);
    std::map<QByteArray, QByteArray> env;
    for (char** entry = environ; *entry; ++entry)
    {
        const QByteArray line(*entry);
        const qsizetype equals = line.indexOf('=');
        if (equals > 0)
            env[line.left(equals)] = line.mid(equals + 1);
    }
    for (const char* name : {"TIDEWELL_KILL_AT_STEP", "TIDEWELL_ITUNES_LIBRARY", "GTEST_OUTPUT"})
        env.erase(name);
    const QByteArray home = native(world);
    env["HOME"] = home;
    env["XDG_CONFIG_HOME"] = home + "/.config";
    env["XDG_DATA_HOME"] = home + "/.local/share";
    env["XDG_CACHE_HOME"] = home + "/.cache";
    env["XDG_RUNTIME_DIR"] = home + "/run";
    env["QT_QPA_PLATFORM"] = "offscreen";
    env[kPhaseVariable] = phase;
    env[kWorldVariable] = home;
    env[kToldVariable] = native(meta + QStringLiteral("/told-") + tag);
    env["TIDEWELL_STEP_COUNTER"] = native(counter);
    env["TIDEWELL_STEP_LOG"] = native(meta + QStringLiteral("/steps-") + tag);
    if (killAt > 0)
        env["TIDEWELL_KILL_AT_STEP"] = QByteArray::number(killAt);

    std::vector<QByteArray> envLines,
        argBytes{QFile::encodeName(QFileInfo("/proc/self/exe").symLinkTarget())};
    for (const auto& [name, value] : env)
        envLines.push_back(name + '=' + value);
    for (const QString& argument : road.arguments)
        argBytes.push_back(argument.toUtf8());
    std::vector<char*> envp, argv;
    for (QByteArray& line : envLines)
        envp.push_back(line.data());
    for (QByteArray& argument : argBytes)
        argv.push_back(argument.data());
    envp.push_back(nullptr);
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray output = native(meta + QStringLiteral("/output-") + tag);
    posix_spawn_file_actions_addopen(&actions, 1, output.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return status;
}

QStringList readLines(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QString describeStatus(int status)
{
    if (status == -1)
        return QStringLiteral("could not be started");
    if (WIFSIGNALED(status))
        return QStringLiteral("died by signal %1").arg(WTERMSIG(status));
    return QStringLiteral("exited with %1").arg(WEXITSTATUS(status));
}

bool endedWell(int status)
{
    return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The lines of `have` that `want` lacks and the other way round, a few of each.
QStringList differences(const QStringList& want, const QStringList& have)
{
    QStringList lines;
    const QSet<QString> wanted(want.begin(), want.end()), had(have.begin(), have.end());
    for (const QString& line : want)
        if (!had.contains(line) && lines.size() < 6)
            lines << QStringLiteral("  missing: ") + line;
    for (const QString& line : have)
        if (!wanted.contains(line) && lines.size() < 12)
            lines << QStringLiteral("  extra:   ") + line;
    return lines;
}

// A property list value: dictionaries as maps, arrays as lists, the rest as text.
QVariant readPlistValue(QXmlStreamReader& xml)
{
    const QString kind = xml.name().toString();
    if (kind == QLatin1String("dict"))
    {
        QVariantMap map;
        QString key;
        while (xml.readNextStartElement())
        {
            if (xml.name() == QLatin1String("key"))
                key = xml.readElementText();
            else
                map.insert(key, readPlistValue(xml));
        }
        return map;
    }
    if (kind == QLatin1String("array"))
    {
        QVariantList list;
        while (xml.readNextStartElement())
            list << readPlistValue(xml);
        return list;
    }
    if (kind == QLatin1String("true") || kind == QLatin1String("false"))
    {
        xml.skipCurrentElement();
        return kind;
    }
    return xml.readElementText();
}

// Every step from 1 to `steps`, or `samples` of them spread evenly, the first and last among them.
std::set<int> killSteps(int steps, int samples)
{
    std::set<int> ks;
    samples = std::max(samples, 2);
    for (int i = 0; i < std::min(samples, steps); ++i)
        ks.insert(steps <= samples
                      ? i + 1
                      : 1 + static_cast<int>(static_cast<long long>(i) * (steps - 1) / (samples - 1)));
    return ks;
}

} // namespace

CrashPhase crashPhase()
{
    const QByteArray phase = qgetenv(kPhaseVariable);
    if (phase == "prepare")
        return CrashPhase::Prepare;
    if (phase == "run")
        return CrashPhase::Run;
    if (phase == "recover")
        return CrashPhase::Recover;
    return CrashPhase::Explore;
}

QString crashWorld()
{
    return QFile::decodeName(qgetenv(kWorldVariable));
}

void tellExplorer(const QString& line)
{
    QFile told(QFile::decodeName(qgetenv(kToldVariable)));
    if (told.fileName().isEmpty() || !told.open(QIODevice::WriteOnly | QIODevice::Append))
        return;
    told.write(QString(line).replace(QLatin1Char('\n'), QLatin1Char(' ')).toUtf8() + '\n');
}

QStringList CrashExploration::faults() const
{
    QStringList all;
    for (const CrashKill& kill : kills)
        for (const QString& fault : kill.faults)
            all << (kill.k == 0 ? QStringLiteral("road %1 run whole: %2").arg(road, fault)
                                : QStringLiteral("road %1 killed after step %2 (%3): %4")
                                      .arg(road)
                                      .arg(kill.k)
                                      .arg(kill.step, fault));
    return all;
}

QString CrashExploration::summary() const
{
    int tried = 0, ended = 0, asRun = 0, asBefore = 0, faulty = 0;
    for (const CrashKill& kill : kills)
    {
        if (kill.k == 0)
            continue;
        ++tried;
        ended += kill.killed ? 0 : 1;
        asRun += kill.end == CrashKill::End::AsRun ? 1 : 0;
        asBefore += kill.end == CrashKill::End::AsBefore ? 1 : 0;
        faulty += kill.faults.isEmpty() ? 0 : 1;
    }
    QString line = QStringLiteral("road %1: %2 steps, %3 kills tried").arg(road).arg(steps).arg(tried);
    if (faulty == 0 && asBefore == 0)
        line += QStringLiteral(", all ended as the uninterrupted run");
    else
        line += QStringLiteral(", %1 ended as the uninterrupted run, %2 as before the road, %3 with faults")
                    .arg(asRun)
                    .arg(asBefore)
                    .arg(faulty);
    if (ended > 0)
        line += QStringLiteral(" (%1 runs ended before their step)").arg(ended);
    return line;
}

CrashExploration exploreCrashes(const CrashRoad& road)
{
    CrashExploration found;
    found.road = road.name;
    QTemporaryDir base;
    const QString world = base.path() + QStringLiteral("/world");
    const QString saved = base.path() + QStringLiteral("/laid");
    const QString meta = base.path() + QStringLiteral("/explorer");
    QDir().mkpath(meta);
    const auto fail = [&](const QString& what)
    {
        CrashKill kill;
        kill.faults << what;
        found.kills.push_back(kill);
        return found;
    };
    const auto layWorld = [&] { return removeTree(world) && copyTree(native(saved), native(world)); };
    // Starts the world again after a run (or none) and takes what it ended with.
    const auto recover = [&](CrashKill& kill, const QString& tag)
    {
        const int status = runChild(road, "recover", world, meta, tag, 0);
        if (!endedWell(status))
            kill.faults << QStringLiteral("the start after it %1; its output is in %2")
                               .arg(describeStatus(status), meta + QStringLiteral("/output-") + tag);
        kill.told = readLines(meta + QStringLiteral("/told-") + tag);
        for (const QString& left : leftoversUnder(world))
            kill.faults << QStringLiteral("left behind: ") + left;
        return road.snapshot ? road.snapshot(world) : filesUnder(world);
    };

    QDir().mkpath(world);
    for (const char* folder : {".config", ".local/share", ".cache", "run"})
        QDir(world).mkpath(QString::fromLatin1(folder));
    if (const int status = runChild(road, "prepare", world, meta, QStringLiteral("prepare"), 0);
        !endedWell(status))
        return fail(QStringLiteral("the prepare phase %1: %2")
                        .arg(describeStatus(status), readLines(meta + "/output-prepare").join('\n')));
    if (!QDir().rename(world, saved))
        return fail(QStringLiteral("the world could not be set aside"));

    // As before the road: started again without it.
    QStringList before;
    if (road.mayEndAsBefore)
    {
        CrashKill untouched;
        if (!layWorld())
            return fail(QStringLiteral("the world could not be laid"));
        before = recover(untouched, QStringLiteral("before"));
        if (!untouched.faults.isEmpty())
            return fail(QStringLiteral("started without the road: ") +
                        untouched.faults.join(QLatin1String("; ")));
    }

    CrashKill whole;
    if (!layWorld())
        return fail(QStringLiteral("the world could not be laid"));
    const int status = runChild(road, "run", world, meta, QStringLiteral("whole"), 0);
    if (!endedWell(status))
        whole.faults << QStringLiteral("the run %1: %2")
                            .arg(describeStatus(status), readLines(meta + "/output-whole").join('\n'));
    found.stepNames = readLines(meta + QStringLiteral("/steps-whole"));
    found.steps = static_cast<int>(found.stepNames.size());
    const QStringList reference = recover(whole, QStringLiteral("whole-recover"));
    whole.end = CrashKill::End::AsRun;
    if (road.check)
        whole.faults << road.check(whole, world);
    found.kills.push_back(whole);
    if (!whole.faults.isEmpty())
        return found;
    if (found.steps == 0)
        return fail(QStringLiteral("the road took no durable step"));

    for (const int k : killSteps(found.steps, road.samples))
    {
        CrashKill kill;
        kill.k = k;
        kill.step = found.stepNames.value(k - 1).section(QLatin1Char(' '), 1);
        if (!layWorld())
        {
            kill.faults << QStringLiteral("the world could not be laid");
            found.kills.push_back(kill);
            continue;
        }
        const QString tag = QStringLiteral("kill-%1").arg(k);
        const int runStatus = runChild(road, "run", world, meta, tag, static_cast<unsigned long long>(k));
        kill.killed = WIFSIGNALED(runStatus) && WTERMSIG(runStatus) == SIGKILL;
        const QStringList taken = readLines(meta + QStringLiteral("/steps-") + tag);
        if (!kill.killed && !endedWell(runStatus))
            kill.faults << QStringLiteral("the run %1").arg(describeStatus(runStatus));
        // Threads may take their steps in another order: the name is the one this run took.
        if (kill.killed)
            kill.step = taken.value(k - 1).section(QLatin1Char(' '), 1);
        const QStringList end = recover(kill, tag + QStringLiteral("-recover"));
        if (end == reference)
            kill.end = CrashKill::End::AsRun;
        else if (road.mayEndAsBefore && end == before)
            kill.end = CrashKill::End::AsBefore;
        else
        {
            // Told against the nearer of the two ends.
            const QStringList fromRun = differences(reference, end);
            const QStringList fromBefore = road.mayEndAsBefore ? differences(before, end) : fromRun;
            kill.faults << QStringLiteral("ended neither as the uninterrupted run%1:")
                               .arg(road.mayEndAsBefore ? QStringLiteral(" nor as before it") : QString())
                        << (fromBefore.size() < fromRun.size() ? fromBefore : fromRun);
        }
        if (road.check)
            kill.faults << road.check(kill, world);
        found.kills.push_back(kill);
    }
    return found;
}

QStringList filesUnder(const QString& root, const QStringList& apart)
{
    QStringList lines;
    const QByteArray top = native(QDir::cleanPath(root));
    QSet<QByteArray> described;
    for (const QString& path : apart)
        described.insert(native(path));
    walk(top, {},
         [&](const QByteArray& path, const struct stat& st)
         {
             for (const QByteArray& folder : described)
                 if (path.startsWith(folder + '/') || (S_ISDIR(st.st_mode) && path == folder))
                     return;
             QString line = QFile::decodeName(path);
             const QString mode = QString::number(st.st_mode & 07777, 8);
             if (S_ISDIR(st.st_mode))
                 line += QStringLiteral(" folder ") + mode;
             else if (S_ISLNK(st.st_mode))
                 line += QStringLiteral(" link to ") + QFile::decodeName(linkTarget(top + '/' + path));
             else if (!S_ISREG(st.st_mode))
                 line += QStringLiteral(" special");
             else if (described.contains(path))
                 line += QStringLiteral(" file, described apart");
             else
             {
                 QFile file(QFile::decodeName(top + '/' + path));
                 QCryptographicHash hash(QCryptographicHash::Sha1);
                 if (file.open(QIODevice::ReadOnly))
                     hash.addData(&file);
                 line += QStringLiteral(" file %1 %2 names %3")
                             .arg(mode, QString::fromLatin1(hash.result().toHex()))
                             .arg(st.st_nlink);
             }
             lines << line;
         });
    return lines;
}

QStringList libraryEntries(const QString& library)
{
    QFile file(library);
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("no library at ") + library};
    QXmlStreamReader xml(&file);
    QVariantMap top;
    while (xml.readNextStartElement())
        if (xml.name() == QLatin1String("dict"))
        {
            top = readPlistValue(xml).toMap();
            break;
        }
    if (xml.hasError() || top.isEmpty())
        return {QStringLiteral("library unreadable: ") + xml.errorString()};
    // Track ID -> "<playlist>#<position>" places.
    QMap<QString, QStringList> places;
    for (const QVariant& entry : top.value(QStringLiteral("Playlists")).toList())
    {
        const QVariantMap playlist = entry.toMap();
        const QVariantList items = playlist.value(QStringLiteral("Playlist Items")).toList();
        for (int i = 0; i < items.size(); ++i)
            places[items.at(i).toMap().value(QStringLiteral("Track ID")).toString()]
                << QStringLiteral("%1#%2").arg(playlist.value(QStringLiteral("Name")).toString()).arg(i);
    }
    QStringList lines;
    const QVariantMap tracks = top.value(QStringLiteral("Tracks")).toMap();
    for (auto it = tracks.begin(); it != tracks.end(); ++it)
    {
        const QVariantMap track = it.value().toMap();
        const QString id = track.value(QStringLiteral("Track ID")).toString();
        lines << QStringLiteral("%1 rating %2 plays %3 at %4 in %5")
                     .arg(track.value(QStringLiteral("Persistent ID")).toString(),
                          track.value(QStringLiteral("Rating")).toString(),
                          track.value(QStringLiteral("Play Count")).toString(),
                          track.value(QStringLiteral("Location")).toString(), places.value(id).join(u','));
    }
    lines.sort();
    return lines;
}

QStringList databaseRows(const QString& database)
{
    QStringList lines;
    sqlite3* raw = nullptr;
    if (!QFileInfo(database).isFile())
        return lines;
    const int opened = sqlite3_open_v2(native(database).constData(), &raw, SQLITE_OPEN_READONLY, nullptr);
    const std::unique_ptr<sqlite3, int (*)(sqlite3*)> db(raw, sqlite3_close);
    if (opened != SQLITE_OK)
        return {QStringLiteral("database unreadable: ") + database};
    const auto each = [&db](const QByteArray& sql, const std::function<void(sqlite3_stmt*)>& row)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db.get(), sql.constData(), -1, &stmt, nullptr) != SQLITE_OK)
            return false;
        const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owned(stmt, sqlite3_finalize);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW)
            row(stmt);
        return rc == SQLITE_DONE;
    };
    QStringList tables;
    if (!each("select name from sqlite_master where type = 'table' order by name", [&](sqlite3_stmt* row)
              { tables << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(row, 0))); }))
        return {QStringLiteral("database unreadable: ") + database};
    for (const QString& table : tables)
    {
        QByteArray sql = "select * from \"" + table.toUtf8() + "\"";
        sqlite3_stmt* probe = nullptr;
        int columns = 0;
        if (sqlite3_prepare_v2(db.get(), sql.constData(), -1, &probe, nullptr) == SQLITE_OK)
            columns = sqlite3_column_count(probe);
        sqlite3_finalize(probe);
        for (int i = 1; i <= columns; ++i)
            sql += (i == 1 ? " order by " : ", ") + QByteArray::number(i);
        each(sql,
             [&](sqlite3_stmt* row)
             {
                 QString line = table;
                 for (int i = 0; i < columns; ++i)
                 {
                     const int type = sqlite3_column_type(row, i);
                     const QByteArray bytes(static_cast<const char*>(sqlite3_column_blob(row, i)),
                                            sqlite3_column_bytes(row, i));
                     line += QLatin1Char('|') + (type == SQLITE_NULL   ? QStringLiteral("null")
                                                 : type == SQLITE_BLOB ? QString::fromLatin1(bytes.toHex())
                                                                       : QString::fromUtf8(bytes));
                 }
                 lines << line;
             });
    }
    return lines;
}

QStringList leftoversUnder(const QString& root)
{
    QStringList left;
    walk(native(QDir::cleanPath(root)), {},
         [&](const QByteArray& path, const struct stat& st)
         {
             const QByteArray name = path.mid(path.lastIndexOf('/') + 1);
             if (isOurTemporary(name, st.st_mode) || name.startsWith(kMoveMarkPrefix))
                 left << QFile::decodeName(path);
         });
    return left;
}

} // namespace tidewell::test
