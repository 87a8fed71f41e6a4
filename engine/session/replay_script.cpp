/*
 * Turns one line of a replay script into a command. The line loses a leading byte-order mark, its
 * leading blanks and a trailing carriage return, is cut into words, and is handed by its first
 * word to one reader from kCommands. Each reader checks the word count and the names against the
 * ScriptWorld and fills only the fields of ReplayCommand that its kind uses. On a bad line it
 * fails through ScriptLine::fail, with the line number and an echo of the line. ScriptHeader is
 * fed the parsed commands in order and keeps the header lines in their place.
 */
#include "engine/session/replay_script.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <utility>

#include "engine/session/base64.h"
#include "engine/session/script_words.h"
#include "engine/session/state_dump.h"
#include "engine/session/terminal_text.h"

namespace session {

using engine::Expected;
using engine::Unexpected;

namespace {

using Kind = ReplayCommand::Kind;
using Parsed = Expected<ReplayCommand>;

// A whole number of milliseconds from 0 to 10^12 (some 31 years).
std::optional<std::uint64_t> milliseconds(const std::string& text) {
    constexpr std::uint64_t kLongestWait = 1'000'000'000'000;
    std::uint64_t out = 0;
    if (text.empty()) return std::nullopt;
    // from_chars on an unsigned type takes no sign, blank or plus, and the whole word must be
    // digits: "1500" gives 1500, while "15ms", "-1" and any value past 2^64 - 1 give nothing.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    if (ec != std::errc() || end != text.data() + text.size() || out > kLongestWait) return std::nullopt;
    return out;
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// At most kEchoedCharacters characters of a piece of the script, for an
// error message, with its control characters escaped; a longer piece is
// cut (never inside a character) and marked with an ellipsis.
constexpr std::size_t kEchoedCharacters = 80;
std::string echoed(const std::string& text) {
    std::size_t characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character and every other byte starts one,
        // so the cut falls just before the first byte of the 81st character.
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > kEchoedCharacters) return printable(text.substr(0, i)) + "…";
    }
    return printable(text);
}

// Only spaces split words, so a tab stays inside a word. Runs of spaces give no empty words, and a
// text of only spaces gives none.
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

// A line as each command's parser sees it: without the blanks before the
// command and the carriage return after it, cut into words.
struct ScriptLine {
    std::string text;
    std::vector<std::string> w;
    int number;
    // The world is held by reference, so a ScriptLine is used only within the parseReplayLine call
    // that makes it.
    const ScriptWorld& world;

    // The line is bad: why, and the line itself.
    Unexpected<std::string> fail(const std::string& why) const {
        return Unexpected("line " + std::to_string(number) + ": " + why + ": " + echoed(text));
    }
    // A command with only its kind and line set; each reader fills the fields its kind uses.
    ReplayCommand command(Kind kind) const {
        ReplayCommand c;
        c.kind = kind;
        c.line = number;
        return c;
    }

