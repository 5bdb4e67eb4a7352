// How the player answers a write of a property of the media-player remote protocol's Player
// interface: carried out, or refused with the D-Bus error that says why. A write is refused
// rather than ignored, so that a remote never believes a change that did not happen.
#pragma once

#include <QString>
#include <QVariant>

namespace desktop {

struct RemoteState;

enum class WriteAnswer {
    Honoured,
    InvalidArgs, // a value of the wrong type, or one the protocol does not know
    NotSupported, // a good value that the player cannot take now (or ever)
    ReadOnly, // not a property that may be written: the bus library answers it
};

WriteAnswer answerWrite(const QString& property, const QVariant& value, const RemoteState& state);

// The D-Bus error name of a refusal.
QString errorName(WriteAnswer answer);

} // namespace desktop
