// The exported C interface. Every export but the artwork question takes the one export mutex, so
// calls from several threads run one after another; each request then waits on its own completion
// (ComThread), whose queue serialises the requests themselves. No exception leaves an export.

#include "Lyrafon.h"

#include "AgentDispatch.h"
#include "AgentRequest.h"
#include "AgentSession.h"
#include "ComThread.h"
#include "ITunesLibrary.h"
#include "LibraryXmlReader.h"
#include "PersistentId.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace
{

using namespace lyrafon;

std::mutex g_exportMutex;
std::unique_ptr<AgentSession> g_session; // guarded by g_exportMutex
// Counted before DestroyAgent_kvt waits for the export mutex, so a library read that holds the
// mutex sees the request and ends at its next element instead of making the caller wait for it.
std::atomic<unsigned> g_destroyRequests{0};

// The artwork questions of an import come one a track, in the order of the exported list. The
// first question of a stretch asks the iTunes thread about the next kArtworkBatch tracks in one
// request, each question run exactly as one of its own, and their answers serve the questions that
// follow while they come in that order; any other question is asked by itself. Every change made
// through the agent, and every library read or dropped, throws the answers away. Answers made
// ahead and kept are what an import that asks ahead gets anyway.
//
// Threading: its mutex is held for moments only, never across a request, so a question still
// waits on the iTunes thread alone. Taken after the export mutex, never before it.
class ArtworkAhead
{
public:
    static constexpr size_t kArtworkBatch = 256;

    // The persistent ids of the exported list, in its order (empty: none, every question alone).
    void reset(std::vector<uint64_t> ids)
    {
        std::lock_guard lock(m_mutex);
        m_ids = std::move(ids);
        m_next = m_base = 0;
        m_answers.clear();
        ++m_generation;
    }

    // A change is on its way or made: no answer from before it serves a later question.
    void forget()
    {
        std::lock_guard lock(m_mutex);
        m_answers.clear();
        ++m_generation;
    }

    // kTestArtwork's result for the track, from the answers asked ahead when they hold it.
    int32_t ask(const char* persistentId)
    {
        const uint64_t id = ParsePersistentId(persistentId);
        size_t start = 0;
        uint64_t generation = 0;
        std::vector<std::array<char, 17>> texts;
        {
            std::unique_lock lock(m_mutex);
            if (m_next >= m_ids.size() || m_ids[m_next] != id || m_asking)
            {
                lock.unlock();
                return askAlone(persistentId);
            }
            if (m_next - m_base < m_answers.size())
                return m_answers[m_next++ - m_base];
            start = m_next;
            generation = m_generation;
            texts.resize(std::min(kArtworkBatch, m_ids.size() - start));
            for (size_t i = 0; i < texts.size(); ++i)
            {
                const uint64_t each = m_ids[start + i];
                FormatPersistentId(static_cast<int32_t>(static_cast<uint32_t>(each >> 32)),
                                   static_cast<int32_t>(static_cast<uint32_t>(each)), texts[i].data());
            }
            m_asking = true;
        }
        std::vector<const char*> ids(texts.size());
        for (size_t i = 0; i < texts.size(); ++i)
            ids[i] = texts[i].data();
        std::vector<int32_t> answers(texts.size(), -1);
        int32_t result = -1;
        if (StartComThread() == 1)
        {
            AgentRequest request;
            request.command = kTestArtworkBatch;
            request.ids = ids.data();
            request.answers = answers.data();
            request.number = static_cast<int32_t>(ids.size());
            result = PostAgentRequest(&request);
        }
        std::lock_guard lock(m_mutex);
        m_asking = false;
        if (result != 0)
            return -1; // as a question alone answers when the iTunes thread is not there
        if (generation == m_generation && m_next == start)
        {
            m_base = start;
            m_answers = std::move(answers);
            return m_answers[m_next++ - m_base];
        }
        return answers.front();
    }

private:
    static int32_t askAlone(const char* persistentId)
    {
        if (StartComThread() != 1)
            return -1;
        AgentRequest request;
        request.command = kTestArtwork;
        request.idOrPath = persistentId;
        return PostAgentRequest(&request);
    }

    std::mutex m_mutex;
    std::vector<uint64_t> m_ids;
    size_t m_next = 0; // the position whose question is expected next
    size_t m_base = 0; // the position m_answers starts at
    std::vector<int32_t> m_answers;
    uint64_t m_generation = 0; // counts resets and changes
    bool m_asking = false;     // a batch is on the iTunes thread
};

ArtworkAhead g_artworkAhead;

// Runs an export's body under the export mutex; anything thrown inside becomes `onFailure`. A
// change the body made answers once the library file holds it: that wait is outside the mutex,
// so the requests that come meanwhile make their changes and go out together in the next save.
// A failed save answers its code.
template <typename Body> int guarded(Body body, int onFailure = -1)
{
    try
    {
        int result = onFailure;
        PendingSave pending;
        {
            std::lock_guard lock(g_exportMutex);
            result = body();
            pending = TakePendingSave();
        }
        if (pending.library)
        {
            if (const int32_t saved = pending.library->awaitSaved(pending.ticket); saved != 0)
                return saved;
        }
        return result;
    }
    catch (...)
    {
        return onFailure;
    }
}

// Runs a read of the parsed library under the export mutex, as guarded does. It reaches no
// iTunes, so it leaves no save to wait for: an import makes a dozen such reads a track.
template <typename Body> int guardedRead(Body body, int onFailure = -1)
{
    try
    {
        std::lock_guard lock(g_exportMutex);
        return body();
    }
    catch (...)
    {
        return onFailure;
    }
}

int postRequest(int32_t command, const char* idOrPath, char** inOut, int32_t number = 0)
{
    if (StartComThread() != 1)
        return -1;
    AgentRequest request;
    request.command = command;
    request.idOrPath = idOrPath;
    request.inOut = inOut;
    request.number = number;
    return PostAgentRequest(&request);
}

// The library path: the caller's, or the one iTunes gives. False when there is none.
bool resolveLibraryXmlPath(const char* path, std::string& out)
{
    if (path)
    {
        out = path;
        return true;
    }
    char* fromITunes = nullptr;
    AgentRequest request;
    request.command = kReadLibraryXmlPath;
    request.inOut = &fromITunes;
    const int32_t result = PostAgentRequest(&request);
    const bool ok = result == 0 && fromITunes && *fromITunes;
    if (ok)
        out = fromITunes;
    std::free(fromITunes);
    return ok;
}

std::optional<std::string> fetchFromITunes(const std::string& persistentId, const char* plistKey)
{
    char* text = nullptr;
    std::optional<std::string> out;
    if (FetchAttributeFromITunes(persistentId.c_str(), plistKey, &text) == 1 && text)
        out = std::string(text);
    std::free(text);
    return out;
}

int destroyLocked(int stopThread)
{
    g_artworkAhead.reset({});
    g_session.reset();
    return stopThread == 1 ? StopComThread() : 0;
}

// The persistent id of each track of the exported list, as a question about it gives it.
std::vector<uint64_t> exportedIds(const AgentSession& session)
{
    std::vector<uint64_t> ids;
    const int count = std::max(session.trackCount(), 0);
    ids.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const char* value = nullptr;
        session.find("PersistentID", i, &value);
        ids.push_back(ParsePersistentId(value));
    }
    return ids;
}

