// Auxiliary outputs for tests: one with a name, a technology and a level that counts its calls,
// and a "CD Audio" output whose level and failure the test owns (it fails while told to).
#pragma once

#include "platform/audio/Aux.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class FakeAuxOutput : public audio::AuxOutput {
public:
    FakeAuxOutput(std::string name, std::uint16_t technology, std::uint32_t level = 0x8000'8000)
        : m_name(std::move(name))
        , m_technology(technology)
        , level(level)
    {
    }
    std::string name() const override { return m_name; }
    std::uint16_t technology() const override { return m_technology; }
    bool volume(std::uint32_t& read) override
    {
        ++reads;
        read = level;
        return true;
    }
    bool setVolume(std::uint32_t written) override
    {
        ++writes;
        level = written;
        return true;
    }

    std::string m_name;
    std::uint16_t m_technology;
    std::uint32_t level;
    int reads = 0;
    int writes = 0;
};

// Installs outputs made of (name, technology) pairs and returns them for inspection; they live
// until the next installation.
inline std::vector<FakeAuxOutput*> installFakeAuxOutputs(
    std::vector<std::pair<std::string, std::uint16_t>> specs)
{
    std::vector<std::unique_ptr<audio::AuxOutput>> outputs;
    std::vector<FakeAuxOutput*> views;
    for (auto& [name, technology] : specs) {
        auto output = std::make_unique<FakeAuxOutput>(name, technology);
        views.push_back(output.get());
        outputs.push_back(std::move(output));
    }
    audio::installAuxOutputs(std::move(outputs));
    return views;
}

struct SharedLevelAuxOutput : audio::AuxOutput {
    SharedLevelAuxOutput(std::uint32_t* level, bool* fails)
        : level(level)
        , fails(fails)
    {
    }
    std::string name() const override { return "CD Audio"; }
    std::uint16_t technology() const override { return audio::AUXCAPS_CDAUDIO; }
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
