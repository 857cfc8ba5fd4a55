#include "AgentSession.h"

#include <algorithm>
#include <climits>
#include <cstring>

namespace lyrafon
{

namespace
{

constexpr const char* kNames[kAttributeCount] = {"Name",  "Artist",   "Album",   "TotalTime",
                                                 "Size",  "Location", "TrackID", "PersistentID",
                                                 "Genre", "Year",     "Bitrate"};

} // namespace

PackedAttributes::PackedAttributes(const AttributeList& list)
{
    size_t size = 0;
    for (const std::optional<std::string>& text : list.values)
        size += text ? text->size() + 1 : 0;
    m_texts = std::make_unique_for_overwrite<char[]>(std::max<size_t>(size, 1));
    size_t offset = 0;
    for (size_t i = 0; i < list.values.size(); ++i)
    {
        const std::optional<std::string>& text = list.values[i];
        if (!text)
        {
            m_offsets[i] = kAbsent;
            continue;
        }
        m_offsets[i] = static_cast<uint32_t>(offset);
        std::memcpy(m_texts.get() + offset, text->c_str(), text->size() + 1);
        offset += text->size() + 1;
    }
}

int AttributeIndex(std::string_view key)
{
    for (int i = 0; i < kAttributeCount; ++i)
    {
        if (key == kNames[i])
            return i;
    }
    return -1;
}

const char* AttributeName(int index)
{
    return index >= 0 && index < kAttributeCount ? kNames[index] : nullptr;
}

int AgentSession::trackCount() const
{
    if (!hasLists)
        return -1;
    return exported.size() > static_cast<size_t>(INT_MAX) ? INT_MAX : static_cast<int>(exported.size());
}

int AgentSession::find(const char* key, int index, const char** value) const
{
    if (!hasLists || !key || index < 0 || static_cast<size_t>(index) >= exported.size())
        return -1;
    const int attribute = AttributeIndex(key);
    if (attribute < 0)
        return -1;
    *value = tracks[exported[static_cast<size_t>(index)]].value(attribute);
    return 0;
}

} // namespace lyrafon
