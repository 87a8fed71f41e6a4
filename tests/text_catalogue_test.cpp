// The catalogue of texts: its compiler reads the PO it is written in and
// refuses anything else, every text is whole once its placeholders are
// filled, and every text fits where it is shown, in that widget's font at
// that widget's width, or at the boxes' width.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "content/texts.h"
#include "support/catalogue_fit.h"
#include "support/replay_process.h"

namespace {

using content::catalogue::Entry;
using testing_support::placeholdersOf;

std::string readWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Compiled {
    int status;
    std::string errors, ids, table, pieces;
};

// The catalogue compiled alone, or with an English translation of it.
Compiled compile(const std::string& catalogue, const std::string& english = "") {
    const testing_support::TemporaryFolder scratch;
    const std::string source = scratch.path + "/texts.pot", out = scratch.path + "/out", errors = scratch.path + "/errors";
    const std::string translation = scratch.path + "/en.po";
    std::ofstream(source) << catalogue;
    if (!english.empty()) std::ofstream(translation) << english;
    std::system(("mkdir -p '" + out + "/text'").c_str());
    const int status = std::system(("'" NORUFEN_TEXT_CATALOGUE "' '" + source + "' '" + out + "'" +
                                    (english.empty() ? "" : " '" + translation + "'") + " 2>'" + errors + "'")
                                       .c_str());
    return {WEXITSTATUS(status), readWhole(errors), readWhole(out + "/text/ids.h"), readWhole(out + "/text_table.cpp"),
            readWhole(out + "/fixed_texts.txt")};
}

}  // namespace

// The PO the catalogue is written in: the header skipped, strings continued
// over lines, escapes read, the extracted comment kept as where the text is
// shown; each fixed piece between placeholders listed once a line for the
// phrase breaks, ASCII-only pieces left out.
TEST(TextCatalogue, CompilesThePoItIsWrittenIn) {
    const Compiled c = compile(
        "# a comment\nmsgid \"\"\nmsgstr \"\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
        "#. F2.li\nmsgctxt \"shop.line.1\"\nmsgid \"店長：\\\"一\\\"\"\nmsgstr \"\"\n\n"
        "#. box\n#: somewhere.cpp:1\nmsgctxt \"message.two-part\"\nmsgid \"\"\n\"一行目\\n\"\n\"{name}の値（{value}）\"\nmsgstr \"\"\n");
    ASSERT_EQ(c.status, 0) << c.errors;
    EXPECT_NE(c.ids.find("inline constexpr TextId shop_line_1{0};"), std::string::npos) << c.ids;
    EXPECT_NE(c.ids.find("inline constexpr TextId message_two_part{1};"), std::string::npos) << c.ids;
    EXPECT_NE(c.table.find(R"({"shop.line.1", "店長：\"一\"", "F2.li"},)"), std::string::npos) << c.table;
    EXPECT_NE(c.table.find(R"({"message.two-part", "一行目\012{name}の値（{value}）", "box"},)"), std::string::npos) << c.table;
    EXPECT_EQ(c.pieces, "の値（\n一行目\n店長：\"一\"\n）\n");
}

TEST(TextCatalogue, RefusesWhatItDoesNotRead) {
    const std::string good = "#. box\nmsgctxt \"a.b\"\nmsgid \"一\"\nmsgstr \"\"\n";
    const std::pair<std::string, std::string> cases[] = {
        {"#. box\nmsgid \"一\"\nmsgstr \"\"\n", "without msgctxt"},
        {good + "\n" + good, "a second text named a.b"},
        {"#. box\nmsgctxt \"a.b\"\nmsgid \"一\\q\"\nmsgstr \"\"\n", "unknown escape"},
        {"#. box\nmsgctxt \"a.b\"\nmsgid \"一\n", "not closed"},
        {"#. box\nmsgctxt \"a.b\"\nmsgid \"一\"\n", "without msgstr"},
        {"msgctxt \"a.b\"\nmsgid \"一\"\nmsgstr \"\"\n", "no #. line"},
        {"#. box\nmsgctxt \"a b\"\nmsgid \"一\"\nmsgstr \"\"\n", "a context may hold only"},
        {"#. box\nmsgctxt \"a.b\"\nmsgid \"一{Name}\"\nmsgstr \"\"\n", "small letters"},
        {"#. box\nmsgctxt \"a.b\"\nmsgid \"一{name\"\nmsgstr \"\"\n", "not closed"},
        {"#. box\nmsgctxt \"a.b\"\nmsgid_plural \"一\"\nmsgstr \"\"\n", "not a line of the catalogue"},
    };
    for (const auto& [catalogue, why] : cases) {
        const Compiled c = compile(catalogue);
        EXPECT_EQ(c.status, 1) << catalogue;
        EXPECT_NE(c.errors.find(why), std::string::npos) << c.errors;
    }
}

