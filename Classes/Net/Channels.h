#pragma once

#include <string>

namespace net {

// The distribution channel's identifier sent with every request to the game server, chosen by the platform
// code from the build's channel table; empty for a code outside it.
std::string channelForPlatform(int platformCode);
int channelCount();

} // namespace net
