// The pictures: every catalogued file is there at its size, and the start-up
// refuses a missing one by name.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <filesystem>

#include "app/picture_catalogue.h"
#include "platform/data_folder.h"
#include "platform/qt/picture_library.h"
#include "support/replay_process.h"

TEST(Pictures, EveryCataloguedPictureLoadsAtItsSize) {
    EXPECT_EQ(app::pictureCatalogue().size(), 43u);
    platform::PictureLibrary library;
    std::string error;
    EXPECT_TRUE(library.load(platform::findDataFolder() / "pictures", error)) << error;
    for (const auto& entry : app::pictureCatalogue()) {
        const QImage* image = library.find(std::string(entry.name));
        ASSERT_NE(image, nullptr) << entry.name;
        EXPECT_EQ(image->size(), QSize(entry.width, entry.height)) << entry.name;
    }
}

TEST(Pictures, AMissingPictureIsNamed) {
    const testing_support::TemporaryFolder scratch;
    const std::string& folder = scratch.path;
    for (const auto& entry : app::pictureCatalogue()) {
        if (entry.name == "sya") continue;
        std::filesystem::copy_file(platform::findDataFolder() / "pictures" / app::pictureFileName(entry),
                                   std::filesystem::path(folder) / app::pictureFileName(entry));
    }
    platform::PictureLibrary library;
    std::string error;
    EXPECT_FALSE(library.load(folder, error));
    EXPECT_NE(error.find("sya.png"), std::string::npos) << error;
}

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
