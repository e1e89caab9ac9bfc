/*
 * Walks the default resource folder and its subfolders, comparing the size read from each .png or
 * .jpg header with that of the decoded bitmap.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "base/test_host.h"
#include "engine/desktop/offscreen_display.h"
#include "engine/render/picture_header.h"

namespace {

TEST(ShippedPictures, EachHeaderGivesTheSizeThatDecodingGives) {
    const TestHost host;
    OffscreenDisplay display;
    int checked = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DesktopHost::DefaultResourceFolder())) {
        const std::string extension = entry.path().extension().string();
        if (extension != ".png" && extension != ".jpg") continue;
        const std::string file = entry.path().string();
        const Bitmap decoded = display.pictures.Take(file);
        // Ends the whole test, as an empty bitmap has no size worth comparing.
        ASSERT_FALSE(decoded.Empty()) << file;
        EXPECT_EQ(ReadPictureSize(file), (PictureSize{decoded.width, decoded.height})) << file;
        ++checked;
    }
    // Keeps a folder without pictures from passing unchecked: 100 fail, 101 pass.
    EXPECT_GT(checked, 100);
}

}  // namespace
