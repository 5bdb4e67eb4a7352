// The "Volume Control Test" dialog, opened from Setup: help pages, the output to control, and
// the test itself. Its handlers are VolumeTestHandlers; this is the window they act on.
#pragma once

#include "platform/ui/Dialog.h"
#include "settings/TemplateDialogControls.h"
#include "settings/VolumeTestHandlers.h"

class VolumeTestDialog : public platform::Dialog {
public:
    explicit VolumeTestDialog(platform::Window* owner);

protected:
    void setupWindow() override;
    void onCommand(int id) override;

private:
    TemplateDialogControls m_controls { *this };
    VolumeTestHandlers m_handlers;
};
