#include "Net/Channels.h"

#include <iterator>

namespace net {

namespace {
// The build's setting: one quoted identifier for each platform code from 0, separated by commas.
constexpr const char* kChannels[] = {QUILLMAR_CHANNEL_TABLE};
} // namespace

std::string channelForPlatform(int platformCode)
{
    if (platformCode < 0 || platformCode >= channelCount())
        return {};
    return kChannels[platformCode];
}

int channelCount()
{
    return static_cast<int>(std::size(kChannels));
}

} // namespace net
