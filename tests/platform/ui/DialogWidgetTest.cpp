// The dialog toolkit: controls built from a template, the modal run and its script, the
// keyboard, the radio group rule and the list's notifications.
#include "platform/ui/Dialog.h"

#include "platform/ui/CheckButton.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/DialogButton.h"
#include "platform/ui/DialogText.h"
#include "platform/ui/EditField.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Notifications.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/Shade.h"
#include "platform/ui/Timers.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <typeinfo>

using namespace platform;

namespace {

constexpr std::uint32_t kTab = WS_TABSTOP;
// Kept in template order, which both the Tab walk and the index 9 used for the label rely on.
// WS_GROUP starts a radio group: "One" and "Two" form one, "Other" starts the next. Only entries
// with WS_TABSTOP are tab stops, so "Two", the label, the shade and the icon are not. The trailing
// true builds the icon hidden.
constexpr ControlTemplate kControls[] {
    { 101, ControlKind::Edit, "", 6, 26, 176, 14, WS_BORDER | ES_AUTOHSCROLL | kTab },
    { 102, ControlKind::PushButton, "&Go", 151, 59, 31, 14, kTab },
    { 103, ControlKind::ListBox, "", 7, 79, 100, 53, WS_BORDER | LBS_SORT | LBS_NOTIFY | kTab },
    { 104, ControlKind::CheckBox, "&Loud", 110, 79, 60, 10, kTab },
    { 105, ControlKind::RadioButton, "One", 110, 92, 40, 10, WS_GROUP | kTab },
    { 106, ControlKind::RadioButton, "Two", 110, 104, 40, 10, 0 },
    { 107, ControlKind::RadioButton, "Other", 150, 92, 40, 10, WS_GROUP | kTab },
    { 108, ControlKind::ScrollBar, "", 110, 118, 70, 10, kTab },
    { 109, ControlKind::ComboBox, "", 6, 3, 80, 60, kTab },
    { kNoControlId, ControlKind::Static, "Sound && Volume", 7, 16, 80, 8, SS_CENTER },
    { kNoControlId, ControlKind::Shade, "", 3, 47, 183, 85, BSS_GROUP },
    { 1, ControlKind::BitmapButton, "", 189, 3, 33, 21, kTab },
    { 2, ControlKind::BitmapButton, "", 189, 27, 33, 21, kTab },
    { 110, ControlKind::Icon, "disc1", 189, 60, 16, 16, 0, true },
};
// In the 8 x 16 system font, 225 x 135 units map to a client area of 450 x 270 pixels. Across is
// 225 * 8 / 4 = 450 and down is 135 * 16 / 8 = 270.
constexpr DialogTemplate kTemplate { "TEST", "Test", DialogFont::System, 10, 10, 225, 135,
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, kControls };

// Records what reaches the handlers; ends only when told to.
class Recording : public Dialog {
public:
    explicit Recording(Window* owner = nullptr)
        : Dialog(owner, kTemplate)
    {
    }
    // Ids in the order onCommand got them.
    std::vector<int> commands;
    // Pairs of control id and notification code, as onNotify received them.
    std::vector<std::pair<int, int>> notices;
    // Pairs of scroll code and position. The id is dropped because the template has one scroll
    // bar.
    std::vector<std::pair<int, int>> scrolls;
    // False keeps the dialog open through any number of commands, as the keyboard tests need. True
    // passes each command on to Dialog::onCommand, which is what lets ids 1 and 2 end a run.
    bool endOnCommand = false;
    // The tests expect exactly one call per create or execute.
    int setups = 0;

protected:
    void setupWindow() override { ++setups; }
    void onCommand(int id) override
    {
        commands.push_back(id);
        // Without this forwarding, a click on 1 or 2 under the script would not end the dialog.
        // execute would then return the script's own answer.
        if (endOnCommand)
            Dialog::onCommand(id);
    }
    void onNotify(int id, int code) override { notices.emplace_back(id, code); }
    void onScroll(int id, int code, int pos) override
    {
        // Code first, so the tests can read scrolls[i].first as the scroll code.
        scrolls.emplace_back(code, pos);
        (void)id;
    }
};

TEST(Dialog, TemplateBuildsItsControlsInPlace)
{
    Recording dialog;
    dialog.create();
    // Each entry gets a widget, the id-less label and shade included.
    ASSERT_EQ(dialog.templateControls().size(), std::size(kControls));
    const auto& units = dialog.units();
    EXPECT_EQ(units.baseX(), 8);
    for (std::size_t i = 0; i < std::size(kControls); ++i) {
        const auto& c = kControls[i];
        const QWidget* widget = dialog.templateControls()[i];
        // A case from the dialog units test shows the rounding. With base units 10 x 16, x = 189
        // units gives 189 * 10 / 4 = 472.5, rounded up to 473.
        const QRect expected = units.toPixels(QRect(c.x, c.y, c.width, c.height));
        EXPECT_EQ(widget->pos(), expected.topLeft()) << c.id;
        // A list box keeps its template width, but its height is trimmed down to whole rows.
        if (c.kind == ControlKind::ListBox) {
            // Cut to whole rows (ListBoxes below).
            EXPECT_EQ(widget->width(), expected.width());
            EXPECT_LE(widget->height(), expected.height());
        } else if (c.kind != ControlKind::ComboBox && c.kind != ControlKind::Icon) {
            EXPECT_EQ(widget->size(), expected.size()) << c.id;
        }
        // Id-less entries cannot be looked up through control().
        if (c.id != kNoControlId) {
            EXPECT_EQ(dialog.control(c.id), widget);
        }
        EXPECT_EQ(widget->isVisibleTo(&dialog), !c.hidden) << c.id;
    }
    EXPECT_NE(dialog.edit(101), nullptr);
    EXPECT_NE(dialog.listBox(103), nullptr);
    EXPECT_NE(dialog.comboBox(109), nullptr);
    EXPECT_NE(dialog.scrollBar(108), nullptr);
    // The typed lookups check the control's kind: 101 is an edit, so asking for it as a list box
    // gives null.
    EXPECT_EQ(dialog.listBox(101), nullptr);
    EXPECT_EQ(dialog.setups, 1);
    // The client area is the template's size; the icon takes its picture's.
    EXPECT_EQ(dialog.client()->size(), QSize(units.toPixelsX(225), units.toPixelsY(135)));
    // 32 x 32 comes from the icon's picture, not from the 16 x 16 units in the template.
    EXPECT_EQ(dialog.control(110)->size(), QSize(32, 32));
    // "&&" shows one ampersand.
    auto* label = dynamic_cast<DialogText*>(dialog.templateControls()[9]);
    ASSERT_NE(label, nullptr);
    // The text keeps the doubled ampersand as written in the template.
    EXPECT_EQ(label->text(), "Sound && Volume");
}

TEST(Dialog, ToolkitFacesForOkCancelHelpYesNoAndProgramFacesOtherwise)
{
    // The faces fill the buttons of 32 x 20 and 33 x 21 units in the 8 x 16 system font.
    for (int id : { 1, 2, 6, 7, 998 })
        for (QSize size : { QSize(64, 40), QSize(66, 42) }) {
            const QImage face = toolkitFace(id, 0, size);
            ASSERT_FALSE(face.isNull()) << id;
            EXPECT_LE(std::abs(face.width() - size.width()), 1) << id;
            EXPECT_EQ(face.height(), size.height()) << id;
        }
    // An id outside the toolkit's set gets a null face.
    EXPECT_TRUE(toolkitFace(200, 0, QSize(64, 40)).isNull());
}

TEST(Dialog, ScriptAnswersInPlaceOfTheModalRun)
{
    struct Case {
        std::function<int(Dialog&)> script;
        int result;
    };
    const Case cases[] {
        { [](Dialog& d) {
             d.clickItem(1);
             return 99;
         },
            1 }, // ended by a click: its id
        { [](Dialog& d) {
             d.clickItem(2);
             return 99;
         },
            2 },
        { [](Dialog&) { return IDCANCEL; }, 2 }, // not ended: the script's answer
        { [](Dialog& d) {
             d.endDialog(200);
             return 0;
         },
            200 },
    };
    for (const auto& c : cases) {
        // Under a script, execute runs the script in place of the modal loop. If the script ended
        // the dialog, the end code is returned; otherwise the script's own return value is.
        setDialogScript(c.script);
        Recording dialog;
        dialog.endOnCommand = true;
        EXPECT_EQ(dialog.execute(), c.result);
        // execute creates the dialog itself, once, even when a script answers.
        EXPECT_EQ(dialog.setups, 1);
        EXPECT_FALSE(dialog.isVisible());
    }
    // Cleared so that the following tests get the real modal run.
    setDialogScript({});
}

class Keyboard : public testing::Test {
protected:
    void SetUp() override
    {
        dialog.create();
        dialog.show();
        dialog.activateWindow();
        // press sends keys through windowHandle, which needs the dialog to be the active window.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    void press(int focusId, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Each press sets the focus itself, so the outcome does not depend on the case before it.
        dialog.focusItem(focusId);
        // Through the window, as the window system delivers keys, shortcuts included.
        QTest::keyClick(dialog.windowHandle(), key, modifiers);
    }
    Recording dialog;
};

TEST_F(Keyboard, EnterEscapeAndMnemonicsSendCommands)
{
    struct Case {
        int focus;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int command;
    };
    const Case cases[] {
        { 101, Qt::Key_Return, Qt::NoModifier, 1 }, // Enter in an edit: command 1
        { 103, Qt::Key_Enter, Qt::NoModifier, 1 }, // the keypad's Enter in a list
        { 104, Qt::Key_Return, Qt::NoModifier, 1 }, // a check box is no push button
        { 102, Qt::Key_Return, Qt::NoModifier, 102 }, // a push button sends its own
        { 2, Qt::Key_Return, Qt::NoModifier, 2 }, // so does a bitmap button
        { 101, Qt::Key_Escape, Qt::NoModifier, 2 },
        { 101, Qt::Key_G, Qt::AltModifier, 102 }, // "&Go"
        { 101, Qt::Key_L, Qt::AltModifier, 104 }, // "&Loud"
    };
    // One fixture serves all these cases, so state carries over. The Alt+L case toggles 104 once,
    // and that is why it ends up checked.
    for (const auto& c : cases) {
        dialog.commands.clear();
        press(c.focus, c.key, c.modifiers);
        // A mnemonic presses its button visibly, so the click follows a moment later.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.commands.empty(); }));
        // Exactly one command: the key must not also reach a second handler.
        ASSERT_EQ(dialog.commands.size(), 1u) << c.focus << " " << c.key;
        EXPECT_EQ(dialog.commands[0], c.command) << c.focus << " " << c.key;
    }
    EXPECT_TRUE(dialog.isButtonChecked(104)); // Alt+L pressed the check box
    EXPECT_FALSE(dialog.isEnded());
}

TEST_F(Keyboard, PlainLettersPressTheirControlsOutsideFieldsThatTakeLetters)
{
    struct Case {
        int focus;
        Qt::Key key;
        std::vector<int> commands;
    };
    const Case cases[] {
        { 102, Qt::Key_L, { 104 } }, // from a push button: "&Loud"
        { 104, Qt::Key_G, { 102 } }, // from a check box: "&Go"
        { 2, Qt::Key_G, { 102 } }, // from a bitmap button
        { 102, Qt::Key_X, {} }, // no control of that letter
        { 101, Qt::Key_G, {} }, // an edit field takes it as text
        { 103, Qt::Key_G, {} }, // so does a list
    };
    for (const auto& c : cases) {
        dialog.commands.clear();
        // Plain letters are checked without waiting, unlike the Alt cases above.
        press(c.focus, c.key);
        EXPECT_EQ(dialog.commands, c.commands) << c.focus << " " << c.key;
    }
    // Of the letters pressed, only the G pressed with focus in 101 typed into it.
    EXPECT_EQ(dialog.itemText(101), "g");
    EXPECT_TRUE(dialog.isButtonChecked(104));
}

TEST_F(Keyboard, ArrowKeysWalkARadioGroupAndChooseTheButtonReached)
{
    struct Case {
        Qt::Key key;
        int chosen;
    };
    // Focus sits on "One" before any radio button is checked.
    dialog.focusItem(105);
    // The group of "One" is "One" and "Two"; "Other" starts the next.
    const Case cases[] { { Qt::Key_Down, 106 }, { Qt::Key_Down, 105 }, { Qt::Key_Up, 106 },
        { Qt::Key_Left, 105 }, { Qt::Key_Right, 106 } };
    for (const auto& c : cases) {
        dialog.commands.clear();
        QTest::keyClick(dialog.windowHandle(), c.key);
        EXPECT_EQ(QApplication::focusWidget(), dialog.control(c.chosen)) << c.key;
        EXPECT_TRUE(dialog.isButtonChecked(c.chosen));
        EXPECT_FALSE(dialog.isButtonChecked(c.chosen == 105 ? 106 : 105));
        // Reaching a button by arrow checks it and sends its id as one command.
        EXPECT_EQ(dialog.commands, std::vector<int> { c.chosen });
    }
    EXPECT_FALSE(dialog.isButtonChecked(107));
}

TEST_F(Keyboard, TabEntersARadioGroupAtItsChosenButton)
{
    // "Two" has no tab stop of its own. Tab still lands on it because a group is entered at its
    // checked button.
    dialog.checkButton(106, true);
    dialog.focusItem(104);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.control(106));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), dialog.control(107));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.control(106));
}

