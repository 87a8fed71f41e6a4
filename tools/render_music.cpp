// Renders every tune through the game's synthesizer set-up to WAV files, so
// they can be listened to and measured:
//   norufen_render_music OUT_FOLDER
#include <filesystem>
#include <iomanip>
#include <iostream>

#include "game/music/tracks.h"
#include "platform/audio/synth_setup.h"
#include "platform/files/data_folder.h"

// Exits with 2 on wrong usage, and with 1 when no SoundFont is found or any track fails to render.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: norufen_render_music OUT_FOLDER\n";
        return 2;
    }
    // The SoundFont is checked before the output folder is made, so a missing one leaves nothing
    // behind.
    const auto soundFont = platform::findSoundFont();
    if (!soundFont) {
        std::cerr << "norufen_render_music: no General MIDI SoundFont installed\n";
        return 1;
    }
    const std::filesystem::path out = argv[1];
    // This overload throws if the folder cannot be made, and succeeds if it already exists.
    std::filesystem::create_directories(out);
    const auto music = platform::findDataFolder() / "music";
    int failures = 0;
    for (std::string_view track : music::kAllTracks) {
        const std::string name(track);
        // stem() drops folders and extension: a track "x/town.mid" becomes OUT_FOLDER/town.wav.
        const auto wav = out / (std::filesystem::path(name).stem().string() + ".wav");
        const auto result = platform::renderTrack(music / name, *soundFont, wav);
        // A failed track is counted and the loop goes on, so one bad tune does not stop the rest.
        if (!result) {
            std::cerr << name << ": cannot be rendered\n";
            ++failures;
            continue;
        }
        // The precision of 3 set for rms stays in force, so peak also prints with three decimals.
        std::cout << std::left << std::setw(22) << name << std::right << std::fixed << std::setprecision(1)
                  << std::setw(7) << result->seconds << " s   rms " << std::setprecision(3) << result->rms
                  << "   peak " << result->peak << "   " << wav.string() << "\n";
    }
    return failures ? 1 : 0;
}
