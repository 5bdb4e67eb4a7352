// The generator behind random(n): a Mersenne twister with uniform draws.
#include "engine/Random.h"

#include <chrono>
#include <random>

namespace {
// A process-wide generator, built on first use, that seedRandom reseeds from the clock; random
// draws uniformly from 0 to n - 1 unless setRandomDraws has installed a scripted function, which
// then answers every call until an empty one clears it.
std::mt19937& generator()
{
    static std::mt19937 engine;
    return engine;
}
std::function<int(int)>& scripted()
{
    static std::function<int(int)> draws;
    return draws;
}
}

void seedRandom()
{
    generator().seed(
        static_cast<unsigned>(std::chrono::system_clock::now().time_since_epoch().count()));
}

int random(int n)
{
    if (scripted())
        return scripted()(n);
    return std::uniform_int_distribution<int>(0, n - 1)(generator());
}

void setRandomDraws(std::function<int(int)> draws) { scripted() = std::move(draws); }
