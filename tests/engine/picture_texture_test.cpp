#include <deque>
#include <string>

#include "engine/scene_fixture.h"

namespace {

/// Pictures of 512 x 512 pixels, each a sprite of its own, all from one file, see-through so that none hides another.
struct PictureTextures : SceneFixture {
    PictureTextures() {
        SavePng(Bitmap(512, 512), file);
        display.pictures.Connect([this](const std::string&) {
            ++decodes;
            return Bitmap(512, 512, Rgba{90, 60, 30, 128});
        });
    }

    const Sprite* Picture(size_t index) {
        while (sprites.size() <= index)
            sprites.emplace_back("picture_" + std::to_string(sprites.size()), file, Insets{});
        return &sprites[index];
    }

    /// A frame with the picture `index` alone on the screen.
    void Show(size_t index) {
        image.SetSprite(Picture(index));
        display.Capture(scene);
    }
    /// How often the picture `index` is decoded to be shown again.
    int DecodesToShow(size_t index) {
        const int before = decodes;
        Show(index);
        return decodes - before;
    }

    std::string file = host.DataFolder() + "/picture.png";
    std::deque<Sprite> sprites;
    int decodes = 0;
    Image& image = root.AddChild("Picture").Fill().Add<Image>();
};

TEST_F(PictureTextures, ThoseDrawnLongestAgoGoOnceTheyOutgrowTheBudgetAndTheLatestStay) {
    const size_t budget = OffscreenDisplay::PictureBudget();
    Show(0);
    const size_t each = display.PictureBytes();
    ASSERT_GT(each, 0u);
    const size_t shown = budget / each * 2 + 3;
    for (size_t index = 1; index < shown; ++index) {
        Show(index);
        ASSERT_LE(display.PictureBytes(), budget) << "after picture " << index;
    }
    // Those that fit in three quarters of the budget are all there still, however the drops fell.
    const size_t kept = budget / 4 * 3 / each - 1;
    for (size_t back = 1; back <= kept; ++back) EXPECT_EQ(DecodesToShow(shown - back), 0) << back << " pictures back";
    EXPECT_EQ(DecodesToShow(0), 1);
}

TEST_F(PictureTextures, AFrameKeepsAllThePicturesThatItDrawsWhateverTheyComeTo) {
    const size_t budget = OffscreenDisplay::PictureBudget();
    Show(0);
    const size_t each = display.PictureBytes();
    const size_t count = budget / each + 4;
    for (size_t index = 1; index < count; ++index) root.AddChild("Over").Fill().Add<Image>(Picture(index));
    display.Capture(scene);
    EXPECT_EQ(display.PictureBytes(), count * each);
    EXPECT_EQ(DecodesToShow(0), 0);
    EXPECT_EQ(display.PictureBytes(), count * each);
}

}  // namespace
