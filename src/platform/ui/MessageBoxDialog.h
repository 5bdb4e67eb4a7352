// The message box as a dialog of the program's own look: the dialogs' frame, caption bar and
// bold system font, the text, and below it the toolkit's bitmap faces (OK, or Yes, No and
// Cancel) centred in a row. It answers with the old numbers (1 OK, 2 Cancel, 6 Yes, 7 No); Y and
// N press Yes and No, Enter the focused button, Escape and Close answer Cancel, or OK where
// there is no Cancel. messageBox() (MessageBox.h) is how the program shows one.
#pragma once

#include "platform/ui/Dialog.h"

#include <string>
#include <vector>

namespace platform {

// The template of one box, made to fit its text; it lives beside the dialog built from it.
struct MessageBoxTemplate {
    MessageBoxTemplate(const std::string& text, const std::string& caption, unsigned style);

    std::string boxText;
    std::string boxCaption;
    std::vector<ControlTemplate> boxControls;
    DialogTemplate boxTemplate;
};

class MessageBoxDialog : private MessageBoxTemplate, public Dialog {
public:
    MessageBoxDialog(
        Window* owner, const std::string& text, const std::string& caption, unsigned style);

    // The modal run; message boxes have their own script (MessageBox.h), so the dialogs'
    // script does not stand in for it.
    int run();
    bool isQuestion() const { return m_question; }
    void onCommand(int id) override;

private:
    bool m_question;
};

} // namespace platform
