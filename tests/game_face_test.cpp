// The game's face is recognised by the names its file gives itself, in any
// language, so that a Japanese locale (where fontconfig calls it
// "IPA Pゴシック") draws without a warning; a face that really stands in
// for it is named.
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/render/font_names.h"
#include "support/replay_process.h"

using testing_support::runReplay;
using testing_support::TemporaryFolder;

namespace {

// Each record holds a platform ID, an encoding ID, a language ID and a name ID, followed by the
// string's raw bytes.
struct NameRecord {
    int platform, encoding, language, nameId;
    QByteArray bytes;
};

// Each QChar is one UTF-16 unit, written high byte first. This is the big-endian order in which
// Windows-platform names are stored, and a character outside the BMP becomes two units.
QByteArray utf16BigEndian(const QString& text) {
    QByteArray out;
    for (const QChar c : text) {
        out += static_cast<char>(c.unicode() >> 8);
        out += static_cast<char>(c.unicode() & 0xff);
    }
    return out;
}

// A font's `name` table holding the records given, as a font file stores it.
QByteArray nameTable(const std::vector<NameRecord>& records) {
    QByteArray table, storage;
    auto put16 = [&table](int value) {
        table += static_cast<char>((value >> 8) & 0xff);
        table += static_cast<char>(value & 0xff);
    };
    // The header holds format 0, the record count, and the offset of the string storage: 6 header
    // bytes plus 12 per record. With two records the storage starts at byte 30. Each record's own
    // offset counts from the start of that storage.
    put16(0);
    put16(static_cast<int>(records.size()));
    put16(6 + 12 * static_cast<int>(records.size()));
    for (const NameRecord& r : records) {
        for (int field : {r.platform, r.encoding, r.language, r.nameId, static_cast<int>(r.bytes.size()),
                          static_cast<int>(storage.size())})
            put16(field);
        storage += r.bytes;
    }
    return table + storage;
}

// Platform 3 with encoding 1 is Windows Unicode. Language 0x411 is Japanese and 0x409 is US
// English. Name ID 1 is the family, 4 the full name and 16 the typographic family. Platform 1 with
// encoding 0 is Macintosh Roman, which uses single bytes.
const NameRecord kJapaneseFamily{3, 1, 0x411, 1, utf16BigEndian(QStringLiteral("IPA Pゴシック"))};
const NameRecord kEnglishFamily{3, 1, 0x409, 1, utf16BigEndian(QStringLiteral("IPAPGothic"))};
const NameRecord kMacFamily{1, 0, 0, 1, QByteArray("IPAPGothic")};
const NameRecord kTypographicFamily{3, 1, 0x409, 16, utf16BigEndian(QStringLiteral("IPA P Gothic"))};
const NameRecord kEnglishFullName{3, 1, 0x409, 4, utf16BigEndian(QStringLiteral("IPAPGothic"))};
const NameRecord kOtherFamily{3, 1, 0x409, 1, utf16BigEndian(QStringLiteral("IPAGothic"))};

std::string fontFile(const char* family) {
    std::string file;
    // The '%{file}' format makes fc-match print just the matched file's path. The result stays
    // empty if popen fails.
    if (FILE* pipe = popen(("fc-match -f '%{file}' '" + std::string(family) + "'").c_str(), "r")) {
        char buffer[4096];
        while (std::fgets(buffer, sizeof buffer, pipe)) file += buffer;
        pclose(pipe);
    }
    return file;
}

// Japanese and American English compiled into a scratch folder (LOCPATH),
// so that the check does not depend on the locales the machine has.
struct ScratchLocales {
    TemporaryFolder folder;
    // Members are built in declaration order, so the folder exists before localedef writes into
    // it.
    bool made = std::system(("localedef -i ja_JP -f UTF-8 '" + folder.path + "/ja_JP.UTF-8' >/dev/null 2>&1 && " +
                             "localedef -i en_US -f UTF-8 '" + folder.path + "/en_US.UTF-8' >/dev/null 2>&1")
                                .c_str()) == 0;
    std::string environment(const std::string& lang) const {
        // The other locale variables are emptied so that LANG alone picks the locale, looked up
        // under LOCPATH.
        return "LOCPATH='" + folder.path + "' LC_ALL= LC_CTYPE= LC_MESSAGES= LANGUAGE= LANG=" + lang;
    }
};

const char* const kLocales[] = {"ja_JP.UTF-8", "en_US.UTF-8", "C"};

// A shot and the rows of a caption: both ask which face draws.
std::string shotScript(const std::string& folder) { return "wait 50\nrows F1.c03\nshot F1 " + folder + "/title.png\n"; }

}  // namespace

