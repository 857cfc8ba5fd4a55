#include "ITunesLibrary.h"

#include "AtomicFileEdit.h"
#include "DurableStep.h"
#include "LocationUrl.h"
#include "RegularFile.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace tidewell::ithost
{

namespace fs = std::filesystem;

namespace
{

const char* fieldKey(AudioFileTags::Field field)
{
    switch (field)
    {
    case AudioFileTags::Field::Title:
        return "Name";
    case AudioFileTags::Field::Artist:
        return "Artist";
    case AudioFileTags::Field::Album:
        return "Album";
    case AudioFileTags::Field::Genre:
        return "Genre";
    }
    return "Name";
}

std::string iso8601(std::time_t time)
{
    std::tm utc{};
    gmtime_r(&time, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}

std::string nowIso8601()
{
    return iso8601(std::time(nullptr));
}

// After a write through the host the entry says what the song's file now is: its size and when
// it was last written (through a link, of the file it names).
void noteFileAsItIs(PlistValue& track, const std::string& path)
{
    struct stat info
    {
    };
    if (::stat(path.c_str(), &info) != 0)
        return;
    track.set("Size", PlistValue::integer(static_cast<int64_t>(info.st_size)));
    track.set("Date Modified", PlistValue(PlistValue::Kind::Date, iso8601(info.st_mtime)));
}

bool readWholeFile(const std::string& path, std::string& out)
{
    if (!isRegularFile(path))
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

// The cheap check of a library opened for reading on first need: past the XML declaration,
// the document type and comments, the first elements are <plist ...> and <dict>.
bool startsAsLibraryPlist(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    std::vector<std::string> names;
    for (size_t at = head.find('<'); at != std::string::npos && names.size() < 2; at = head.find('<', at + 1))
    {
        if (head.compare(at, 2, "<?") == 0 || head.compare(at, 2, "<!") == 0)
            continue; // declaration, document type, comment
        const size_t end = head.find_first_of(" \t\r\n/>", at + 1);
        if (end == std::string::npos)
            break;
        names.push_back(head.substr(at + 1, end - at - 1));
    }
    return names.size() == 2 && names[0] == "plist" && names[1] == "dict";
}

// The user's music folder as the desktop names it: XDG_MUSIC_DIR of user-dirs.dirs in the
// configuration folder, else "$HOME/Music" (the rules Qt's MusicLocation follows on Linux, so the
// program and the host agree without the host needing Qt).
std::string musicFolder()
{
    const char* homeEnv = std::getenv("HOME");
    const std::string home = homeEnv ? homeEnv : "";
    const char* configEnv = std::getenv("XDG_CONFIG_HOME");
    const std::string config = configEnv && *configEnv == '/' ? configEnv : home + "/.config";
    std::ifstream dirs(config + "/user-dirs.dirs");
    for (std::string line; std::getline(dirs, line);)
    {
        const std::string key = "XDG_MUSIC_DIR=";
        if (line.compare(0, key.size(), key) != 0)
            continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        if (value.compare(0, 5, "$HOME") == 0)
            value = home + value.substr(5);
        if (!value.empty() && value.front() == '/')
        {
            while (value.size() > 1 && value.back() == '/')
                value.pop_back();
            return value;
        }
    }
    return home + "/Music";
}

bool isLibraryOrMusicPlaylist(const PlistValue& playlist)
{
    if (playlist.kind() != PlistValue::Kind::Dict)
        return false;
    const PlistValue* master = playlist.find("Master");
    const PlistValue* kind = playlist.find("Distinguished Kind");
    return (master && master->kind() == PlistValue::Kind::True) || (kind && kind->toInt(-1) == 4);
}

// What a removal took from the library, kept beside the library file so a restore of the same
// file can give it back: the track's whole dictionary and its place in every playlist. An entry
// leaves only when a restore takes it back, so every removal stays restorable however many there
// were.
std::string removedStorePath(const std::string& libraryPath)
{
    return libraryPath + ".tidewell-removed";
}

PlistValue emptyRemovedStore()
{
    PlistValue root(PlistValue::Kind::Dict);
    root.set("Removed Tracks", PlistValue(PlistValue::Kind::Array));
    return root;
}

// The store as its file holds it: none there is an empty store; `damaged` (with the file's text)
// when a file is there that is no store as this host writes it (not a property list, empty, a
// root that is no dictionary, no list of removed entries).
PlistValue readRemovedStore(const std::string& store, bool& damaged, std::string& text)
{
    damaged = false;
    PlistValue root;
    if (!isRegularFile(store))
        return emptyRemovedStore();
    const PlistValue* list = nullptr;
    if (readPlistFile(store, root) && root.kind() == PlistValue::Kind::Dict)
        list = root.find("Removed Tracks");
    if (list && list->kind() == PlistValue::Kind::Array)
        return root;
    damaged = true;
    readWholeFile(store, text);
    return emptyRemovedStore();
}

// The persistent IDs a damaged store's text still names, as far as it can be read.
std::vector<std::string> persistentIdsNamed(const std::string& text)
{
    std::vector<std::string> ids;
    const std::string key = "<key>Persistent ID</key>";
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + key.size()))
    {
        size_t from = text.find_first_not_of(" \t\r\n", at + key.size());
        if (from == std::string::npos || text.compare(from, 8, "<string>") != 0)
            continue;
        from += 8;
        const size_t end = text.find('<', from);
        if (end == std::string::npos || end == from || end - from > 16 ||
            !std::all_of(text.begin() + static_cast<std::ptrdiff_t>(from),
                         text.begin() + static_cast<std::ptrdiff_t>(end),
                         [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }))
            continue;
        ids.push_back(formatPersistentIdText(parsePersistentIdText(text.substr(from, end - from))));
    }
    return ids;
}

// A removed entry's persistent ID (0 for none) and the path its Location names ("" for none), as
// a restore looks them up.
uint64_t removedIdOf(const PlistValue& removed)
{
    const PlistValue* track = removed.find("Track");
    const PlistValue* pid = track ? track->find("Persistent ID") : nullptr;
    return pid ? parsePersistentIdText(pid->text()) : 0;
}

std::string removedPathOf(const PlistValue& removed)
{
    const PlistValue* track = removed.find("Track");
    const PlistValue* loc = track ? track->find("Location") : nullptr;
    return loc ? normalPathSpelling(locationUrlToPath(loc->text())) : std::string();
}

// The playlist's own id, or its place in the list for one without.
std::string playlistKey(const PlistValue& playlist, size_t index)
{
    const PlistValue* id = playlist.find("Playlist Persistent ID");
    if (id)
        return std::string(id->text());
    std::string place = "#";
    place += std::to_string(index);
    return place;
}

} // namespace

uint64_t parsePersistentIdText(std::string_view text)
{
    // strtoull reads up to a terminator; an id is 16 digits, so the copy stays on the stack.
    char shortCopy[32];
    if (text.size() < sizeof shortCopy)
    {
        text.copy(shortCopy, text.size());
        shortCopy[text.size()] = '\0';
        return std::strtoull(shortCopy, nullptr, 16);
    }
    return std::strtoull(std::string(text).c_str(), nullptr, 16);
}

std::string formatPersistentIdText(uint64_t persistentId)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016" PRIX64, persistentId);
    return text;
}

