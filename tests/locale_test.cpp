// Numbers read and write the same under every locale: a German one, whose
// decimal separator is the comma, changes nothing the game shows or saves.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "engine/caption_value.h"
#include "support/replay_process.h"

namespace {

using testing_support::TemporaryFolder;

// A comma-decimal locale compiled into a scratch folder (LOCPATH), so the
// test does not depend on the locales the machine happens to have.
struct CommaLocale {
    TemporaryFolder folder;
    bool made = std::system(("localedef -i de_DE -f UTF-8 '" + folder.path + "/de_DE.UTF-8' >/dev/null 2>&1").c_str()) == 0;
    std::string environment() const { return "LOCPATH='" + folder.path + "' LC_ALL=de_DE.UTF-8"; }
};

std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(Locale, ConversionsIgnoreACommaDecimalLocale) {
    CommaLocale comma;
    if (!comma.made) GTEST_SKIP() << "localedef could not build de_DE.UTF-8; the locale test cannot run here";
    setenv("LOCPATH", comma.folder.path.c_str(), 1);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
    EXPECT_EQ(engine::textToNumber("1999.5"), 1999.5);
    EXPECT_EQ(engine::textToNumber("0.5"), 0.5);
    EXPECT_EQ(engine::textToNumber("1.5E+15"), 1.5e15);
    EXPECT_EQ(engine::parseNumber("2.5"), 2.5);
    EXPECT_EQ(engine::numberToText(1999.5), "1999.5");
    EXPECT_EQ(engine::numberToText(1.0 / 3.0), "0.333333333333333");
    EXPECT_EQ(engine::numberToText(1.5e15), "1.5E+15");
    EXPECT_EQ(engine::singleToText(29.0f), "29");
    std::setlocale(LC_ALL, "C");
    unsetenv("LOCPATH");
}

TEST(Locale, AMonthOfBusinessItsShotAndItsSaveAreTheSameUnderEveryLocale) {
    CommaLocale comma;
    if (!comma.made) GTEST_SKIP() << "localedef could not build de_DE.UTF-8; the locale test cannot run here";
    TemporaryFolder shots;
    // A month of free-mode business, saved at the end: the typed orders (a
    // fractional one refused), sales, thefts, wear and the save's rounding
    // all go through the conversions.
    auto script = [&](const std::string& name) {
        std::string s = "autoanswer on\nwait 50\nclick F1.Command5\nwait 20\ninput 150.5\nclick F2.Command3\n"
                        "input 150\nclick F2.Command3\ninput 60\nclick F2.Command2\nclick F2.Command1\n";
        for (int day = 0; day < 30; ++day) s += "click F2.Command4\nwait 7\n";
        s += "answer yes\nclick F2.Command5\ndump\nshot F2 " + shots.path + "/" + name + ".png\n";
        return s;
    };
    TemporaryFolder plainSaves, germanSaves;
    const auto plain = testing_support::runReplay(script("c"), "", plainSaves.path, "LC_ALL=C");
    const auto german = testing_support::runReplay(script("de"), "", germanSaves.path, comma.environment());
    ASSERT_EQ(plain.status, 0) << plain.errors;
    ASSERT_EQ(german.status, 0) << german.errors;
    EXPECT_EQ(plain.lines, german.lines);
    EXPECT_EQ(fileText(shots.path + "/c.png"), fileText(shots.path + "/de.png"));
    EXPECT_EQ(fileText(plainSaves.path + "/コルメ.dat"), fileText(germanSaves.path + "/コルメ.dat"));
    EXPECT_FALSE(fileText(plainSaves.path + "/コルメ.dat").empty());
}
