/*
 * Keeps one flag for each partner name, at the same index, and is done when all flags are set.
 */
#include "GUI/Puzzle/Mechanisms/Arrivals.h"

#include <algorithm>

void PartnerArrivals::setNames(std::vector<std::string> partnerNames)
{
    partners = std::move(partnerNames);
    // The flags are rebuilt with the names, so arrivals from an earlier list are forgotten.
    arrivedFlags.assign(partners.size(), false);
}

void PartnerArrivals::arrived(const std::string& name)
{
    for (size_t i = 0; i < partners.size(); ++i)
        if (partners[i] == name)
            arrivedFlags[i] = true;
}

void PartnerArrivals::missing(size_t index)
{
    if (index < arrivedFlags.size())
        arrivedFlags[index] = true;
}

bool PartnerArrivals::allArrived() const
{
    return std::all_of(arrivedFlags.begin(), arrivedFlags.end(), [](bool arrived) { return arrived; });
}
