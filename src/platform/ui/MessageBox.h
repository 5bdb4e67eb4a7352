// The message box of the old custom-control look: owner, text, caption and style, answered
// with the old numbers. Tests script the answer instead of showing a box.
#pragma once

#include "platform/ui/WindowHandle.h"

#include <functional>
#include <string>

namespace platform {

// Styles.
constexpr unsigned MB_OK = 0x0000;
constexpr unsigned MB_YESNOCANCEL = 0x0003;

// Answers.
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// Shows a modal box owned by owner (kNoWindow for none) and returns the button pressed.
int messageBox(
    WindowHandle owner, const std::string& text, const std::string& caption, unsigned style);

struct MessageBoxCall {
    WindowHandle owner;
    std::string text;
    std::string caption;
    unsigned style;
};

// While a script is installed, messageBox shows nothing: it hands the call to the script and
// returns its answer. Pass an empty function to remove it.
void setMessageBoxScript(std::function<int(const MessageBoxCall&)> script);

} // namespace platform
