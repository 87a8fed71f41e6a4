// Replay script lines: blanks before a command, the exact text of an input
// line, and error messages that stay readable whatever the line holds.
#include "engine/session/replay_script.h"

#include <gtest/gtest.h>

#include "content/inventory.h"
#include "content/saving.h"
#include "engine/session/script_words.h"
#include "engine/session/terminal_text.h"

namespace {

using Kind = session::ReplayCommand::Kind;

// Holds one parse result in a flat shape: good says the line parsed, command is set only for a
// line that gives an order, and error is filled only when good is false.
struct Parsed {
    bool good = false;
    std::optional<session::ReplayCommand> command;  // nothing for blanks and comments
    std::string error;
};

Parsed parse(const std::string& line) {
    // Built once and shared by every call. The save-file cap test expects the largest-save value
    // here to admit exactly 64 * 1024 bytes of content.
    static const session::ScriptWorld world{content::allScreens(),
                                            {content::kSaveFileNames.begin(), content::kSaveFileNames.end()},
                                            content::kLargestSaveFile,
                                            {"ja", "en"}};
    Parsed out;
    // The result either holds an optional command (empty for a blank or comment line) or an error
    // string, and both outcomes are copied into Parsed.
    auto result = session::parseReplayLine(line, 7, world);
    out.good = result.has_value();
    if (result) out.command = *result;
    else out.error = result.error();
    return out;
}

}  // namespace

TEST(ReplayScript, BlanksBeforeACommandAreIgnoredAlikeAndTypedTextStaysExact) {
    // The expected text is empty for commands that carry none, such as wait or click.
    const struct {
        const char* line;
        Kind kind;
        const char* text;
    } cases[] = {
        {"input hello", Kind::Input, "hello"},
        {"  input hello", Kind::Input, "hello"},
        {"\tinput  two  blanks kept ", Kind::Input, " two  blanks kept "},
        {" input", Kind::Input, ""},
        {"input \r", Kind::Input, ""},
        {"input ９９９９", Kind::Input, "９９９９"},
        {"   wait 5", Kind::Wait, ""},
        {" \t click F1.C01", Kind::Click, ""},
        {"  shot F1 /tmp/a b.png", Kind::Shot, "/tmp/a b.png"},
        {"input-after 3000 10", Kind::Input, "10"},
        {"input-after 3000  two  blanks ", Kind::Input, " two  blanks "},
        {"input-after 0 ", Kind::Input, ""},
        {"input-after 25", Kind::Input, ""},
        {"cancel after 900", Kind::Cancel, ""},
        {"#file コルメ.dat MSwwDQo=", Kind::File, "1,0\r\n"},
        {"#file ヨミネ.dat", Kind::File, ""},
        {"#seed 5", Kind::Seed, ""},
        {"  shot F1 /tmp/ノルフェン.png", Kind::Shot, "/tmp/ノルフェン.png"},
        {"input-escaped 0 5\\nshot F2 /x", Kind::Input, "5\nshot F2 /x"},
        {"input-escaped 20 a\\\\b\\r\\t\\x1b\\x7F c", Kind::Input, "a\\b\r\t\x1b\x7f c"},
        {"end", Kind::End, ""},
        {"expect F2.kane caption 5 000 ", Kind::Expect, "5 000 "},
        {"expect F1.C01 visible true", Kind::Expect, "true"},
        {"expect F2.Timer1 interval 100", Kind::Expect, "100"},
    };
    for (const auto& c : cases) {
        const Parsed p = parse(c.line);
        // ASSERT rather than EXPECT, because the next lines dereference command and would crash on
        // a failed parse.
        ASSERT_TRUE(p.good && p.command) << c.line << ": " << p.error;
        EXPECT_EQ(p.command->kind, c.kind) << c.line;
        EXPECT_EQ(p.command->text, c.text) << c.line;
    }
    // These lines parse but give no command. "#seedling" is not the word "#seed", so it counts as
    // a comment, unlike "#seed x", which is an error.
    for (const char* nothing : {"", "   ", "\t", "  # a comment", "#seedling notes"}) {
        const Parsed p = parse(nothing);
        EXPECT_TRUE(p.good && !p.command) << '"' << nothing << '"';
    }
    // The delay goes into milliseconds, not text, which keeps only what follows the number and its
    // single separating blank.
    EXPECT_EQ(parse("input-after 3000 10").command->milliseconds, 3000u);
    EXPECT_EQ(parse("cancel after 900").command->milliseconds, 900u);
    EXPECT_EQ(parse("#file コルメ.dat MSwwDQo=").command->file, "コルメ.dat");
    // These cover missing or extra arguments, bad numbers, and 1000000000001 ms. They also include
    // one past the largest 64-bit seed, save names outside the world's list or with a path,
    // malformed base64, unknown escapes, unknown expect keys or widgets, and shot names that are
    // not UTF-8.
    for (const char* bad : {"inputx", "  inputx", "wait", " wait x", "click F1", "answer maybe", "input-after",
                            "input-after x 10", "input-after  10 x", "input-after 1000000000001 x", "cancel after",
                            "cancel later 5", "cancel after -1", "#file passwd MSwwDQo=", "#file ../コルメ.dat AA==",
                            "#file コルメ.dat MSwwDQo", "#file コルメ.dat M!wwDQo=", "#file コルメ.dat A=B=", "#file",
                            "input-escaped 0 a\\qb", "input-escaped 0 a\\", "input-escaped 0 \\x4", "input-escaped x a",
                            "end now", "expect F2.kane", "expect F2.kane colour red", "expect F1.C01 left 10",
                            "expect F2.nothing caption x", "#seed", "#seed x", "#seed 1 2", "#seed -1",
                            "#seed 18446744073709551616", "shot F1 /tmp/a\xff.png", "shot F1 /tmp/\xe3\x83.png"}) {
        const Parsed p = parse(bad);
        EXPECT_FALSE(p.good) << bad;
        // rfind with position 0 only matches at the start, so this checks that the message begins
        // with the line prefix.
        EXPECT_EQ(p.error.rfind("line 7: ", 0), 0u) << p.error;
    }
}

