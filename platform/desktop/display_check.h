// Making sure the desktop game has a display before it opens its windows:
// without one the player gets one plain line and exit status 1, not the
// window system's abort.
#pragma once

#include "engine/expected.h"

namespace platform {

// Whether a window is worth trying to open in this environment (the
// window-system plugins asked for and the display variables), or why not:
// with no plugin asked for, either display variable will do; of the
// plugins asked for, only X11 surely needs one (the others are left to try).
engine::Expected<void> checkDisplay(const char* qpaPlatform, const char* display, const char* waylandDisplay);
engine::Expected<void> checkDisplay();  // from the environment

// Held while the window system starts: if it cannot (a display that is set
// but cannot be reached), says so in one line and ends the program with
// status 1. The messages it held meanwhile are passed on once it is done.
class WindowSystemStart {
public:
    WindowSystemStart();
    ~WindowSystemStart();
    WindowSystemStart(const WindowSystemStart&) = delete;
    WindowSystemStart& operator=(const WindowSystemStart&) = delete;
    void done();
};

}  // namespace platform