std::string ITunesLibrary::defaultLibraryPath()
{
    const char* env = std::getenv("TIDEWELL_ITUNES_LIBRARY");
    if (env && *env)
        return env;
    return musicFolder() + "/iTunes/iTunes Music Library.xml";
}

HResult ITunesLibrary::open(const std::string& path, std::shared_ptr<ITunesLibrary>& out, std::string* error,
                            Load load)
{
    std::error_code ec;
    if (path.empty() || !fs::is_regular_file(path, ec))
    {
        if (error)
            *error = "no library file";
        return kFileNotFound;
    }
    std::shared_ptr<ITunesLibrary> library(new ITunesLibrary(path));
    if (load == Load::OnFirstNeed)
    {
        if (!startsAsLibraryPlist(path))
        {
            if (error)
                *error = "no library plist";
            return kFail;
        }
        library->m_lazy = true;
        out = std::move(library);
        return kOk;
    }
    std::lock_guard lock(library->m_mutex);
    if (const HResult hr = library->loadLocked(error); hr != kOk)
        return hr;
    out = std::move(library);
    return kOk;
}

namespace
{
// Counted by stopLoads; a read stops when the count changes while it runs.
std::atomic<unsigned> g_loadStops{0};

// True once stopLoads is called after this was made: ends the read of a song's tags or pictures.
AudioFileTags::StopCheck loadStopFromNow()
{
    return [stopsBefore = g_loadStops.load()] { return g_loadStops.load() != stopsBefore; };
}
} // namespace

void ITunesLibrary::stopLoads()
{
    ++g_loadStops;
}

ITunesLibrary::~ITunesLibrary()
{
    closeIndexedFile();
}

void ITunesLibrary::closeIndexedFile()
{
    if (m_indexedFile >= 0)
        ::close(m_indexedFile);
    m_indexedFile = -1;
}

namespace
{
// The file behind a descriptor, to read it again whatever has been renamed over its path since.
std::string openFilePath(int fd)
{
    return "/proc/self/fd/" + std::to_string(fd);
}
} // namespace

HResult ITunesLibrary::loadIndexLocked(std::string* error)
{
    const unsigned stopsBefore = g_loadStops.load();
    std::error_code ec;
    const auto time = fs::last_write_time(m_path, ec);
    const auto size = fs::file_size(m_path, ec);
    const int fd = ec ? -1 : ::open(m_path.c_str(), O_RDONLY | O_CLOEXEC);
    auto index = std::make_unique<LibraryTrackIndex>();
    PlistValue root;
    std::string why = "cannot open the library";
    const bool read =
        fd >= 0 && readLibraryTracks(
                       openFilePath(fd), root, [&index](PlistValue&& track) { index->add(track); }, &why,
                       [stopsBefore] { return g_loadStops.load() != stopsBefore; });
    if (!read || root.kind() != PlistValue::Kind::Dict)
    {
        if (fd >= 0)
            ::close(fd);
        if (error)
            *error = ec ? ec.message() : read ? "library root is no dictionary" : why;
        return kFail;
    }
    closeIndexedFile();
    m_indexedFile = fd;
    m_index = std::move(index);
    m_root = PlistValue();
    m_byPersistentId.clear();
    m_trackIds.clear();
    m_loaded = true;
    m_stampTime = time;
    m_stampSize = size;
    return kOk;
}

bool ITunesLibrary::treeLocked()
{
    if (!m_index)
        return m_loaded;
    const unsigned stopsBefore = g_loadStops.load();
    PlistValue root;
    const bool read = readPlistFile(openFilePath(m_indexedFile), root, nullptr,
                                    [stopsBefore] { return g_loadStops.load() != stopsBefore; }) &&
                      root.kind() == PlistValue::Kind::Dict;
    closeIndexedFile();
    m_index.reset();
    if (!read)
    {
        // Stopped (or out of memory): the next request reads the library again.
        m_loaded = false;
        return false;
    }
    // The stamps stay those of the file read: a change on disk since is read as usual.
    m_root = std::move(root);
    reindexLocked();
    return true;
}

HResult ITunesLibrary::refreshTreeLocked()
{
    if (const HResult hr = refreshLocked(); hr != kOk)
        return hr;
    return treeLocked() ? kOk : kFail;
}

HResult ITunesLibrary::indexedFileLocked(uint64_t persistentId, std::string& path) const
{
    if (!m_index->contains(persistentId))
        return kNotFound;
    const auto location = m_index->find(persistentId, "Location");
    if (!location || location->kind != PlistValue::Kind::String)
        return kNoInterface;
    path = locationUrlToPath(location->text);
    return kOk;
}

HResult ITunesLibrary::loadLocked(std::string* error)
{
    if (m_lazy && (!m_loaded || m_index))
        return loadIndexLocked(error);
    const unsigned stopsBefore = g_loadStops.load();
    std::error_code ec;
    const auto time = fs::last_write_time(m_path, ec);
    const auto size = fs::file_size(m_path, ec);
    PlistValue root;
    std::string why;
    if (ec || !readPlistFile(m_path, root, &why, [stopsBefore] { return g_loadStops.load() != stopsBefore; }))
    {
        if (error)
            *error = ec ? ec.message() : why;
        return kFail;
    }
    if (root.kind() != PlistValue::Kind::Dict)
    {
        if (error)
            *error = "library root is no dictionary";
        return kFail;
    }
    m_root = std::move(root);
    m_loaded = true;
    m_stampTime = time;
    m_stampSize = size;
    reindexLocked();
    return kOk;
}