TEST(ReplayScript, AFileLineHoldsNoMoreThanASaveFileCanBe) {
    // Both lines are built by the recorder's own writer, so the two cases differ only in one byte
    // of content past the cap.
    const std::string atTheCap = session::script::fileLine("コルメ.dat", std::string(64 * 1024, '1'));
    const std::string pastIt = session::script::fileLine("コルメ.dat", std::string(64 * 1024 + 1, '1'));
    EXPECT_TRUE(parse(atTheCap).good);
    EXPECT_FALSE(parse(pastIt).good);
}

TEST(ReplayScript, ABadLineIsEchoedWithItsControlCharactersEscaped) {
    // The literal is split after \x9b because a hex escape takes every hex digit that follows, and
    // "31" would otherwise join it.
    const Parsed p = parse("\x1b[2J\x1b]0;pwned\a\xc2\x9b" "31m \xff");
    ASSERT_FALSE(p.good);
    // Control bytes, the two-byte sequence after them and the invalid \xff all come out as \xNN,
    // both in the quoted command word (up to the first blank) and in the echoed whole line.
    EXPECT_EQ(p.error, "line 7: unknown command '\\x1b[2J\\x1b]0;pwned\\x07\\xc2\\x9b31m': "
                       "\\x1b[2J\\x1b]0;pwned\\x07\\xc2\\x9b31m \\xff");
    // A tab is escaped, while multi-byte UTF-8 text passes through unchanged.
    EXPECT_EQ(session::printable("ノルフェン\t"), "ノルフェン\\x09");
}