TEST_F(Keyboard, TabWalksTheTabStopsInTemplateOrder)
{
    dialog.focusItem(101);
    // With no radio button checked, the group is entered at "One", its tab stop. "Two", the label,
    // the shade and the icon are skipped, and after the last stop the walk wraps to 101.
    const int forward[] { 102, 103, 104, 105, 107, 108, 109, 1, 2, 101 };
    for (int id : forward) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), dialog.control(id)) << id;
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), dialog.control(2));
}

TEST_F(Keyboard, DisabledCancelIgnoresEscapeAndCloseIsCancel)
{
    dialog.enableControl(2, false);
    // Escape sends nothing while Cancel (id 2) is disabled.
    press(101, Qt::Key_Escape);
    EXPECT_TRUE(dialog.commands.empty());
    dialog.enableControl(2, true);
    // A close from the system menu reaches the dialog as command 2. Because endOnCommand is false,
    // it is recorded but does not end the dialog.
    dialog.onSysCommand(SC_CLOSE);
    EXPECT_EQ(dialog.commands, std::vector<int> { 2 });
}

TEST(Dialog, RadioButtonsClearTheirGroupOnly)
{
    Recording dialog;
    dialog.create();
    dialog.checkButton(107, true);
    // Checking "One" while "Other" is checked leaves "Other" alone, because it belongs to another
    // group.
    dialog.clickItem(105);
    dialog.clickItem(106);
    EXPECT_FALSE(dialog.isButtonChecked(105));
    EXPECT_TRUE(dialog.isButtonChecked(106));
    EXPECT_TRUE(dialog.isButtonChecked(107)); // another group
    // A second click still sends a command but does not uncheck the button.
    dialog.clickItem(106); // clicking a chosen radio button keeps it chosen
    EXPECT_TRUE(dialog.isButtonChecked(106));
    EXPECT_EQ(dialog.commands, (std::vector<int> { 105, 106, 106 }));
}