HResult ITunesLibrary::refreshLocked()
{
    if (!m_loaded)
        return loadLocked(nullptr);
    // Changes not yet in the file (or a save writing it) are ours to keep: the file is read again
    // once they are out.
    if (m_saving || m_taken != m_changes)
        return kOk;
    // One stat for both, as every question asks this: the same time and size the two calls of
    // the loads give.
    struct stat st
    {
    };
    if (::stat(m_path.c_str(), &st) != 0)
        return kOk; // the file went away: keep serving what we have; the next save recreates it
    const auto time = std::chrono::file_clock::from_sys(std::chrono::sys_time<std::chrono::nanoseconds>(
        std::chrono::seconds(st.st_mtim.tv_sec) + std::chrono::nanoseconds(st.st_mtim.tv_nsec)));
    if (time == m_stampTime && static_cast<uintmax_t>(st.st_size) == m_stampSize)
        return kOk;
    // A broken file written by someone else keeps our last good state.
    loadLocked(nullptr);
    return kOk;
}

namespace
{
// A save's text buffer holds at least this much: glibc's malloc maps a block this large on its
// own and unmaps it when freed (its mapping threshold never rises above 32 MB), so a text never
// stays behind in the malloc arena of whichever thread saved. Only the pages written take memory.
constexpr size_t kMappedSaveText = size_t{33} << 20;

// How long a save waits after the last one ended. A save of a 20 000-track library takes some
// 40 ms, its texts made under the library's lock; the changes that reach the library in the
// breath after it go out together, more of them than in the save itself.
constexpr std::chrono::milliseconds kSaveBreath{20};

void reserveSaveText(std::string& text, uintmax_t lastSize)
{
    const size_t wanted = std::max(kMappedSaveText, static_cast<size_t>(lastSize + lastSize / 16));
    if (text.capacity() < wanted)
    {
        text.clear(); // nothing of the last text is copied over
        text.reserve(wanted);
    }
}

// The change last made on this thread under DeferredSaves, and whether one is open.
thread_local bool t_deferSaves = false;
thread_local uint64_t t_deferredTicket = 0;
} // namespace

ITunesLibrary::DeferredSaves::DeferredSaves() : m_outer(!t_deferSaves)
{
    if (m_outer)
        t_deferredTicket = 0;
    t_deferSaves = true;
}

ITunesLibrary::DeferredSaves::~DeferredSaves()
{
    if (m_outer)
        t_deferSaves = false;
}

uint64_t ITunesLibrary::DeferredSaves::ticket() const
{
    return t_deferredTicket;
}

HResult ITunesLibrary::saveLocked(std::unique_lock<std::mutex>& lock)
{
    const uint64_t ticket = ++m_changes;
    if (t_deferSaves)
    {
        t_deferredTicket = ticket;
        return kOk;
    }
    return awaitSavedLocked(lock, ticket);
}

HResult ITunesLibrary::awaitSaved(uint64_t ticket)
{
    if (ticket == 0)
        return kOk;
    std::unique_lock lock(m_mutex);
    return awaitSavedLocked(lock, ticket);
}

bool ITunesLibrary::lostLocked(uint64_t ticket) const
{
    return std::any_of(m_lost.begin(), m_lost.end(),
                       [ticket](const auto& range)
                       { return ticket > range.first && ticket <= range.second; });
}

HResult ITunesLibrary::awaitSavedLocked(std::unique_lock<std::mutex>& lock, uint64_t ticket)
{
    for (;;)
    {
        if (lostLocked(ticket))
            return kAccessDenied;
        if (m_saved >= ticket)
            return kOk;
        if (m_saving)
        {
            m_saveEnded.wait(lock);
            continue;
        }
        // A save follows the last one after a short breath: the changes that arrive meanwhile (a
        // removal's copies, restores clicked one after another) go out with it, and the files
        // are written less often. After a quiet spell a save goes at once.
        if (const auto due = m_lastSaveEnd + kSaveBreath; std::chrono::steady_clock::now() < due)
        {
            m_saveEnded.wait_until(lock, due);
            continue;
        }
        // No save runs: this caller writes every change made so far, its own among them. The
        // texts are made under the mutex into the library's kept buffers (no copy of the tree or
        // the store, nothing allocated per save once they are large enough); the files are written
        // without it, so changes go on meanwhile.
        m_saving = true;
        const uint64_t upTo = m_changes;
        m_taken = upTo;
        // Two files change together, ordered so that a kill between them leaves every entry in
        // one at least: what leaves the library is in the store first (the store with the
        // entries removed, and still with those given back), then the library, then the store
        // without the entries given back. An entry in both is the library's (removedLocked).
        const bool gains = m_storeGains;
        const bool drops = m_storeDrops || !m_takenBack.empty();
        const size_t takenBack = m_takenBack.size();
        // A store that gained entries and gave none back is written once, before the library.
        const bool storeAfter = drops && !(gains && takenBack == 0);
        m_storeGains = false;
        m_storeDrops = false;
        bool saved = false;
        bool storeSaved = true;
        bool storeStamped = false;
        fs::file_time_type time{};
        fs::file_time_type removedTime{};
        uintmax_t size = 0;
        uintmax_t removedSize = 0;
        try
        {
            reserveSaveText(m_libraryText, m_stampSize);
            writePlistInto(m_root, m_libraryText);
            if (gains)
            {
                reserveSaveText(m_storeText, m_removedSize);
                writeStoreWithTakenBackLocked(m_storeText);
            }
            if (storeAfter)
            {
                reserveSaveText(m_storeAfterText, m_removedSize);
                writePlistInto(m_removed, m_storeAfterText);
            }
            lock.unlock();
            const std::string& text = m_libraryText;
            const std::string& before = m_storeText;
            const std::string& after = m_storeAfterText;
            const std::string store = removedStorePath(m_path);
            std::error_code ec;
            auto stampStore = [&]
            {
                removedTime = fs::last_write_time(store, ec);
                removedSize = ec ? 0 : fs::file_size(store, ec);
                storeStamped = !ec;
            };
            // A store that cannot take the removed entries fails the save: the library keeps them.
            storeSaved = !gains || AtomicFileEdit::replaceOwn(store, before, 0600);
            if (gains && storeSaved)
                stampStore();
            // A reader sees either the old or the new library, never half of one; the file keeps
            // its permissions.
            saved = storeSaved && AtomicFileEdit::replaceWhole(m_path, text);
            if (saved)
            {
                time = fs::last_write_time(m_path, ec);
                size = ec ? 0 : fs::file_size(m_path, ec);
            }
            // The library holds the entries given back: a store still listing them (its write
            // refused) loses nothing, and is written again with the next save.
            if (saved && storeAfter)
            {
                storeSaved = AtomicFileEdit::replaceOwn(store, after, 0600);
                if (storeSaved)
                    stampStore();
            }
        }
        catch (...)
        {
            saved = false; // no memory for the text: the save fails like a refused write
        }
        if (!lock.owns_lock())
            lock.lock();
        m_saving = false;
        m_lastSaveEnd = std::chrono::steady_clock::now();
        // No change waits for the next save: the texts' buffers go back to the system.
        if (m_changes == upTo)
        {
            std::string().swap(m_libraryText);
            std::string().swap(m_storeText);
            std::string().swap(m_storeAfterText);
        }
        if (saved)
        {
            m_saved = upTo;
            m_stampTime = time;
            m_stampSize = size;
            if (storeSaved)
                m_takenBack.erase(m_takenBack.begin(),
                                  m_takenBack.begin() + static_cast<std::ptrdiff_t>(takenBack));
            else
                m_storeDrops = true;
            if (storeStamped)
            {
                m_removedTime = removedTime;
                m_removedSize = removedSize;
            }
        }
        else
        {
            // The library file still holds the last saved state: every change since is undone,
            // and the store is read again (an entry both files now list is the library's).
            m_lost.emplace_back(m_saved, m_changes);
            m_taken = m_changes;
            m_removedRead = false;
            m_storeGains = false;
            m_storeDrops = false;
            m_takenBack.clear();
            if (loadLocked(nullptr) != kOk)
            {
                // Nothing of the undone changes may stay: the library is read again once it can be.
                m_loaded = false;
                m_root = PlistValue();
                m_byPersistentId.clear();
                m_trackIds.clear();
            }
        }
        m_saveEnded.notify_all();
    }
}