    const engine::ScreenDefinition* screen(const std::string& name) const {
        for (const auto& s : world.screens)
            if (s.name == name) return &s;
        return nullptr;
    }
    Expected<const engine::ScreenDefinition*> knownScreen(const std::string& name) const {
        if (const auto* found = screen(name)) return found;
        return fail("unknown screen '" + echoed(name) + "'");
    }
    // What follows the blank after the first `skip` words, kept exactly.
    std::string restAfterWords(std::size_t skip) const {
        // Each pass skips the blanks before a word and then the word itself, leaving at on the
        // blank after word skip.
        std::size_t at = 0;
        for (std::size_t k = 0; k < skip; ++k) {
            while (at < text.size() && text[at] == ' ') ++at;
            while (at < text.size() && text[at] != ' ') ++at;
        }
        // Exactly one blank is dropped, so any further blanks start the rest: after three words,
        // "expect a.b key  x" gives " x". With nothing after the words, the rest is empty.
        return at < text.size() ? text.substr(at + 1) : std::string();
    }
    // "after MS" at word `at` (the form a box's answer takes when the box
    // stayed open), or nothing there at all; `plainSize` words without it.
    std::optional<std::uint64_t> keptOpen(std::size_t plainSize) const {
        // No extra words means the box did not stay open, read as 0; "after 0" reads the same.
        if (w.size() == plainSize) return 0;
        if (w.size() != plainSize + 2 || w[plainSize] != script::kAfter) return std::nullopt;
        return milliseconds(w[plainSize + 1]);
    }
    // The widget word `at` names as SCREEN.WIDGET, set in the command.
    Expected<const engine::Widget*> knownWidget(std::size_t at, ReplayCommand& c, const char* usage) const {
        // The split is at the first dot, so a widget's name may hold dots of its own.
        const auto dot = w[at].find('.');
        if (dot == std::string::npos) return fail(usage);
        // The names are set in the command before they are checked, and an unknown screen's error
        // passes through as knownScreen wrote it.
        c.screen = w[at].substr(0, dot);
        c.widget = w[at].substr(dot + 1);
        const auto found = knownScreen(c.screen);
        if (!found) return Unexpected(found.error());
        for (const auto& widget : (*found)->widgets)
            if (widget.name == c.widget) return &widget;
        return fail("unknown widget '" + echoed(w[at]) + "'");
    }
};

Parsed readClick(const ScriptLine& l) {
    constexpr const char* usage = "usage: click SCREEN.WIDGET";
    if (l.w.size() != 2) return l.fail(usage);
    ReplayCommand c = l.command(Kind::Click);
    if (const auto widget = l.knownWidget(1, c, usage); !widget) return Unexpected(widget.error());
    return c;
}

Parsed readWait(const ScriptLine& l) {
    const auto ms = l.w.size() == 2 ? milliseconds(l.w[1]) : std::nullopt;
    if (!ms) return l.fail("usage: wait MS");
    ReplayCommand c = l.command(Kind::Wait);
    c.milliseconds = *ms;
    return c;
}

Parsed readAnswer(const ScriptLine& l) {
    // The answer and the after part are both read before either is checked, so either fault gets
    // the same usage message.
    const auto answer = l.w.size() >= 2 ? script::answerNamed(l.w[1]) : std::nullopt;
    const auto open = l.keptOpen(2);
    if (!answer || !open) return l.fail("usage: answer ok|yes|no [after MS]");
    ReplayCommand c = l.command(Kind::Answer);
    c.answer = *answer;
    c.milliseconds = *open;
    return c;
}

// What follows "input " is the typed text, kept exactly.
Parsed readInput(const ScriptLine& l) {
    const std::size_t word = script::kInput.size();
    if (l.text.compare(0, word, script::kInput) != 0 || (l.text.size() > word && l.text[word] != ' '))
        return l.fail("usage: input TEXT");
    ReplayCommand c = l.command(Kind::Input);
    // One blank after the word is dropped and the rest is kept, leading and trailing blanks too:
    // "input   hi " gives "  hi ", and a bare "input" gives empty text.
    c.text = l.text.size() > word + 1 ? l.text.substr(word + 1) : std::string();
    return c;
}

// "input-after MS TEXT": one blank after each word, the text kept exactly.
Parsed readInputAfter(const ScriptLine& l) {
    const std::string lead = std::string(script::kInputAfter) + ' ';
    const auto ms = l.w.size() >= 2 ? milliseconds(l.w[1]) : std::nullopt;
    // The word and MS must each be followed by a single blank; "input-after  300 hi" fails because
    // MS does not start right after the lead.
    if (!ms || l.text.compare(0, lead.size(), lead) != 0 || l.text.compare(lead.size(), l.w[1].size(), l.w[1]) != 0)
        return l.fail("usage: input-after MS TEXT");
    ReplayCommand c = l.command(Kind::Input);
    c.milliseconds = *ms;
    // Blanks past the one after MS belong to the text.
    c.text = l.restAfterWords(2);
    return c;
}

// "input-escaped MS TEXT": as input-after, with escapes in TEXT.
Parsed readInputEscaped(const ScriptLine& l) {
    const std::string lead = std::string(script::kInputEscaped) + ' ';
    const auto ms = l.w.size() >= 2 ? milliseconds(l.w[1]) : std::nullopt;
    if (!ms || l.text.compare(0, lead.size(), lead) != 0 || l.text.compare(lead.size(), l.w[1].size(), l.w[1]) != 0)
        return l.fail("usage: input-escaped MS TEXT");
    // The text is unescaped only after its words are checked, so an escape fault is reported apart
    // from a usage fault.
    auto typed = script::unescapeTyped(l.restAfterWords(2));
    if (!typed) return l.fail("input-escaped: a backslash starts \\\\, \\n, \\r, \\t or \\xHH");
    ReplayCommand c = l.command(Kind::Input);
    c.milliseconds = *ms;
    c.text = std::move(*typed);
    return c;
}

Parsed readEnd(const ScriptLine& l) {
    if (l.w.size() != 1) return l.fail("usage: end");
    return l.command(Kind::End);
}

// "expect SCREEN.WIDGET KEY VALUE": a key the widget's dump holds; the
// value is the rest of the line, kept exactly.
Parsed readExpect(const ScriptLine& l) {
    constexpr const char* usage = "usage: expect SCREEN.WIDGET KEY VALUE";
    if (l.w.size() < 3) return l.fail(usage);
    ReplayCommand c = l.command(Kind::Expect);
    const auto widget = l.knownWidget(1, c, usage);
    if (!widget) return Unexpected(widget.error());
    // A key for which dumpedValue finds nothing in this widget is refused, and the message names
    // the widget's kind.
    if (!dumpedValue(**widget, l.w[2])) return l.fail("a " + std::string(engine::kindName((*widget)->kind)) +
                                                      " has no key '" + echoed(l.w[2]) + "' in a dump");
    c.key = l.w[2];
    // The value starts one blank after the key and keeps the rest of the line, so it may be empty
    // or hold blanks.
    c.text = l.restAfterWords(3);
    return c;
}

Parsed readCancel(const ScriptLine& l) {
    const auto open = l.keptOpen(1);
    if (!open) return l.fail("usage: cancel [after MS]");
    ReplayCommand c = l.command(Kind::Cancel);
    c.milliseconds = *open;
    return c;
}

// A save file the session began with: one of the game's, in base64.
Parsed readFile(const ScriptLine& l) {
    // Two words mean an empty save file, since an empty base64 text decodes to no bytes.
    if (l.w.size() != 2 && l.w.size() != 3) return l.fail("usage: #file NAME BASE64");
    ReplayCommand c = l.command(Kind::File);
    c.file = l.w[1];
    const auto& names = l.world.saveFiles;
    // Only names listed in world.saveFiles are taken, compared exactly.
    if (std::find(names.begin(), names.end(), c.file) == names.end())
        return l.fail("#file names no save file of the game");
    auto bytes = base64Decode(l.w.size() == 3 ? l.w[2] : std::string());
    if (!bytes) return l.fail("#file: the bytes are not base64");
    // The cap holds on the decoded bytes; the message rounds it down to whole KiB.
    if (bytes->size() > l.world.largestSaveFile)
        return l.fail("#file: larger than a save file can be (" + std::to_string(l.world.largestSaveFile / 1024) +
                      " KiB)");
    c.text = std::move(*bytes);
    return c;
}

// The seed the session was played with: any whole number of 64 bits.
Parsed readSeed(const ScriptLine& l) {
    std::uint64_t seed = 0;
    // When the line does not have two words, w[0] is parsed, but the size check below fails the
    // line anyway.
    const std::string& digits = l.w.size() == 2 ? l.w[1] : l.w[0];
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), seed);
    if (l.w.size() != 2 || ec != std::errc() || end != digits.data() + digits.size())
        return l.fail("usage: #seed N (a whole number)");
    ReplayCommand c = l.command(Kind::Seed);
    c.seed = seed;
    return c;
}

