/*
 * Writes each MIDI command as its multimedia command string by visiting the variant; the alias
 * MIDI names the opened device in the play and close strings.
 */
#include "engine/session/mci_command.h"

namespace session {
namespace {

struct CommandString {
    std::string operator()(const engine::OpenTrack& open) const { return "open " + open.file + " alias MIDI"; }
    std::string operator()(const engine::PlayTrack&) const { return "play MIDI notify"; }
    std::string operator()(const engine::CloseTrack&) const { return "close MIDI notify"; }
};

}  // namespace

std::string mciCommand(const engine::MidiCommand& command) { return std::visit(CommandString{}, command); }

}  // namespace session
