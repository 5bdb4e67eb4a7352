// Test main for widget tests: a QApplication on Qt's offscreen platform.
#include "platform/ui/PictureSource.h"
#include "resources/Resources.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    platform::setPictureSource({ resources::bitmap, resources::icon });
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