TEST(GameFace, FamilyNamesAreReadInEveryLanguageOfTheFile) {
    const struct {
        const char* what;
        std::vector<NameRecord> records;
        bool calls;
    } cases[] = {
        {"Japanese and English family names", {kJapaneseFamily, kEnglishFamily}, true},
        {"Macintosh Roman family name", {kJapaneseFamily, kMacFamily}, true},
        {"typographic family, blanks ignored", {kTypographicFamily}, true},
        {"Japanese family name only", {kJapaneseFamily}, false},
        {"full name is not a family", {kJapaneseFamily, kEnglishFullName}, false},
        {"another family", {kOtherFamily}, false},
        {"no records", {}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::nameTableCallsFamily(nameTable(c.records), u"IPAPGothic"), c.calls) << c.what;

    const QByteArray whole = nameTable({kJapaneseFamily, kEnglishFamily});
    // With two records the header and records end at byte 30. A cut at 5 splits the header, 6
    // leaves the records out, 17 splits the first record, 30 drops all the storage, and size - 1
    // drops the last name byte.
    for (qsizetype length : {0, 5, 6, 17, 30, static_cast<int>(whole.size()) - 1})
        EXPECT_FALSE(platform::nameTableCallsFamily(whole.left(length), u"IPAPGothic")) << "cut at " << length;
    QByteArray pointingOut = whole;
    // The second record starts at 18, and its offset is its sixth field, at bytes 28 and 29. Byte
    // 29 is the offset's low byte, so 0xf0 sends the offset to 240, past the table.
    pointingOut[6 + 12 + 11] = static_cast<char>(0xf0);  // the English name's offset past the end
    EXPECT_FALSE(platform::nameTableCallsFamily(pointingOut, u"IPAPGothic"));
}

TEST(GameFace, InstalledFaceDrawsWithoutAWarningUnderEveryLocale) {
    const ScratchLocales locales;
    ASSERT_TRUE(locales.made) << "localedef could not build ja_JP.UTF-8 and en_US.UTF-8 (the locales package)";
    for (const char* lang : kLocales) {
        const TemporaryFolder shots;
        // The replay's error output must not mention IPAPGothic, since a warning names it only
        // when another face stands in.
        const auto r = runReplay(shotScript(shots.path), "", "", locales.environment(lang));
        ASSERT_EQ(r.status, 0) << lang << ": " << r.errors;
        EXPECT_EQ(r.errors.find("IPAPGothic"), std::string::npos) << lang << ": " << r.errors;
        EXPECT_TRUE(std::filesystem::exists(shots.path + "/title.png")) << lang;
    }
}

TEST(GameFace, AFaceStandingInIsNamedAsTheLocaleNamesIt) {
    const std::string standIn = fontFile("IPAGothic");
    ASSERT_TRUE(std::filesystem::exists(standIn)) << "IPAGothic comes with fonts-ipafont-gothic: " << standIn;
    const ScratchLocales locales;
    ASSERT_TRUE(locales.made);
    // A font configuration that knows IPAGothic alone.
    const TemporaryFolder fonts;
    std::filesystem::create_directories(fonts.path + "/files");
    std::filesystem::create_symlink(standIn, fonts.path + "/files/ipag.ttf");
    std::ofstream(fonts.path + "/fonts.conf")
        << "<?xml version=\"1.0\"?>\n<fontconfig><dir>" << fonts.path << "/files</dir><cachedir>" << fonts.path
        << "/cache</cachedir></fontconfig>\n";
    const struct {
        const char* lang;
        const char* named;
    } cases[] = {{"ja_JP.UTF-8", "IPAゴシック"}, {"C", "IPAGothic"}};
    for (const auto& c : cases) {
        const TemporaryFolder shots;
        const auto r = runReplay(shotScript(shots.path), "", "",
                                 "FONTCONFIG_FILE='" + fonts.path + "/fonts.conf' " + locales.environment(c.lang));
        ASSERT_EQ(r.status, 0) << c.lang << ": " << r.errors;
        EXPECT_NE(r.errors.find("IPAPGothic"), std::string::npos) << c.lang << ": " << r.errors;
        EXPECT_NE(r.errors.find(std::string("代わりに ") + c.named + " で表示"), std::string::npos)
            << c.lang << ": " << r.errors;
    }
}