// The language the session was played in: one the game speaks.
Parsed readLang(const ScriptLine& l) {
    std::string codes;
    // The codes are joined by '|' and listed in both the usage and the refusal message; with codes
    // a and b the list reads a|b.
    for (const std::string& code : l.world.languages) codes += (codes.empty() ? "" : "|") + code;
    if (l.w.size() != 2) return l.fail("usage: #lang " + codes);
    const auto& known = l.world.languages;
    if (std::find(known.begin(), known.end(), l.w[1]) == known.end())
        return l.fail("#lang names no language of the game ('" + echoed(l.w[1]) + "'; it speaks " + codes + ")");
    ReplayCommand c = l.command(Kind::Lang);
    c.text = l.w[1];
    return c;
}

Parsed readAutoAnswer(const ScriptLine& l) {
    if (l.w.size() != 2 || (l.w[1] != script::kOn && l.w[1] != script::kOff)) return l.fail("usage: autoanswer on|off");
    ReplayCommand c = l.command(Kind::AutoAnswer);
    c.on = l.w[1] == script::kOn;
    return c;
}

Parsed readClose(const ScriptLine& l) {
    if (l.w.size() != 2) return l.fail("usage: close SCREEN");
    ReplayCommand c = l.command(Kind::Close);
    c.screen = l.w[1];
    if (const auto screen = l.knownScreen(c.screen); !screen) return Unexpected(screen.error());
    return c;
}

