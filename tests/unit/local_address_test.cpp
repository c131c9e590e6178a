/*
 * Checks how the address shown for this machine is chosen, with the host lookup and the interface
 * list replaced by callbacks that return each case's values. A usable host address is taken as it
 * is; a loopback one is replaced by the first interface address outside loopback. Failures give
 * "<error>", and failed lookups also show a message. The last test asks the real machine, so the
 * callbacks must be removed before it.
 */
#include "dialogs/local_address.h"
#include "platform/network.h"
#include "support/test_support.h"

#include <gtest/gtest.h>
#include <regex>
#include <string_view>

using platform::HostAddress;
using platform::HostLookup;

namespace {

TEST(LocalAddress, HostLookupAndItsLoopbackStandIn) {
    struct Case {
        const char* name;
        // Plain words, not a HostAddress: GCC 12 falsely warns (-Wmaybe-uninitialized, -O3)
        // about the strings of a table of them.
        HostLookup result;
        // Empty where the lookup fails, which also makes the loopback check below come out false.
        const char* address;
        std::vector<std::string> interfaces;
        std::string want;
        std::vector<std::string> messages;
    } cases[] = {
        {"a reachable host address",
         HostLookup::Found,
         "192.168.1.20",
         {"10.0.0.9"},
         "192.168.1.20",
         {}},
        {"loopback gives the first interface outside loopback",
         HostLookup::Found,
         "127.0.1.1",
         {"127.0.0.1", "10.1.2.3", "192.168.0.4"},
         "10.1.2.3",
         {}},
        {"loopback with only loopback interfaces",
         HostLookup::Found,
         "127.0.1.1",
         {"127.0.0.1"},
         "<error>",
         {}},
        {"loopback and no interface", HostLookup::Found, "127.0.0.1", {}, "<error>", {}},
        {"no host name",
         HostLookup::NoHostName,
         "",
         {"10.0.0.9"},
         "<error>",
         {"GetLocalAddress() FAILED"}},
        {"host name not resolved",
         HostLookup::NotResolved,
         "",
         {"10.0.0.9"},
         "<error>",
         {"GetHostByName() FAILED"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int interfaceCalls = 0;
        // Both callbacks capture locals of this turn by reference, so they are valid only until
        // the turn ends; the next turn installs its own before asking for an address.
        platform::SetAddressResolver({[&] {
                                          return HostAddress{c.result, c.address};
                                      },
                                      [&] {
                                          ++interfaceCalls;
                                          return c.interfaces;
                                      }});
        test::MessageRecorder recorder;
        EXPECT_EQ(GetLocalAddress(), c.want);
        EXPECT_EQ(recorder.Texts(), c.messages);
        for (const test::Message& m : recorder.messages)
            EXPECT_EQ(m.icon, platform::MessageIcon::Error);
        const bool loopback = std::string_view(c.address).starts_with("127.");
        EXPECT_EQ(interfaceCalls, loopback ? 1 : 0) << "interfaces are only asked for loopback";
    }
    // Drops the last callbacks, whose captured locals are gone by now.
    platform::SetAddressResolver({});
}

// Checks the shape alone: one to three digits in each part, with no range check. A machine without
// interfaces passes with an empty list.
TEST(LocalAddress, TheMachinesInterfaceAddressesAreDottedDecimal) {
    const std::regex dotted(R"(\d{1,3}\.\d{1,3}\.\d{1,3}\.\d{1,3})");
    for (const std::string& address : platform::InterfaceAddresses())
        EXPECT_TRUE(std::regex_match(address, dotted)) << address;
}

} // namespace
