// Test main for widget tests: a QApplication on Qt's offscreen platform. Every test starts with
// a dialog script that cancels each dialog at once, so that no handler opening a dialog waits
// for a person; tests of dialogs install their own.
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/PictureSource.h"
#include "resources/Resources.h"

#include <QApplication>
#include <gtest/gtest.h>

#include "TestEnvironment.h"

namespace {

class CancelDialogs : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        platform::setDialogScript([](platform::Dialog&) { return platform::IDCANCEL; });
    }
};

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setPictureSource({ resourceBitmap, resourceIcon });
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new TestEnvironment); // gtest owns and deletes it
    testing::UnitTest::GetInstance()->listeners().Append(new CancelDialogs); // gtest owns it
    return RUN_ALL_TESTS();
}
