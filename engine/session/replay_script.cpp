#include "engine/session/replay_script.h"

#include <charconv>

#include "content/saving.h"
#include "engine/session/base64.h"

namespace platform {
namespace {

const engine::ScreenDefinition* findScreen(const std::vector<engine::ScreenDefinition>& screens, const std::string& name) {
    for (const auto& s : screens)
        if (s.name == name) return &s;
    return nullptr;
}

// A whole number of milliseconds from 0 to 10^12 (some 31 years).
bool parseMilliseconds(const std::string& text, std::uint64_t& out) {
    constexpr std::uint64_t kLongestWait = 1'000'000'000'000;
    if (text.empty()) return false;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && out <= kLongestWait;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// At most kEchoedCharacters characters of a piece of the script, for an
// error message; a longer piece is cut (never inside a character) and
// marked with an ellipsis.
constexpr std::size_t kEchoedCharacters = 80;
std::string echoed(const std::string& text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > kEchoedCharacters) return text.substr(0, i) + "…";
    }
    return text;
}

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

std::optional<std::uint64_t> parseSeedLine(const std::string& rawLine, std::string& error) {
    const auto w = words(rawLine.empty() || rawLine.back() != '\r' ? rawLine : rawLine.substr(0, rawLine.size() - 1));
    if (w.empty() || w[0] != "#seed") return std::nullopt;
    std::uint64_t seed = 0;
    const std::string& digits = w.size() == 2 ? w[1] : w[0];
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    if (w.size() != 2 || ec != std::errc() || end != digits.data() + digits.size()) {
        error = "line 1: usage: #seed N (a whole number): " + rawLine;
        return std::nullopt;
    }
    return seed;
}

std::optional<std::optional<ReplayCommand>> parseReplayLine(const std::string& rawLine, int number,
                                                            const std::vector<engine::ScreenDefinition>& screens,
                                                            std::string& error) {
    // Blanks before the command are ignored on every line alike; what
    // follows "input " is the typed text and is kept exactly.
    std::size_t start = 0;
    while (start < rawLine.size() && isBlank(rawLine[start])) ++start;
    std::string line = rawLine.substr(start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto w = words(line);
    if (w.empty() || (w[0][0] == '#' && w[0] != "#file")) return std::optional<ReplayCommand>{};

    ReplayCommand c;
    c.line = number;
    const std::string& verb = w[0];
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(number) + ": " + why + ": " + echoed(line);
        return std::nullopt;
    };
    // What follows the blank after the first `skip` words, kept exactly.
    auto restAfterWords = [&](std::size_t skip) {
        std::size_t at = 0;
        for (std::size_t k = 0; k < skip; ++k) {
            while (at < line.size() && line[at] == ' ') ++at;
            while (at < line.size() && line[at] != ' ') ++at;
        }
        return at < line.size() ? line.substr(at + 1) : std::string();
    };
    auto needScreen = [&](const std::string& name) -> bool {
        if (findScreen(screens, name)) return true;
        error = "line " + std::to_string(number) + ": unknown screen '" + echoed(name) + "': " + echoed(line);
        return false;
    };

    if (verb == "click") {
        if (w.size() != 2) return fail("usage: click SCREEN.WIDGET");
        const auto dot = w[1].find('.');
        if (dot == std::string::npos) return fail("usage: click SCREEN.WIDGET");
        c.kind = ReplayCommand::Kind::Click;
        c.screen = w[1].substr(0, dot);
        c.widget = w[1].substr(dot + 1);
        if (!needScreen(c.screen)) return std::nullopt;
        bool known = false;
        for (const auto& widget : findScreen(screens, c.screen)->widgets) known = known || widget.name == c.widget;
        if (!known) return fail("unknown widget '" + echoed(w[1]) + "'");
    } else if (verb == "wait") {
        c.kind = ReplayCommand::Kind::Wait;
        if (w.size() != 2 || !parseMilliseconds(w[1], c.milliseconds)) return fail("usage: wait MS");
    } else if (verb == "answer") {
        c.kind = ReplayCommand::Kind::Answer;
        const bool plain = w.size() == 2, delayed = w.size() == 4 && w[2] == "after";
        if (!(plain || delayed) || (w[1] != "ok" && w[1] != "yes" && w[1] != "no"))
            return fail("usage: answer ok|yes|no [after MS]");
        if (delayed && !parseMilliseconds(w[3], c.milliseconds)) return fail("usage: answer ok|yes|no [after MS]");
        c.text = w[1];
    } else if (verb == "input") {
        c.kind = ReplayCommand::Kind::Input;
        c.text = line.size() > 6 ? line.substr(6) : std::string();
        if (line.size() < 5 || line.compare(0, 5, "input") != 0 || (line.size() > 5 && line[5] != ' '))
            return fail("usage: input TEXT");
    } else if (verb == "input-after") {
        c.kind = ReplayCommand::Kind::Input;
        if (w.size() < 2 || !parseMilliseconds(w[1], c.milliseconds) || line.compare(0, 12, "input-after ") != 0 ||
            line.compare(12, w[1].size(), w[1]) != 0)
            return fail("usage: input-after MS TEXT");
        c.text = restAfterWords(2);
    } else if (verb == "cancel") {
        const bool plain = w.size() == 1, delayed = w.size() == 3 && w[1] == "after";
        if (!(plain || delayed) || (delayed && !parseMilliseconds(w[2], c.milliseconds)))
            return fail("usage: cancel [after MS]");
        c.kind = ReplayCommand::Kind::Cancel;
    } else if (verb == "#file") {
        if (w.size() != 2 && w.size() != 3) return fail("usage: #file NAME BASE64");
        c.kind = ReplayCommand::Kind::File;
        c.screen = w[1];
        bool known = false;
        for (const char* name : content::kSaveFileNames) known = known || c.screen == name;
        if (!known) return fail("#file names no save file of the game");
        const auto bytes = base64Decode(w.size() == 3 ? w[2] : std::string());
        if (!bytes) return fail("#file: the bytes are not base64");
        c.text = *bytes;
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
        const auto fileStart = line.find(w[2], line.find(w[1]) + w[1].size());
        c.text = line.substr(fileStart);
    } else {
        return fail("unknown command '" + echoed(verb) + "'");
    }
    return std::optional<ReplayCommand>{c};
}

}  // namespace platform
