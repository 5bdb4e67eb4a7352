// A modal dialog built from a template (DialogTemplate.h): grey, in the old frame, its controls
// made from the template in dialog units of its font and addressed by control id. It is not a
// window of its own making: it lives for one modal run over its owner.
//
// A program's dialog derives from it, hands it its template, fills its controls in
// setupWindow(), and answers commands (button clicks by id) and notifications (list, combo and
// edit changes, scroll bar actions) by control id:
//
//     constexpr auto kList = WS_BORDER | WS_VSCROLL | LBS_NOTIFY | WS_TABSTOP;
//     constexpr ControlTemplate kJumpControls[] {
//         { 101, ControlKind::ListBox, "", 8, 8, 124, 63, kList },
//         { 1, ControlKind::BitmapButton, "", 141, 4, 32, 20, WS_TABSTOP }, // the OK face
//         { 2, ControlKind::BitmapButton, "", 141, 27, 32, 20, WS_TABSTOP }, // the Cancel face
//     };
//     constexpr DialogTemplate kJump { "JUMP", "Jump To Track", DialogFont::System, 40, 52,
//         177, 80, WS_POPUP | WS_CAPTION | DS_MODALFRAME, kJumpControls };
//
//     class JumpDialog : public platform::Dialog {
//     public:
//         explicit JumpDialog(platform::Window* owner) : Dialog(owner, kJump) { }
//     protected:
//         void setupWindow() override
//         {
//             listBox(101)->addString("01  One");
//             listBox(101)->setCurSel(0);
//         }
//         void onCommand(int id) override
//         {
//             if (id == IDOK) { chosen = listBox(101)->curSel(); ok(); return; }
//             Dialog::onCommand(id); // 2: cancel()
//         }
//         void onNotify(int id, int code) override
//         {
//             if (id == 101 && code == LBN_DBLCLK) onCommand(IDOK);
//         }
//     };
//
//     JumpDialog dialog(&mainWindow);
//     if (dialog.execute() == IDOK) ...
//
// Controls: typed look-ups give each kind's own calls (ListBox and ComboBox: ItemList.h,
// EditField, ScrollBar); setItemText, itemText, enableControl, showControl, focusItem and
// checkButton work on any id. A dialog may add controls of its own with Window::addControl.
// The bitmap buttons find the program's faces through the picture source (PictureSource.h).
//
// The run: execute() builds the controls, gives the focus to the first tab stop, runs
// setupWindow(), shows the dialog over its owner (showing an owner not yet shown) and runs a nested
// event loop until a handler calls endDialog() (or ok() / cancel()). The owner goes on receiving
// its timer ticks and posted messages meanwhile; only input to the owner and its owners is
// blocked, so that the help viewer stays usable.
//
// The keyboard: Tab and Shift+Tab walk the tab stops in template order; Enter sends the
// default command (the BS_DEFPUSHBUTTON control's id, else 1) unless the focus is on a push
// button, which then sends its own; Escape and the system menu's Close send command 2 (each
// only while its control, if the dialog has one, is enabled). The letter after "&" in a
// button's or check box's text (or the letter on a toolkit face, Y and N) presses it, with Alt
// from anywhere and plain where the focus is not in an edit field, list or combo box;
// a static text's letter takes the focus to the control after it. The arrow keys move the
// focus round its group (from a WS_GROUP control to the next) and choose the radio button
// they reach; Tab enters a radio group at its chosen button.
//
// Tests: setDialogScript() replaces the modal run. execute() then builds the dialog and runs
// its set-up as usual, and hands it to the script instead of showing it; the script sets texts,
// clicks controls by id (clickItem), answers message boxes through their own script, and the
// result is the id the dialog ended with, or the script's answer when it did not end. Tests of
// the keyboard call create() and drive the shown widgets themselves.
#pragma once

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DialogUnits.h"
#include "platform/ui/Window.h"

#include <functional>
#include <optional>
#include <vector>

class QEventLoop;

namespace platform {

class CheckButton;
class ComboBox;
class EditField;
class ListBox;
class ScrollBar;

// The control id the program gives the Help button of each of its dialogs.
constexpr int kHelpButtonId = 998;

class Dialog : public Window {
public:
    // owner may be null (a dialog of no window).
    Dialog(Window* owner, const DialogTemplate& dialogTemplate);
    ~Dialog() override;

    // Runs the dialog modally and returns the id that ended it (1 OK, 2 Cancel, or what a
    // handler passed to endDialog).
    int execute();
    // Builds the controls and runs the set-up once, without showing anything.
    void create();
    // Ends the modal run with result; the dialog hides at once and execute() returns.
    void endDialog(int result);
    void ok() { endDialog(1); }
    void cancel() { endDialog(2); }
    bool isEnded() const { return m_result.has_value(); }
    int result() const { return m_result.value_or(0); }

    const DialogTemplate& dialogTemplate() const { return m_template; }
    Window* owner() const { return m_owner; }
    const DialogUnits& units() const { return m_units; }

    // Handlers.
    // Runs once the controls exist, before the dialog shows.
    virtual void setupWindow();
    // Button clicks and the keyboard's commands; the default ends the dialog for 1 and 2.
    void onCommand(int id) override;
    // List box, combo box and edit notifications (LBN_*, CBN_*, EN_CHANGE).
    virtual void onNotify(int id, int code);
    // Scroll bar actions (SB_*), with the thumb's position for the thumb codes.
    virtual void onScroll(int id, int code, int pos);
    // Close (SC_CLOSE) is command 2; the rest as for any window.
    void onSysCommand(int id) override;
    // F1 is the Help button's command (kHelpButtonId), where the dialog has that button.
    void onHelpKey() override;

    // Controls by id. The typed look-ups return null for another kind or an unknown id.
    void setItemText(int id, const QString& text);
    QString itemText(int id) const;
    void focusItem(int id);
    void checkButton(int id, bool checked);
    bool isButtonChecked(int id) const;
    EditField* edit(int id) const;
    ListBox* listBox(int id) const;
    ComboBox* comboBox(int id) const;
    ScrollBar* scrollBar(int id) const;
    // As a user's click: a button or check box is pressed (checking it as a click would and
    // sending its command); a disabled control does nothing.
    void clickItem(int id);

    // Every control the template made, in template order (controls without an id too).
    const std::vector<QWidget*>& templateControls() const { return m_items; }

protected:
    // The modal run of execute() without the script: shows the created dialog and waits.
    int runModalLoop();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QWidget* buildControl(const ControlTemplate& control);
    void placeOverOwner();
    void radioClicked(CheckButton* button);
    // The template indexes [first, end) of the group of the control at item.
    std::pair<std::size_t, std::size_t> groupOf(std::size_t item) const;
    std::vector<CheckButton*> radiosOfGroup(std::size_t item) const;
    void updateRadioTabStops();
    // The old dialog keyboard: the arrow keys within a group, letters for their controls.
    bool moveInGroup(QObject* from, bool forward);
    bool pressMnemonic(QChar letter);
    // Sends a command for a key unless the control of that id is disabled.
    void keyCommand(int id);
    int defaultCommand() const;

    Window* m_owner;
    const DialogTemplate& m_template;
    DialogUnits m_units;
    std::vector<QWidget*> m_items;
    std::optional<int> m_result;
    QEventLoop* m_loop = nullptr;
    bool m_created = false;
};

// Installs a script that stands in for every modal run (see above); an empty function
// removes it.
void setDialogScript(std::function<int(Dialog&)> script);

} // namespace platform
