#pragma once

#include <functional>
#include <string>

namespace platform {

// The mobile-services kit stand-in: always supported; the network counts as reachable when the
// machine has a route out (a default route on an interface other than loopback).
class MobileServices {
public:
    using Reachability = std::function<bool()>;

    MobileServices();
    explicit MobileServices(Reachability reachability);

    [[nodiscard]] bool isSupported() const { return true; }
    [[nodiscard]] bool isNetworkReachable() const;

    // Whether a routing table in the format of /proc/net/route (IPv4) or /proc/net/ipv6_route
    // holds a default route on an interface other than loopback.
    [[nodiscard]] static bool hasDefaultRoute(const std::string& ipv4Table, const std::string& ipv6Table);

private:
    Reachability reachability_;
};

} // namespace platform
