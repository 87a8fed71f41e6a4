/*
 * Builds the desktop game's parts and the files its session is written to. keepSession and
 * openRecordingFiles fill in a RecordingFiles before DesktopGame is made. The constructor builds
 * each part from the ones declared before it. record then starts one recorder for --record and one
 * for the kept session, both from the save files that exist before play.
 */
#include "platform/desktop/desktop_game.h"

#include <chrono>
#include <iostream>
#include <random>
#include <utility>
#include <vector>

#include "content/language.h"
#include "content/saving.h"
#include "platform/files/line_file.h"

namespace platform {

using engine::Expected;
using engine::Unexpected;
using session::SessionRecorder;

namespace {

// A session's seed when the player names none: any of the 2^64.
std::uint64_t pickSeed() {
    std::random_device device;
    // random_device gives 32-bit draws; the first is widened before the shift, so the two draws
    // fill the upper and lower halves of the 64 bits.
    return (std::uint64_t{device()} << 32) ^ device();
}

}  // namespace

void keepSession(const DesktopOptions& options, RecordingFiles& files) {
    // Each failure below only warns. files.kept then stays empty, so record makes no keeper.
    if (!options.keepSession) return;
    const auto folder = keptSessionsFolder();
    if (!folder) {
        std::cerr << "norufen: cannot keep this session: neither XDG_STATE_HOME nor HOME names a folder\n";
        return;
    }
    auto kept = keepNewSession(*folder, std::chrono::system_clock::now());
    if (!kept) {
        std::cerr << "norufen: " << kept.error() << "\n";
        return;
    }
    files.kept = std::move(*kept);
}

Expected<void> openRecordingFiles(const DesktopOptions& options, RecordingFiles& files) {
    if (options.record) {
        files.script = openRecordingFile(options.record->string());
        if (!files.script) return Unexpected("cannot write " + options.record->string());
    }
    if (options.recordDumps) {
        // Truncating empties a dumps file left from an earlier run.
        files.dumps.open(*options.recordDumps, std::ios::trunc);
        if (!files.dumps) return Unexpected("cannot write " + options.recordDumps->string());
    }
    return {};
}

DesktopGame::DesktopGame(const DesktopOptions& options, const std::filesystem::path& data)
    : midi(options.musicFolder.value_or(data / "music"), options.mute),
      saves(options.saveFolder),
      seed(options.seed.value_or(pickSeed())),
      random(seed),
      game(options.makeGame({dialogs, clock, midi, saves, random})),
      session(*game, clock, dialogs) {}

void DesktopGame::record(const DesktopOptions& options, RecordingFiles& files) {
    // With no script and no kept file there is nothing to record.
    if (!options.record && !files.kept.out) return;
    std::vector<SessionRecorder::SaveFile> present;
    // Each save file that readToRecord returns is stored with the recording, so a replay can start
    // from the same saves. A name it returns nothing for is left out.
    for (const char* name : content::kSaveFileNames)
        if (auto bytes = saves.readToRecord(name, std::cerr)) present.push_back({name, std::move(*bytes)});
    // A session in Japanese, the game's own language, names none: its
    // recording stays as it always was.
    const std::string_view language =
        content::currentLanguage() == content::Language::Japanese ? "" : content::codeOf(content::currentLanguage());
    // Both recorders get the same seed, saves and language; only their stream and path differ.
    Recorders recorders;
    if (options.record)
        recorders.push_back(
            &recorder.emplace(*files.script, std::cerr, options.record->string(), seed, present, language));
    if (files.kept.out)
        recorders.push_back(
            &keeper.emplace(*files.kept.out, std::cerr, files.kept.path.string(), seed, present, language));
    // Dumps are written only when --record-dumps was given.
    session.record(recorders, options.recordDumps ? &files.dumps : nullptr);
}

}  // namespace platform
