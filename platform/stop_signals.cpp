#include "platform/stop_signals.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {
namespace {

volatile sig_atomic_t caughtSignal = 0;
volatile sig_atomic_t idle = 0;
struct sigaction previousInterrupt, previousTerminate, previousHangUp;

const char* nameOf(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGHUP ? "SIGHUP" : "SIGTERM"; }

// Only what is safe in a signal handler: a flag, write and _exit.
void onStopSignal(int signal) {
    const int savedErrno = errno;
    const bool again = caughtSignal != 0;
    caughtSignal = signal;
    if (again || idle) {
        const char* line = signal == SIGINT   ? "norufen: SIGINT を受けて終了しました\n"
                           : signal == SIGHUP ? "norufen: SIGHUP を受けて終了しました\n"
                                              : "norufen: SIGTERM を受けて終了しました\n";
        [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line, std::strlen(line));
        ::_exit(128 + signal);
    }
    errno = savedErrno;
}

}  // namespace

StopSignals::StopSignals() {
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

std::string StopSignals::message() { return std::string(nameOf(caughtSignal)) + " を受けて終了しました"; }

bool StopSignals::beginIdle() {
    idle = 1;
    if (caughtSignal == 0) return true;
    idle = 0;
    return false;
}

void StopSignals::endIdle() { idle = 0; }

}  // namespace platform
