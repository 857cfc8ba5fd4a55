#include "OurFileName.h"

#include <algorithm>
#include <cstdlib>
#include <fcntl.h>

namespace
{

// What mkostemp puts in place of its six 'X's: letters and digits.
constexpr std::string_view kRandomTemplate = "XXXXXX";
constexpr size_t kSha1HexDigits = 40;

std::string_view prefixOf(OurFileName::Kind kind)
{
    switch (kind)
    {
    case OurFileName::Kind::EditCopy:
        return ".tidewell-edit-";
    case OurFileName::Kind::DatabaseCopy:
        return ".tidewell-copy-";
    case OurFileName::Kind::MoveMark:
        return ".tidewell-moving-";
    case OurFileName::Kind::RemovalRecord:
        return ".tidewell-removal-";
    }
    return {};
}

bool isLetterOrDigit(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

bool isLowerHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

} // namespace

int OurFileName::create(Kind kind, const std::string& folder, std::string& path)
{
    if (kind == Kind::RemovalRecord)
        return -1;
    path = folder;
    path += prefixOf(kind);
    path += kRandomTemplate;
    return ::mkostemp(path.data(), O_CLOEXEC);
}

std::string OurFileName::recordName(std::string_view sha1Hex)
{
    return std::string(prefixOf(Kind::RemovalRecord)) + std::string(sha1Hex);
}

bool OurFileName::matches(Kind kind, std::string_view name)
{
    const std::string_view prefix = prefixOf(kind);
    if (name.substr(0, prefix.size()) != prefix)
        return false;
    std::string_view rest = name.substr(prefix.size());
    if (kind == Kind::RemovalRecord)
        return rest.size() == kSha1HexDigits && std::all_of(rest.begin(), rest.end(), isLowerHex);
    if (kind == Kind::DatabaseCopy && rest.size() > kRandomTemplate.size())
    {
        const std::string_view companion = rest.substr(kRandomTemplate.size());
        if (std::none_of(std::begin(kDatabaseCompanions), std::end(kDatabaseCompanions),
                         [&](const char* known) { return companion == known; }))
            return false;
        rest = rest.substr(0, kRandomTemplate.size());
    }
    return rest.size() == kRandomTemplate.size() && std::all_of(rest.begin(), rest.end(), isLetterOrDigit);
}