Parsed readDump(const ScriptLine& l) {
    // With no screen named, c.screen stays empty.
    if (l.w.size() > 2) return l.fail("usage: dump [SCREEN]");
    ReplayCommand c = l.command(Kind::Dump);
    if (l.w.size() == 2) {
        c.screen = l.w[1];
        if (const auto screen = l.knownScreen(c.screen); !screen) return Unexpected(screen.error());
    }
    return c;
}

// The file is the rest of the line after the screen, blanks and all.
Parsed readShot(const ScriptLine& l) {
    if (l.w.size() < 3) return l.fail("usage: shot SCREEN FILE");
    ReplayCommand c = l.command(Kind::Shot);
    c.screen = l.w[1];
    if (const auto screen = l.knownScreen(c.screen); !screen) return Unexpected(screen.error());
    // The file starts where the third word does, searched for past the first occurrence of the
    // screen's name. Blanks inside the name and at its end are kept, so "shot main my shot.bmp"
    // gives "my shot.bmp".
    c.text = l.text.substr(l.text.find(l.w[2], l.text.find(l.w[1]) + l.w[1].size()));
    // A name the file system would take other than as written is refused.
    if (c.text.find('\0') != std::string::npos || !isWellFormedUtf8(c.text))
        return l.fail("shot: the file's name must be UTF-8 text without a NUL");
    return c;
}

// Only labels and buttons have captions to set in rows.
Parsed readRows(const ScriptLine& l) {
    constexpr const char* usage = "usage: rows SCREEN.WIDGET";
    if (l.w.size() != 2) return l.fail(usage);
    const auto dot = l.w[1].find('.');
    if (dot == std::string::npos) return l.fail(usage);
    ReplayCommand c = l.command(Kind::Rows);
    c.screen = l.w[1].substr(0, dot);
    c.widget = l.w[1].substr(dot + 1);
    const auto screen = l.knownScreen(c.screen);
    if (!screen) return Unexpected(screen.error());
    // Like knownWidget, except that the first widget of the name must also be a label or a button.
    for (const auto& widget : (*screen)->widgets) {
        if (widget.name != c.widget) continue;
        if (widget.kind != engine::WidgetKind::Label && widget.kind != engine::WidgetKind::Button)
            return l.fail("rows reads a label or a button");
        return c;
    }
    return l.fail("unknown widget '" + echoed(l.w[1]) + "'");
}

