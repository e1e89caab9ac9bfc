#include "engine/text/font.h"

#include <algorithm>
#include <new>
#include <thread>
#include <utility>

#include "base/allocation.h"
#include "base/host.h"
#include "base/log.h"
#include "base/numbers.h"
#include "base/text.h"

namespace {

/// Outlines are cached in steps of a quarter pixel.
constexpr float kOutlineSteps = 4;
constexpr float kBoldGrowthPerEm = 0.021f;
/// Growing a glyph by part of a pixel only blurs it, so a small one is grown at a multiple of its size.
constexpr int kOversampling = 3;
constexpr int kLargestOversampled = 48;

/// Each of `count` places of `to` takes the stronger of itself and `from`'s. The two never overlap, which lets the
/// compiler work on many pixels at once.
void Strengthen(uint8_t* __restrict to, const uint8_t* __restrict from, int count) {
    for (int x = 0; x < count; ++x) to[x] = std::max(to[x], from[x]);
}

/// Each of `count` places of `to` takes the stronger of itself and `from`'s weakened to `weight` 255ths, rounded
/// down. The division by 255 is done with shifts, exactly, so that the loop too works on many pixels at once.
void StrengthenWeakened(uint8_t* __restrict to, const uint8_t* __restrict from, int count, unsigned weight) {
    for (int x = 0; x < count; ++x) {
        const unsigned product = from[x] * weight;
        to[x] = std::max(to[x], static_cast<uint8_t>((product + 1 + (product >> 8)) >> 8));
    }
}

/// Each of `count` places of `wider`, from the second of `spread`, takes the strongest of its place and its two
/// neighbours there.
void Widen(uint8_t* __restrict wider, const uint8_t* __restrict spread, int count) {
    for (int x = 1; x <= count; ++x) wider[x] = std::max(std::max(spread[x - 1], spread[x]), spread[x + 1]);
}

/// `image` with its edge pushed out by `radius` pixels: each pixel is the strongest of its neighbours within the
/// radius, each weakened by how far past the radius it lies.
GlyphImage Grown(const GlyphImage& image, float radius) {
    if (radius <= 0 || image.coverage.empty()) return image;
    const int reach = CeilToInt(radius);
    GlyphImage grown{image.width + 2 * reach, image.height + 2 * reach, image.left - reach, image.top + reach};
    grown.coverage.resize(static_cast<size_t>(grown.width) * static_cast<size_t>(grown.height));
    const auto weightAt = [radius](int dx, int dy) {
        return RoundToInt(255 * Clamp01(radius + 1 - std::hypot(dx, dy)));
    };
    // The offsets at full weight make a disc: each row of the image is spread sideways as wide as the disc is at each
    // height, a pixel further at each step, and laid over the rows that it reaches.
    std::vector<int> fullSpread(static_cast<size_t>(reach) + 1, -1);
    for (int dy = 0; dy <= reach; ++dy) {
        while (fullSpread[dy] < reach && weightAt(fullSpread[dy] + 1, dy) == 255) ++fullSpread[dy];
    }
    const int width = image.width, grownWidth = grown.width;
    std::vector<uint8_t> spread(static_cast<size_t>(grownWidth) + 2), wider(spread.size());
    for (int y = 0; y < image.height; ++y) {
        // One clear place at each end, so that spreading needs no bounds of its own.
        std::fill(spread.begin(), spread.end(), 0);
        std::copy_n(&image.coverage[static_cast<size_t>(y) * width], width, spread.begin() + 1 + reach);
        int spreadWidth = 0;
        for (int dy = reach; dy >= 0; --dy) {
            if (fullSpread[dy] < 0) continue;
            for (; spreadWidth < fullSpread[dy]; ++spreadWidth) {
                Widen(wider.data(), spread.data(), grownWidth);
                std::swap(spread, wider);
            }
            for (const int row : {y + reach + dy, y + reach - dy}) {
                Strengthen(&grown.coverage[static_cast<size_t>(row) * grownWidth], spread.data() + 1, grownWidth);
                if (dy == 0) break;
            }
        }
    }
    // The rest lie on the disc's rim, each at a weight of its own.
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const int weight = weightAt(dx, dy);
            if (weight == 0 || weight == 255) continue;
            for (int y = 0; y < image.height; ++y) {
                StrengthenWeakened(&grown.coverage[static_cast<size_t>(y + dy + reach) * grownWidth + dx + reach],
                                   &image.coverage[static_cast<size_t>(y) * width], width,
                                   static_cast<unsigned>(weight));
            }
        }
    }
    return grown;
}

