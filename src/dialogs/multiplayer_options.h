// The options the client and server pages share (record demo, split screen, protocol), each page
// with its own control numbers.
#pragma once

#include "controls/control_bindings.h"
#include "settings/settings.h"

#include <array>

struct MultiplayerControls {
    int recordDemo;
    int splitScreen;
    int tcpIp;
    int ipx;
};

constexpr std::array<ControlBinding, 3> MultiplayerOptions(MultiplayerControls controls) {
    return {
        BindCheck(controls.recordDemo, &Settings::mprecorddemo),
        BindCheck(controls.splitScreen, &Settings::mpsplitscreen),
        BindEitherOr(controls.tcpIp, controls.ipx, &Settings::mpprotocol),
    };
}
