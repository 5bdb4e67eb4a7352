// The one pseudo-random source of the program, used for shuffling. Seeded once at start;
// tests replace it with scripted draws.
#pragma once

#include <functional>

// Seeds the generator from the time of day. Called once, before the main window exists.
void seedRandom();

// A whole number from 0 to n - 1, every value equally likely (n >= 1).
int random(int n);

// While set, random(n) returns draws(n) instead. Pass an empty function to remove it.
void setRandomDraws(std::function<int(int)> draws);
