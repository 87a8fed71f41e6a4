#include "platform/stop_signals.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include "content/language.h"
#include "content/texts.h"

namespace platform {
namespace {

volatile sig_atomic_t caughtSignal = 0;
struct sigaction previousInterrupt, previousTerminate, previousHangUp;
int wakeRead = -1, wakeWrite = -1;

// The run's temporary folder, for the handler: the path is written before
// the flag is raised, and the flag lowered before the path changes.
char folderPath[PATH_MAX];
volatile sig_atomic_t folderKnown = 0;

const char* nameOf(int signal) { return signal == SIGINT ? "SIGINT" : signal == SIGHUP ? "SIGHUP" : "SIGTERM"; }

// The line said on a second signal, in each language, made before any
// handler is set: the handler itself may not allocate.
std::string stopLines[2][3];

int lineOf(int signal) { return signal == SIGINT ? 0 : signal == SIGHUP ? 1 : 2; }

std::string stopLine(const content::catalogue::Entry* language, const char* signal) {
    return "norufen: " + content::fill(language[text::platform_stopped.index].words, {{"signal", signal}}) + "\n";
}

// Every file of the folder, then the folder, with nothing but system calls
// (a handler may not use the library's folder walk).
void removeFolderNow() {
    if (!folderKnown) return;
    const int folder = ::open(folderPath, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (folder >= 0) {
        alignas(dirent64) char entries[4096];
        // Again from the top while a pass removes something: a listing
        // read while its files go may skip some.
        for (bool removed = true; removed;) {
            removed = false;
            ::lseek(folder, 0, SEEK_SET);
            for (ssize_t n; (n = ::getdents64(folder, entries, sizeof entries)) > 0;) {
                for (ssize_t at = 0; at < n;) {
                    const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
                    at += entry->d_reclen;
                    const char* name = entry->d_name;
                    if (name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'))) continue;
                    if (::unlinkat(folder, name, 0) == 0) removed = true;
                }
            }
        }
        ::close(folder);
    }
    ::rmdir(folderPath);
}

// Only what is safe in a signal handler: a flag, a byte to wake a wait,
// and on a second signal the folder's removal, write and _exit.
void onStopSignal(int signal) {
    const int savedErrno = errno;
    const bool again = caughtSignal != 0;
    caughtSignal = signal;
    if (!again) {
        if (wakeWrite >= 0) {
            [[maybe_unused]] const ssize_t woken = ::write(wakeWrite, "!", 1);
        }
        errno = savedErrno;
        return;
    }
    removeFolderNow();
    const int language = content::currentLanguage() == content::Language::English ? 1 : 0;
    const std::string& line = stopLines[language][lineOf(signal)];
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
    ::_exit(128 + signal);
}

}  // namespace

StopSignals::StopSignals() {
    if (stopLines[0][0].empty())
        for (int language = 0; language < 2; ++language)
            for (const int signal : {SIGINT, SIGHUP, SIGTERM})
                stopLines[language][lineOf(signal)] =
                    stopLine(language ? content::catalogue::kEnglish : content::catalogue::kJapanese, nameOf(signal));
    if (wakeRead < 0) {
        int ends[2];
        if (::pipe2(ends, O_NONBLOCK | O_CLOEXEC) == 0) {
            wakeRead = ends[0];
            wakeWrite = ends[1];
        }
    }
    char drained[64];
    while (wakeRead >= 0 && ::read(wakeRead, drained, sizeof drained) > 0) {
    }
    caughtSignal = 0;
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

int StopSignals::wakeFd() { return wakeRead; }

void StopSignals::removeOnAbruptEnd(const std::filesystem::path& folder) {
    forgetFolder();
    const std::string& path = folder.native();
    if (path.size() >= sizeof folderPath) return;
    std::memcpy(folderPath, path.c_str(), path.size() + 1);
    std::atomic_signal_fence(std::memory_order_release);
    folderKnown = 1;
}

void StopSignals::forgetFolder() {
    folderKnown = 0;
    std::atomic_signal_fence(std::memory_order_release);
}

}  // namespace platform
