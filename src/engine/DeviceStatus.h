// The one way the program asks the CD-audio device a status item: a cleared status block, no
// notify flag, and the returned value whatever the command's result (a failed query leaves 0).
#pragma once

#include "platform/ui/WindowHandle.h"

#include <cstdint>

std::uint32_t deviceStatus(std::uint16_t deviceId, platform::WindowHandle callback,
    std::uint32_t flags, std::uint32_t item, std::uint32_t track = 0);
