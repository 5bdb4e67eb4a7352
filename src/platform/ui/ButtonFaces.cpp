// The state a button's face shows.
#include "platform/ui/ButtonFaces.h"

#include <QAbstractButton>

namespace platform {

FaceState faceState(const QAbstractButton& button)
{
    if (!button.isEnabled())
        return FaceState::Up;
    if (button.isDown())
        return FaceState::Pressed;
    return button.hasFocus() ? FaceState::Focused : FaceState::Up;
}

} // namespace platform
