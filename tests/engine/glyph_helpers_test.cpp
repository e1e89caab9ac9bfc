/*
 * Checks how a Font shares the making of glyphs between its first face and the helper faces that
 * Another() opens from it. A fake face counts what it rasterizes, so the tests can tell which
 * faces worked and how often. A paint runs StartPaint, StartGathering, Glyph for what is wanted,
 * then MakeGathered, which makes what was noted. The later tests let Another() fail and follow
 * when the font tries it again.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <new>

#include "base/host.h"
#include "base/log.h"
#include "engine/text/font.h"

namespace {

/// Every character is a bar whose width comes from the character and whose height from the size; each face counts
/// what it made, and another face of it is one more to count.
class BarFace final : public FontFace {
public:
    // Each face adds one shared counter to the vector, so a count outlives its face and the
    // vector's size is the number of faces opened. Adding takes no lock: faces must be opened one
    // at a time, though the atomic counters may be raised from several threads.
    explicit BarFace(std::vector<std::shared_ptr<std::atomic<int>>>& counts, bool helps = true)
        : counts(counts), made(counts.emplace_back(std::make_shared<std::atomic<int>>(0))), helps(helps) {}
    std::optional<float> Advance(char32_t) override { return 1.0f; }
    GlyphImage Rasterize(char32_t codePoint, int pixelsPerEm) override {
        ++*made;
        // Both sides feed the bounds: U'永' is 0x6C38, 5 modulo 7, so it is 6 wide, and at 24
        // pixels per em it is 6 high.
        const int width = static_cast<int>(codePoint % 7) + 1, height = pixelsPerEm / 4;
        return {width, height, 1, height, std::vector<uint8_t>(static_cast<size_t>(width) * height, 200)};
    }
    std::unique_ptr<FontFace> Another() override {
        if (opening) opening();
        return helps ? std::make_unique<BarFace>(counts) : nullptr;
    }

    /// Called as another face is opened; it may throw as that fails.
    std::function<void()> opening;

private:
    std::vector<std::shared_ptr<std::atomic<int>>>& counts;
    std::shared_ptr<std::atomic<int>> made;
    bool helps;
};

int Sum(const std::vector<std::shared_ptr<std::atomic<int>>>& counts) {
    int sum = 0;
    for (const auto& count : counts) sum += *count;
    return sum;
}

/// Paints `count` times, and gives whether the last paint had helpers to make its glyphs.
bool Paint(Font& font, int count) {
    bool gathered = false;
    for (int i = 0; i < count; ++i) {
        font.StartPaint();
        gathered = font.StartGathering();
        font.MakeGathered();
    }
    return gathered;
}

TEST(GlyphHelpers, GlyphsGatheredInAPaintAreMadeOnceEachAcrossTheFacesAndMatchThoseMadeOneByOne) {
    std::vector<std::shared_ptr<std::atomic<int>>> counts, aloneCounts;
    Font font(std::make_unique<BarFace>(counts), 2);
    Font alone(std::make_unique<BarFace>(aloneCounts));
    // The helpers are opened in the constructor, before any paint: the three counters are the
    // first face and its two helpers.
    ASSERT_EQ(counts.size(), 3u);
    const std::vector<std::pair<char32_t, GlyphStyle>> wanted = {
        {U'永', {12, 0}},       {U'九', {12, 0}}, {U'永', {12, 0}}, {U'天', {15, 0}}, {U'地', {12, 1}},
        {U'人', {23, 0, true}}, {U'和', {12, 0}}, {U'风', {17, 0}}, {U'云', {11, 0}}, {U'永', {15, 0}},
        {U'雷', {12, 0}},       {U'电', {12, 0}}, {U'九', {12, 0}},
    };
    font.StartPaint();
    ASSERT_TRUE(font.StartGathering());
    // While gathering, a glyph not made yet comes back with empty bounds and is only noted.
    for (const auto& [codePoint, style] : wanted) EXPECT_TRUE(font.Glyph(codePoint, style).bounds.Empty());
    EXPECT_EQ(Sum(counts), 0);
    // Scaled text is made at once, and a glyph it made is not made again.
    font.GlyphOrStandIn(U'风', {17, 0});
    EXPECT_TRUE(font.MakeGathered());
    // Of the 13 entries, U'永' and U'九' at size 12 come twice, which leaves 11; U'风' was made just
    // above and is one of them.
    EXPECT_EQ(Sum(counts), 11);
    for (const auto& count : counts) EXPECT_GT(*count, 0);

    EXPECT_FALSE(font.MakeGathered());
    for (const auto& [codePoint, style] : wanted) {
        const AtlasGlyph& glyph = font.Glyph(codePoint, style);
        EXPECT_FALSE(glyph.bounds.Empty());
        EXPECT_EQ(glyph.bounds, alone.Glyph(codePoint, style).bounds);
    }
    EXPECT_EQ(Sum(counts), 11);
}

TEST(GlyphHelpers, AFontWithoutHelpersMakesEachGlyphWhenAsked) {
    std::vector<std::shared_ptr<std::atomic<int>>> counts;
    Font font(std::make_unique<BarFace>(counts, false), 2);
    font.StartPaint();
    EXPECT_FALSE(font.StartGathering());
    EXPECT_FALSE(font.Glyph(U'永', {12, 0}).bounds.Empty());
    EXPECT_EQ(Sum(counts), 1);
    EXPECT_FALSE(font.MakeGathered());
}

TEST(GlyphHelpers, AreOpenedAgainOnALaterPaintOnlyWhereTheirFaceMayOpenLater) {
    for (const bool passes : {false, true}) {
        SCOPED_TRACE(passes ? "at the open-file limit" : "damaged");
        std::vector<std::shared_ptr<std::atomic<int>>> counts;
        auto first = std::make_unique<BarFace>(counts);
        int opened = 0;
        bool lifted = false;
        // Set before the face moves into the font, whose constructor already makes the first
        // attempt. Once lifted, Another() goes on to make faces that have no such callback.
        first->opening = [&] {
            ++opened;
            if (lifted) return;
            if (passes)
                throw FileError("font.ttf: 同时打开的文件数已达系统上限", FileProblem::OpenFileLimit, "font.ttf");
            throw FileError("字体 font.ttf 已无法使用", FileProblem::Other, "font.ttf");
        };
        std::vector<std::string> warned;
        const Subscription listening =
            Log::Listen([&](Log::Level, std::string_view line) { warned.emplace_back(line); });
        Font font(std::move(first), 2);
        EXPECT_FALSE(Paint(font, 10));
        if (passes) {
            EXPECT_GT(opened, 1) << "opened again";
            // An attempt on each of the ten paints would pass this bound, so they have to be
            // spaced out.
            EXPECT_LE(opened, 5) << "ever more seldom";
        } else {
            EXPECT_EQ(opened, 1) << "never opened again";
        }
        lifted = true;
        EXPECT_EQ(Paint(font, Backoff::kLast + 1), passes);
        EXPECT_EQ(counts.size(), passes ? 3u : 1u);
        EXPECT_EQ(warned.size(), 1u) << "told once";
    }
}

TEST(GlyphHelpers, MemoryThatRunsOutAsOneOpensOnALaterPaintLeavesItToALaterOneStill) {
    std::vector<std::shared_ptr<std::atomic<int>>> counts;
    auto first = std::make_unique<BarFace>(counts);
    int opened = 0;
    bool lifted = false;
    first->opening = [&] {
        if (lifted) return;
        // The first attempt, in the constructor, fails in a way that may pass; those on later
        // paints run out of memory. Attempts after the lift are not counted.
        if (++opened == 1)
            throw FileError("font.ttf: 同时打开的文件数已达系统上限", FileProblem::OpenFileLimit, "font.ttf");
        throw std::bad_alloc();
    };
    Font font(std::move(first), 1);
    // Starts true, so that a Paint that throws before the assignment cannot pass for one without
    // helpers.
    bool gathered = true;
    EXPECT_NO_THROW(gathered = Paint(font, 10));
    EXPECT_FALSE(gathered);
    EXPECT_GT(opened, 2) << "opened again after memory ran out";
    lifted = true;
    EXPECT_TRUE(Paint(font, Backoff::kLast + 1));
    EXPECT_EQ(counts.size(), 2u);
}

}  // namespace
