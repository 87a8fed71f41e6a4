#include "command_line.h"

#include <charconv>
#include <string_view>

std::string usageText() {
    return "usage: norufen [--save-dir DIR] [--mute]\n"
           "       norufen --replay SCRIPT [--seed N] [--save-dir DIR] [--music-dir DIR]\n"
           "       norufen --help | --version\n"
           "\n"
           "  --save-dir DIR   folder of the save files (default: the per-user data folder)\n"
           "  --mute           play without sound\n"
           "  --replay SCRIPT  play headless from a replay script ('-' reads standard input)\n"
           "  --seed N         random seed of a replay (default 1)\n"
           "  --music-dir DIR  where a replay looks up the music tracks\n";
}

bool parseCommandLine(int argc, char** argv, CommandLine& out, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        auto value = [&](std::string_view option) -> const char* {
            if (i + 1 >= argc) {
                error = std::string(option) + " needs a value";
                return nullptr;
            }
            return argv[++i];
        };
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
        } else if (arg == "--seed") {
            const char* v = value(arg);
            if (!v) return false;
            const std::string_view text(v);
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out.seed);
            if (ec != std::errc() || end != text.data() + text.size()) {
                error = "--seed takes a whole number, not '" + std::string(text) + "'";
                return false;
            }
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return false;
        }
    }
    return true;
}