void ITunesLibrary::writeStoreWithTakenBackLocked(std::string& out)
{
    // The entries given back join the list for the text and leave it again; nothing else sees
    // the list meanwhile (the mutex is held).
    auto& list = m_removed.find("Removed Tracks")->items();
    const size_t kept = list.size();
    const auto giveBack = [&]
    {
        std::move(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end(), m_takenBack.begin());
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(kept), list.end());
    };
    list.reserve(kept + m_takenBack.size());
    std::move(m_takenBack.begin(), m_takenBack.end(), std::back_inserter(list));
    try
    {
        writePlistInto(m_removed, out);
    }
    catch (...)
    {
        giveBack();
        throw;
    }
    giveBack();
}

PlistValue* ITunesLibrary::removedLocked()
{
    std::error_code ec;
    const std::string store = removedStorePath(m_path);
    const auto time = fs::last_write_time(store, ec);
    const auto size = ec ? 0 : fs::file_size(store, ec);
    const bool same = !ec ? time == m_removedTime && size == m_removedSize
                          : m_removedTime == fs::file_time_type{} && m_removedSize == 0;
    const bool pending = m_storeGains || m_storeDrops || !m_takenBack.empty();
    if (m_removedRead && (pending || m_saving || same))
        return m_removedUnusable ? nullptr : &m_removed;
    bool damaged = false;
    std::string text;
    m_removed = readRemovedStore(store, damaged, text);
    m_removedRead = true;
    m_removedTime = ec ? fs::file_time_type{} : time;
    m_removedSize = ec ? 0 : size;
    m_removedUnusable = damaged && !setRemovedStoreAsideLocked(store, text);
    if (m_removedUnusable)
        return nullptr;
    if (damaged)
    {
        m_removedTime = {};
        m_removedSize = 0;
    }
    // A kill between the two files' writes leaves an entry in both: in the library it stands.
    auto& list = m_removed.find("Removed Tracks")->items();
    const size_t before = list.size();
    std::erase_if(list,
                  [this](const PlistValue& removed)
                  {
                      const PlistValue* track = removed.find("Track");
                      const PlistValue* pid = track ? track->find("Persistent ID") : nullptr;
                      return pid && pid->kind() == PlistValue::Kind::String &&
                             m_byPersistentId.contains(parsePersistentIdText(pid->text()));
                  });
    m_storeDrops = m_storeDrops || list.size() != before;
    indexRemovedLocked();
    return &m_removed;
}

bool ITunesLibrary::setRemovedStoreAsideLocked(const std::string& store, const std::string& text)
{
    std::string aside;
    bool moved = false;
    for (int n = 1; n < 10000 && !moved; ++n)
    {
        aside = store + ".damaged-" + std::to_string(n);
        moved = ::renameat2(AT_FDCWD, store.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0;
        if (!moved && errno != EEXIST)
            break;
    }
    const int why = errno;
    std::string ids;
    for (const std::string& id : persistentIdsNamed(text))
        ids += " " + id;
    if (!moved)
    {
        std::fprintf(stderr,
                     "The removed-entries store %s is damaged and could not be set aside (%s); it names%s\n",
                     store.c_str(), std::strerror(why), ids.empty() ? " no persistent IDs" : ids.c_str());
        return false;
    }
    NoteDurableStep("removed store set aside");
    std::fprintf(stderr, "The removed-entries store %s was damaged and is set aside as %s; it names%s\n",
                 store.c_str(), aside.c_str(), ids.empty() ? " no persistent IDs" : ids.c_str());
    return true;
}

void ITunesLibrary::reindexLocked()
{
    m_byPersistentId.clear();
    m_trackIds.clear();
    PlistValue* tracks = tracksDictLocked();
    if (!tracks)
        return;
    auto& entries = tracks->entries();
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const PlistValue* pid = entries[i].second.find("Persistent ID");
        if (pid && pid->kind() == PlistValue::Kind::String)
            m_byPersistentId.emplace(parsePersistentIdText(pid->text()), i);
        countTrackIdLocked(entries[i].second);
    }
}

