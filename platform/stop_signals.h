// SIGINT, SIGTERM and SIGHUP (a closed terminal) end the game between two
// of its steps, never in the middle of one: the handler only notes the
// signal, and the desktop's heartbeat or the replay's loop ends the game
// when it next looks. A save under way always completes (and a save is
// atomic in any case). A wait for input ends at once: its wait also
// watches wakeFd(). A second signal ends the program at once, removing the
// run's own temporary folder first, so that nothing is ever left of it.
//
// The handlers are put in place before anything temporary is made and
// stay until it is gone: a runner makes its StopSignals first.
#pragma once

#include <filesystem>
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

    // A descriptor that becomes readable once a stop signal has come, for
    // a wait to watch beside what it waits for; -1 when none could be made.
    static int wakeFd();

    // The run's temporary folder (one at a time, holding only files): if a
    // second signal ends the program at once, the handler removes it.
    // Forget it once it has been removed.
    static void removeOnAbruptEnd(const std::filesystem::path& folder);
    static void forgetFolder();
};

}  // namespace platform
