/*
 * Asks for the host's address and, if that is a loopback one, searches the network interfaces for
 * another; a failed lookup shows an error box and gives the error text instead.
 */
#include "dialogs/local_address.h"

#include "controls/error_boxes.h"
#include "platform/network.h"
#include "platform/translations.h"
#include "util/messages.h"
#include "util/translatable.h"

namespace {

constexpr const char* kNoAddress = ZVL_TRANSLATABLE("ServerPage", "<error>");

// 127.0.0.0/8; dotted decimal from the resolver has no leading zeros.
bool IsLoopback(const std::string& address) {
    // The dot is part of the test, so the first number must be exactly 127, as in 127.0.1.1.
    return address.starts_with("127.");
}

} // namespace

std::string GetLocalAddress() {
    const platform::HostAddress host = platform::LookUpHostAddress();
    switch (host.result) {
    case platform::HostLookup::NoHostName:
        ErrorBox(platform::Translate("Messages", "GetLocalAddress() FAILED"));
        return platform::Translate("ServerPage", kNoAddress);
    case platform::HostLookup::NotResolved:
        ErrorBox(platform::Translate("Messages", "GetHostByName() FAILED"));
        return platform::Translate("ServerPage", kNoAddress);
    case platform::HostLookup::Found:
        break;
    }
    if (!IsLoopback(host.address))
        return host.address;
    // Host names often map to 127.0.1.1, which no other computer can reach.
    for (const std::string& address : platform::InterfaceAddresses())
        if (!IsLoopback(address))
            return address;
    // Here the lookup worked, but no interface has an address outside loopback.
    return platform::Translate("ServerPage", kNoAddress);
}
