#pragma once

#include <string>
#include <vector>

// The partners a solved puzzle sends off, by the names of its map key ("a|b|c"), each to report when it has
// arrived. The puzzle holds the stage (its input off, the scene shaking) until every one has; a name that
// finds no partner never reports, so it counts as arrived at once, and an empty list is done at once.
class PartnerArrivals {
public:
    void setNames(std::vector<std::string> partnerNames);
    // Every entry of that name has arrived (a name listed twice arrives once for both).
    void arrived(const std::string& name);
    // The entry at `index` names no partner that can report.
    void missing(size_t index);
    bool allArrived() const;

    const std::vector<std::string>& names() const { return partners; }
    bool hasArrived(size_t index) const { return index < arrivedFlags.size() && arrivedFlags[index]; }

private:
    std::vector<std::string> partners;
    std::vector<bool> arrivedFlags;
};
