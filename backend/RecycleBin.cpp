#include "RecycleBin.h"

#include "AtomicFileEdit.h"
#include "DurableStep.h"
#include "NativePath.h"
#include "OurFileName.h"
#include "RemovalRecord.h"
#include "ScopedFd.h"

#include <QDir>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace
{

// Longest file name the collision rule may produce (ext4, tmpfs and most others: 255 bytes).
constexpr qsizetype kMaxNameBytes = 255;

// Something (a file, folder or link, even a dangling one) has this name.
bool nameTaken(const QString& path)
{
    struct stat st
    {
    };
    return ::lstat(PathToNative(path).constData(), &st) == 0;
}

bool writeAll(int fd, const char* data, ssize_t size)
{
    while (size > 0)
    {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

// Renames `from` to `to` unless something has that name: 0, or the errno of the failure (EEXIST
// for a taken name, EXDEV across file systems).
int renameNoReplace(const char* from, const char* to)
{
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
    {
        NoteDurableStep("recycle: file renamed");
        return 0;
    }
    int err = errno;
    if (err == EINVAL || err == ENOSYS)
    {
        // A file system without the no-replace rename: a hard link refuses an existing target
        // just as well, then the old name goes.
        if (::link(from, to) == 0)
        {
            NoteDurableStep("recycle: file linked");
            if (::unlink(from) == 0)
            {
                NoteDurableStep("recycle: old name removed");
                return 0;
            }
            err = errno;
            ::unlink(to);
            return err;
        }
        err = errno;
    }
    return err;
}

} // namespace

QString CRecycleBin::DayFolder(const QString& root, const QDate& date)
{
    QString folder = root;
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder + date.toString(QStringLiteral("yyyy-MM-dd"));
}

QString CRecycleBin::FreeTarget(const QString& folder, const QString& fileName)
{
    if (fileName.isEmpty())
        return {};
    const QDir dir(folder);
    // Only the file name is numbered: a '.' in a folder name must never take the number.
    const qsizetype dot = fileName.lastIndexOf(u'.');
    QString stem = fileName.left(dot);
    const QString extension = fileName.mid(dot);
    QString numbers;
    for (int n = 1;; ++n)
    {
        const QString name = n == 1 ? fileName : stem + numbers + extension;
        const QString target = dir.filePath(name);
        if (!nameTaken(target))
            return target;
        if (dot <= 0)
            return {};
        numbers += QString::number(n);
        // A long name gives up the end of its stem, a whole character at a time, so the numbered
        // name still fits the file system.
        while (PathToNative(stem + numbers + extension).size() > kMaxNameBytes)
        {
            if (stem.isEmpty())
                return {};
            const bool pair =
                stem.size() > 1 && stem.back().isLowSurrogate() && stem.at(stem.size() - 2).isHighSurrogate();
            stem.chop(pair ? 2 : 1);
        }
    }
}

int CRecycleBin::MoveFile(const QString& from, const QString& to)
{
    const QByteArray src = PathToNative(from);
    const QByteArray dst = PathToNative(to);
    struct stat st
    {
    };
    if (::lstat(src.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return MoveNoSource;

    const int err = renameNoReplace(src.constData(), dst.constData());
    if (err == 0)
        return MoveOk;
    if (err == EEXIST)
        return MoveTargetExists;
    if (err == EXDEV)
        return CopyThenRemove(from, to);
    return MoveFailed;
}

int CRecycleBin::MoveBack(const QString& from, const QString& to)
{
    const QByteArray dst = PathToNative(to);
    // Each missing folder on the way is made again, from the top down; one that another process
    // made meanwhile is as good.
    for (qsizetype slash = dst.indexOf('/', 1); slash > 0; slash = dst.indexOf('/', slash + 1))
    {
        const QByteArray folder = dst.left(slash);
        if (::mkdir(folder.constData(), 0777) != 0 && errno != EEXIST)
            return MoveFailed;
    }
    return MoveFile(from, to);
}

int CRecycleBin::CopyThenRemove(const QString& from, const QString& to)
{
    const QByteArray src = PathToNative(from);
    const QByteArray dst = PathToNative(to);
    Fd in(::open(src.constData(), O_RDONLY | O_CLOEXEC));
    struct stat st
    {
    };
    if (in.fd < 0 || ::fstat(in.fd, &st) != 0 || !S_ISREG(st.st_mode))
        return MoveNoSource;

    if (nameTaken(to))
        return MoveTargetExists;

    // The copy is made under a temporary name beside the target and takes the target's name only
    // once it is complete and on disk: a kill on the way leaves a leftover that the next run
    // writing into that folder removes, never a cut-off song under its own name.
    const std::string folder = dst.left(dst.lastIndexOf('/') + 1).toStdString();
    std::string temp;
    Fd out(AtomicFileEdit::createTemporary(folder, temp));
    if (out.fd < 0)
        return MoveFailed;

    // From here on a failure removes the copy; the source is untouched until the copy is
    // complete, synced, of the right size and under its name.
    auto fail = [&](int code)
    {
        ::unlink(temp.c_str());
        return code;
    };
    char buffer[1 << 16];
    for (;;)
    {
        const ssize_t n = ::read(in.fd, buffer, sizeof buffer);
        if (n == 0)
            break;
        if (n < 0)
        {
            if (errno == EINTR)
                continue;
            return fail(MoveFailed);
        }
        if (!writeAll(out.fd, buffer, n))
            return fail(MoveFailed);
        // Not durable on its own, but a kill between two pieces is the partial copy a start
        // must clear.
        NoteDurableStep("recycle: copy piece written");
    }
    // Keep the times and permissions, so a restored file is the file that was removed in every
    // respect a cache or the user looks at.
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(out.fd, times);
    struct stat copied
    {
    };
    if (::fchmod(out.fd, st.st_mode & 07777) != 0 || ::fsync(out.fd) != 0 || ::fstat(out.fd, &copied) != 0)
        return fail(MoveFailed);
    NoteDurableStep("recycle: copy synced");
    if (copied.st_size != st.st_size)
        return fail(MoveVerifyFailed);
    if (const int err = renameNoReplace(temp.c_str(), dst.constData()); err != 0)
        return fail(err == EEXIST ? MoveTargetExists : MoveFailed);
    // The new name is on disk before the only other copy goes.
    const Fd dir(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.fd < 0 || ::fsync(dir.fd) != 0)
    {
        ::unlink(dst.constData());
        return MoveFailed;
    }
    NoteDurableStep("recycle: folder of the copy synced");
    if (::unlink(src.constData()) != 0)
    {
        ::unlink(dst.constData());
        return MoveFailed;
    }
    NoteDurableStep("recycle: source of the copy removed");
    return MoveOk;
}

CRecycleBin::MoveMark::MoveMark(const QString& folder)
{
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return;
    std::string path;
    const int fd = OurFileName::create(OurFileName::Kind::MoveMark,
                                       PathToNative(QDir(folder).absolutePath() + u'/').toStdString(), path);
    if (fd < 0)
        return;
    ::close(fd);
    m_path = QByteArray::fromStdString(path);
    NoteDurableStep("recycle: move marked");
}

CRecycleBin::MoveMark::~MoveMark()
{
    if (!m_path.isEmpty() && ::unlink(m_path.constData()) == 0)
        NoteDurableStep("recycle: move mark removed");
}

namespace
{

// The sub-folders of the recycle root (the day folders), never followed through a link.
QList<QByteArray> dayFolders(const QByteArray& root)
{
    QList<QByteArray> days;
    DIR* dir = ::opendir(root.constData());
    if (!dir)
        return days;
    const int rootFd = ::dirfd(dir);
    while (const struct dirent* entry = ::readdir(dir))
    {
        const QByteArray name(entry->d_name);
        struct stat st
        {
        };
        if (name != "." && name != ".." && ::fstatat(rootFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISDIR(st.st_mode))
            days << root + name + '/';
    }
    ::closedir(dir);
    return days;
}

// The marks of moves an earlier run left in `folder` (its path with the trailing '/'); `earliest`
// is lowered to the time the oldest was made (ns since the epoch).
QList<QByteArray> marksIn(const QByteArray& folder, qint64& earliest)
{
    QList<QByteArray> marks;
    DIR* dir = ::opendir(folder.constData());
    if (!dir)
        return marks;
    const int dirFd = ::dirfd(dir);
    while (const struct dirent* entry = ::readdir(dir))
    {
        struct stat st
        {
        };
        if (OurFileName::matches(OurFileName::Kind::MoveMark, entry->d_name) &&
            ::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode) &&
            AtomicFileEdit::olderThanThisRun(st))
        {
            marks << folder + entry->d_name;
            earliest = std::min(earliest, qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec);
        }
    }
    ::closedir(dir);
    return marks;
}

bool isRegular(const QByteArray& path)
{
    struct stat st
    {
    };
    return ::lstat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// Two regular files hold the same bytes, compared a bounded piece at a time.
bool sameBytes(const QByteArray& a, const QByteArray& b)
{
    const Fd one(::open(a.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    const Fd two(::open(b.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    struct stat st1
    {
    }, st2{};
    if (one.fd < 0 || two.fd < 0 || ::fstat(one.fd, &st1) != 0 || ::fstat(two.fd, &st2) != 0 ||
        !S_ISREG(st1.st_mode) || !S_ISREG(st2.st_mode) || st1.st_size != st2.st_size)
        return false;
    if (st1.st_dev == st2.st_dev && st1.st_ino == st2.st_ino)
        return false; // one file under two names: dropping either name drops the song
    std::vector<char> x(1 << 16), y(1 << 16);
    for (off_t at = 0; at < st1.st_size;)
    {
        const ssize_t n = ::pread(one.fd, x.data(), x.size(), at);
        if (n <= 0 || ::pread(two.fd, y.data(), static_cast<size_t>(n), at) != n ||
            std::memcmp(x.data(), y.data(), static_cast<size_t>(n)) != 0)
            return false;
        at += n;
    }
    return true;
}

bool unlinkNoted(const QByteArray& path, const char* what)
{
    if (::unlink(path.constData()) != 0)
        return false;
    NoteDurableStep(what);
    return true;
}

// Brings the removal recorded for the copy `copy` (from `origin`) to one whole copy at one place;
// see ClearLeftovers. `cutShort`: the record was written while a move was marked, so a copy
// found where it belongs was one the kill caught, and is counted.
void putRight(const QByteArray& copy, const QByteArray& origin, CRecycleBin::RowSays says, bool cutShort,
              CRecycleBin::CutMoves& cut)
{
    using RowSays = CRecycleBin::RowSays;
    if (copy == origin)
        return;
    const QString copyPath = PathFromNative(copy), originPath = PathFromNative(origin);
    const bool inRecycle = isRegular(copy), atPlace = isRegular(origin);
    if (says == RowSays::Removed)
    {
        if (inRecycle && atPlace)
            cut.inRecycle +=
                sameBytes(copy, origin) && unlinkNoted(origin, "recycle: twin at the place removed");
        else if (!inRecycle && atPlace)
            cut.inRecycle += CRecycleBin::MoveFile(originPath, copyPath) == CRecycleBin::MoveOk;
        else
            cut.inRecycle += inRecycle && cutShort;
        return;
    }
    bool backNow = false;
    if (inRecycle && atPlace)
        backNow = sameBytes(copy, origin) && unlinkNoted(copy, "recycle: twin in the folder removed");
    else if (inRecycle)
        // Only a removal the kill caught goes back: an older one that the database lists at its
        // place (a library still naming the file) was the user's choice.
        backNow = says == RowSays::AtPlace && cutShort &&
                  CRecycleBin::MoveBack(copyPath, originPath) == CRecycleBin::MoveOk;
    else
        backNow = atPlace;
    if (!backNow)
    {
        cut.inRecycle += inRecycle && cutShort;
        return;
    }
    CRemovalRecord::Remove(copyPath);
    ++cut.backInPlace;
}

} // namespace

CRecycleBin::CutMoves CRecycleBin::ClearLeftovers(const QString& root, const RowQuestion& rows)
{
    CutMoves cut;
    QByteArray folder = PathToNative(root);
    if (folder.isEmpty())
        return cut;
    if (!folder.endsWith('/'))
        folder += '/';
    // The root itself may be a link (a recycle folder kept on another disk); what lies below it
    // is never followed.
    const QList<QByteArray> days = dayFolders(folder);
    qint64 marked = std::numeric_limits<qint64>::max();
    QList<QByteArray> marks = marksIn(folder, marked);
    for (const QByteArray& day : days)
    {
        AtomicFileEdit::sweepLeftovers(day.toStdString());
        marks << marksIn(day, marked);
    }
    // A run on now may be moving copies itself: its records and the marks of the killed one
    // wait for the next start.
    if (!marks.isEmpty() && !rows)
        return cut;
    if (!marks.isEmpty())
    {
        cut.found = true;
        // A restore takes its copy out of any day folder, whichever folder holds the mark.
        for (const QByteArray& day : days)
            for (const CRemovalRecord::Found& record : CRemovalRecord::OlderRecords(PathFromNative(day)))
                putRight(day + record.copyName, record.origin, rows(record.origin, day + record.copyName),
                         record.writtenNs >= marked, cut);
        for (const QByteArray& mark : marks)
            unlinkNoted(mark, "recycle: left move mark removed");
    }
    for (const QByteArray& day : days)
        CRemovalRecord::RemoveOrphans(PathFromNative(day));
    return cut;
}