struct CommandSyntax {
    std::string_view word;
    Parsed (*parse)(const ScriptLine&);
};
// Entries are looked up by exact equality with the first word, so their order does not matter; a
// new command needs a Kind, a reader and an entry here.
constexpr CommandSyntax kCommands[] = {
    {script::kClick, readClick},
    {script::kWait, readWait},
    {script::kAnswer, readAnswer},
    {script::kInput, readInput},
    {script::kInputAfter, readInputAfter},
    {script::kInputEscaped, readInputEscaped},
    {script::kCancel, readCancel},
    {script::kEnd, readEnd},
    {script::kFile, readFile},
    {script::kLang, readLang},
    {script::kSeed, readSeed},
    {script::kAutoAnswer, readAutoAnswer},
    {script::kClose, readClose},
    {script::kDump, readDump},
    {script::kShot, readShot},
    {script::kExpect, readExpect},
    {script::kRows, readRows},
};

std::string_view withoutCarriageReturn(std::string_view line) {
    // Only one carriage return is dropped, the one a CRLF line ending leaves.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

}  // namespace

Expected<std::optional<ReplayCommand>> parseReplayLine(std::string_view rawLine, int number, const ScriptWorld& world) {
    // An editor may begin the script with a byte-order mark.
    if (number == 1 && rawLine.substr(0, kByteOrderMark.size()) == kByteOrderMark)
        rawLine.remove_prefix(kByteOrderMark.size());
    // Blanks before the command are ignored on every line alike.
    std::size_t start = 0;
    while (start < rawLine.size() && isBlank(rawLine[start])) ++start;
    // Blanks here are spaces and tabs, but words splits on spaces only, so a tab after the command
    // word stays in that word.
    ScriptLine line{std::string(withoutCarriageReturn(rawLine.substr(start))), {}, number, world};
    line.w = words(line.text);
    // A line of only blanks is no command, and not an error.
    if (line.w.empty()) return std::optional<ReplayCommand>();
    const bool headerLine = line.w[0] == script::kFile || line.w[0] == script::kLang || line.w[0] == script::kSeed;
    // w[0] cannot be empty, since words makes no empty words. A first word that starts with the
    // comment mark makes the line a comment unless that word is one of the header words.
    if (line.w[0][0] == script::kCommentMark && !headerLine) return std::optional<ReplayCommand>();
    for (const CommandSyntax& command : kCommands) {
        if (line.w[0] != command.word) continue;
        // The reader's failure already names the line, so it passes through unchanged.
        auto parsed = command.parse(line);
        if (!parsed) return Unexpected(parsed.error());
        return std::optional<ReplayCommand>(std::move(*parsed));
    }
    return line.fail("unknown command '" + echoed(line.w[0]) + "'");
}

Expected<void> ScriptHeader::admit(const ReplayCommand& command) {
    std::string_view word;
    switch (command.kind) {
        case Kind::Seed: word = script::kSeed; break;
        case Kind::File: word = script::kFile; break;
        case Kind::Lang: word = script::kLang; break;
        // Any command other than a header line marks the header as over, and it is admitted with
        // no further checks.
        default: commandSeen_ = true; return {};
    }
    const auto refuse = [&](const std::string& why) {
        return Unexpected("line " + std::to_string(command.line) + ": " + why);
    };
    // For example, with "#seed 1", "click a.b", "#lang x", the third line is refused because the
    // click set commandSeen_.
    if (commandSeen_) return refuse(std::string(word) + " lines go before the first command");
    if (command.kind == Kind::Seed) {
        if (seed_) return refuse("a script has one #seed line at most");
        seed_ = command.seed;
    } else if (command.kind == Kind::Lang) {
        if (language_) return refuse("a script has one #lang line at most");
        language_ = command.text;
    } else {
        // Files are compared by name, so #file lines for two different save files are both
        // admitted.
        if (std::find(files_.begin(), files_.end(), command.file) != files_.end())
            return refuse("a script has one #file line for each save file at most, and " + echoed(command.file) +
                          " has one already");
        files_.push_back(command.file);
    }
    return {};
}

}  // namespace session