// A change's request: the answers asked ahead go before it and again after it, so none made
// while it was on its way serves a later question.
int postChange(int32_t command, const char* idOrPath, char** inOut, int32_t number = 0)
{
    g_artworkAhead.forget();
    const int result = postRequest(command, idOrPath, inOut, number);
    g_artworkAhead.forget();
    return result;
}

} // namespace

// Each export has C linkage through LYRAFON_API (Lyrafon.h).

LYRAFON_API int CreateAgent_kvt(const char* libraryXmlPath)
{
    // Counted from the call on, before the export mutex: a destroy request that arrives while
    // this waits for the mutex or starts iTunes ends the read as well.
    const unsigned destroysBefore = g_destroyRequests.load();
    return guarded(
        [&]
        {
            destroyLocked(0);
            g_session = std::make_unique<AgentSession>();
            if (StartComThread() != 1)
                return -1;
            if (!resolveLibraryXmlPath(libraryXmlPath, g_session->libraryXmlPath))
                return -2;
            g_session->hasLists = true;
            LibraryXmlReader reader(*g_session, fetchFromITunes,
                                    [destroysBefore] { return g_destroyRequests.load() != destroysBefore; });
            const int parsed = reader.parseFile(g_session->libraryXmlPath);
            if (parsed == 0)
                g_artworkAhead.reset(exportedIds(*g_session));
            return parsed;
        });
}

