// An auxiliary output for tests: a name, a technology, a level, and whether it answers.
#pragma once

#include "platform/audio/Aux.h"

#include <memory>
#include <string>
#include <vector>

class FakeAuxOutput : public platform::AuxOutput {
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
    std::vector<std::unique_ptr<platform::AuxOutput>> outputs;
    std::vector<FakeAuxOutput*> views;
    for (auto& [name, technology] : specs) {
        auto output = std::make_unique<FakeAuxOutput>(name, technology);
        views.push_back(output.get());
        outputs.push_back(std::move(output));
    }
    platform::installAuxOutputs(std::move(outputs));
    return views;
}