// A translation becomes a second table in the template's order, whatever
// its own; it must hold each text of the template once, with the
// template's msgid and the same placeholders, or the build stops at its line.
TEST(TextCatalogue, CompilesAnEnglishTableCheckedAgainstTheTemplate) {
    const std::string pot = "#. box\nmsgctxt \"a.b\"\nmsgid \"一{n}\"\nmsgstr \"\"\n\n"
                            "#. box\nmsgctxt \"a.c\"\nmsgid \"二\"\nmsgstr \"\"\n";
    const auto entry = [](const char* context, const char* id, const char* english) {
        return std::string("msgctxt \"") + context + "\"\nmsgid \"" + id + "\"\nmsgstr \"" + english + "\"\n\n";
    };
    const Compiled good = compile(pot, entry("a.c", "二", "two") + entry("a.b", "一{n}", "one {n}"));
    ASSERT_EQ(good.status, 0) << good.errors;
    EXPECT_NE(good.table.find("kEnglish[] = {\n    {\"a.b\", \"one {n}\", \"box\"},\n    {\"a.c\", \"two\", \"box\"},"),
              std::string::npos)
        << good.table;
    const std::pair<std::string, std::string> cases[] = {
        {entry("a.b", "一{n}", "one {n}"), "texts.pot:7: no translation has an entry for a.c"},
        {entry("a.b", "一{n}", "one {n}") + entry("a.c", "二", "two") + entry("a.d", "三", "three"),
         "en.po:9: a text the template does not have: a.d"},
        {entry("a.b", "一{n}", "one {n}") + entry("a.c", "二つ", "two"), "en.po:5: the msgid of a.c is not the template's"},
        {entry("a.b", "一{n}", "one {m}") + entry("a.c", "二", "two"), "en.po:1: the placeholders of a.b are not"},
        {entry("a.b", "一{n}", "one") + entry("a.c", "二", "two"), "en.po:1: the placeholders of a.b are not"},
        {entry("a.b", "一{n}", "one {n}") + entry("a.c", "二", ""), "en.po:5: no translation of a.c"},
        {entry("a.b", "一{n}", "one {n}") + entry("a.b", "一{n}", "one {n}"), "en.po:5: a second text named a.b"},
    };
    for (const auto& [english, why] : cases) {
        const Compiled c = compile(pot, english);
        EXPECT_EQ(c.status, 1) << english;
        EXPECT_NE(c.errors.find(why), std::string::npos) << c.errors;
    }
}

// Filling a text's declared placeholders leaves no brace; a placeholder
// left without a filling stays as written, for this test to find.
TEST(TextCatalogue, EveryTextIsWholeOnceItsPlaceholdersAreFilled) {
    ASSERT_GT(content::catalogue::all().size(), 250u);
    std::set<std::string_view> contexts;
    for (const Entry& entry : content::catalogue::all()) {
        EXPECT_TRUE(contexts.insert(entry.context).second) << entry.context;
        const std::vector<std::string> names = placeholdersOf(entry.words);
        std::string filled(entry.words);
        for (const std::string& name : names) filled = content::fill(filled, {{name, "x"}});
        EXPECT_EQ(filled.find_first_of("{}"), std::string::npos) << entry.context << ": " << filled;
    }
    EXPECT_EQ(content::fill("{a}と{b}と{a}", {{"a", "一"}, {"b", "二"}}), "一と二と一");
    EXPECT_EQ(content::fill("{a}と{b}", {{"a", "一"}}), "一と{b}");
    // A text filled often: its values in the order of its names, whatever
    // the order the words put them in; a name it lacks is left as written.
    std::string reused = "something longer than the result";
    const content::FilledText status(text::music_status, {"count", "ms"});
    status.fillInto(reused, {"3", "12"});
    EXPECT_EQ(reused, "ただいま12(ms)演奏中！(3回目)");
    const content::FilledText half(text::music_status, {"ms"});
    half.fillInto(reused, {"12"});
    EXPECT_EQ(reused, "ただいま12(ms)演奏中！({count}回目)");
}

