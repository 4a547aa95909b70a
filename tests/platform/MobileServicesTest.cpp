/*
 * Checks that the network counts as reachable when the routing text holds a default route on an
 * interface other than loopback, and that a caller can supply the answer through a function
 * instead.
 */
#include "platform/MobileServices.h"

#include <gtest/gtest.h>

using platform::MobileServices;

namespace {

const std::string IPV4_HEADER = "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
const std::string ZERO = std::string(32, '0');

TEST(MobileServices, ReachableOnlyWithADefaultRouteOffLoopback)
{
    // The second case routes to one subnet, since its destination and mask are not zero; the
    // fourth has just the IPv4 heading and gets its answer from the IPv6 text.
    const struct {
        std::string ipv4;
        std::string ipv6;
        bool reachable;
    } cases[] = {
        { IPV4_HEADER + "eth0\t00000000\t0102A8C0\t0003\t0\t0\t100\t00000000\t0\t0\t0\n", "", true },
        { IPV4_HEADER + "eth0\t0002A8C0\t00000000\t0001\t0\t0\t100\t00FFFFFF\t0\t0\t0\n", "", false },
        { IPV4_HEADER + "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n", "", false },
        { IPV4_HEADER,
            ZERO + " 00 " + ZERO + " 00 fe800000000000000000000000000001 00000400 00000001 00000000 00000003 eth0\n",
            true },
        { IPV4_HEADER, ZERO + " 00 " + ZERO + " 00 " + ZERO + " ffffffff 00000001 00000000 00200200 lo\n", false },
        { "", "", false },
    };
    for (const auto& c : cases)
        EXPECT_EQ(MobileServices::hasDefaultRoute(c.ipv4, c.ipv6), c.reachable) << c.ipv4 << c.ipv6;
}

TEST(MobileServices, ReachabilityCanBeSetForTests)
{
    bool online = false;
    // The lambda captures online by reference, so the last check sees the flip: the function is
    // asked again, not remembered.
    MobileServices services([&] { return online; });
    EXPECT_TRUE(services.isSupported());
    EXPECT_FALSE(services.isNetworkReachable());
    online = true;
    EXPECT_TRUE(services.isNetworkReachable());
}

} // namespace
