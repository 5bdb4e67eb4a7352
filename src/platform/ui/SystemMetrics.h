// The window system's measures in one place: the frame parts the layouts count in, and the
// screen size.
#pragma once

namespace platform {

enum class Metric {
    CaptionHeight, // caption bar including the line under it
    BorderWidth,
    BorderHeight,
    ScreenWidth,
    ScreenHeight,
};

int systemMetric(Metric metric);

// Tests fix the screen size; 0 restores the real one.
void setScreenSizeForTests(int width, int height);

} // namespace platform
