// The pictures: every catalogued file is there at its size, and the start-up
// refuses a missing one by name.
#include <QGuiApplication>
#include <QImageReader>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "content/picture_catalogue.h"
#include "platform/files/data_folder.h"
#include "platform/render/picture_header.h"
#include "platform/render/picture_library.h"
#include "support/replay_process.h"

TEST(Pictures, EveryCataloguedPictureLoadsAtItsSize) {
    // The catalogue size is pinned, so an entry added or dropped fails here before any picture is
    // looked at.
    EXPECT_EQ(content::pictureCatalogue().size(), 43u);
    platform::PictureLibrary library;
    // The load result converts to bool and carries error() text on failure; EXPECT rather than
    // ASSERT lets every missing name still be reported below.
    const auto loaded = library.load(platform::findDataFolder() / "pictures");
    EXPECT_TRUE(loaded) << loaded.error();
    for (const auto& entry : content::pictureCatalogue()) {
        const QImage* image = library.find(std::string(entry.name));
        // ASSERT ends the test at the first missing name, because the next line dereferences the
        // image.
        ASSERT_NE(image, nullptr) << entry.name;
        EXPECT_EQ(image->size(), QSize(entry.width, entry.height)) << entry.name;
    }
}

TEST(Pictures, AMissingPictureIsNamed) {
    const testing_support::TemporaryFolder scratch;
    const std::string& folder = scratch.path;
    for (const auto& entry : content::pictureCatalogue()) {
        // Every catalogued file except sya is copied, so the load must fail on that one file and
        // name its full path.
        if (entry.name == "sya") continue;
        std::filesystem::copy_file(platform::findDataFolder() / "pictures" / content::pictureFileName(entry),
                                   std::filesystem::path(folder) / content::pictureFileName(entry));
    }
    platform::PictureLibrary library;
    const auto loaded = library.load(folder);
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.error(), "絵のファイル " + (std::filesystem::path(folder) / "sya.png").string() +
                         " が読めません（ないか、画像ではありません）");
}

TEST(Pictures, APictureCutShortStopsTheLoadByName) {
    namespace fs = std::filesystem;
    // Copy removes its folder with everything in it when the test ends, including when an ASSERT
    // returns early.
    struct Copy {
        fs::path path = testing_support::temporaryFolder();
        ~Copy() { fs::remove_all(path); }
    } copy;
    const fs::path& folder = copy.path;
    const fs::path installed = platform::findDataFolder() / "pictures";
    // The whole installed folder is copied so that each case damages just one file among otherwise
    // good ones.
    fs::copy(installed, folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // How much of the file is kept: half, or all but its closing mark.
    const struct {
        const char* file;
        int keepPercent;
        int dropBytes;
    } cases[] = {
        {"ham.jpg", 50, 0}, {"s3e.jpg", 90, 0}, {"ham.jpg", 100, 2},
        {"t1.png", 50, 0},  {"ed3.png", 95, 0}, {"sya.png", 100, 12},
    };
    for (const auto& c : cases) {
        const fs::path damaged = folder / c.file;
        const auto size = fs::file_size(installed / c.file);
        // With 10000 bytes installed: {50, 0} keeps 5000 bytes, and {100, 12} keeps 9988, losing
        // only the end of the file.
        fs::resize_file(damaged, size * c.keepPercent / 100 - c.dropBytes);
        platform::PictureLibrary library;
        // The check finds it without decoding anything.
        library.catalogue(folder);
        const auto checked = library.check();
        ASSERT_FALSE(checked) << c.file << " " << c.keepPercent << "% -" << c.dropBytes;
        EXPECT_NE(checked.error().find(c.file), std::string::npos) << checked.error();
        // The original is restored before the next case, so each case sees exactly one damaged
        // file; ham.jpg is cut twice in different ways.
        fs::copy_file(installed / c.file, damaged, fs::copy_options::overwrite_existing);
    }
    platform::PictureLibrary whole;
    // A full load after the loop shows that the restores left the folder whole.
    const auto loaded = whole.load(folder);
    EXPECT_TRUE(loaded) << loaded.error();
}

TEST(Pictures, SomethingThatIsNotAPlainFileIsRefusedAtOnceByName) {
    namespace fs = std::filesystem;
    const testing_support::TemporaryFolder scratch;
    const fs::path folder = scratch.path;
    fs::copy(platform::findDataFolder() / "pictures", folder, fs::copy_options::recursive);
    // An ASSERT inside a make lambda returns only from that lambda, so the loop goes on with the
    // failure recorded.
    const struct {
        const char* what;
        void (*make)(const fs::path&);
    } cases[] = {
        {"a FIFO", [](const fs::path& at) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }},
        {"a link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"a huge file", [](const fs::path& at) { std::ofstream(at) << "x"; fs::resize_file(at, 3ull << 30); }},
    };
    for (const auto& c : cases) {
        // The previous case's t1.png is removed first, because mkfifo and create_symlink fail on a
        // path that already exists.
        fs::remove(folder / "t1.png");
        c.make(folder / "t1.png");
        platform::PictureLibrary library;
        library.catalogue(folder);
        const auto checked = library.check();
        ASSERT_FALSE(checked) << c.what;  // and never waits on it
        EXPECT_NE(checked.error().find("t1.png"), std::string::npos) << c.what << ": " << checked.error();
    }
}

// The start-up reads each picture's header by hand: it must say what Qt's
// reader says, and nothing at all for a header it cannot finish.
TEST(Pictures, AHeaderReadByHandSaysWhatTheImageReaderSays) {
    namespace fs = std::filesystem;
    const fs::path installed = platform::findDataFolder() / "pictures";
    for (const auto& entry : content::pictureCatalogue()) {
        const fs::path file = installed / content::pictureFileName(entry);
        // Each header is compared with QImageReader for both size and format, which covers every
        // catalogued file.
        const auto header = platform::readPictureHeader(file);
        ASSERT_TRUE(header) << file;
        QImageReader reader(QString::fromStdString(file.string()));
        EXPECT_EQ(header->size, reader.size()) << file;
        EXPECT_EQ(header->format, reader.format()) << file;
    }
    const testing_support::TemporaryFolder scratch;
    // The length form of std::string keeps the embedded zero bytes, which a plain literal would
    // cut off at the first \0.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string("\0\0\0\x0dIHDR", 8);
    const struct {
        const char* what;
        std::string bytes;
    } cut[] = {
        {"an empty file", ""},
        {"a PNG cut inside its IHDR chunk", png + std::string("\0\0\x01", 3)},
        {"a JPEG with no frame header before its data", std::string("\xff\xd8\xff\xda\0\x02", 6)},
        {"a JPEG cut inside a segment's length", std::string("\xff\xd8\xff\xe0\0", 5)},
        {"text", "not a picture at all"},
    };
    for (const auto& c : cut) {
        const fs::path file = fs::path(scratch.path) / "cut";
        // Every case overwrites the same file, and the temporary stream closes at the end of this
        // statement, so the bytes are on disk before the header is read.
        std::ofstream(file, std::ios::binary) << c.bytes;
        EXPECT_FALSE(platform::readPictureHeader(file)) << c.what;
    }
}

int main(int argc, char** argv) {
    // The platform is chosen when QGuiApplication is built, so offscreen is set first to let the
    // tests run with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // RUN_ALL_TESTS returns zero only when every test passed, and that becomes the process's exit
    // status.
    return RUN_ALL_TESTS();
}
