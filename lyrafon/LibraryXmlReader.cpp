#include "LibraryXmlReader.h"

#include "AgentRequest.h"
#include "ComThread.h"
#include "LocationUrl.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace lyrafon
{

namespace
{

// Plist keys read from a track, the attribute each fills, whether the value is a file URL and
// which request asks iTunes for it when the file lacks it (0: never asked).
struct TrackKey
{
    const char* plistKey;
    int attribute;
    bool isUrl;
    int32_t askCommand;
};

constexpr TrackKey kTrackKeys[] = {
    {"Name", kAttrName, false, kReadName},
    {"Artist", kAttrArtist, false, 0},
    {"Album", kAttrAlbum, false, 0},
    {"Total Time", kAttrTotalTime, false, 0},
    {"Persistent ID", kAttrPersistentId, false, 0},
    {"Size", kAttrSize, false, 0},
    {"Location", kAttrLocation, true, kReadLocation},
    {"Genre", kAttrGenre, false, 0},
    {"Year", kAttrYear, false, 0},
    {"Bit Rate", kAttrBitrate, false, kReadBitRate},
};

bool isBlank(std::string_view text)
{
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

bool isContainer(std::string_view name)
{
    return name == "dict" || name == "array";
}

long long decimalValue(const std::string& text)
{
    return std::strtoll(text.c_str(), nullptr, 10);
}

} // namespace

void LocationUrlToPath(std::string& text)
{
    text = tidewell::ithost::locationUrlToPath(text);
}

int FetchAttributeFromITunes(const char* persistentId, const char* plistKey, char** result)
{
    if (!persistentId || !plistKey || !result)
        return 0;
    AgentRequest request;
    request.idOrPath = persistentId;
    request.inOut = result;
    if (std::strcmp(plistKey, "Name") == 0)
        request.command = kReadName;
    else if (std::strcmp(plistKey, "Location") == 0)
        request.command = kReadLocation;
    else if (std::strcmp(plistKey, "Bit Rate") == 0)
        request.command = kReadBitRate;
    else
        return 0;
    return PostAgentRequest(&request) == 0 ? 1 : 0;
}

LibraryXmlReader::LibraryXmlReader(AgentSession& session, Fetcher fetcher, StopCheck stopCheck)
    : m_session(session), m_fetcher(std::move(fetcher)), m_stopCheck(std::move(stopCheck))
{
}

int LibraryXmlReader::parseFile(const std::string& path)
{
    m_state = kBeforeLibrary;
    m_depth = 0;
    m_collecting = false;
    m_haveLibraryId = m_haveTracks = m_havePlaylists = false;
    m_text.clear();
    m_key.clear();
    m_track.reset();
    m_playlist.reset();
    m_exportedIds.clear();
    m_byTrackId.clear();
    m_error.clear();

    // A library file holds about a kilobyte or more per track. Room for that many tracks up front
    // saves the list from being moved to fresh memory again and again as it grows; pages never
    // written cost nothing.
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(path, ec);
    if (!ec)
    {
        const size_t estimate = std::min<size_t>(static_cast<size_t>(bytes / 1024), 500000);
        m_session.tracks.reserve(m_session.tracks.size() + estimate);
        m_byTrackId.reserve(estimate);
    }

    const tidewell::ithost::SaxResult parsed = tidewell::ithost::parseXmlFile(path, *this);
    m_text.clear();
    m_key.clear();
    m_track.reset();
    m_playlist.reset();
    // The Music playlist may have come before the tracks it lists.
    exportItems();
    if (parsed == tidewell::ithost::SaxResult::Missing)
    {
        m_error = "cannot open " + path;
        return -3;
    }
    if (parsed == tidewell::ithost::SaxResult::NotWellFormed)
    {
        if (m_error.empty())
            m_error = "not well-formed";
        return -3;
    }
    if (m_state != kDone || !m_haveLibraryId || !m_haveTracks || !m_havePlaylists)
    {
        m_error = "no complete library (Tracks and Playlists)";
        return -4;
    }
    return 0;
}

void LibraryXmlReader::xmlError(const std::string& message)
{
    if (m_error.empty())
        m_error = message;
}

void LibraryXmlReader::characters(const char* text, size_t length)
{
    if (m_collecting)
        m_text.append(text, length);
}

void LibraryXmlReader::startLibraryValue(std::string_view name)
{
    // Only the first entry of each key counts, as a lookup by key would find it.
    if (m_key == "Tracks" && name == "dict" && !m_haveTracks)
    {
        m_state = kInTracks;
        m_containerDepth = m_depth;
    }
    else if (m_key == "Playlists" && name == "array" && !m_havePlaylists)
    {
        m_state = kInPlaylists;
        m_containerDepth = m_depth;
    }
    else if (m_key == "Library Persistent ID")
    {
        m_haveLibraryId = true;
    }
    m_key.clear();
}

void LibraryXmlReader::startElement(std::string_view name)
{
    ++m_depth;
    m_text.clear();
    m_collecting = false;
    switch (m_state)
    {
    case kBeforeLibrary:
        if (name == "dict")
        {
            m_state = kInLibrary;
            m_libraryDepth = m_depth;
        }
        break;
    case kInLibrary:
        if (m_depth == m_libraryDepth + 1)
        {
            if (name == "key")
                m_collecting = true;
            else
                startLibraryValue(name);
        }
        break;
    case kInTracks:
        if (m_depth == m_containerDepth + 1 && name == "dict")
        {
            m_state = kInTrack;
            m_itemDepth = m_depth;
            m_track = std::make_unique<AttributeList>();
        }
        break;
    case kInTrack:
        if (m_depth == m_itemDepth + 1)
        {
            if (name == "key")
            {
                m_collecting = true;
            }
            else
            { // a value without its key: read past it
                m_key.clear();
                m_state = kTrackValue;
                m_valueDepth = m_depth;
                m_valueIsScalar = false;
            }
        }
        break;
    case kTrackValue:
        if (m_valueDepth == 0)
        {
            m_valueDepth = m_depth;
            m_valueIsScalar = !isContainer(name);
            m_collecting = m_valueIsScalar;
        }
        break;
    case kInPlaylists:
        if (m_depth == m_containerDepth + 1)
        {
            m_itemDepth = m_depth;
            if (name == "dict")
            {
                m_state = kInPlaylist;
                m_playlist = std::make_unique<PlaylistInfo>();
            }
            else
            {
                m_state = kSkipPlaylist;
            }
        }
        break;
    case kInPlaylist:
        if (m_depth == m_itemDepth + 1)
        {
            if (name == "key")
            {
                m_collecting = true;
            }
            else
            {
                m_key.clear();
                m_state = kPlaylistValue;
                m_valueDepth = m_depth;
                m_valueIsScalar = false;
            }
        }
        break;
    case kPlaylistValue:
        if (m_valueDepth == 0)
        {
            m_valueDepth = m_depth;
            if (m_key == "Playlist Items" && name == "array")
            {
                m_state = kInItems;
                m_itemsDepth = m_depth;
                m_itemKeyIsTrackId = false;
            }
            else
            {
                m_valueIsScalar = !isContainer(name);
                m_valueName = name;
                m_collecting = m_valueIsScalar;
            }
        }
        break;
    case kInItems:
        if (m_depth == m_itemsDepth + 2)
            m_collecting = true; // a key of an item, or the Track ID value after it
        break;
    case kDone:
    case kSkipPlaylist:
        break;
    }
}

void LibraryXmlReader::endElement(std::string_view name)
{
    switch (m_state)
    {
    case kBeforeLibrary:
    case kDone:
        break;
    case kInLibrary:
        if (m_depth == m_libraryDepth + 1 && name == "key")
            m_key = m_text;
        else if (m_depth == m_libraryDepth)
            m_state = kDone;
        break;
    case kInTracks:
        if (m_depth == m_containerDepth)
        {
            m_haveTracks = true;
            m_state = kInLibrary;
        }
        break;
    case kInTrack:
        if (m_depth == m_itemDepth + 1 && name == "key")
        {
            m_key = m_text;
            m_state = kTrackValue;
            m_valueDepth = 0;
        }
        else if (m_depth == m_itemDepth)
        {
            completeTrack();
            m_state = kInTracks;
        }
        break;
    case kTrackValue:
        if (m_depth == m_valueDepth)
        {
            if (m_valueIsScalar && !isBlank(m_text))
                storeTrackValue(m_key, m_text);
            m_state = kInTrack;
        }
        else if (m_depth == m_itemDepth)
        { // a key without a value ended the track
            completeTrack();
            m_state = kInTracks;
        }
        break;
    case kInPlaylists:
        if (m_depth == m_containerDepth)
        {
            m_havePlaylists = true;
            m_state = kInLibrary;
        }
        break;
    case kInPlaylist:
        if (m_depth == m_itemDepth + 1 && name == "key")
        {
            m_key = m_text;
            if (m_key == "All Items")
                handlePlaylistKey("Smart Info", nullptr);
            m_state = kPlaylistValue;
            m_valueDepth = 0;
        }
        else if (m_depth == m_itemDepth)
        {
            completePlaylist();
            m_state = kInPlaylists;
        }
        break;
    case kPlaylistValue:
        if (m_depth == m_valueDepth)
        {
            m_state = kInPlaylist;
            if (m_valueIsScalar)
            {
                const std::string value = isBlank(m_text) ? m_valueName : m_text;
                if (handlePlaylistKey(m_key, &value) < 0)
                {
                    m_playlist.reset();
                    m_state = kSkipPlaylist;
                }
            }
        }
        else if (m_depth == m_itemDepth)
        {
            completePlaylist();
            m_state = kInPlaylists;
        }
        break;
    case kInItems:
        if (m_depth == m_itemsDepth + 2)
        {
            if (name == "key")
                m_itemKeyIsTrackId = m_text == "Track ID";
            else if (m_itemKeyIsTrackId)
            {
                m_itemKeyIsTrackId = false;
                if (!isBlank(m_text))
                    addPlaylistItem(m_text);
            }
        }
        else if (m_depth == m_itemsDepth + 1)
        {
            m_itemKeyIsTrackId = false;
        }
        else if (m_depth == m_itemsDepth)
        {
            m_state = kInPlaylist;
        }
        break;
    case kSkipPlaylist:
        if (m_depth == m_itemDepth)
        {
            m_playlist.reset();
            m_state = kInPlaylists;
        }
        break;
    }
    m_collecting = false;
    m_text.clear();
    --m_depth;
}

void LibraryXmlReader::storeTrackValue(const std::string& key, const std::string& value)
{
    if (!m_track)
        return;
    if (key == "Track ID")
    {
        m_track->values[kAttrTrackId] = value;
        return;
    }
    for (const TrackKey& row : kTrackKeys)
    {
        if (key == row.plistKey)
        {
            std::string text = value;
            if (row.isUrl)
                LocationUrlToPath(text);
            m_track->values[static_cast<size_t>(row.attribute)] = std::move(text);
            return;
        }
    }
}

void LibraryXmlReader::completeTrack()
{
    if (!m_track || !m_track->values[kAttrTrackId])
    {
        m_track.reset(); // a track without a Track ID is no track
        return;
    }
    AttributeList& track = *m_track;
    const std::optional<std::string>& persistentId = track.values[kAttrPersistentId];
    if (persistentId && m_fetcher)
    {
        for (const TrackKey& row : kTrackKeys)
        {
            if (row.askCommand != 0 && !track.values[static_cast<size_t>(row.attribute)])
            {
                if (std::optional<std::string> text = m_fetcher(*persistentId, row.plistKey))
                    track.values[static_cast<size_t>(row.attribute)] = std::move(*text);
            }
        }
    }
    const size_t index = m_session.tracks.size();
    if (const std::optional<std::string>& trackId = track.values[kAttrTrackId])
        m_byTrackId.emplace(decimalValue(*trackId), index); // the first track of an ID keeps it
    m_session.tracks.emplace_back(track);
    m_track.reset();
}

int LibraryXmlReader::handlePlaylistKey(std::string_view key, const std::string* value)
{
    if (!m_playlist)
        m_playlist = std::make_unique<PlaylistInfo>();
    PlaylistInfo& playlist = *m_playlist;
    if (key == "Name")
    {
        playlist.name = value ? *value : std::string();
        return 0;
    }
    if (key == "Playlist Persistent ID")
    {
        playlist.persistentId = value ? *value : std::string();
        return 0;
    }
    if (key == "Distinguished Kind")
    {
        playlist.kind = value ? static_cast<int>(std::strtol(value->c_str(), nullptr, 10)) : 0;
        playlist.kindGiven = true;
        return playlist.kind;
    }
    if (key == "Visible")
        return value && *value == "false" ? -1 : 0;
    if (key == "Smart Info" && playlist.kind == -1)
        playlist.kind = value ? 0 : 1;
    return 0;
}

void LibraryXmlReader::addPlaylistItem(const std::string& text)
{
    // A playlist known to be another than Music keeps no items; any other keeps them until its
    // kind and visibility are known, at its end.
    if (!m_playlist || (m_playlist->kindGiven && m_playlist->kind != 4))
        return;
    m_playlist->items.push_back(decimalValue(text));
}

void LibraryXmlReader::completePlaylist()
{
    if (m_playlist && m_playlist->kind == 4)
        m_exportedIds.insert(m_exportedIds.end(), m_playlist->items.begin(), m_playlist->items.end());
    m_playlist.reset();
}

void LibraryXmlReader::exportItems()
{
    m_session.exported.reserve(m_session.exported.size() + m_exportedIds.size());
    for (const long long id : m_exportedIds)
    {
        const auto it = m_byTrackId.find(id);
        if (it != m_byTrackId.end())
            m_session.exported.push_back(it->second);
    }
    m_exportedIds.clear();
}

} // namespace lyrafon
