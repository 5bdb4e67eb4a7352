// A volume output that remembers what was set, for the volume steps; it fails while told to.
#pragma once

#include "platform/audio/Aux.h"

#include <cstdint>

struct FakeAuxOutput : platform::AuxOutput {
    explicit FakeAuxOutput(std::uint32_t* level, bool* fails)
        : level(level)
        , fails(fails)
    {
    }
    std::string name() const override { return "CD Audio"; }
    std::uint16_t technology() const override { return platform::AUXCAPS_CDAUDIO; }
    bool volume(std::uint32_t& out) override
    {
        out = *level;
        return !*fails;
    }
    bool setVolume(std::uint32_t in) override
    {
        *level = in;
        return !*fails;
    }
    std::uint32_t* level;
    bool* fails;
};
