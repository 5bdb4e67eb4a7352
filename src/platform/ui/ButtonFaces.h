// How the bitmap buttons pick their faces: each state of a button with control id `id` shows
// the program's bitmap faceId(id, state), 1000 + id up, 3000 + id pressed and 5000 + id with
// the focus. Both button types and the program's table of faces go by these numbers.
#pragma once

#include <array>

class QAbstractButton;

namespace platform {

enum class FaceState { Up, Pressed, Focused };

// The first face id of each state, in FaceState order.
inline constexpr std::array<int, 3> kFaceIdBases { 1000, 3000, 5000 };

constexpr int faceId(int controlId, FaceState state)
{
    return kFaceIdBases[static_cast<std::size_t>(state)] + controlId;
}

// The state whose face the button shows now: pressed while held down, focused while it has the
// focus, else up. A disabled button shows its up face, greyed.
FaceState faceState(const QAbstractButton& button);

} // namespace platform
