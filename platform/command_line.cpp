/*
 * Turns the program's arguments into a CommandLine, one option at a time, and then checks the
 * options against each other. Each option that takes a value uses up the next argument. A missing
 * value, an unknown option or a bad number stops parsing at once, with a message that names it.
 * The rules that tie options together run only once every argument has been read, so where an
 * option stands on the line never changes their outcome. usageText is the help text for the same
 * options.
 */
#include "platform/command_line.h"

#include <charconv>
#include <optional>
#include <string_view>

namespace {

// The whole text as a whole number, or nothing.
template <typename Number>
std::optional<Number> wholeNumber(std::string_view text) {
    // Starts at zero, so a failed parse never leaves it unset.
    Number number{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Refuses empty text, anything from_chars rejects or finds out of range, and trailing
    // characters. So "12" gives 12, while "12x", " 12", "+3" and, for an unsigned Number, "-1"
    // give nothing.
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return number;
}

}  // namespace

// Lists the options parseCommandLine accepts, except for "-h", which it also takes as --help.
std::string usageText() {
    return "usage: norufen [--save-dir DIR] [--music-dir DIR] [--mute] [--seed N] [--record FILE [--record-dumps FILE]]\n"
           "               [--no-keep] [--lang ja|en]\n"
           "       norufen --replay SCRIPT [--seed N] [--save-dir DIR] [--music-dir DIR] [--lang ja|en]\n"
           "       norufen --watch FILE [--speed N] [--mute] [--music-dir DIR] [--record-dumps FILE] [--lang ja|en]\n"
           "       norufen --help | --version\n"
           "\n"
           "  --save-dir DIR   folder of the save files (default: the per-user data folder;\n"
           "                   a replay's own temporary folder with --replay)\n"
           "  --mute           play without sound\n"
           "  --replay SCRIPT  play headless from a replay script ('-' reads standard input)\n"
           "  --watch FILE     play a recorded session in the game's windows at its recorded\n"
           "                   pace, in a fresh temporary save folder (a recording with\n"
           "                   shot lines is refused)\n"
           "  --speed N        with --watch: N times faster (a whole number from 1 to 100)\n"
           "  --seed N         random seed (desktop: picked at random; replay: the script's\n"
           "                   '#seed N' first line, else 1)\n"
           "  --record FILE    write the desktop session to FILE as a replay script\n"
           "  --no-keep        do not keep this session among the last sessions (see the\n"
           "                   manual page)\n"
           "  --record-dumps FILE\n"
           "                   with --record or --watch: the screens' state after each\n"
           "                   recorded action and at the end, a line each as the\n"
           "                   replay's dump prints it\n"
           "  --music-dir DIR  where the music tracks are looked up (default: the game's\n"
           "                   data folder)\n"
           "  --lang ja|en     play in Japanese or in English (desktop: as the locale asks,\n"
           "                   LANGUAGE, LC_ALL, LC_MESSAGES or LANG, else Japanese; replay\n"
           "                   and watch: the script's '#lang' line, else Japanese)\n";
}

engine::Expected<CommandLine> parseCommandLine(int argc, char** argv) {
    using engine::Unexpected;
    CommandLine out;
    bool speedGiven = false;
    // Starts at 1 because argv[0] is the program itself.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Steps i onto the option's value, so the loop goes on after it. At the last argument it
        // returns null and leaves i alone.
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        auto noValue = [&] { return Unexpected(std::string(arg) + " needs a value"); };
        // --help and --version only set flags. Parsing and the checks still run, so "--help
        // --bogus" is still refused.
        if (arg == "--help" || arg == "-h") {
            out.help = true;
        } else if (arg == "--version") {
            out.version = true;
        } else if (arg == "--mute") {
            out.mute = true;
        } else if (arg == "--no-keep") {
            out.noKeep = true;
        } else if (arg == "--save-dir" || arg == "--music-dir" || arg == "--record" || arg == "--record-dumps") {
            const char* v = value();
            if (!v) return noValue();
            (arg == "--save-dir"    ? out.saveDir
             : arg == "--music-dir" ? out.musicDir
             : arg == "--record"    ? out.record
                                    : out.recordDumps) = v;
        } else if (arg == "--replay" || arg == "--watch") {
            const char* v = value();
            if (!v) return noValue();
            (arg == "--replay" ? out.replay : out.watch) = v;
        } else if (arg == "--speed") {
            const char* v = value();
            if (!v) return noValue();
            // "0" and "101" parse but fail the range check; "abc" fails the parse.
            const auto speed = wholeNumber<unsigned>(v);
            if (!speed || *speed < 1 || *speed > 100) {
                return Unexpected("--speed takes a whole number from 1 to 100, not '" + std::string(v) + "'");
            }
            out.speed = *speed;
            // speed already defaults to 1, so this flag is what tells "--speed 1" apart from no
            // --speed at all.
            speedGiven = true;
        } else if (arg == "--lang") {
            const char* v = value();
            if (!v) return noValue();
            // If languageNamed gives an empty result, the name is refused just below.
            out.language = content::languageNamed(v);
            if (!out.language) return Unexpected("--lang takes ja or en, not '" + std::string(v) + "'");
        } else if (arg == "--seed") {
            const char* v = value();
            if (!v) return noValue();
            // Takes any value that fits in 64 bits, 0 included.
            out.seed = wholeNumber<std::uint64_t>(v);
            if (!out.seed) {
                return Unexpected("--seed takes a whole number, not '" + std::string(v) + "'");
            }
        } else {
            return Unexpected("unknown option '" + std::string(arg) + "'");
        }
    }
    // From here on the rules depend only on which options were given, not on their order.
    if (out.replay && out.record) {
        return Unexpected("--record records a desktop session; it cannot be used with --replay");
    }
    // A watched recording takes its seed and save folder from nowhere on the command line.
    if (out.watch && (out.replay || out.record || out.seed || out.saveDir)) {
        return Unexpected("--watch plays a recording as it was: it takes no --replay, --record, --seed or --save-dir");
    }
    if (out.noKeep && (out.replay || out.watch)) {
        return Unexpected("--no-keep goes with the desktop game: --replay and --watch keep no session");
    }
    // speedGiven rather than out.speed, because the default of 1 cannot show whether the option
    // was present.
    if (speedGiven && !out.watch) {
        return Unexpected("--speed goes with --watch");
    }
    if (out.recordDumps && !out.record && !out.watch) {
        return Unexpected("--record-dumps goes with --record or --watch");
    }
    return out;
}
