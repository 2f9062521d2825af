/*
 * Fills in a device from SDL and from the operating system's list of network interfaces. The
 * language is read once, while the link and network functions are stored for the device to call
 * later, so the network answer is worked out afresh at each call.
 */
#include "engine/window/system_services.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

namespace engine {
namespace {

template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

void open_link(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) log::warning("cannot open {}: {}", url, SDL_GetError());
}

bool has_network() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return false;
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, freeifaddrs);
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // An interface may have no address at all, hence the null test. Loopback never counts, and
        // an address on a running interface is enough: nothing is contacted.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        const bool attached = (each->ifa_flags & IFF_RUNNING) && !(each->ifa_flags & IFF_LOOPBACK);
        if (attached && (family == AF_INET || family == AF_INET6)) return true;
    }
    return false;
}

}  // namespace

void connect_system_services(Device& device) {
    const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
    // SDL ends its list with an entry whose language is null, so an empty list leaves the device's
    // language as it was.
    if (locales && locales->language) device.language = locales->language;
    device.open_link = open_link;
    device.is_online = has_network;
}

std::filesystem::path user_data_directory(const std::string& program) {
    const SdlOwned<char> path(SDL_GetPrefPath("", program.c_str()), SDL_free);
    if (!path) throw std::runtime_error(fmt::format("there is no folder for saved games ({})", SDL_GetError()));
    // The returned path takes its own copy of the characters before `path` frees SDL's.
    return path.get();
}

}  // namespace engine
