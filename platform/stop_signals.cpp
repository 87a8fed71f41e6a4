#include "platform/stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "content/texts.h"

namespace platform {
namespace {

volatile sig_atomic_t caughtSignal = 0;
volatile sig_atomic_t idle = 0;
struct sigaction previousInterrupt, previousTerminate, previousHangUp;

const char* nameOf(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGHUP ? "SIGHUP" : "SIGTERM"; }

// The line said on a stop while idle, written before any handler is set:
// the handler itself may not allocate.
std::string stopLines[3];

std::string stopLine(const char* signal) {
    return "norufen: " + content::fill(text::platform_stopped, {{"signal", signal}}) + "\n";
}

// Only what is safe in a signal handler: a flag, write and _exit.
void onStopSignal(int signal) {
    const int savedErrno = errno;
    const bool again = caughtSignal != 0;
    caughtSignal = signal;
    if (again || idle) {
        const std::string& line = stopLines[signal == SIGINT ? 0 : signal == SIGHUP ? 1 : 2];
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
        ::_exit(128 + signal);
    }
    errno = savedErrno;
}

}  // namespace

StopSignals::StopSignals() {
    if (stopLines[0].empty()) {
        stopLines[0] = stopLine("SIGINT");
        stopLines[1] = stopLine("SIGHUP");
        stopLines[2] = stopLine("SIGTERM");
    }
    caughtSignal = 0;
    idle = 0;
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // the game's own reads and writes go on undisturbed
    sigaction(SIGINT, &action, &previousInterrupt);
    sigaction(SIGTERM, &action, &previousTerminate);
    sigaction(SIGHUP, &action, &previousHangUp);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInterrupt, nullptr);
    sigaction(SIGTERM, &previousTerminate, nullptr);
    sigaction(SIGHUP, &previousHangUp, nullptr);
}

int StopSignals::caught() { return caughtSignal; }

std::string StopSignals::message() { return content::fill(text::platform_stopped, {{"signal", nameOf(caughtSignal)}}); }

bool StopSignals::beginIdle() {
    idle = 1;
    if (caughtSignal == 0) return true;
    idle = 0;
    return false;
}

void StopSignals::endIdle() { idle = 0; }

}  // namespace platform
