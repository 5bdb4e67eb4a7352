// The "Volume" dialog of the compact layout: one scroll bar that sets the volume as it moves.
// Its handlers are VolumeHandlers; this is the window they act on.
#pragma once

#include "platform/ui/Dialog.h"
#include "settings/TemplateDialogControls.h"
#include "settings/VolumeHandlers.h"

class VolumeDialog : public platform::Dialog {
public:
    explicit VolumeDialog(platform::Window* owner);

protected:
    void setupWindow() override;
    void onCommand(int id) override;
    void onScroll(int id, int code, int pos) override;

private:
    TemplateDialogControls m_controls { *this };
    VolumeHandlers m_handlers;
};
