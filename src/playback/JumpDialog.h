// The "Jump To Track" dialog: the play order as it stands, one row per entry; the picked row's
// entry plays from its start and the order goes on from there.
#pragma once

#include "platform/ui/Dialog.h"

class JumpDialog : public platform::Dialog {
public:
    static constexpr int kEntryList = 101;

    explicit JumpDialog(platform::Window& owner);

    // Runs the dialog over the window; the left double-click's way to it.
    static int runModal(platform::Window& owner);

    void setupWindow() override;
    void onCommand(int id) override;
    void onNotify(int id, int code) override;
};
