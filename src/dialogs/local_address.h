// The address the server page shows: the one other players use to join this computer's game.
#pragma once

#include <string>

// The computer's IPv4 address in dotted decimal, or "<error>" after an error box. When the host
// name resolves to a loopback address, the first interface address outside loopback stands in.
std::string GetLocalAddress();
