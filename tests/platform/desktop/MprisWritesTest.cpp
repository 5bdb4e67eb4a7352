// The property writes of the Player interface as a table: each value is taken, refused as a
// bad argument, or refused as one the player cannot take in that state.
#include "platform/desktop/MprisWrites.h"
#include "platform/desktop/MediaRemote.h"

#include <gtest/gtest.h>
#include <limits>

namespace desktop {
namespace {

    struct WriteCase {
        const char* property;
        QVariant value;
        bool disc; // the switches are usable and the volume control is on
        WriteAnswer answer;
    };

    const double kNan = std::numeric_limits<double>::quiet_NaN();

    const WriteCase kCases[] = {
        { "LoopStatus", QStringLiteral("None"), true, WriteAnswer::Honoured },
        { "LoopStatus", QStringLiteral("Track"), true, WriteAnswer::Honoured },
        { "LoopStatus", QStringLiteral("Playlist"), true, WriteAnswer::Honoured },
        { "LoopStatus", QStringLiteral("Bogus"), true, WriteAnswer::InvalidArgs },
        { "LoopStatus", QStringLiteral(""), true, WriteAnswer::InvalidArgs },
        { "LoopStatus", QStringLiteral("none"), true, WriteAnswer::InvalidArgs },
        { "LoopStatus", 1, true, WriteAnswer::InvalidArgs },
        { "LoopStatus", QStringLiteral("None"), false, WriteAnswer::Honoured }, // as it is
        { "LoopStatus", QStringLiteral("Playlist"), false, WriteAnswer::NotSupported },
        { "Shuffle", true, true, WriteAnswer::Honoured },
        { "Shuffle", false, false, WriteAnswer::Honoured },
        { "Shuffle", true, false, WriteAnswer::NotSupported },
        { "Shuffle", QStringLiteral("true"), true, WriteAnswer::InvalidArgs },
        { "Volume", 0.5, true, WriteAnswer::Honoured },
        { "Volume", -3.0, true, WriteAnswer::Honoured }, // taken as 0
        { "Volume", 7.0, true, WriteAnswer::Honoured }, // taken as the top step
        { "Volume", 0.5, false, WriteAnswer::NotSupported },
        { "Volume", kNan, true, WriteAnswer::InvalidArgs },
        { "Volume", QStringLiteral("loud"), true, WriteAnswer::InvalidArgs },
        { "Rate", 1.0, true, WriteAnswer::Honoured },
        { "Rate", 2.0, true, WriteAnswer::NotSupported },
        { "Rate", 0.0, true, WriteAnswer::NotSupported },
        { "PlaybackStatus", QStringLiteral("Playing"), true, WriteAnswer::ReadOnly },
        { "Position", qlonglong(0), true, WriteAnswer::ReadOnly },
    };

    TEST(MprisWritesTest, EachWriteIsTakenOrRefusedWithItsReason)
    {
        for (const WriteCase& c : kCases) {
            RemoteState state;
            state.canSwitch = c.disc;
            state.volumeControl = c.disc;
            EXPECT_EQ(answerWrite(QString::fromLatin1(c.property), c.value, state), c.answer)
                << c.property << " = " << c.value.toString().toStdString()
                << (c.disc ? "" : " (no disc)");
        }
    }

} // namespace
} // namespace desktop
