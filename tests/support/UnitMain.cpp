// Test main for tests without widgets: a QCoreApplication, so that posted messages and
// queued signals can be delivered.
#include <QCoreApplication>
#include <gtest/gtest.h>

#include "TestEnvironment.h"

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    testing::AddGlobalTestEnvironment(new TestEnvironment); // gtest owns and deletes it
    return RUN_ALL_TESTS();
}
