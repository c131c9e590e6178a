/*
 * Finds the computer's IPv4 addresses in two ways: by resolving its own host name, and by walking
 * the list of network interfaces. Both write addresses as text through one helper, and both ask
 * the installed resolver first. Its two functions are tested separately, so one can be replaced
 * while the other still asks the system.
 */
#include "platform/network.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>

namespace platform {

namespace {

AddressResolver& Resolver() {
    static AddressResolver resolver;
    return resolver;
}

std::string Dotted(const in_addr& address) {
    std::array<char, INET_ADDRSTRLEN> text{};
    if (!inet_ntop(AF_INET, &address, text.data(), text.size()))
        return {};
    return text.data();
}

} // namespace

HostAddress LookUpHostAddress() {
    if (Resolver().hostAddress)
        return Resolver().hostAddress();
    std::array<char, 256> name{};
    // The last byte of the zeroed buffer is never offered, so a name cut off at 255 bytes still
    // ends in a zero.
    if (gethostname(name.data(), name.size() - 1) != 0)
        return {HostLookup::NoHostName, {}};
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM; // one entry per address, not one per socket type
    addrinfo* found = nullptr;
    if (getaddrinfo(name.data(), nullptr, &hints, &found) != 0 || !found)
        return {HostLookup::NotResolved, {}};
    const auto* first = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
    // The text is copied out before freeaddrinfo releases the list that `first` points into.
    std::string address = Dotted(first->sin_addr);
    freeaddrinfo(found);
    if (address.empty())
        return {HostLookup::NotResolved, {}};
    return {HostLookup::Found, address};
}

std::vector<std::string> InterfaceAddresses() {
    if (Resolver().interfaceAddresses)
        return Resolver().interfaceAddresses();
    std::vector<std::string> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0)
        return addresses;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        // An interface may have no address at all, so the null test must come before the family is
        // read.
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET ||
            !(entry->ifa_flags & IFF_UP))
            continue;
        std::string address =
            Dotted(reinterpret_cast<const sockaddr_in*>(entry->ifa_addr)->sin_addr);
        if (!address.empty())
            addresses.push_back(std::move(address));
    }
    freeifaddrs(list);
    // An interface with two IPv4 addresses appears twice; a failed getifaddrs gives an empty list,
    // as having no addresses does.
    return addresses;
}

void SetAddressResolver(AddressResolver resolver) {
    Resolver() = std::move(resolver);
}

} // namespace platform
