/*
 * Decides whether the machine has a route out by scanning the kernel's routing tables for a
 * default route. The default constructor sets up a check that reads both tables afresh on each
 * query; the other takes any check instead, and an empty one counts as not reachable.
 */
#include "platform/MobileServices.h"

#include <fstream>
#include <sstream>

namespace platform {

namespace {

// A file that cannot be opened gives an empty string, in which no route is found.
std::string readFile(const char* path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

MobileServices::MobileServices()
    : reachability_([] { return hasDefaultRoute(readFile("/proc/net/route"), readFile("/proc/net/ipv6_route")); })
{ }

MobileServices::MobileServices(Reachability reachability)
    : reachability_(std::move(reachability))
{ }

bool MobileServices::isNetworkReachable() const
{
    return reachability_ && reachability_();
}

bool MobileServices::hasDefaultRoute(const std::string& ipv4Table, const std::string& ipv6Table)
{
    // Iface Destination Gateway Flags ... : a destination of 00000000 is the default route.
    std::istringstream ipv4(ipv4Table);
    std::string line;
    // The IPv4 table begins with a line of column names; the IPv6 one has none.
    std::getline(ipv4, line);
    while (std::getline(ipv4, line)) {
        std::istringstream fields(line);
        std::string interface, destination;
        if (fields >> interface >> destination && interface != "lo" && destination == "00000000")
            return true;
    }
    // Destination, prefix length, source, source prefix, next hop, metric, counts, flags, device.
    std::istringstream ipv6(ipv6Table);
    while (std::getline(ipv6, line)) {
        std::istringstream fields(line);
        std::string destination, prefix, skip, device;
        if (!(fields >> destination >> prefix))
            continue;
        // Skips the seven fields from source to flags. On a line cut short, the read of the device
        // fails.
        for (int i = 0; i < 7; ++i)
            fields >> skip;
        if (fields >> device && prefix == "00" && destination == std::string(32, '0') && device != "lo")
            return true;
    }
    return false;
}

} // namespace platform