/// `image` at one `factor`th of its size, with the pen still on a pixel's corner.
GlyphImage Reduced(const GlyphImage& image, int factor) {
    if (factor == 1 || image.coverage.empty()) return image;
    const int padLeft = PositiveMod(image.left, factor), padTop = PositiveMod(-image.top, factor);
    GlyphImage reduced{(padLeft + image.width + factor - 1) / factor, (padTop + image.height + factor - 1) / factor,
                       (image.left - padLeft) / factor, (image.top + padTop) / factor};
    std::vector<int> sums(static_cast<size_t>(reduced.width) * static_cast<size_t>(reduced.height));
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            sums[(y + padTop) / factor * reduced.width + (x + padLeft) / factor] += image.coverage[y * image.width + x];
        }
    }
    for (const int sum : sums) reduced.coverage.push_back(static_cast<uint8_t>(sum / (factor * factor)));
    return reduced;
}

/// The outline in steps of `kOutlineSteps` a pixel.
uint64_t OutlineSteps(const GlyphStyle& style) {
    return static_cast<uint64_t>(Clamp(style.outline * kOutlineSteps + 0.5f, 0, 63));
}

/// Fewer new glyphs than this are made on the painting thread alone: starting the helpers would cost more.
constexpr size_t kFewestShared = 8;

/// The image of a glyph as the atlas keeps it.
GlyphImage Drawn(FontFace& face, char32_t codePoint, const GlyphStyle& style) {
    const auto size = static_cast<int>(style.size);
    const float growth =
        static_cast<float>(OutlineSteps(style)) / kOutlineSteps + (style.bold ? style.size * kBoldGrowthPerEm : 0);
    const int factor = growth > 0 && size <= kLargestOversampled ? kOversampling : 1;
    const GlyphImage image = face.Rasterize(codePoint, size * factor);
    return Reduced(Grown(image, growth * static_cast<float>(factor)), factor);
}

uint64_t KeyOf(char32_t codePoint, const GlyphStyle& style) {
    return codePoint | static_cast<uint64_t>(style.size) << 32 | OutlineSteps(style) << 48 | uint64_t{style.bold} << 56;
}

}  // namespace

std::optional<float> Font::Lookup(char32_t codePoint) {
    const auto [entry, isNew] = advances.try_emplace(codePoint);
    if (isNew) entry->second = face->Advance(codePoint);
    return entry->second;
}

Font::Font(std::unique_ptr<FontFace> source, int helperCount)
    : face(std::move(source)), wantedHelpers(static_cast<size_t>(helperCount)) {
    OpenHelpers();
}

void Font::OpenHelpers() {
    while (helpers.size() < wantedHelpers) {
        try {
            std::unique_ptr<FontFace> helper = face->Another();
            if (!helper) break;
            helpers.push_back(std::move(helper));
        } catch (const FileError& error) {
            // The glyphs are then all made on the frame's thread, or on the helpers that could open their faces.
            if (!std::exchange(helperFailureTold, true)) {
                Log::Warning(fmt::format("[引擎] 字体辅助线程无法打开字体：{}", error.what()));
            }
            if (!FailurePasses()) break;
            OpenHelpersLater();
            return;
        } catch (const std::bad_alloc&) {
            // Memory that runs out as a face opens, on a paint as much as at the start, leaves it to a later paint.
            if (!std::exchange(helperFailureTold, true)) {
                IfMemoryAllows([] { Log::Warning("[引擎] 字体辅助线程无法打开字体：内存不足"); });
            }
            OpenHelpersLater();
            return;
        }
    }
    wantedHelpers = helpers.size();
    helperRetry.reset();
}

