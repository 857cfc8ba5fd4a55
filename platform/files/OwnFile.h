#pragma once

#include <sys/types.h>

#include <string>

// The few system calls a record of ours needs around AtomicFileEdit::replaceOwn to be kept for
// good: a file another process wrote (an archive) given our mode and flushed to disk, a folder
// made for us alone, and a folder's entries (the renames into it) flushed. Each result is the
// call's own: false whenever any part failed. Paths are the system's own bytes. Any thread.
class OwnFile
{
public:
    // Gives the regular file at `path` (never followed through a link) `mode` and flushes its
    // content to disk.
    static bool sync(const std::string& path, mode_t mode);
    // Makes `folder` and the folders above it where missing, and gives `folder` itself `mode`
    // (also when it was there already): the folder is ours, not a link to another.
    static bool makeFolder(const std::string& folder, mode_t mode);
    // Flushes the entries of `folder` to disk, so a rename into it outlasts a power cut.
    static bool syncFolder(const std::string& folder);
};
