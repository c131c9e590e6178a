// The computer's own network addresses: its host name looked up, and its interfaces.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

enum class HostLookup {
    Found,       // the host name resolved to at least one IPv4 address
    NoHostName,  // the host name could not be read
    NotResolved, // the host name gave no IPv4 address
};

struct HostAddress {
    HostLookup result = HostLookup::NotResolved;
    std::string address; // the first IPv4 address, dotted decimal, when found
};

// Reads the computer's host name and looks up its first IPv4 address.
HostAddress LookUpHostAddress();

// The IPv4 addresses, dotted decimal, of the interfaces that are up, in the system's order;
// loopback interfaces included.
std::vector<std::string> InterfaceAddresses();

// Test seam: while set, these answer instead of the system. Pass empty functions to restore.
struct AddressResolver {
    std::function<HostAddress()> hostAddress;
    std::function<std::vector<std::string>()> interfaceAddresses;
};
void SetAddressResolver(AddressResolver resolver);

} // namespace platform
