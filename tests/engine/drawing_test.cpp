/*
 * Paints small scenes and compares the colours at chosen points with short strings such as "F00".
 * The fixture lays a black sheet under everything, and ColorsAt captures the scene anew on each
 * call, so a test can change a node and look again. Other tests look at the vertices painted, at
 * whether a new frame is asked for, and at plain arithmetic on places and colours. Scene
 * coordinates grow upwards, while rows of pixels grow downwards.
 */
#include "engine/scene_fixture.h"

namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

struct Drawing : SceneFixture {
    Drawing() { root.AddChild("Paper").Add<Image>(kBlack); }

    /// The colours at these points of the screen, with each channel rounded to 0, 8 or F.
    std::string ColorsAt(std::initializer_list<Vec2> points) {
        const Bitmap picture = display.Capture(scene);
        std::string colors;
        for (const Vec2 point : points) {
            const PixelRect place = display.ToPixels(Rect::At(point, {}));
            const Rgba pixel = picture.At(place.x, place.y);
            if (!colors.empty()) colors += ' ';
            // Dividing by 64 gives 0 to 3: below 64 is 0, 64 to 191 is 8, and from 192 on is F.
            // Half of 255 is thus 8, whichever way it was rounded.
            for (const int channel : {pixel.r, pixel.g, pixel.b}) colors += "088F"[channel / 64];
        }
        return colors;
    }
};

TEST_F(Drawing, OrderMasksAndFadingShowOnTheScreen) {
    Box(root, {0, 0, 100, 100}).SetSortOrder(1).Add<Image>(kBlue);
    Node& mask = Box(root, {0, 0, 300, 100}).SetClipsChildren(true).SetAlpha(0.5f);
    Box(mask, {0, 0, 600, 100}).Add<Image>(kRed);
    Box(root, {400, 0, 800, 100}).Add<Image>(kGreen).SetFill(0.5f);
    // Blue lies in front by its sort order, though the mask was added later. Red at half alpha
    // over black gives 800 and is cut off at 300. Green filled by half ends at 600.
    EXPECT_EQ(ColorsAt({{50, 50}, {250, 50}, {350, 50}, {550, 50}, {650, 50}}), "00F 800 000 0F0 000");
}

TEST_F(Drawing, SpritesAreUprightSlicedAndKeptInProportion) {
    Bitmap pixels(40, 40, kGreen.ToRgba());
    // Makes the 10 by 10 pixels at the top left red, since row 0 is the top one.
    for (int i = 0; i < 100; ++i) pixels.At(i % 10, i / 10) = kRed.ToRgba();
    const std::string file = host.DataFolder() + "/corner.png";
    SavePng(pixels, file);
    const Sprite topLeftRed("corner", file, Insets::All(10));

    Box(root, {0, 0, 400, 400}).Add<Image>(&topLeftRed);
    Box(root, {500, 0, 900, 200}).Add<Image>(&topLeftRed).SetKeepAspect();
    const Sprite* redOnTop = MakeSprite("redOnTop", 8, 8, [](float, float v) { return v > 0.5f ? kRed : kBlue; });
    Box(root, {0, 500, 100, 600}).Add<Image>(redOnTop);
    // Slicing keeps the red corner small, so (30, 370) is green; stretched tenfold it would be
    // red. Kept in proportion, the second picture is a square from 600 to 800, scaled by 5: its
    // red corner is 50 wide and holds (620, 180), and (550, 100) stays black.
    EXPECT_EQ(ColorsAt({{4, 396}, {30, 370}, {550, 100}, {620, 180}, {780, 20}, {50, 590}, {50, 510}}),
              "F00 0F0 000 F00 0F0 F00 00F");
    EXPECT_FALSE(LoadSprite("../ambrevast"));
}

TEST_F(Drawing, ACoverOfTheWholeScreenHidesOnlyWhatCannotShowThroughIt) {
    const Sprite* green = MakeSprite("green", 4, 4, [](float, float) { return kGreen; });
    const Sprite* holed = MakeSprite(
        "greenWithAHole", 4, 4, [](float u, float v) { return u < 0.25f && v > 0.75f ? kGreen.WithAlpha(0) : kGreen; });
    const Rect screen = Rect::At({}, kScreenSize);
    const struct {
        const char* cover;
        std::function<void(Node&)> make;
        const char* seen;
    } cases[] = {
        {"an opaque picture", [&](Node& at) { Box(at, screen).Add<Image>(green); }, "0F0 0F0 00F"},
        {"an opaque colour", [&](Node& at) { Box(at, screen).Add<Image>(kGreen); }, "0F0 0F0 00F"},
        {"a faded picture", [&](Node& at) { Box(at, screen).SetAlpha(0.5f).Add<Image>(green); }, "880 080 00F"},
        {"a picture with a hole", [&](Node& at) { Box(at, screen).Add<Image>(holed); }, "F00 0F0 00F"},
        {"a picture masked to the right half",
         [&](Node& at) {
             Box(Box(at, {540, 0, 1080, 1920}).SetClipsChildren(true), screen).Add<Image>(green);
         },
         "F00 0F0 00F"},
    };
    for (const auto& [cover, make, seen] : cases) {
        Node& layers = Box(root, screen, "Layers");
        Box(layers, {0, 1420, 500, 1920}).Add<Image>(kRed);
        make(layers);
        Box(layers, {800, 100, 1000, 300}).Add<Image>(kBlue);
        EXPECT_EQ(ColorsAt({{50, 1870}, {800, 1000}, {900, 200}}), seen) << cover;
        layers.Destroy();
        // Lets the destroyed layers go before the next case is built.
        Frames();
    }
}

