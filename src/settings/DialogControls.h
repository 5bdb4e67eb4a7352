// What the settings dialogs' handlers need of their dialog window: its controls by id, its
// timers and its end. The dialog implements it over its controls; tests use a recording
// double, so each handler is checked without a window.
#pragma once

#include "platform/ui/WindowHandle.h"

#include <string>

class DialogControls {
public:
    virtual ~DialogControls() = default;

    // Check boxes and radio buttons.
    virtual bool isChecked(int id) const = 0;
    virtual void setChecked(int id, bool checked) = 0;

    virtual void enableControl(int id, bool enabled) = 0;
    virtual void showControl(int id, bool visible) = 0;
    // Text of a static or caption of a button; "\r\n" breaks the line.
    virtual void setControlText(int id, const std::string& text) = 0;

    // A drop-down list: items in the order added; index -1 is no selection.
    virtual void addItem(int id, const std::string& text) = 0;
    virtual void selectItem(int id, int index) = 0;
    virtual int selectedItem(int id) const = 0;

    // A scroll bar's range and thumb.
    virtual void setScrollRange(int id, int low, int high) = 0;
    virtual void setScrollPosition(int id, int position) = 0;
    virtual int scrollPosition(int id) const = 0;

    virtual void setTimer(int timerId, int periodMs) = 0;
    virtual void killTimer(int timerId) = 0;

    // The dialog window itself: hidden while a dialog of its own runs in its place.
    virtual void showDialog(bool visible) = 0;
    // Ends the modal run with result (1 OK, 2 Cancel); the controls stay readable until the
    // handler returns.
    virtual void endDialog(int result) = 0;
    // The dialog's window, to own the message boxes its handlers show.
    virtual platform::WindowHandle windowHandle() const { return platform::kNoWindow; }
};
