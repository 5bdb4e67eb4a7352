// Reports from other threads reach the UI thread in order, and the render thread's range token
// arrives once, the latest one, after the reports posted before it.
#include "platform/mci/DeviceMailbox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace test {
namespace {

    TEST(DeviceMailbox, DeliversReportsInOrderThenTheLatestRangeToken)
    {
        std::string seen;
        mci::DeviceMailbox mailbox(
            [&seen](std::uint64_t token) { seen += "token" + std::to_string(token) + ";"; });
        std::thread worker([&] {
            for (const char* name : { "a;", "b;", "c;" })
                mailbox.post([&seen, name] { seen += name; });
            mailbox.postRangeEnd(5);
            mailbox.postRangeEnd(7);
        });
        worker.join();
        EXPECT_EQ(seen, "") << "nothing runs on the posting thread";
        QElapsedTimer waited;
        waited.start();
        while (seen.size() < 10 && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        QCoreApplication::processEvents();
        EXPECT_EQ(seen, "a;b;c;token7;");
    }

} // namespace
} // namespace test
