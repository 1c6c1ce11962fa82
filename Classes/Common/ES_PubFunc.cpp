/*
 * Cuts delimited text into pieces, finds named value lists among such entries, adds nodes to the
 * scene tree and unpacks colours. The lookup by id takes its name from the configuration tables
 * and passes it to the lookup by name, which builds on split. Unusable arguments are reported
 * through logAssert and yield an empty list or no change.
 */
#include "Common/ES_PubFunc.h"

#include "Common/VuqString.h"
#include "Common/VuqUtils.h"
#include "Core/Log.h"
#include "Data/ConfigDataCenter.h"
#include "Scene/Node.h"

#include <cstring>

std::vector<std::string> ES_PubFunc::split(
    const std::string& text, const std::string& separator, const std::string& emptyValue)
{
    std::vector<std::string> pieces;
    if (text.empty())
        return pieces;
    if (!engine::logAssert(!separator.empty(), "split:empty string"))
        return pieces;
    auto add
        = [&](size_t from, size_t to) { pieces.push_back(from == to ? emptyValue : text.substr(from, to - from)); };
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        add(start, at);
        start = at + separator.size();
    }
    // The rest after the last separator is a piece too, even when empty: "a,,b," with "0" as the
    // empty value gives a, 0, b, 0.
    add(start, text.size());
    return pieces;
}

bool ES_PubFunc::isSameStr(const std::string& a, const std::string& b)
{
    return std::strcmp(a.c_str(), b.c_str()) == 0;
}

std::vector<std::string> ES_PubFunc::getDataStringArrByName(
    const std::vector<std::string>& entries, const std::string& name)
{
    std::vector<std::string> values;
    for (const auto& entry : entries) {
        auto parts = split(entry, ":", "");
        // Only the part between the first and second colon is read: "k:1,2:3" offers "1,2". An
        // entry without a colon is passed over.
        if (parts.size() >= 2 && isSameStr(parts[0], name))
            values = vuq::VuqUtils::SplitString(parts[1], ",");
    }
    return values;
}

std::vector<std::string> ES_PubFunc::getDataStringArrByName(const std::vector<std::string>& entries, int id)
{
    return getDataStringArrByName(entries, ConfigDataCenter::instance()->eventActionParam().text(id, "paramname"));
}

void GameUseAddChild(engine::Node* parent, engine::Node* child)
{
    if (engine::logAssert(parent && child, "GameUseAddChild needs a parent and a child"))
        parent->addChild(child);
}

void GameUseAddChild(engine::Node* parent, engine::Node* child, int localZOrder)
{
    if (engine::logAssert(parent && child, "GameUseAddChild needs a parent and a child"))
        parent->addChild(child, localZOrder);
}

engine::Color4F colorFromPackedRgb(uint32_t packed)
{
    // For 0x00FF8000 the shifts give red 0, green 128/255, about 0.5, and blue 1.
    auto channel = [&](int shift) { return static_cast<float>((packed >> shift) & 0xFFu) / 255.0f; };
    return {channel(0), channel(8), channel(16), 1.0f};
}
