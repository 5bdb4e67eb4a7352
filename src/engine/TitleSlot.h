// A disc's identity and the fixed-size slots that hold its titles: what the engine and the
// disc index share.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// A disc's identity: its length in whole seconds (minutes * 60 + seconds; frames dropped).
using DiscId = std::int32_t;

constexpr int kTitleSlots = 100;
constexpr int kTitleSlotBytes = 50; // zero-terminated Latin-1 text, at most 49 characters
using TitleSlot = std::array<char, kTitleSlotBytes>;
using TitleSlots = std::array<TitleSlot, kTitleSlots>; // slot 0 the disc, i track i

// Copies text into a title slot, cut to 49 characters, zero-filled after it.
void setTitle(TitleSlot& slot, std::string_view text);
