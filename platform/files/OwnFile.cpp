#include "OwnFile.h"

#include "ScopedFd.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

bool OwnFile::sync(const std::string& path, mode_t mode)
{
    const Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat info
    {
    };
    return fd.fd >= 0 && ::fstat(fd.fd, &info) == 0 && S_ISREG(info.st_mode) &&
           ::fchmod(fd.fd, mode & 07777) == 0 && ::fsync(fd.fd) == 0;
}

bool OwnFile::makeFolder(const std::string& folder, mode_t mode)
{
    if (folder.empty())
        return false;
    for (size_t slash = folder.find('/', 1); slash != std::string::npos; slash = folder.find('/', slash + 1))
    {
        const std::string above = folder.substr(0, slash);
        if (::mkdir(above.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
    }
    if (::mkdir(folder.c_str(), mode & 07777) != 0 && errno != EEXIST)
        return false;
    // The mode is given to the folder found there, never to where a link there leads.
    const Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    return fd.fd >= 0 && ::fchmod(fd.fd, mode & 07777) == 0;
}

bool OwnFile::syncFolder(const std::string& folder)
{
    const Fd fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return fd.fd >= 0 && ::fsync(fd.fd) == 0;
}
