/*
 * Parses the program's options into a CommandLine, left to right, and holds the usage text. Each
 * option that takes a value consumes the next argument, and repeating an option overwrites its
 * earlier value. On failure it returns false with a message in error, and out may be left partly
 * filled.
 */
#include "command_line.h"

#include <charconv>
#include <string_view>

std::string usageText() {
    return "usage: norufen [--save-dir DIR] [--music-dir DIR] [--mute] [--seed N] [--record FILE [--record-dumps FILE]]\n"
           "       norufen --replay SCRIPT [--seed N] [--save-dir DIR] [--music-dir DIR]\n"
           "       norufen --help | --version\n"
           "\n"
           "  --save-dir DIR   folder of the save files (default: the per-user data folder)\n"
           "  --mute           play without sound\n"
           "  --replay SCRIPT  play headless from a replay script ('-' reads standard input)\n"
           "  --seed N         random seed (desktop: picked at random; replay: the script's\n"
           "                   '#seed N' first line, else 1)\n"
           "  --record FILE    write the desktop session to FILE as a replay script\n"
           "  --record-dumps FILE\n"
           "                   with --record: the screens' state after each recorded\n"
           "                   action and at the end, a line each as the replay's\n"
           "                   dump prints it\n"
           "  --music-dir DIR  where the music tracks are looked up (default: the game's\n"
           "                   data folder)\n";
}

bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument whatever it is, so '--replay --mute' makes '--mute' the script
        // name; it fails only when the option comes last.
        auto value = [&](std::string_view option) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(option) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
        // Help and version only set flags; later arguments are still parsed and can still fail.
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (arg == "--mute") {
            out.mute = true;
        } else if (arg == "--save-dir") {
            const char* v = value(arg);
            if (!v) return false;
            out.saveDir = v;
        } else if (arg == "--music-dir") {
            const char* v = value(arg);
            if (!v) return false;
            out.musicDir = v;
        } else if (arg == "--replay") {
            const char* v = value(arg);
            if (!v) return false;
            out.replay = v;
        } else if (arg == "--record" || arg == "--record-dumps") {
            const char* v = value(arg);
            if (!v) return false;
            (arg == "--record" ? out.record : out.recordDumps) = v;
        } else if (arg == "--seed") {
            const char* v = value(arg);
            if (!v) return false;
            const std::string_view text(v);
            std::uint64_t seed = 0;
            // from_chars rejects a sign, blanks, overflow and trailing text, so '12x', '-1' and
            // '+5' all fail.
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), seed);
            if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
                error = "--seed takes a whole number, not '" + std::string(text) + "'";
                return false;
            }
            out.seed = seed;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return false;
        }
    }
    // The combination checks come after the loop, so they hold whatever order the options were
    // given in.
    if (out.replay && out.record) {
        error = "--record records a desktop session; it cannot be used with --replay";
        return false;
    }
    if (out.recordDumps && !out.record) {
        error = "--record-dumps goes with --record";
        return false;
    }
    return true;
}