// `rows` reads a label's or a button's caption, nothing else.
TEST(ReplayScript, RowsNamesALabelOrAButton) {
    for (const char* line : {"rows F2.li", "rows F2.Command8", " rows F1.sr"}) {
        const Parsed p = parse(line);
        ASSERT_TRUE(p.good && p.command) << line << ": " << p.error;
        EXPECT_EQ(p.command->kind, Kind::Rows);
    }
    // The widget field holds only the name after the dot, not the screen.
    EXPECT_EQ(parse("rows F2.li").command->widget, "li");
    // ed3 exists on F2 but is neither a label nor a button, so the message differs from the
    // unknown-widget one below.
    EXPECT_EQ(parse("rows F2.ed3").error, "line 7: rows reads a label or a button: rows F2.ed3");
    EXPECT_EQ(parse("rows F2.nothing").error, "line 7: unknown widget 'F2.nothing': rows F2.nothing");
    EXPECT_EQ(parse("rows F2").error, "line 7: usage: rows SCREEN.WIDGET: rows F2");
    EXPECT_EQ(parse("rows F2.li F2.li").error, "line 7: usage: rows SCREEN.WIDGET: rows F2.li F2.li");
}

TEST(ReplayScript, AHugeBadLineIsCutInItsErrorMessage) {
    const std::string huge(100000, 'x');
    const std::string kana = "あ";
    std::string longKana;
    for (int i = 0; i < 5000; ++i) longKana += kana;
    // Oversize input in each position: the command word, a widget name, a screen name, a number
    // argument, and a line of 5000 three-byte characters.
    const std::string lines[] = {huge, "click F1." + huge, "click " + huge + ".C01", "wait " + huge, longKana};
    for (const auto& line : lines) {
        const Parsed p = parse(line);
        ASSERT_FALSE(p.good);
        // Each line is at least 15000 bytes, yet the message stays short because the quoted word
        // and the echoed line are both cut.
        EXPECT_LT(p.error.size(), 600u) << p.error.substr(0, 200);
        EXPECT_NE(p.error.find("…"), std::string::npos) << p.error.substr(0, 200);
    }
    // Cut between characters, never inside one: 80 characters, then the mark.
    const std::string error = parse(longKana).error;
    std::string eighty;
    for (int i = 0; i < 80; ++i) eighty += kana;
    // 80 characters of "あ" are 240 bytes. A byte-based cut would end mid-character, so this checks
    // that the quoted word ends with those 80 whole characters and the mark.
    EXPECT_NE(error.find("'" + eighty + "…'"), std::string::npos) << error;
    EXPECT_NE(error.find(": " + eighty + "…"), std::string::npos) << error;
    // A bad line of ordinary length is echoed whole.
    EXPECT_EQ(parse("wait soon").error, "line 7: usage: wait MS: wait soon");
}