void ITunesLibrary::indexAppendedLocked(uint64_t persistentId)
{
    // An index of every track, one id each, takes the new one in its place; any other is made
    // again, as before.
    PlistValue* tracks = tracksDictLocked();
    if (tracks && m_byPersistentId.size() + 1 == tracks->entries().size() &&
        !m_byPersistentId.contains(persistentId))
    {
        m_byPersistentId.emplace(persistentId, tracks->entries().size() - 1);
        countTrackIdLocked(tracks->entries().back().second);
    }
    else
    {
        reindexLocked();
    }
}

std::optional<int64_t> ITunesLibrary::trackIdOf(const PlistValue& track)
{
    const PlistValue* id = track.find("Track ID");
    return id ? std::optional<int64_t>(id->toInt(0)) : std::nullopt;
}

void ITunesLibrary::countTrackIdLocked(const PlistValue& track)
{
    if (const auto id = trackIdOf(track))
        ++m_trackIds[*id];
}

void ITunesLibrary::uncountTrackIdLocked(const PlistValue& track)
{
    const auto id = trackIdOf(track);
    const auto it = id ? m_trackIds.find(*id) : m_trackIds.end();
    if (it != m_trackIds.end() && --it->second == 0)
        m_trackIds.erase(it);
}

int64_t ITunesLibrary::maxTrackIdLocked() const
{
    return m_trackIds.empty() ? 0 : std::max<int64_t>(0, m_trackIds.rbegin()->first);
}

void ITunesLibrary::indexRemovedLocked()
{
    m_removedSerials.clear();
    m_removedById.clear();
    m_removedByPath.clear();
    const PlistValue* list = m_removed.find("Removed Tracks");
    if (!list)
        return;
    for (const PlistValue& removed : list->items())
        indexRemovedEntryLocked(removed, m_nextRemovedSerial++);
}

void ITunesLibrary::indexRemovedEntryLocked(const PlistValue& removed, uint64_t serial)
{
    m_removedSerials.push_back(serial);
    m_removedById[removedIdOf(removed)].insert(serial);
    m_removedByPath[removedPathOf(removed)].insert(serial);
}

void ITunesLibrary::unindexRemovedEntryLocked(size_t at)
{
    const PlistValue& removed = m_removed.find("Removed Tracks")->items()[at];
    const uint64_t serial = m_removedSerials[at];
    auto drop = [serial](auto& index, const auto& key)
    {
        const auto it = index.find(key);
        if (it == index.end())
            return;
        it->second.erase(serial);
        if (it->second.empty())
            index.erase(it);
    };
    drop(m_removedById, removedIdOf(removed));
    drop(m_removedByPath, removedPathOf(removed));
    m_removedSerials.erase(m_removedSerials.begin() + static_cast<std::ptrdiff_t>(at));
}

PlistValue* ITunesLibrary::tracksDictLocked()
{
    PlistValue* tracks = m_root.find("Tracks");
    return tracks && tracks->kind() == PlistValue::Kind::Dict ? tracks : nullptr;
}

PlistValue* ITunesLibrary::trackLocked(uint64_t persistentId)
{
    refreshTreeLocked();
    const auto it = m_byPersistentId.find(persistentId);
    PlistValue* tracks = tracksDictLocked();
    if (it == m_byPersistentId.end() || !tracks)
        return nullptr;
    return &tracks->entries()[it->second].second;
}

std::vector<uint64_t> ITunesLibrary::trackIds()
{
    std::lock_guard lock(m_mutex);
    std::vector<uint64_t> ids;
    if (refreshLocked() != kOk)
        return ids;
    if (m_index)
        return m_index->ids();
    if (PlistValue* tracks = tracksDictLocked())
    {
        for (const auto& [key, track] : tracks->entries())
        {
            const PlistValue* pid = track.find("Persistent ID");
            if (pid && pid->kind() == PlistValue::Kind::String)
                ids.push_back(parsePersistentIdText(pid->text()));
        }
    }
    return ids;
}

bool ITunesLibrary::contains(uint64_t persistentId)
{
    bool found = false;
    find(persistentId, found);
    return found;
}

HResult ITunesLibrary::find(uint64_t persistentId, bool& found)
{
    std::lock_guard lock(m_mutex);
    found = false;
    if (refreshLocked(); !m_loaded)
        return kFail;
    found = m_index ? m_index->contains(persistentId) : trackLocked(persistentId) != nullptr;
    return found ? kOk : (missingLocked() == kFail ? kFail : kOk);
}

int ITunesLibrary::trackCount()
{
    std::lock_guard lock(m_mutex);
    refreshLocked(); // a library never read has no tracks
    return static_cast<int>(m_index ? m_index->count() : m_byPersistentId.size());
}

HResult ITunesLibrary::valueLocked(uint64_t persistentId, const char* key,
                                   std::optional<LibraryTrackIndex::Value>& out)
{
    out.reset();
    if (refreshLocked(); !m_loaded)
        return kFail; // never read: no tree to look in either
    if (m_index)
    {
        if (!m_index->contains(persistentId))
            return missingLocked();
        out = m_index->find(persistentId, key);
        return kOk;
    }
    const PlistValue* track = trackLocked(persistentId);
    if (!track)
        return missingLocked();
    if (const PlistValue* value = track->find(key))
        out = LibraryTrackIndex::Value{value->kind(), value->text()};
    return kOk;
}

HResult ITunesLibrary::readString(uint64_t persistentId, const char* key, std::string& out)
{
    std::lock_guard lock(m_mutex);
    std::optional<LibraryTrackIndex::Value> value;
    const HResult hr = valueLocked(persistentId, key, value);
    if (hr == kOk)
        out = value ? std::string(value->text) : std::string();
    return hr;
}

HResult ITunesLibrary::readInteger(uint64_t persistentId, const char* key, int64_t& out)
{
    std::lock_guard lock(m_mutex);
    std::optional<LibraryTrackIndex::Value> value;
    const HResult hr = valueLocked(persistentId, key, value);
    if (hr == kOk)
        out = value ? PlistValue::toInt(value->kind, value->text, 0) : 0;
    return hr;
}

