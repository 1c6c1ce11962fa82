#pragma once

#include "Core/Geometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class Node;
}

// The splitting and comparison that mechanisms, dialogues and the obstacle factory share.
class ES_PubFunc {
public:
    // The pieces between separators, with `emptyValue` in place of every empty piece; an empty text gives
    // none. The separator must not be empty.
    static std::vector<std::string> split(
        const std::string& text, const std::string& separator, const std::string& emptyValue);
    // Equal as terminated texts: whatever follows a zero byte is not compared.
    static bool isSameStr(const std::string& a, const std::string& b);
    // The values of the entry "name:{p,q,...}" among the entries; the last entry of that name wins.
    static std::vector<std::string> getDataStringArrByName(
        const std::vector<std::string>& entries, const std::string& name);
    // The same, with the name taken from column "paramname" of the event-action parameter table's row `id`.
    static std::vector<std::string> getDataStringArrByName(const std::vector<std::string>& entries, int id);
};

void GameUseAddChild(engine::Node* parent, engine::Node* child);
void GameUseAddChild(engine::Node* parent, engine::Node* child, int localZOrder);

// Red in the lowest byte, then green, then blue; the top byte is ignored and alpha is 1.
engine::Color4F colorFromPackedRgb(uint32_t packed);