TEST(Dialog, ListsSortAndNotifyOnlyForTheUser)
{
    Recording dialog;
    dialog.create();
    dialog.show();
    ListBox* list = dialog.listBox(103);
    for (const char* line : { "10  Ten", "02  Two", "01  One", "09  Nine" })
        list->addString(line);
    // LBS_SORT orders the strings by text: 01, 02, 09, 10.
    EXPECT_EQ(list->text(0), "01  One");
    EXPECT_EQ(list->text(3), "10  Ten");
    EXPECT_EQ(list->curSel(), LB_ERR);
    EXPECT_EQ(list->setCurSel(2), 2);
    // deleteString returns the count that remains: 4 - 1 = 3.
    EXPECT_EQ(list->deleteString(2), 3);
    // Index -1 appends at the end, index 3, even though "00" would sort first.
    EXPECT_EQ(list->insertString(-1, "00  Last"), 3);
    // Changes made through code send no notification; only the click below does.
    EXPECT_TRUE(dialog.notices.empty());

    QTest::mouseClick(
        list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(1)).center());
    EXPECT_EQ(list->curSel(), 1);
    ASSERT_EQ(dialog.notices.size(), 1u);
    EXPECT_EQ(dialog.notices[0], std::make_pair(103, LBN_SELCHANGE));

    ComboBox* combo = dialog.comboBox(109);
    combo->addString("b");
    combo->addString("a");
    EXPECT_EQ(combo->curSel(), LB_ERR);
    combo->setCurSel(1);
    // The combo box has no sort style, so "a" stays at index 1, after "b".
    EXPECT_EQ(combo->text(combo->curSel()), "a"); // not sorted: in the order added
    EXPECT_EQ(dialog.notices.size(), 1u);
}