HResult ITunesLibrary::fileTrackLocked(uint64_t persistentId, PlistValue*& track, std::string& path)
{
    track = trackLocked(persistentId);
    if (!track)
        return missingLocked();
    const PlistValue* location = track->find("Location");
    if (!location || location->kind() != PlistValue::Kind::String)
        return kNoInterface;
    path = locationUrlToPath(location->text());
    return kOk;
}

HResult ITunesLibrary::filePath(uint64_t persistentId, std::string& out)
{
    std::lock_guard lock(m_mutex);
    if (refreshLocked(); !m_loaded)
        return kFail; // never read: no tree to look in either
    if (m_index)
    {
        return indexedFileLocked(persistentId, out);
    }
    PlistValue* track = nullptr;
    return fileTrackLocked(persistentId, track, out);
}

HResult ITunesLibrary::writeText(uint64_t persistentId, AudioFileTags::Field field, const std::string& value)
{
    std::unique_lock lock(m_mutex);
    PlistValue* track = nullptr;
    std::string path;
    if (const HResult hr = fileTrackLocked(persistentId, track, path); hr != kOk)
        return hr;
    if (!AudioFileTags::writeText(path, field, value))
        return kFail;
    track->set(fieldKey(field), PlistValue::string(value));
    noteFileAsItIs(*track, path);
    return saveLocked(lock);
}

HResult ITunesLibrary::writeYear(uint64_t persistentId, int year)
{
    std::unique_lock lock(m_mutex);
    PlistValue* track = nullptr;
    std::string path;
    if (const HResult hr = fileTrackLocked(persistentId, track, path); hr != kOk)
        return hr;
    if (year < 0 || year > 9999)
        return kInvalidArg;
    if (!AudioFileTags::writeYear(path, static_cast<unsigned>(year)))
        return kFail;
    if (year == 0)
        track->remove("Year");
    else
        track->set("Year", PlistValue::integer(year));
    noteFileAsItIs(*track, path);
    return saveLocked(lock);
}

HResult ITunesLibrary::pictures(uint64_t persistentId, std::vector<std::string>& out)
{
    out.clear();
    std::string path;
    if (const HResult hr = songPath(persistentId, path); hr != kOk || path.empty())
        return hr;
    if (!AudioFileTags::pictures(path, out, loadStopFromNow()))
        out.clear(); // an unreadable file shows no artwork, as iTunes does
    return kOk;
}

namespace
{
// A song file's identity and state, as a stat gives them.
struct FileState
{
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    static std::optional<FileState> of(const std::string& path)
    {
        struct stat st
        {
        };
        if (::stat(path.c_str(), &st) != 0)
            return std::nullopt;
        return FileState{st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
    }
    bool operator==(const FileState& other) const
    {
        return device == other.device && inode == other.inode && size == other.size &&
               modified.tv_sec == other.modified.tv_sec && modified.tv_nsec == other.modified.tv_nsec &&
               changed.tv_sec == other.changed.tv_sec && changed.tv_nsec == other.changed.tv_nsec;
    }
};

// Whether a PictureCountMemo lives on the thread, and the counts read under it.
thread_local bool t_memoOpen = false;
thread_local std::vector<std::pair<FileState, int>> t_pictureCounts;
} // namespace

ITunesLibrary::PictureCountMemo::PictureCountMemo() : m_outer(!t_memoOpen)
{
    t_memoOpen = true;
}

ITunesLibrary::PictureCountMemo::~PictureCountMemo()
{
    if (!m_outer)
        return;
    t_memoOpen = false;
    t_pictureCounts.clear();
}

HResult ITunesLibrary::pictureCount(uint64_t persistentId, int& count)
{
    count = 0;
    std::string path;
    if (const HResult hr = songPath(persistentId, path); hr != kOk || path.empty())
        return hr;
    const std::optional<FileState> before = t_memoOpen ? FileState::of(path) : std::nullopt;
    if (before)
    {
        for (const auto& [state, counted] : t_pictureCounts)
        {
            if (state == *before)
            {
                count = counted;
                return kOk;
            }
        }
    }
    const unsigned stopsBefore = g_loadStops.load();
    count = std::max(AudioFileTags::pictureCount(path, loadStopFromNow()), 0); // unreadable: none
    // Kept only for a read that went undisturbed: no stop cut it short, the file unchanged by it.
    if (before && g_loadStops.load() == stopsBefore && FileState::of(path) == before)
        t_pictureCounts.emplace_back(*before, count);
    return kOk;
}

HResult ITunesLibrary::songPath(uint64_t persistentId, std::string& path)
{
    std::lock_guard lock(m_mutex);
    PlistValue* track = nullptr;
    refreshLocked();
    HResult hr = !m_loaded ? kFail
                 : m_index ? indexedFileLocked(persistentId, path)
                           : fileTrackLocked(persistentId, track, path);
    if (hr == kOk)
        return kOk;
    path.clear();
    return hr == kNoInterface ? kOk : hr; // no file, no artwork
}

HResult ITunesLibrary::addPicture(uint64_t persistentId, const std::string& imagePath)
{
    std::unique_lock lock(m_mutex);
    PlistValue* track = nullptr;
    std::string path;
    if (const HResult hr = fileTrackLocked(persistentId, track, path); hr != kOk)
        return hr;
    std::string image;
    if (!readWholeFile(imagePath, image) || image.empty())
        return kFileNotFound;
    if (!AudioFileTags::addPicture(path, image))
        return kFail;
    std::vector<std::string> now;
    AudioFileTags::pictures(path, now);
    track->set("Artwork Count", PlistValue::integer(static_cast<int64_t>(now.size())));
    noteFileAsItIs(*track, path);
    return saveLocked(lock);
}

HResult ITunesLibrary::remove(uint64_t persistentId)
{
    std::unique_lock lock(m_mutex);
    const PlistValue* track = trackLocked(persistentId); // may re-read the file: look the dictionary up after
    PlistValue* tracks = tracksDictLocked();
    if (!track || !tracks)
        return missingLocked();
    // Without a store to keep it in, nothing is taken out.
    PlistValue* removed = removedLocked();
    if (!removed)
        return kFail;
    const PlistValue* idValue = track->find("Track ID");
    const int64_t trackId = idValue ? idValue->toInt(-1) : -1;
    PlistValue kept(PlistValue::Kind::Dict);
    kept.set("Track", *track);
    PlistValue places(PlistValue::Kind::Array);
    auto& entries = tracks->entries();
    // Every track named by an id of its own: the index loses this one and the later ones move up
    // one place, as a new index would have them. Otherwise it is made again.
    const bool indexExact = m_byPersistentId.size() == entries.size();
    const size_t removedAt = m_byPersistentId.at(persistentId);
    uncountTrackIdLocked(*track);
    entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(removedAt));
    if (PlistValue* playlists = m_root.find("Playlists"); playlists && trackId >= 0)
    {
        for (size_t p = 0; p < playlists->items().size(); ++p)
        {
            PlistValue& playlist = playlists->items()[p];
            PlistValue* items = playlist.find("Playlist Items");
            if (!items)
                continue;
            // One pass: each place of the track is kept (its index in the list as it was), the
            // others close up behind it.
            auto& list = items->items();
            size_t stays = 0;
            for (size_t i = 0; i < list.size(); ++i)
            {
                const PlistValue* id = list[i].find("Track ID");
                if (!id || id->toInt(-1) != trackId)
                {
                    if (stays != i)
                        list[stays] = std::move(list[i]);
                    ++stays;
                    continue;
                }
                PlistValue place(PlistValue::Kind::Dict);
                place.set("Playlist", PlistValue::string(playlistKey(playlist, p)));
                place.set("Index", PlistValue::integer(static_cast<int64_t>(i)));
                places.items().push_back(std::move(place));
            }
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(stays), list.end());
        }
    }
    kept.set("Playlists", std::move(places));
    if (indexExact)
    {
        m_byPersistentId.erase(persistentId);
        for (auto& [id, at] : m_byPersistentId)
            at -= at > removedAt ? 1 : 0;
    }
    else
    {
        reindexLocked();
    }
    // The store goes out with the library, before it.
    indexRemovedEntryLocked(kept, m_nextRemovedSerial++);
    removed->find("Removed Tracks")->items().push_back(std::move(kept));
    m_storeGains = true;
    return saveLocked(lock);
}

