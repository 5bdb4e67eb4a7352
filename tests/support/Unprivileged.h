// Runs a piece of a test as an ordinary user, for checks of files the user cannot read (root
// reads everything). The body runs in a child process and answers by its exit status.
#pragma once

#include <functional>
#include <optional>

// The body's return value as the child's exit status, or nullopt when the test cannot run as an
// ordinary user here (root without a "nobody" account). Not root already: the body runs in a
// child all the same.
std::optional<int> runUnprivileged(const std::function<int()>& body);
