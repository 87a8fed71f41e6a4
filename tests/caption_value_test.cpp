/*
 * Tests for turning numbers into caption text and back. Doubles are written with fifteen
 * significant digits, in plain decimal where that fits and with an 'E' exponent beyond that.
 * Singles and whole numbers are written too. Reading text back takes the leading number, while
 * parseNumber rejects any trailing characters. Whole values round half to even, floor toward minus
 * infinity, and stay within 32 bits.
 */
#include "engine/caption_value.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;

// 1/3 keeps fifteen threes after the point, and 0.1+0.2 (0.30000000000000004) rounds to 0.3.
// 123456789.123456789 has nine integer digits, which leaves six decimals, so it ends in .123457.
TEST(NumberToText, WritesFifteenSignificantDigitsInPlainDecimal) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},
        {2000, "2000"},
        {-200, "-200"},
        {1999.5, "1999.5"},
        {1.0 / 3.0, "0.333333333333333"},
        {0.1 + 0.2, "0.3"},
        {999999999999999.0, "999999999999999"},
        {0.0001, "0.0001"},
        {-0.5, "-0.5"},
        {123456789.123456789, "123456789.123457"},
    };
    for (const auto& c : cases) EXPECT_EQ(numberToText(c.value), c.text) << c.value;
}

TEST(NumberToText, OutsidePlainRangeUsesAnExponentThatReadsBack) {
    // 1e15 needs sixteen digits, so it is past the plain range. The written text must read back to
    // itself and lie within a relative error of 1e-14.
    for (double value : {1e15, 1.5e20, -2.25e-7, 0.00001234, 1e300}) {
        const std::string text = numberToText(value);
        EXPECT_NE(text.find('E'), std::string::npos) << text;
        EXPECT_EQ(numberToText(textToNumber(text)), text);
        EXPECT_NEAR(textToNumber(text), value, std::fabs(value) * 1e-14);
    }
}

TEST(NumberToText, SingleAndWholeNumbers) {
    EXPECT_EQ(singleToText(29.0f), "29");
    EXPECT_EQ(singleToText(0.1f), "0.1");
    EXPECT_EQ(wholeToText(999999), "999999");
    EXPECT_EQ(wholeToText(-200), "-200");
}

TEST(TextToNumber, ReadsBackEverythingWrittenAndIgnoresBlanks) {
    EXPECT_EQ(textToNumber(numberToText(999999999999999.0)), 999999999999999.0);
    EXPECT_EQ(textToNumber(numberToText(0.1 + 0.2)), 0.3);
    EXPECT_EQ(textToNumber("  42 "), 42);
    EXPECT_EQ(textToNumber("-1.5e3"), -1500);
    EXPECT_EQ(textToNumber("+.5"), 0.5);
    EXPECT_EQ(textToNumber("12abc"), 12);  // the number at the start
    EXPECT_EQ(textToNumber("abc"), 0);
    EXPECT_EQ(textToNumber(""), 0);
    // textToNumber yields 0 when no number leads the text. parseNumber instead reports failure for
    // both the trailing letters and the empty text, yet still allows surrounding blanks.
    EXPECT_FALSE(parseNumber("12abc"));
    EXPECT_FALSE(parseNumber(""));
    EXPECT_EQ(parseNumber(" 7 "), 7);
}

TEST(WholeNumbers, RoundHalfToEvenAndFloor) {
    EXPECT_EQ(roundHalfEven(2.5), 2);
    EXPECT_EQ(roundHalfEven(3.5), 4);
    EXPECT_EQ(roundHalfEven(-2.5), -2);
    EXPECT_EQ(roundHalfEven(1977.5), 1978);
    EXPECT_EQ(roundHalfEven(2.6), 3);
    EXPECT_EQ(floorValue(29.99), 29);
    EXPECT_EQ(floorValue(-0.5), -1);
    // Text is rounded half to even as well. INT32_MIN is accepted, and 2147483648, one past
    // INT32_MAX, is rejected.
    EXPECT_EQ(textToWhole("2.5"), 2);
    EXPECT_EQ(textToWhole("-2147483648"), INT32_MIN);
    EXPECT_FALSE(textToWhole("2147483648"));
}
