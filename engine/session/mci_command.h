// A MIDI command as the multimedia command string that names it, the way
// the replay writes it in its `mci` events: "open gr5.mid alias MIDI",
// "play MIDI notify", "close MIDI notify".
#pragma once

#include <string>

#include "engine/platform.h"

namespace session {

std::string mciCommand(const engine::MidiCommand& command);

}  // namespace session
