// The "Program CD" dialog: every track of the disc in the Available list, the program being
// built in the Selected list, Add, Remove and Clear between them. Only OK writes the program
// into the engine's play order; an empty program ends as Cancel.
#pragma once

#include "platform/ui/Dialog.h"
#include "playback/ProgramEditor.h"

class ProgramDialog : public platform::Dialog {
public:
    static constexpr int kDiscTitle = 100;
    static constexpr int kAvailableList = 400;
    static constexpr int kSelectedList = 401;
    static constexpr int kAddButton = 402;
    static constexpr int kRemoveButton = 403;
    static constexpr int kClearButton = 404;

    explicit ProgramDialog(platform::Window& owner);

    // Runs the dialog over the window; the Program command's way to it.
    static int runModal(platform::Window& owner);

    void setupWindow() override;
    void onCommand(int id) override;
    void onNotify(int id, int code) override;

    const ProgramEditor& program() const { return m_program; }

private:
    void add();
    void remove();
    void clear();
    void showButtons();

    ProgramEditor m_program;
};
