// The desktop game and what it runs on, each made after what it needs: the
// wall-driven game clock, Qt's boxes seen through the session, the MIDI
// device, the save folder and the seeded random numbers; and the files a
// session is recorded to.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "engine/engine.h"
#include "engine/expected.h"
#include "engine/random_source.h"
#include "engine/session/session_recorder.h"
#include "platform/audio/fluid_midi_device.h"
#include "platform/desktop/desktop_app.h"
#include "platform/desktop/desktop_dialogs.h"
#include "platform/desktop/desktop_session.h"
#include "platform/desktop/kept_sessions.h"
#include "platform/files/save_folder.h"

namespace platform {

// Where a recorded session goes: the files are opened before the game starts.
struct RecordingFiles {
    std::unique_ptr<std::ostream> script;  // whole lines, readable by the player alone
    std::ofstream dumps;
    KeptSession kept;
};

// Opens the files --record and --record-dumps name.
engine::Expected<void> openRecordingFiles(const DesktopOptions& options, RecordingFiles& files);
// A new file among the kept sessions; without one the game is played all
// the same, and the player is told why.
void keepSession(const DesktopOptions& options, RecordingFiles& files);

struct DesktopGame {
    DesktopGame(const DesktopOptions& options, const std::filesystem::path& data);

    // Records the session as the options ask, and keeps it unless told
    // not to: the save files there are now go first.
    void record(const DesktopOptions& options, RecordingFiles& files);

    GameClock clock;
    DesktopDialogs boxes;
    SessionDialogs dialogs{boxes, clock};
    FluidMidiDevice midi;
    SaveFolder saves;
    const std::uint64_t seed;
    engine::RandomSource random;
    std::unique_ptr<engine::Engine> game;
    DesktopSession session;
    std::optional<session::SessionRecorder> recorder, keeper;
};

}  // namespace platform
