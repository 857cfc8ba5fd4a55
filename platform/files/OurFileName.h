#pragma once

#include <string>
#include <string_view>

// The names of the files the program makes for itself beside the user's files: one definition
// per kind, shared by the code that makes such a file and by the start's clearing of what a
// killed run left, so a name of ours and a name the clearing takes for ours cannot drift apart.
// A user's file that merely starts like one of ours ("<prefix>my notes.txt") is the user's.
// No Qt, no state; any thread.
class OurFileName
{
public:
    enum class Kind
    {
        EditCopy,      // a complete copy written beside a file before it is renamed over it
        DatabaseCopy,  // a database copied or written beside its target, with its companions
        MoveMark,      // a move into or out of the recycle folder is under way
        RemovalRecord, // where a copy in the recycle folder was removed from
    };

    // The companions SQLite makes beside a database file of that name ("<name>-journal", ...).
    static constexpr const char* kDatabaseCompanions[] = {"-journal", "-wal", "-shm"};

    // Makes a new, empty file of that kind (not RemovalRecord) in `folder` (its path with the
    // trailing '/', or empty for the current folder), opened for writing only here, with
    // permissions 0600: the kind's prefix and six random letters and digits. The descriptor, or
    // -1; `path` receives the file's path.
    static int create(Kind kind, const std::string& folder, std::string& path);
    // The record's name for a copy whose name hashes (SHA-1, 40 lowercase hex digits) to `sha1Hex`.
    static std::string recordName(std::string_view sha1Hex);
    // Whether `name` (a name, not a path) is exactly of that kind's shape: what create() or
    // recordName() makes, and for a database copy also that name with one of its companions.
    static bool matches(Kind kind, std::string_view name);
};
