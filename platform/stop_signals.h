// SIGINT, SIGTERM and SIGHUP (a closed terminal) end the game between two
// of its steps, never in the middle of one: the handler only notes the
// signal, and the desktop's heartbeat or the replay's loop ends the game
// when it next looks. A save
// under way always completes (and a save is atomic in any case). A second
// signal, or one that comes while the program only waits for input, ends
// it at once.
#pragma once

#include <string>

namespace platform {

class StopSignals {
public:
    StopSignals();   // catches SIGINT, SIGTERM and SIGHUP while it lives
    ~StopSignals();  // and puts back what was there before
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    static int caught();  // the signal that asked to stop, or 0
    static int exitStatus() { return 128 + caught(); }  // as a shell reports a signal
    static std::string message();  // "stopped by SIGTERM"

    // Around a wait for input with nothing under way: a signal meanwhile
    // ends the program at once. beginIdle is false if one came first.
    static bool beginIdle();
    static void endIdle();
};

}  // namespace platform
