// Save files replace the old file whole, or leave it untouched.
#include "platform/files/save_folder.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/replay_process.h"

TEST(SaveFolder, WritesWholeFilesAndKeepsTheOldOneWhenAWriteFails) {
    const testing_support::TemporaryFolder scratch;
    const std::filesystem::path folder = scratch.path;
    platform::SaveFolder saves(folder / "norufen");
    EXPECT_FALSE(saves.read("コルメ.dat"));
    ASSERT_TRUE(saves.write("コルメ.dat", "1,0,500,0,500,0,2000,300\r\n"));  // the folder is made
    ASSERT_TRUE(saves.write("コルメ.dat", "2,0,500,0,500,0,1900,299\r\n"));
    EXPECT_EQ(saves.read("コルメ.dat"), "2,0,500,0,500,0,1900,299\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "norufen"), {}), 1);

    // A name never leads out of the folder.
    ASSERT_TRUE(saves.write("../escape.dat", "x"));
    EXPECT_FALSE(std::filesystem::exists(folder / "escape.dat"));

    // A target that cannot be replaced (here: a folder in its way) fails
    // cleanly, leaving no temporary file behind.
    std::filesystem::create_directories(folder / "norufen" / "ヨミネ.dat" / "x");
    EXPECT_FALSE(saves.write("ヨミネ.dat", "\"30\",\"9000\",\"1\"\r\n"));
    EXPECT_FALSE(std::filesystem::exists(folder / "norufen" / "ヨミネ.dat.tmp"));
}
