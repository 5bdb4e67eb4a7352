// What a screen reader finds in the main window and in a dialog: every shown button, readout
// and control with a name and its role, walked through the toolkit's accessibility tree.
#include "PlayerFixture.h"

#include "platform/mci/Mci.h"
#include "platform/ui/Dialog.h"

#include <QAccessible>
#include <QWidget>
#include <algorithm>
#include <map>

namespace {

// One visible accessible node: its name, its role and the class of the object behind it, or empty
// when there is none.
struct Found {
    QString name;
    QAccessible::Role role;
    QString className;
};

// The shown controls under an interface, depth first.
void walk(QAccessibleInterface* node, std::vector<Found>& found)
{
    for (int i = 0; i < node->childCount(); ++i) {
        QAccessibleInterface* child = node->child(i);
        // Null and invisible children are skipped together with everything below them.
        if (!child || child->state().invisible)
            continue;
        found.push_back({ child->text(QAccessible::Name), child->role(),
            child->object() ? child->object()->metaObject()->className() : "" });
        // Depth first: a parent is recorded before its children.
        walk(child, found);
    }
}

std::vector<Found> walk(QWidget* top)
{
    std::vector<Found> found;
    // The walk starts at the top widget's interface; the top node itself is not recorded.
    walk(QAccessible::queryAccessibleInterface(top), found);
    return found;
}

bool has(const std::vector<Found>& found, const QString& name, QAccessible::Role role)
{
    // A match needs the name and the role to be equal.
    return std::any_of(found.begin(), found.end(),
        [&](const Found& f) { return f.name == name && f.role == role; });
}

class ScreenReader : public PlayerFixture { };

TEST_F(ScreenReader, TheMainWindowsButtonsAndReadoutsHaveNamesAndRoles)
{
    // Track 3 at 1:23 gives the readouts "Track time 01:23" and "Track number 03".
    device.position = mci::packPosition(3, 1, 23, 0);
    start();
    // A full refresh gives the readouts their texts before the tree is walked.
    window->refreshReadouts(true);
    // Shown, so that the controls are not reported as invisible and skipped.
    window->show();
    const std::vector<Found> found = walk(window.get());
    for (const Found& f : found) {
        // Only buttons and static texts must carry a name; other roles are not checked here.
        if (f.role == QAccessible::Button || f.role == QAccessible::StaticText) {
            EXPECT_FALSE(f.name.isEmpty()) << f.className.toStdString() << " " << f.role;
        }
    }
    for (const char* name : { "Play", "Stop", "Previous track", "Rewind", "Fast forward",
             "Next track", "Eject", "Volume down", "Volume up", "Shuffle", "Program", "Repeat" })
        EXPECT_TRUE(has(found, name, QAccessible::Button)) << name;
    for (const char* name : { "Track time 01:23", "Track number 03", "Position" })
        EXPECT_TRUE(has(found, name, QAccessible::StaticText)) << name;
}

TEST_F(ScreenReader, EveryControlOfTheSetupDialogHasANameAndRole)
{
    start();
    std::vector<Found> found;
    // The script runs in place of the modal loop: it shows the dialog, walks it, and then cancels.
    platform::setDialogScript([&](platform::Dialog& dialog) {
        dialog.show();
        found = walk(&dialog);
        return platform::IDCANCEL;
    });
    window->runSetupDialog();
    // Guards against the script never running, which would let every later check pass on an empty
    // list.
    ASSERT_FALSE(found.empty());
    // These are lower bounds on counts per role, checked with EXPECT_GE.
    const std::map<QAccessible::Role, int> expected { { QAccessible::Button, 5 },
        { QAccessible::CheckBox, 6 }, { QAccessible::RadioButton, 6 } };
    std::map<QAccessible::Role, int> counted;
    for (const Found& f : found) {
        if (f.role == QAccessible::Client && f.name.isEmpty())
            continue; // the client area and the group frames: no control of their own
        ++counted[f.role];
        EXPECT_FALSE(f.name.isEmpty()) << f.className.toStdString() << " " << f.role;
    }
    for (const auto& [role, count] : expected)
        EXPECT_GE(counted[role], count) << role;
    // Either role is accepted, since "Always On Top" can be a check box.
    for (const char* name : { "OK", "Cancel", "Help", "Always On Top" })
        EXPECT_TRUE(
            has(found, name, QAccessible::Button) || has(found, name, QAccessible::CheckBox))
            << name;
}

}