TEST(Dialog, ScrollBarReportsAndMovesOnlyWhenSet)
{
    Recording dialog;
    dialog.create();
    dialog.show();
    ScrollBar* bar = dialog.scrollBar(108);
    bar->setScrollRange(0, 16);
    bar->setPos(8);
    const QPoint rightArrow(bar->width() - 3, bar->height() / 2);
    // The click on the right arrow is reported, as SB_LINERIGHT and then SB_ENDSCROLL. The
    // position stays at 8 until the handler calls setPos.
    QTest::mouseClick(bar, Qt::LeftButton, {}, rightArrow);
    EXPECT_EQ(bar->pos(), 8);
    EXPECT_EQ(bar->value(), 8);
    ASSERT_EQ(dialog.scrolls.size(), 2u);
    EXPECT_EQ(dialog.scrolls[0].first, SB_LINERIGHT);
    EXPECT_EQ(dialog.scrolls[1].first, SB_ENDSCROLL);
    bar->setPos(9);
    EXPECT_EQ(bar->value(), 9);
}

// A window that counts its timer ticks and posted messages.
class Counter : public Window {
public:
    Counter()
        : Window("Owner", WS_CAPTION)
    {
    }
    int ticks = 0;
    int messages = 0;
    void onTimer(int) override { ++ticks; }
    void onMessage(std::uint32_t, std::uintptr_t, std::intptr_t) override { ++messages; }
};

TEST(Dialog, TheOwnerKeepsItsTicksAndMessagesDuringTheModalRun)
{
    // Any script left by an earlier test would replace the loop under test here.
    setDialogScript({}); // the real modal run
    Counter owner;
    owner.moveWindow(0, 0, 300, 200);
    owner.show();
    Recording dialog(&owner);
    dialog.endOnCommand = true;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (owner.ticks > 0 && owner.messages > 0)
            dialog.clickItem(1);
    });
    // Zero delay defers this until execute has entered its modal loop, so the timer and the posted
    // message both arrive during the run.
    QTimer::singleShot(0, [&] {
        owner.setTimer(1, 1);
        postMessage(owner.handle(), 0x3B9, 1, 0);
        // Every millisecond the watch checks whether both have reached the owner. When they have,
        // it clicks 1, and endOnCommand turns that into IDOK.
        watch.start(1);
    });
    EXPECT_EQ(dialog.execute(), IDOK);
    owner.killTimer(1);
    EXPECT_GT(owner.ticks, 0);
    // Exactly one message: the one posted is delivered once.
    EXPECT_EQ(owner.messages, 1);
}

}
