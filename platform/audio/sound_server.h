// Whether a sound server answers this user, asked of the PulseAudio client
// library (PipeWire answers it too) so that every place the library itself
// looks counts: PULSE_SERVER, the default-server of client.conf, the X11
// display's server property, the runtime folder (PULSE_RUNTIME_PATH,
// XDG_RUNTIME_DIR, or its own fallback when neither is set) and the
// system-wide socket. The library is opened only for the question, at run
// time, so that the program itself does not link it.
#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace platform {

// How long a server may take to answer: a local one answers in a few
// milliseconds; one named on an unreachable host is given up on.
inline constexpr std::chrono::milliseconds kSoundServerPatience{1000};

// The server that answered within `patience`, as the library names it
// ("/run/user/1000/pulse/native", "tcp:host:4713"); nothing when none did
// or the library is not installed. Never starts a server.
std::optional<std::string> answeringSoundServer(std::chrono::milliseconds patience = kSoundServerPatience);

}  // namespace platform