HResult ITunesLibrary::takeBackLocked(std::unique_lock<std::mutex>& lock, const std::string& filePath,
                                      int64_t maxTrackId, uint64_t removedId, uint64_t& persistentId,
                                      bool& kept)
{
    kept = false;
    PlistValue* store = removedLocked();
    if (!store)
        return removedId != 0 ? kFail : kOk;
    auto& list = store->find("Removed Tracks")->items();
    const FileIdentity file(filePath);
    auto sameFile = [&](const PlistValue& removed)
    {
        const std::string path = removedPathOf(removed);
        return path == filePath || (!path.empty() && FileIdentity(path) == file);
    };
    auto placeOf = [this](uint64_t serial)
    {
        return static_cast<size_t>(
            std::lower_bound(m_removedSerials.begin(), m_removedSerials.end(), serial) -
            m_removedSerials.begin());
    };
    // The entry asked for, and no other; else the latest removal of this file, by its spelling
    // first, so of two entries that spell one file apart each comes back as itself; then by the
    // file the paths reach. The latest is the one with the highest serial.
    constexpr size_t kNone = static_cast<size_t>(-1);
    size_t taken = kNone;
    if (removedId != 0)
    {
        if (const auto entries = m_removedById.find(removedId); entries != m_removedById.end())
        {
            for (auto serial = entries->second.rbegin(); serial != entries->second.rend() && taken == kNone;
                 ++serial)
            {
                const size_t place = placeOf(*serial);
                if (sameFile(list[place]))
                    taken = place;
            }
        }
        // Under another id it would be a new entry: the restore fails, the copy stays kept.
        if (taken == kNone || m_byPersistentId.contains(removedId))
            return kElementNotFound;
    }
    if (taken == kNone)
    {
        if (const auto entries = m_removedByPath.find(filePath); entries != m_removedByPath.end())
            taken = placeOf(*entries->second.rbegin());
    }
    if (taken == kNone)
    {
        const auto it = std::find_if(list.rbegin(), list.rend(), sameFile);
        if (it == list.rend())
            return kOk;
        taken = static_cast<size_t>(std::distance(list.begin(), std::next(it).base()));
    }
    // The copy stays in the store's file until the library holds the entry.
    unindexRemovedEntryLocked(taken);
    m_takenBack.push_back(std::move(list[taken]));
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(taken));
    PlistValue track = *m_takenBack.back().find("Track");
    const PlistValue* keptPlaces = m_takenBack.back().find("Playlists");
    const PlistValue places = keptPlaces ? *keptPlaces : PlistValue(PlistValue::Kind::Array);

    // The same ids when nothing took them meanwhile.
    const PlistValue* pidValue = track.find("Persistent ID");
    uint64_t pid = pidValue ? parsePersistentIdText(pidValue->text()) : 0;
    if (pid == 0 || m_byPersistentId.contains(pid))
        pid = freshPersistentIdLocked();
    track.set("Persistent ID", PlistValue::string(formatPersistentIdText(pid)));
    int64_t trackId = track.find("Track ID") ? track.find("Track ID")->toInt(0) : 0;
    PlistValue* tracks = tracksDictLocked();
    if (trackId <= 0 || m_trackIds.contains(trackId))
        trackId = maxTrackId + 1;
    track.set("Track ID", PlistValue::integer(trackId));
    tracks->entries().emplace_back(std::to_string(trackId), std::move(track));

    if (PlistValue* playlists = m_root.find("Playlists"))
    {
        for (const PlistValue& place : places.items())
        {
            const PlistValue* key = place.find("Playlist");
            for (size_t p = 0; key && p < playlists->items().size(); ++p)
            {
                PlistValue& playlist = playlists->items()[p];
                if (playlistKey(playlist, p) != key->text())
                    continue;
                PlistValue* items = playlist.find("Playlist Items");
                if (!items)
                {
                    playlist.set("Playlist Items", PlistValue(PlistValue::Kind::Array));
                    items = playlist.find("Playlist Items");
                }
                PlistValue item(PlistValue::Kind::Dict);
                item.set("Track ID", PlistValue::integer(trackId));
                auto& entries = items->items();
                const PlistValue* at = place.find("Index");
                const auto index = std::min(static_cast<size_t>(std::max<int64_t>(0, at ? at->toInt(0) : 0)),
                                            entries.size());
                entries.insert(entries.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
                break;
            }
        }
    }
    indexAppendedLocked(pid);
    if (const HResult hr = saveLocked(lock); hr != kOk)
        return hr;
    persistentId = pid;
    kept = true;
    return kOk;
}

