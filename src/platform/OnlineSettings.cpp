// Reading the online settings.
#include "platform/OnlineSettings.h"

#include "platform/Settings.h"

namespace pelumo {

// Reads the player's online choices from the settings; an empty stored server address counts as
// none and gives the default.
std::string OnlineServer(const Settings& settings) {
    const std::string server = settings.GetString(kOnlineServerKey);
    return server.empty() ? kDefaultServer : server;
}

std::string OnlineName(const Settings& settings) {
    return settings.GetString(kOnlineNameKey);
}

}  // namespace pelumo
