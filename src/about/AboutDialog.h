// The About box: the scrolling picture and credits in a frame, a button that pauses and
// resumes the scrolling, and OK. It sizes and places everything at set-up and centres itself
// on the screen; it lives for one modal run.
#pragma once

#include "platform/ui/Dialog.h"

#include <span>
#include <string_view>

class AboutScroller;

class AboutDialog : public platform::Dialog {
public:
    // The table's lines 0 .. lastIndex scroll under the picture named bitmapName.
    AboutDialog(platform::Window* parent, const QString& caption, std::string_view bitmapName,
        std::span<const char* const> table, int lastIndex);
    ~AboutDialog() override;

    // The name of the dialog's template, as its resource was always asked for.
    static constexpr std::string_view dialogName() { return "DlgAbout"; }

    void setupWindow() override;
    void onCommand(int id) override;

    QString captionText;
    bool scrollPaused = false;
    AboutScroller* scroller; // a child window of the dialog

private:
    void togglePause();
};

// Opens the program's About box over owner and returns when it has been closed.
int runAboutBox(platform::Window& owner);
