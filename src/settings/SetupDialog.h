// The "Quibrel Setup" dialog: every option of the player in one place, with a live preview of
// the chosen icon group. Its handlers are SetupHandlers; this is the window they act on.
#pragma once

#include "platform/ui/Dialog.h"
#include "settings/SetupHandlers.h"
#include "settings/TemplateDialogControls.h"

class SetupDialog : public platform::Dialog {
public:
    explicit SetupDialog(platform::Window* owner);
    ~SetupDialog() override;

protected:
    void setupWindow() override;
    void onCommand(int id) override;
    void onTimer(int timerId) override;

private:
    TemplateDialogControls m_controls { *this };
    SetupHandlers m_handlers;
};
