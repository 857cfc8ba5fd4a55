#include "ITunesLibraryXml.h"

#include "RoadInvariants.h"

#include <QFile>

#include <algorithm>
#include <utility>

namespace tidewell::test
{

std::string xmlEscape(const std::string& text)
{
    std::string out;
    for (char c : text)
    {
        if (c == '&')
            out += "&#38;";
        else if (c == '<')
            out += "&#60;";
        else if (c == '>')
            out += "&#62;";
        else
            out += c;
    }
    return out;
}

namespace
{

// A dictionary's entries as written, each its key and its whole line(s).
using Entries = std::vector<std::pair<std::string, std::string>>;

void stringKey(Entries& out, const char* key, const std::string& value)
{
    if (!value.empty())
        out.emplace_back(key, std::string("\t\t\t<key>") + key + "</key><string>" + xmlEscape(value) +
                                  "</string>\n");
}

void integerKey(Entries& out, const char* key, int64_t value)
{
    if (value != 0)
        out.emplace_back(key, std::string("\t\t\t<key>") + key + "</key><integer>" + std::to_string(value) +
                                  "</integer>\n");
}

// Raw entries, one a line, keyed by their first key.
void rawEntries(Entries& out, const std::string& xml)
{
    size_t from = 0;
    while (from < xml.size())
    {
        size_t end = xml.find('\n', from);
        end = end == std::string::npos ? xml.size() : end + 1;
        const std::string line = xml.substr(from, end - from);
        const size_t key = line.find("<key>");
        const size_t keyEnd = line.find("</key>");
        out.emplace_back(key == std::string::npos || keyEnd == std::string::npos
                             ? std::string()
                             : line.substr(key + 5, keyEnd - key - 5),
                         line);
        from = end;
    }
}

std::string dictBody(Entries entries, KeyOrder order)
{
    if (order == KeyOrder::Sorted)
        std::stable_sort(entries.begin(), entries.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string out;
    for (const auto& entry : entries)
        out += entry.second;
    return out;
}

} // namespace

std::string libraryXml(const std::vector<LibraryTrack>& tracks, const std::vector<LibraryPlaylist>& playlists,
                       const std::string& extraHeadXml, KeyOrder order)
{
    Entries trackEntries;
    for (const LibraryTrack& t : tracks)
    {
        Entries keys;
        keys.emplace_back("Track ID",
                          "\t\t\t<key>Track ID</key><integer>" + std::to_string(t.trackId) + "</integer>\n");
        stringKey(keys, "Name", t.name);
        stringKey(keys, "Artist", t.artist);
        stringKey(keys, "Album", t.album);
        stringKey(keys, "Genre", t.genre);
        stringKey(keys, "Kind", "MPEG audio file");
        integerKey(keys, "Size", t.size);
        integerKey(keys, "Total Time", t.totalTime);
        integerKey(keys, "Year", t.year);
        integerKey(keys, "Bit Rate", t.bitRate);
        stringKey(keys, "Persistent ID", t.persistentId);
        stringKey(keys, "Track Type", "File");
        stringKey(keys, "Location", t.location);
        noteLibraryEntry(t.location);
        rawEntries(keys, t.extraXml);
        const std::string id = std::to_string(t.trackId);
        trackEntries.emplace_back(id, "\t\t<key>" + id + "</key>\n\t\t<dict>\n" +
                                          dictBody(std::move(keys), order) + "\t\t</dict>\n");
    }
    std::string playlistsXml;
    for (const LibraryPlaylist& p : playlists)
    {
        Entries keys;
        keys.emplace_back("Name", "\t\t\t<key>Name</key><string>" + xmlEscape(p.name) + "</string>\n");
        if (p.master)
            keys.emplace_back("Master", "\t\t\t<key>Master</key><true/>\n");
        keys.emplace_back("Playlist ID", "\t\t\t<key>Playlist ID</key><integer>" +
                                             std::to_string(1000 + p.items.size()) + "</integer>\n");
        keys.emplace_back("Playlist Persistent ID",
                          "\t\t\t<key>Playlist Persistent ID</key><string>" + p.persistentId + "</string>\n");
        if (p.visibleFalse)
            keys.emplace_back("Visible", "\t\t\t<key>Visible</key><false/>\n");
        if (p.distinguishedKind >= 0)
            keys.emplace_back("Distinguished Kind", "\t\t\t<key>Distinguished Kind</key><integer>" +
                                                        std::to_string(p.distinguishedKind) + "</integer>\n");
        rawEntries(keys, p.extraXml);
        if (p.allItems)
            keys.emplace_back("All Items", "\t\t\t<key>All Items</key><true/>\n");
        if (!p.items.empty())
        {
            std::string items = "\t\t\t<key>Playlist Items</key>\n\t\t\t<array>\n";
            for (int id : p.items)
                items += "\t\t\t\t<dict>\n\t\t\t\t\t<key>Track ID</key><integer>" + std::to_string(id) +
                         "</integer>\n\t\t\t\t</dict>\n";
            keys.emplace_back("Playlist Items", items + "\t\t\t</array>\n");
        }
        playlistsXml += "\t\t<dict>\n" + dictBody(std::move(keys), order) + "\t\t</dict>\n";
    }

    Entries root = {{"Major Version", "\t<key>Major Version</key><integer>1</integer>\n"},
                    {"Minor Version", "\t<key>Minor Version</key><integer>1</integer>\n"},
                    {"Application Version", "\t<key>Application Version</key><string>12.9.5.5</string>\n"},
                    {"Show Content Ratings", "\t<key>Show Content Ratings</key><true/>\n"}};
    rawEntries(root, extraHeadXml);
    root.emplace_back("Library Persistent ID",
                      "\t<key>Library Persistent ID</key><string>0123456789ABCDEF</string>\n");
    std::pair<std::string, std::string> tracksEntry{"Tracks", "\t<key>Tracks</key>\n\t<dict>\n" +
                                                                  dictBody(std::move(trackEntries), order) +
                                                                  "\t</dict>\n"};
    std::pair<std::string, std::string> playlistsEntry{"Playlists", "\t<key>Playlists</key>\n\t<array>\n" +
                                                                        playlistsXml + "\t</array>\n"};
    if (order == KeyOrder::PlaylistsFirst)
        std::swap(tracksEntry, playlistsEntry);
    root.push_back(std::move(tracksEntry));
    root.push_back(std::move(playlistsEntry));
    root.emplace_back("Music Folder",
                      "\t<key>Music Folder</key><string>file://localhost/home/u/Music/</string>\n");
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<!DOCTYPE plist PUBLIC \"-//Apple Computer//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
           "<plist version=\"1.0\">\n<dict>\n" +
           dictBody(std::move(root), order) + "</dict>\n</plist>\n";
}

std::vector<LibraryPlaylist> standardPlaylists(const std::vector<LibraryTrack>& tracks)
{
    std::vector<int> ids;
    for (const LibraryTrack& t : tracks)
        ids.push_back(t.trackId);
    LibraryPlaylist library{"Library", "AAAAAAAAAAAAAAA1", -1, true, true, true, ids, {}};
    LibraryPlaylist music{
        "Music", "AAAAAAAAAAAAAAA2", 4, false, true, false, ids, "\t\t\t<key>Music</key><true/>\n"};
    return {library, music};
}

bool writeTextFile(const QString& path, const std::string& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size());
}

std::string readTextFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll().toStdString();
}

bool writeOneSongLibrary(const QString& path, const QString& song, int count, int artists, int albums)
{
    const auto cycled = [](const char* stem, int i, int kinds)
    { return kinds > 1 ? std::string(stem) + " " + std::to_string(i % kinds) : std::string(stem); };
    std::vector<LibraryTrack> tracks(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        auto& track = tracks[static_cast<size_t>(i)];
        track.trackId = 1000 + i;
        track.persistentId =
            QStringLiteral("%1").arg(0xA000000000000000ULL + i, 16, 16).toUpper().toStdString();
        track.name = "Song " + std::to_string(i);
        track.artist = cycled("Singer", i, artists);
        track.album = cycled("Record", i, albums);
        track.bitRate = 128;
        track.totalTime = 500;
        track.location = "file://localhost" + song.toStdString();
    }
    return writeTextFile(path, libraryXml(tracks, standardPlaylists(tracks)));
}

} // namespace tidewell::test