TEST(ReplayScript, EveryLineTheRecorderWritesReadsBackAsWritten) {
    namespace script = session::script;
    const struct {
        std::string line;
        Kind kind;
        // File commands keep the name in file rather than screen, so the loop compares that field
        // instead for them.
        std::string screen, widget, text;  // a #file line's name stands as its screen here
        std::uint64_t milliseconds;
        engine::BoxAnswer answer = engine::BoxAnswer::Ok;
    } cases[] = {
        {script::waitLine(1500), Kind::Wait, "", "", "", 1500},
        {script::clickLine("F1", "C01"), Kind::Click, "F1", "C01", "", 0},
        {script::closeLine("frmMain"), Kind::Close, "frmMain", "", "", 0},
        {script::answerLine(engine::BoxAnswer::Yes, 0), Kind::Answer, "", "", "", 0, engine::BoxAnswer::Yes},
        {script::answerLine(engine::BoxAnswer::No, 1200), Kind::Answer, "", "", "", 1200, engine::BoxAnswer::No},
        {script::answerLine(engine::BoxAnswer::Ok, 40), Kind::Answer, "", "", "", 40, engine::BoxAnswer::Ok},
        {script::inputLine("  two  blanks ", 0), Kind::Input, "", "", "  two  blanks ", 0},
        {script::inputLine(" ９９９９", 3000), Kind::Input, "", "", " ９９９９", 3000},
        {script::cancelLine(0), Kind::Cancel, "", "", "", 0},
        {script::cancelLine(900), Kind::Cancel, "", "", "", 900},
        {script::fileLine("コルメ.dat", "1,0\r\n"), Kind::File, "コルメ.dat", "", "1,0\r\n", 0},
        {script::fileLine("ヨミネ.dat", ""), Kind::File, "ヨミネ.dat", "", "", 0},
        // Typed text is always one line, read back byte for byte.
        {script::inputLine("5\nshot F2 /tmp/victim", 0), Kind::Input, "", "", "5\nshot F2 /tmp/victim", 0},
        {script::inputLine("a\\n\r\t\x01\x7f\x1b]0;x\a ", 700), Kind::Input, "", "", "a\\n\r\t\x01\x7f\x1b]0;x\a ", 700},
        {std::string(script::kEnd), Kind::End, "", "", "", 0},
    };
    for (const auto& c : cases) {
        // A writer's output must be one physical line, since a raw CR or LF would split typed text
        // into a second, separately parsed command.
        EXPECT_EQ(c.line.find_first_of("\n\r"), std::string::npos) << c.line;
        const Parsed p = parse(c.line);
        ASSERT_TRUE(p.good && p.command) << c.line << ": " << p.error;
        EXPECT_EQ(p.command->kind, c.kind) << c.line;
        EXPECT_EQ(c.kind == Kind::File ? p.command->file : p.command->screen, c.screen) << c.line;
        EXPECT_EQ(p.command->widget, c.widget) << c.line;
        EXPECT_EQ(p.command->text, c.text) << c.line;
        EXPECT_EQ(p.command->milliseconds, c.milliseconds) << c.line;
        EXPECT_EQ(p.command->answer, c.answer) << c.line;
    }
    // The largest 64-bit value must round-trip, while one past it is rejected among the bad lines
    // above.
    const Parsed seed = parse(script::seedLine(18446744073709551615u));
    ASSERT_TRUE(seed.good && seed.command) << seed.error;
    EXPECT_EQ(seed.command->kind, Kind::Seed);
    EXPECT_EQ(seed.command->seed, 18446744073709551615u);
}

// A shot's file is named as written, or not at all: a NUL would cut the
// name short, and bytes that are not UTF-8 would be written as other ones.
TEST(ReplayScript, AShotsFileNameHoldsNoNulAndIsUtf8) {
    using namespace std::string_literals;
    // The s suffix keeps the embedded NUL. A plain char literal would end the string at it.
    const Parsed nul = parse("shot F1 /tmp/a\0b.png"s);
    EXPECT_FALSE(nul.good);
    // The NUL is echoed as \x00 like any other control byte.
    EXPECT_EQ(nul.error, "line 7: shot: the file's name must be UTF-8 text without a NUL: shot F1 /tmp/a\\x00b.png");
}

// An editor may begin a script with a byte-order mark: skipped there, and
// anywhere else it is part of the line.
TEST(ReplayScript, AByteOrderMarkBeginningTheScriptIsSkipped) {
    // No save files and a zero cap here, which is enough for the seed and blank lines parsed
    // below.
    const session::ScriptWorld world{content::allScreens(), {}, 0, {"ja", "en"}};
    // The mark is skipped only when the line number is 1.
    const auto first = session::parseReplayLine("\xEF\xBB\xBF#seed 3", 1, world);
    ASSERT_TRUE(first && *first) << (first ? "" : first.error());
    EXPECT_EQ((*first)->kind, Kind::Seed);
    EXPECT_EQ((*first)->seed, 3u);
    // After the mark, a lone carriage return counts as a blank line and gives no command.
    const auto blank = session::parseReplayLine("\xEF\xBB\xBF\r", 1, world);
    EXPECT_TRUE(blank && !*blank);
    const auto later = session::parseReplayLine("\xEF\xBB\xBF#seed 3", 2, world);
    ASSERT_FALSE(later);
    EXPECT_EQ(later.error(), "line 2: unknown command '\xEF\xBB\xBF#seed': \xEF\xBB\xBF#seed 3");
}