uint64_t ITunesLibrary::freshPersistentIdLocked()
{
    for (;;)
    {
        const uint64_t id = m_random();
        if (id != 0 && !m_byPersistentId.contains(id))
            return id;
    }
}

HResult ITunesLibrary::addFile(const std::string& path, bool& added, uint64_t& persistentId,
                               uint64_t removedId)
{
    added = false;
    std::error_code ec;
    const fs::path absolute = fs::absolute(path, ec);
    if (ec)
        return kInvalidArg;
    const std::string filePath = normalPathSpelling(absolute.string());
    AudioFileInfo info;
    if (!AudioFileTags::read(filePath, info, loadStopFromNow()))
        return kOk; // not audio: iTunes adds nothing and reports no error

    std::unique_lock lock(m_mutex);
    if (const HResult hr = refreshTreeLocked(); hr != kOk)
        return hr; // never write a library over a file that could not be read
    PlistValue* tracks = tracksDictLocked();
    if (!tracks)
    {
        m_root.set("Tracks", PlistValue(PlistValue::Kind::Dict));
        tracks = tracksDictLocked();
    }
    const std::string location = pathToLocationUrl(filePath);
    const int64_t maxTrackId = maxTrackIdLocked();

    // The entry asked for, listed already for this file: a restore that a kill cut short after the
    // library held the entry again.
    if (removedId != 0)
    {
        if (const auto at = m_byPersistentId.find(removedId); at != m_byPersistentId.end())
        {
            const PlistValue* loc = tracks->entries()[at->second].second.find("Location");
            const std::string listedPath = loc && loc->kind() == PlistValue::Kind::String
                                               ? normalPathSpelling(locationUrlToPath(loc->text()))
                                               : std::string();
            if (listedPath.empty() ||
                (listedPath != filePath && !(FileIdentity(listedPath) == FileIdentity(filePath))))
                return kElementNotFound;
            persistentId = removedId;
            added = true;
            return kOk;
        }
    }
    // A file the library lost through a removal comes back as the entry it was, before an entry
    // that kept the same file can answer for it. A failed save read the tree again: `tracks` is
    // gone with it.
    bool kept = false;
    if (const HResult hr = takeBackLocked(lock, filePath, maxTrackId, removedId, persistentId, kept);
        hr != kOk || kept)
    {
        added = kept;
        return hr;
    }
    // A file the library has: its entry answers. The spelling is the cheap test; only a file
    // listed under no spelling of its own costs a look at every entry's file.
    const auto& entries = tracks->entries();
    auto pathOf = [](const PlistValue& track)
    {
        const PlistValue* loc = track.find("Location");
        return loc && loc->kind() == PlistValue::Kind::String
                   ? normalPathSpelling(locationUrlToPath(loc->text()))
                   : std::string();
    };
    auto listed = std::find_if(entries.begin(), entries.end(),
                               [&](const auto& entry) { return pathOf(entry.second) == filePath; });
    if (listed == entries.end())
    {
        const FileIdentity file(filePath);
        listed = std::find_if(entries.begin(), entries.end(),
                              [&](const auto& entry)
                              {
                                  const std::string other = pathOf(entry.second);
                                  return !other.empty() && FileIdentity(other) == file;
                              });
    }
    if (listed != entries.end())
    {
        const PlistValue* pid = listed->second.find("Persistent ID");
        persistentId = pid ? parsePersistentIdText(pid->text()) : 0;
        added = pid != nullptr;
        return kOk;
    }

    const int64_t trackId = maxTrackId + 1;
    const uint64_t pid = freshPersistentIdLocked();
    const std::string now = nowIso8601();
    PlistValue track(PlistValue::Kind::Dict);
    track.set("Track ID", PlistValue::integer(trackId));
    track.set("Name", PlistValue::string(info.title.empty() ? absolute.stem().string() : info.title));
    if (!info.artist.empty())
        track.set("Artist", PlistValue::string(info.artist));
    if (!info.album.empty())
        track.set("Album", PlistValue::string(info.album));
    if (!info.genre.empty())
        track.set("Genre", PlistValue::string(info.genre));
    track.set("Kind", PlistValue::string(info.kind));
    track.set("Size", PlistValue::integer(info.size));
    track.set("Total Time", PlistValue::integer(info.lengthMs));
    if (info.year > 0)
        track.set("Year", PlistValue::integer(info.year));
    track.set("Date Modified", PlistValue(PlistValue::Kind::Date, now));
    track.set("Date Added", PlistValue(PlistValue::Kind::Date, now));
    track.set("Bit Rate", PlistValue::integer(info.bitRateKbps));
    track.set("Sample Rate", PlistValue::integer(info.sampleRate));
    track.set("Persistent ID", PlistValue::string(formatPersistentIdText(pid)));
    track.set("Track Type", PlistValue::string("File"));
    track.set("Location", PlistValue::string(location));
    track.set("File Folder Count", PlistValue::integer(-1));
    track.set("Library Folder Count", PlistValue::integer(-1));
    tracks->entries().emplace_back(std::to_string(trackId), std::move(track));

    if (PlistValue* playlists = m_root.find("Playlists"))
    {
        for (PlistValue& playlist : playlists->items())
        {
            if (!isLibraryOrMusicPlaylist(playlist))
                continue;
            PlistValue item(PlistValue::Kind::Dict);
            item.set("Track ID", PlistValue::integer(trackId));
            PlistValue* items = playlist.find("Playlist Items");
            if (!items)
            {
                playlist.set("Playlist Items", PlistValue(PlistValue::Kind::Array));
                items = playlist.find("Playlist Items");
            }
            items->items().push_back(std::move(item));
        }
    }
    indexAppendedLocked(pid);
    if (const HResult hr = saveLocked(lock); hr != kOk)
        return hr;
    persistentId = pid;
    added = true;
    return kOk;
}

} // namespace tidewell::ithost
