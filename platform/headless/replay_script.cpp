/*
 * Turns one replay-script line into a ReplayCommand by splitting it into space-separated words and
 * choosing the command by the first one. Screen and widget names are checked against the screen
 * definitions passed in. A bad line gives nullopt, with a message naming the line number and the
 * line itself. Blank lines and lines starting with '#' give an empty inner optional, so callers
 * can tell "nothing to run" from "refused".
 */
#include "platform/headless/replay_script.h"

#include <charconv>

namespace platform {
namespace {

// Linear search by name; the first match wins, and nullptr means no screen has that name.
const app::ScreenDefinition* findScreen(const std::vector<app::ScreenDefinition>& screens, const std::string& name) {
    for (const auto& s : screens)
        if (s.name == name) return &s;
    return nullptr;
}

// A whole number of milliseconds from 0 to 10^12 (some 31 years).
bool parseMilliseconds(const std::string& text, std::uint64_t& out) {
    // 10^12 ms is 10^9 seconds, about 31.7 years.
    constexpr std::uint64_t kLongestWait = 1'000'000'000'000;
    if (text.empty()) return false;
    // from_chars rejects a leading sign or space and reports overflow as an error. The end check
    // refuses trailing characters, so "12ms" fails while "12" passes.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out <= kLongestWait;
}

// Splits on the space character only, and runs of spaces give no empty words: "  click   a.b"
// gives {"click", "a.b"}. Tabs stay inside words.
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        std::size_t j = i;
        while (j < text.size() && text[j] != ' ') ++j;
        if (j > i) out.push_back(text.substr(i, j - i));
        i = j;
    }
    return out;
}

}  // namespace

std::optional<std::optional<ReplayCommand>> parseReplayLine(const std::string& rawLine, int number,
                                                            const std::vector<app::ScreenDefinition>& screens,
                                                            std::string& error) {
    std::string line = rawLine;
    // Dropping one trailing carriage return lets scripts with CRLF endings parse; error messages
    // then quote the trimmed line.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto w = words(line);
    // words never yields an empty word, so w[0][0] always exists here.
    if (w.empty() || w[0][0] == '#') return std::optional<ReplayCommand>{};

    ReplayCommand c;
    c.line = number;
    const std::string& verb = w[0];
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why + ": " + line;
        return std::nullopt;
    };
    auto needScreen = [&](const std::string& name) -> bool {
        if (findScreen(screens, name)) return true;
        error = "line " + std::to_string(number) + ": unknown screen '" + name + "': " + line;
        return false;
    };

    if (verb == "click") {
        if (w.size() != 2) return fail("usage: click SCREEN.WIDGET");
        // The first dot splits the pair, so "a.b.c" gives screen "a" and widget "b.c".
        const auto dot = w[1].find('.');
        if (dot == std::string::npos) return fail("usage: click SCREEN.WIDGET");
        c.kind = ReplayCommand::Kind::Click;
        c.screen = w[1].substr(0, dot);
        c.widget = w[1].substr(dot + 1);
        if (!needScreen(c.screen)) return std::nullopt;
        bool known = false;
        // This dereference is reached only after needScreen found the screen.
        for (const auto& widget : findScreen(screens, c.screen)->widgets) known = known || widget.name == c.widget;
        if (!known) return fail("unknown widget '" + w[1] + "'");
    } else if (verb == "wait") {
        c.kind = ReplayCommand::Kind::Wait;
        if (w.size() != 2 || !parseMilliseconds(w[1], c.milliseconds)) return fail("usage: wait MS");
    } else if (verb == "answer") {
        c.kind = ReplayCommand::Kind::Answer;
        // Accepts "answer yes" or "answer yes after 500"; in the plain form milliseconds stays 0.
        const bool plain = w.size() == 2, delayed = w.size() == 4 && w[2] == "after";
        if (!(plain || delayed) || (w[1] != "ok" && w[1] != "yes" && w[1] != "no"))
            return fail("usage: answer ok|yes|no [after MS]");
        if (delayed && !parseMilliseconds(w[3], c.milliseconds)) return fail("usage: answer ok|yes|no [after MS]");
        c.text = w[1];
    } else if (verb == "input") {
        c.kind = ReplayCommand::Kind::Input;
        // The text is cut from the raw line rather than the words, so spaces inside it survive:
        // "input  hi" gives " hi". The check below needs "input" at the very start, so an indented
        // input line is refused.
        c.text = line.size() > 6 ? line.substr(6) : std::string();
        if (line.size() < 5 || line.compare(0, 5, "input") != 0 || (line.size() > 5 && line[5] != ' '))
            return fail("usage: input TEXT");
    } else if (verb == "cancel") {
        if (w.size() != 1) return fail("usage: cancel");
        c.kind = ReplayCommand::Kind::Cancel;
    } else if (verb == "autoanswer") {
        if (w.size() != 2 || (w[1] != "on" && w[1] != "off")) return fail("usage: autoanswer on|off");
        c.kind = ReplayCommand::Kind::AutoAnswer;
        c.on = w[1] == "on";
    } else if (verb == "close") {
        if (w.size() != 2) return fail("usage: close SCREEN");
        c.kind = ReplayCommand::Kind::Close;
        c.screen = w[1];
        if (!needScreen(c.screen)) return std::nullopt;
    } else if (verb == "dump") {
        if (w.size() > 2) return fail("usage: dump [SCREEN]");
        c.kind = ReplayCommand::Kind::Dump;
        if (w.size() == 2) {
            c.screen = w[1];
            if (!needScreen(c.screen)) return std::nullopt;
        }
    } else if (verb == "shot") {
        if (w.size() < 3) return fail("usage: shot SCREEN FILE");
        c.kind = ReplayCommand::Kind::Shot;
        c.screen = w[1];
        if (!needScreen(c.screen)) return std::nullopt;
        // Keeps everything from the file word to the end of the raw line, so a file name holding
        // spaces stays whole: "shot main a b.png" gives "a b.png".
        const auto fileStart = line.find(w[2], line.find(w[1]) + w[1].size());
        c.text = line.substr(fileStart);
    } else {
        return fail("unknown command '" + verb + "'");
    }
    return std::optional<ReplayCommand>{c};
}

}  // namespace platform