void Font::OpenHelpersLater() {
    if (!helperRetry) helperRetry.emplace();
    helperRetry->Failed(paints);
}

const AtlasGlyph& Font::Glyph(char32_t codePoint, const GlyphStyle& style) {
    if (!gathering) return Make(codePoint, style);
    const uint64_t key = KeyOf(codePoint, style);
    if (const AtlasGlyph* cached = atlas.Find(key)) return *cached;
    if (gatheredKeys.insert(key).second) gathered.push_back({codePoint, style});
    static const AtlasGlyph blank;
    return blank;
}

const AtlasGlyph& Font::Make(char32_t codePoint, const GlyphStyle& style) {
    const uint64_t key = KeyOf(codePoint, style);
    if (const AtlasGlyph* cached = atlas.Find(key)) return *cached;
    const auto start = std::chrono::steady_clock::now();
    const AtlasGlyph& made = atlas.Add(key, Drawn(*face, codePoint, style));
    spent += std::chrono::steady_clock::now() - start;
    return made;
}

bool Font::StartGathering() {
    ++paints;
    if (helperRetry && helperRetry->Due(paints)) OpenHelpers();
    gathering = !helpers.empty();
    return gathering;
}

bool Font::MakeGathered() {
    gathering = false;
    gatheredKeys.clear();
    if (gathered.empty()) return false;
    // Scaled text may have made some of them since; the paint drew blanks all the same.
    std::erase_if(gathered, [this](const Wanted& glyph) { return atlas.Find(KeyOf(glyph.codePoint, glyph.style)); });
    const auto start = std::chrono::steady_clock::now();
    std::vector<GlyphImage> images(gathered.size());
    // Each thread takes every so many glyphs, with a face of its own.
    const size_t shares = gathered.size() < kFewestShared ? 1 : helpers.size() + 1;
    const auto makeShare = [&](FontFace& with, size_t share) {
        for (size_t i = share; i < gathered.size(); i += shares) {
            images[i] = Drawn(with, gathered[i].codePoint, gathered[i].style);
        }
    };
    std::vector<std::jthread> threads;
    for (size_t share = 1; share < shares; ++share)
        threads.emplace_back(makeShare, std::ref(*helpers[share - 1]), share);
    makeShare(*face, 0);
    threads.clear();
    for (size_t i = 0; i < gathered.size(); ++i) atlas.Add(KeyOf(gathered[i].codePoint, gathered[i].style), images[i]);
    gathered.clear();
    spent += std::chrono::steady_clock::now() - start;
    return true;
}

Font::Sized Font::GlyphOrStandIn(char32_t codePoint, const GlyphStyle& style) {
    if (glyphTime && spent > *glyphTime && !atlas.Find(KeyOf(codePoint, style))) {
        float size = 0;
        if (const AtlasGlyph* standIn = StandIn(codePoint, style, size)) {
            stoodIn = true;
            return {*standIn, size};
        }
    }
    return {Make(codePoint, style), style.size};
}

const AtlasGlyph* Font::StandIn(char32_t codePoint, const GlyphStyle& style, float& size) const {
    // Nearest first, the larger of two as near, since a glyph shrunk looks better than one enlarged.
    const auto outline = static_cast<float>(OutlineSteps(style)) / kOutlineSteps;
    for (int away = 1; away <= static_cast<int>(style.size) / 2; ++away) {
        for (const int sign : {1, -1}) {
            const float other = style.size + static_cast<float>(sign * away);
            const GlyphStyle alike{other, outline * other / style.size, style.bold};
            if (const AtlasGlyph* found = atlas.Find(KeyOf(codePoint, alike))) {
                size = other;
                return found;
            }
        }
    }
    return nullptr;
}

void Font::StartPaint() {
    spent = {};
    stoodIn = false;
}
