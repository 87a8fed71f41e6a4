// The replay's JSON: the writer's exact bytes, and the tests' reader taking
// them back.
#include "engine/session/json.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/json_reader.h"

namespace reader = testing_support::json;
using session::json::Object;

TEST(JsonWriter, WritesKeysInTheOrderTheyCameWithEveryKindOfValue) {
    Object inner;
    // Each setter returns the object, so the calls can be chained.
    inner.number("left", -15).boolean("visible", false);
    Object line;
    line.number("t", std::uint64_t{1000000000000}).string("event", "box").null("title").object("widget", inner);
    // append copies the other object's members onto the end of this one, so {"on":true} follows
    // "widget" and an empty object adds nothing.
    line.append(Object().boolean("on", true)).append(Object());
    EXPECT_EQ(line.text(),
              R"({"t":1000000000000,"event":"box","title":null,"widget":{"left":-15,"visible":false},"on":true})");
    EXPECT_EQ(Object().text(), "{}");
    EXPECT_EQ(Object().append(Object().null("a")).text(), R"({"a":null})");
}

TEST(JsonWriter, QuotesControlsAndKeepsUtf8ButNotBrokenBytes) {
    const struct {
        std::string text, quoted;
    } cases[] = {
        {"say \"hi\"\\", R"("say \"hi\"\\")"},
        {"a\nb\r\tc\x01", R"("a\nb\r\tc\u0001")"},
        {"社長：やあ", "\"社長：やあ\""},
        {"a\xff" "b", "\"a\xEF\xBF\xBD" "b\""},              // a byte that is no UTF-8
        {"\xe3\x81", "\"\xEF\xBF\xBD\xEF\xBF\xBD\""},         // a character cut short
        {"\xed\xa0\x80", "\"\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\""},  // a surrogate
    };
    for (const auto& c : cases) EXPECT_EQ(session::json::quote(c.text), c.quoted) << c.text;
}

TEST(JsonReader, ReadsBackWhatTheWriterWrote) {
    // Braces, quotes, a backslash, control bytes, commas and colons inside the caption must all
    // survive the round trip.
    const std::string caption = "}{\"\\\n\t\x01 ,: 邪水仕入れ";
    Object widget;
    widget.string("kind", "label").string("caption", caption).boolean("visible", true).number("left", -40000);
    const std::string text = Object().object("w", widget).null("picture").text();

    const reader::Value line = reader::parse(text);
    const reader::Value& w = line["w"];
    EXPECT_EQ(w["caption"].string(), caption);
    EXPECT_TRUE(w["visible"].boolean());
    EXPECT_EQ(w["left"].number(), -40000);
    EXPECT_TRUE(line["picture"].isNull());
    EXPECT_EQ(w.source(), widget.text());  // the whole object, braces inside strings and all
    ASSERT_EQ(line.members().size(), 2u);
    EXPECT_EQ(line.members()[0].first, "w");
    // find returns null for a missing key, while operator[] throws out_of_range; reading a number
    // as a string throws logic_error.
    EXPECT_EQ(line.find("nothing"), nullptr);
    EXPECT_THROW(line["nothing"], std::out_of_range);
    EXPECT_THROW(w["left"].string(), std::logic_error);
}

TEST(JsonReader, ReadsEscapesNumbersAndArraysOfOtherWriters) {
    const reader::Value v = reader::parse(R"( {"s":"\u00e9\u3042\ud83d\ude00\/","n":[0,-1.5e2,3E+1],"e":{},"a":[]} )");
    // A surrogate pair becomes one four-byte character, and \/ becomes a plain slash.
    EXPECT_EQ(v["s"].string(), "é\xe3\x81\x82\xF0\x9F\x98\x80/");
    const auto& n = v["n"].items();
    ASSERT_EQ(n.size(), 3u);
    EXPECT_EQ(n[0].number(), 0);
    // -1.5e2 reads as -150 and 3E+1 as 30.
    EXPECT_EQ(n[1].number(), -150);
    EXPECT_EQ(n[2].number(), 30);
    EXPECT_TRUE(v["e"].members().empty());
    EXPECT_TRUE(v["a"].items().empty());
}

TEST(JsonReader, RefusesTextThatIsNotOneJsonValue) {
    // Each of these is refused: empty text, unclosed input, a trailing comma, a missing colon, a
    // misspelt literal, a raw newline inside a string, an unknown escape, a lone high surrogate, a
    // leading zero, a bare minus sign, a dot with no digits after it, and text after the value.
    for (const char* bad : {"", "{", R"({"a":1,})", R"({"a" 1})", R"({"a":tru})", R"("open)", "\"a\nb\"",
                            R"("\x")", R"("\ud800")", "01", "-", "1.", R"({"a":1} x)", "{}{}"})
        EXPECT_THROW(reader::parse(bad), std::invalid_argument) << bad;
}
