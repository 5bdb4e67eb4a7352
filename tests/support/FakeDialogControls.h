// A dialog without a window for the handler tests: it keeps what the handlers set on its
// controls and records its timers, visibility and end.
#pragma once

#include "settings/DialogControls.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Each setter stores state in the public sets and maps below, which tests read directly and reset
// by assigning {}.
class FakeDialogControls : public DialogControls {
public:
    bool isChecked(int id) const override { return checked.count(id) > 0; }
    void setChecked(int id, bool on) override
    {
        if (on)
            checked.insert(id);
        else
            checked.erase(id);
    }
    // disabled and hidden hold only the exceptions, so any control starts enabled and visible
    // without being registered.
    void enableControl(int id, bool enabled) override
    {
        if (enabled)
            disabled.erase(id);
        else
            disabled.insert(id);
    }
    void showControl(int id, bool visible) override
    {
        if (visible)
            hidden.erase(id);
        else
            hidden.insert(id);
    }
    void setControlText(int id, const std::string& text) override { texts[id] = text; }
    void addItem(int id, const std::string& text) override { items[id].push_back(text); }
    // An index outside the items added so far stores -1, meaning no selection.
    void selectItem(int id, int index) override
    {
        const int count = static_cast<int>(items[id].size());
        selection[id] = index >= 0 && index < count ? index : -1;
    }
    // A list that was never selected reports -1.
    int selectedItem(int id) const override
    {
        auto it = selection.find(id);
        return it == selection.end() ? -1 : it->second;
    }
    void setScrollRange(int id, int low, int high) override { ranges[id] = { low, high }; }
    // Clamps to the range; ranges.at throws if setScrollRange was never called for this id, and
    // scrollPosition throws in the same way for an id never positioned.
    void setScrollPosition(int id, int position) override
    {
        const auto [low, high] = ranges.at(id);
        positions[id] = position < low ? low : position > high ? high : position;
    }
    int scrollPosition(int id) const override { return positions.at(id); }
    void setTimer(int timerId, int periodMs) override { timers[timerId] = periodMs; }
    void killTimer(int timerId) override { timers.erase(timerId); }
    void showDialog(bool visible) override { dialogVisible = visible; }
    void endDialog(int code) override { result = code; }

    bool enabled(int id) const { return disabled.count(id) == 0; }
    bool visible(int id) const { return hidden.count(id) == 0; }

    std::set<int> checked;
    std::set<int> disabled;
    std::set<int> hidden;
    std::map<int, std::string> texts;
    std::map<int, std::vector<std::string>> items;
    std::map<int, int> selection;
    std::map<int, std::pair<int, int>> ranges;
    std::map<int, int> positions;
    std::map<int, int> timers; // running timers and their periods
    bool dialogVisible = true;
    // Empty until endDialog, so a test can tell an open dialog from one ended with any code.
    std::optional<int> result;
};