TEST_F(Drawing, AMeshIsRebuiltWhenItsNodeIsResized) {
    struct Wedge final : MeshGraphic {
        void BuildMesh(Mesh& mesh) const override {
            const Rect rect = GetNode().LocalRect();
            // The triangle is the half below the diagonal, so (80, 20) is in it and (20, 80) is
            // not. Its corners come from the node's size, so a mesh kept after a resize would be
            // out of date.
            mesh.AddPolygon({rect.Min(), {rect.right, rect.bottom}, rect.Max()}, kGreen);
        }
    };
    Node& wedge = Box(root, {0, 0, 100, 100}).Add<Wedge>();
    EXPECT_EQ(ColorsAt({{80, 20}, {20, 80}, {300, 20}}), "0F0 000 000");
    wedge.SetSize({400, 400});
    EXPECT_EQ(ColorsAt({{300, 20}}), "0F0");
}

TEST_F(Drawing, TextIsCentredOnItsInkAndSurvivesAFullAtlas) {
    Text& text = Box(root, {0, 0, 800, 800}).Add<Text>("", 400, kWhite).SetOverflow();
    // Two hundred sizes of large glyphs crowd the atlas, with the text changed between paints.
    for (int size = 300; size < 500; ++size) {
        text.SetText("<color=#f00>■</color>").SetFontSize(size);
        DrawList list(540, 960);
        scene.Paint(list);
        text.SetText("國鬱").SetFontSize(size);
        scene.Paint(list);
        // Six vertices for the black sheet and six for each of the two characters; a lost glyph
        // would leave fewer.
        ASSERT_EQ(list.Vertices().size(), 18u) << size;
    }
    text.SetText("<color=#f00>■</color>").SetFontSize(400);
    // The points lie 90 and 220 above and below the middle, so a square drawn off centre would
    // fail on one side.
    EXPECT_EQ(ColorsAt({{400, 400}, {400, 490}, {400, 310}, {400, 620}, {400, 180}}), "F00 F00 F00 000 000");
}

TEST_F(Drawing, OnlyAVisibleChangeAsksForAFrame) {
    Text& shown = root.AddChild("Shown").Add<Text>("一");
    Text& hidden = root.AddChild("Hidden").SetActive(false).Add<Text>("一");
    // Paints once, so that building the nodes no longer counts as a change.
    display.Capture(scene);
    shown.SetText("一").SetColor(kBlack).GetNode().Fill();
    // These are real changes, but to an inactive node, so they must not ask for a frame.
    hidden.SetText("二").GetNode().SetScale(2);
    Frames();
    EXPECT_FALSE(scene.NeedsPaint());
    shown.SetText("二");
    EXPECT_TRUE(scene.NeedsPaint());
}

TEST(Letterbox, TheScreenIsCentredInAnyWindow) {
    // The scale is 0.5, the smaller of 1000 / 1080 and 960 / 1920. The picture is 540 wide, which
    // leaves (1000 - 540) / 2 = 230 on each side.
    EXPECT_EQ(DrawList(1000, 960).ToPixels(Rect::At({}, kScreenSize)), (PixelRect{230, 0, 540, 960}));
    // Here 20 rows are left above and below. A box 50 pixels high at the bottom starts at row 1000
    // - 20 - 50 = 930.
    EXPECT_EQ(DrawList(540, 1000).ToPixels({0, 0, 100, 100}), (PixelRect{0, 930, 50, 50}));
}

TEST(Colors, ParseAndPrint) {
    EXPECT_EQ(Color::Parse("#f00"), kRed);
    EXPECT_EQ(Color::Parse("00ff0000"), kGreen.WithAlpha(0));
    // The last has six characters, as a colour may, but a sign is not a hex digit.
    for (const char* malformed : {"", "#12", "#12345", "12345g", "-12345"}) EXPECT_FALSE(Color::Parse(malformed));
    // 0.2 is 51, or 33 in hex; 0.55 is 140.25 and gives 8C; 0.3 is 76.5 and gives 4C, which is 76.
    EXPECT_EQ((Color{0.2f, 0.55f, 0.3f}.ToHex()), "338C4C");
    EXPECT_EQ(Color::FromHsv(0.5f, 0.5f, 0.8f).ToHex(), "66CCCC");
}

}  // namespace