LYRAFON_API int DestroyAgent_kvt(int stopThread)
{
    ++g_destroyRequests;
    // A request may be waiting for iTunes to read its library first: that read ends too.
    tidewell::ithost::ITunesLibrary::stopLoads();
    return guarded([&] { return destroyLocked(stopThread); });
}

LYRAFON_API int GetTrackCount_kvt(void)
{
    return guarded([] { return g_session ? g_session->trackCount() : -1; });
}

LYRAFON_API int FindAttributeValue_kvt(char** outValue, const char* key, int trackIndex)
{
    return guardedRead(
        [&]
        {
            if (!outValue || !key || !g_session)
                return -1;
            const char* value = nullptr;
            if (g_session->find(key, trackIndex, &value) != 0)
                return -1;
            *outValue = const_cast<char*>(value); // read-only for the caller, as the header says
            return 0;
        });
}

LYRAFON_API int HasArtwork_kvt(const char* persistentId)
{
    // Touches no session state, so it does not take the export mutex: the question waits only on
    // the iTunes thread's queue, and an import may ask ahead from several threads while its reads
    // of the parsed library go on.
    try
    {
        if (!persistentId)
            return 0;
        return g_artworkAhead.ask(persistentId) == 0 ? 1 : 0;
    }
    catch (...)
    {
        return 0;
    }
}

LYRAFON_API int DeleteTrackFromITunes_kvt(const char* persistentId)
{
    return guarded([&] { return persistentId ? postChange(kDeleteTrack, persistentId, nullptr) : -1; });
}

LYRAFON_API int AddTrackToITunes_kvt(const char* path, char* const outId)
{
    return guarded(
        [&]
        {
            if (!path || !outId)
                return -1;
            char* buffer = outId;
            return postChange(kAddFile, path, &buffer);
        });
}

LYRAFON_API int SetAttributeValue_kvt(const char* persistentId, const char* key, char* value)
{
    return guarded(
        [&]
        {
            if (!persistentId || !key || !value)
                return -1;
            if (std::strcmp(key, "Name") == 0)
                return postChange(kWriteName, persistentId, &value);
            if (std::strcmp(key, "Album") == 0)
                return postChange(kWriteAlbum, persistentId, &value);
            if (std::strcmp(key, "Artist") == 0)
                return postChange(kWriteArtist, persistentId, &value);
            if (std::strcmp(key, "Genre") == 0)
                return postChange(kWriteGenre, persistentId, &value);
            if (std::strcmp(key, "Year") == 0)
                return postChange(kWriteYear, persistentId, nullptr, static_cast<int32_t>(std::atol(value)));
            return -1;
        });
}

LYRAFON_API int GetArtworkToFile_kvt(const char* persistentId, char* path)
{
    return guarded([&]
                   { return persistentId && path ? postRequest(kSaveArtwork, persistentId, &path) : -1; });
}

LYRAFON_API int SetArtworkFromFile_kvt(const char* persistentId, char* path)
{
    return guarded([&] { return persistentId && path ? postChange(kAddArtwork, persistentId, &path) : -1; });
}
