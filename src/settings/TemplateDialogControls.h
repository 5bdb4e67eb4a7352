// DialogControls over the controls of a template dialog, so that the settings dialogs' handlers
// act on the real windows.
#pragma once

#include "settings/DialogControls.h"

namespace platform {
class Dialog;
}

// Each override forwards to the dialog itself or to its combo box or scroll bar of the given id,
// so the handler classes, which only see DialogControls, change the real window.
class TemplateDialogControls : public DialogControls {
public:
    explicit TemplateDialogControls(platform::Dialog& dialog);

    bool isChecked(int id) const override;
    void setChecked(int id, bool checked) override;
    void enableControl(int id, bool enabled) override;
    void showControl(int id, bool visible) override;
    void setControlText(int id, const std::string& text) override;
    void addItem(int id, const std::string& text) override;
    void selectItem(int id, int index) override;
    int selectedItem(int id) const override;
    void setScrollRange(int id, int low, int high) override;
    void setScrollPosition(int id, int position) override;
    int scrollPosition(int id) const override;
    void setTimer(int timerId, int periodMs) override;
    void killTimer(int timerId) override;
    void showDialog(bool visible) override;
    void endDialog(int result) override;
    platform::WindowHandle windowHandle() const override;

private:
    // Not owned: the dialogs pass *this, so this reference points at the dialog that holds this
    // object as a member.
    platform::Dialog& m_dialog;
};