namespace {

// The id an entry's context is named by in code: "shop.castle.306.5" is
// shop_castle_306_5.
std::string identifierOf(std::string_view context) {
    std::string id(context);
    for (char& c : id)
        if (c == '.' || c == '-') c = '_';
    return id;
}

// Every call of fill or fillInto in the game's sources: the ids it may
// fill (both arms of a choice) and the placeholder names it fills.
struct FillCall {
    std::string where;
    std::vector<std::string> ids;
    std::set<std::string> names;
};

std::vector<FillCall> fillCalls() {
    std::vector<FillCall> calls;
    const std::regex id(R"(text::(\w+))"), name(R"re(\{"(\w+)",)re");
    for (const char* folder : {"content", "game", "platform"}) {
        for (const auto& file : std::filesystem::recursive_directory_iterator(std::string(NORUFEN_SOURCE_DIR) + "/" + folder)) {
            if (file.path().extension() != ".cpp" && file.path().extension() != ".h") continue;
            if (file.path().stem() == "texts") continue;  // the functions themselves
            const std::string source = readWhole(file.path().string());
            const std::regex call(R"(\bfill(Into)?\((\s*text::|[^;{]*\?\s*text::|\w+,\s*text::))");
            for (auto it = std::sregex_iterator(source.begin(), source.end(), call); it != std::sregex_iterator(); ++it) {
                // The call's whole argument list, to its closing bracket.
                std::size_t at = static_cast<std::size_t>(it->position()) + it->str().find('(') + 1;
                const std::size_t begin = at;
                for (int depth = 1; at < source.size() && depth > 0; ++at) depth += source[at] == '(' ? 1 : source[at] == ')' ? -1 : 0;
                const std::string arguments = source.substr(begin, at - begin);
                const std::size_t fillings = arguments.find("{{");
                FillCall found{file.path().filename().string(), {}, {}};
                const std::string head = arguments.substr(0, fillings);
                for (auto i = std::sregex_iterator(head.begin(), head.end(), id); i != std::sregex_iterator(); ++i)
                    found.ids.push_back((*i)[1]);
                if (fillings != std::string::npos) {
                    const std::string tail = arguments.substr(fillings);
                    for (auto n = std::sregex_iterator(tail.begin(), tail.end(), name); n != std::sregex_iterator(); ++n)
                        found.names.insert((*n)[1]);
                }
                calls.push_back(found);
            }
            // A text filled often names its placeholders once, when it is made.
            const std::regex made(R"re(FilledText\s+\w+\(\s*text::(\w+),\s*\{([^}]*)\}\))re"), quoted(R"re("(\w+)")re");
            for (auto it = std::sregex_iterator(source.begin(), source.end(), made); it != std::sregex_iterator(); ++it) {
                FillCall found{file.path().filename().string(), {(*it)[1]}, {}};
                const std::string names = (*it)[2];
                for (auto n = std::sregex_iterator(names.begin(), names.end(), quoted); n != std::sregex_iterator(); ++n)
                    found.names.insert((*n)[1]);
                calls.push_back(found);
            }
        }
    }
    return calls;
}

}  // namespace

// Each call fills exactly the placeholders of the texts it names, and every
// text with placeholders is filled somewhere: a misspelt or forgotten name
// would show the player its braces. Read from the sources, so a call names
// its texts within its brackets (text::a, or cond ? text::a : text::b), and
// a FilledText its text and names where it is made.
TEST(TextCatalogue, EveryPlaceholderIsFilledByTheTextsUsers) {
    std::map<std::string, std::set<std::string>> placeholders;
    for (const Entry& entry : content::catalogue::all()) {
        const std::vector<std::string> names = placeholdersOf(entry.words);
        placeholders[identifierOf(entry.context)] = {names.begin(), names.end()};
    }
    std::set<std::string> filled;
    const std::vector<FillCall> calls = fillCalls();
    ASSERT_GT(calls.size(), 20u);
    for (const FillCall& call : calls) {
        ASSERT_FALSE(call.ids.empty()) << call.where;
        for (const std::string& id : call.ids) {
            ASSERT_TRUE(placeholders.contains(id)) << id << " in " << call.where;
            EXPECT_EQ(call.names, placeholders[id]) << id << " in " << call.where;
            filled.insert(id);
        }
    }
    for (const auto& [id, names] : placeholders)
        if (!names.empty()) {
            EXPECT_TRUE(filled.contains(id)) << id << " has placeholders but is never filled";
        }
}

TEST(TextCatalogue, EveryTextFitsWhereItIsShown) { testing_support::expectEveryTextFitsWhereItIsShown(); }
