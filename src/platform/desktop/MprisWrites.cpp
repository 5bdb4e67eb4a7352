// The checks come before any change, so that a refused write leaves the player as it was.
#include "platform/desktop/MprisWrites.h"

#include "platform/desktop/MediaRemote.h"

#include <cmath>

namespace desktop {

namespace {
    bool holds(const QVariant& value, QMetaType::Type type)
    {
        return value.metaType().id() == type;
    }

    // A switch may stay as it is at any time; changing it needs the player's own switch to be
    // usable (there is a disc).
    WriteAnswer switchTo(bool wanted, bool now, const RemoteState& state)
    {
        return wanted == now || state.canSwitch ? WriteAnswer::Honoured : WriteAnswer::NotSupported;
    }
}

WriteAnswer answerWrite(const QString& property, const QVariant& value, const RemoteState& state)
{
    if (property == QLatin1String("LoopStatus")) {
        if (!holds(value, QMetaType::QString))
            return WriteAnswer::InvalidArgs;
        const QString status = value.toString();
        if (status != QLatin1String("None") && status != QLatin1String("Track")
            && status != QLatin1String("Playlist"))
            return WriteAnswer::InvalidArgs;
        return switchTo(status != QLatin1String("None"), state.loop, state);
    }
    if (property == QLatin1String("Shuffle")) {
        if (!holds(value, QMetaType::Bool))
            return WriteAnswer::InvalidArgs;
        return switchTo(value.toBool(), state.shuffle, state);
    }
    if (property == QLatin1String("Volume")) {
        if (!holds(value, QMetaType::Double) || std::isnan(value.toDouble()))
            return WriteAnswer::InvalidArgs;
        return state.volumeControl ? WriteAnswer::Honoured : WriteAnswer::NotSupported;
    }
    if (property == QLatin1String("Rate")) {
        if (!holds(value, QMetaType::Double) || std::isnan(value.toDouble()))
            return WriteAnswer::InvalidArgs;
        // A disc plays at its own speed only.
        return value.toDouble() == 1.0 ? WriteAnswer::Honoured : WriteAnswer::NotSupported;
    }
    return WriteAnswer::ReadOnly;
}

QString errorName(WriteAnswer answer)
{
    switch (answer) {
    case WriteAnswer::InvalidArgs:
        return QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
    case WriteAnswer::NotSupported:
        return QStringLiteral("org.freedesktop.DBus.Error.NotSupported");
    case WriteAnswer::ReadOnly:
        return QStringLiteral("org.freedesktop.DBus.Error.PropertyReadOnly");
    case WriteAnswer::Honoured:
        break;
    }
    return {};
}

} // namespace desktop
