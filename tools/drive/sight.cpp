/*
 * Works out what can be seen and tapped from the scene's list of placements, which runs back to
 * front. The constructor finds the topmost thing that fills the screen and keeps the images from
 * there on as covers; letters are then tested one by one against the covers above them. Taps are
 * judged differently: sample points on a node are put to the scene's own input, and the first that
 * reaches the wanted receiver is taken. A Sight points into the scene's placements and copies none
 * of them.
 */
#include "drive/sight.h"

#include <array>
#include <map>

#include "base/lists.h"
#include "base/text.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/text/text_block.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "ui/kit/texts.h"

namespace {

constexpr Rect kScreen = Rect::At({}, kScreenSize);
constexpr float kInvisible = 0.05f;
constexpr float kOpaque = 0.8f;
/// From this alpha on, something that blocks the whole screen is a modal shade.
constexpr float kShade = 0.25f;

/// How opaque a sprite is at `at`, a fraction of its size. A coarse grid is kept of each sprite that is asked about.
float OpacityOf(const Sprite& sprite, Vec2 at) {
    constexpr int kSide = 32;
    static std::map<const Sprite*, std::array<uint8_t, size_t{kSide} * kSide>> grids;
    const auto [grid, isNew] = grids.try_emplace(&sprite);
    if (isNew) {
        const Bitmap bitmap = sprite.TakePixels();
        // The pixel in the middle of a cell. For 64 pixels, cell 0 gives 1 and cell 31 gives 63,
        // so the result stays inside the bitmap; a sprite of fewer than 32 pixels has some read
        // more than once.
        const auto middleOf = [](int cell, int pixels) { return (2 * cell + 1) * pixels / (2 * kSide); };
        for (int i = 0; i < kSide * kSide; ++i) {
            grid->second[i] = bitmap.At(middleOf(i % kSide, bitmap.width), middleOf(i / kSide, bitmap.height)).a;
        }
    }
    const auto cellOf = [](float fraction) { return Clamp(FloorToInt(fraction * kSide), 0, kSide - 1); };
    // Rows are counted from the top but `at.y` from the bottom, hence the flip: 0.9 falls in row
    // 3. At 0 the product is 32, one too many, which the clamp brings back to 31.
    return grid->second[cellOf(1 - at.y) * kSide + cellOf(at.x)] / 255.0f;
}

// Nothing is painted outside the painted rectangle, and an image without a sprite is a plain fill.
// A sprite with a border is stretched unevenly, so a fraction of the rectangle does not match the
// same fraction of the sprite; its centre stands for all of it.
float OpacityAt(const Image& image, Vec2 local) {
    const Rect rect = image.PaintedRect();
    if (!rect.Contains(local)) return 0;
    const Sprite* sprite = image.GetSprite();
    if (!sprite) return 1;
    const Vec2 at{(local.x - rect.left) / rect.Width(), (local.y - rect.bottom) / rect.Height()};
    return OpacityOf(*sprite, sprite->HasBorder() ? Anchor::Center : at);
}

bool HandlesTaps(const Node& node) {
    return AnyOf(node.Components(), [](const auto& component) {
        return component->IsLive() && dynamic_cast<const PressHandler*>(component.get());
    });
}

}  // namespace

Sight::Sight(Scene& scene) : foreground(scene.View().Placements()) {
    for (const Placement& placement : scene.View().Placements()) {
        const Image* image = placement.node->Get<Image>();
        // A node with no enabled image gets 0 and is skipped, so it neither covers anything nor
        // starts the foreground, even if it blocks the pointer.
        const float alpha = image && image->Enabled() ? image->ShownColor().a * placement.alpha : 0;
        if (alpha < kInvisible) continue;
        const Rect bounds = placement.toWorld.Bounds(placement.node->LocalRect()).Intersection(placement.clip);
        // Grown first, so that an edge that falls a hair short of the screen's still counts as
        // filling it.
        const bool fillsScreen = bounds.Grown(1).Intersection(kScreen) == kScreen;
        if (fillsScreen && alpha >= kShade && placement.TakesPointer()) {
            // Everything below is dropped, covers included, and the last match wins: if number 6
            // of 10 placements fills the screen, the foreground is 6 to 9. The shade itself is
            // added as a cover afterwards.
            foreground = {&placement, foreground.data() + foreground.size()};
            covers.clear();
        }
        if (!bounds.Empty()) covers.push_back({&placement, image, bounds, alpha});
    }
}

bool Sight::Covered(const Placement& placement, Vec2 point) const {
    // Covers are stored in drawing order, so the walk from the end can stop at the first that is
    // not above `placement`. Comparing addresses gives that order only because all placements lie
    // in one array; `placement` must come from it too.
    for (auto cover = covers.rbegin(); cover != covers.rend() && cover->placement > &placement; ++cover) {
        if (cover->alpha < kOpaque || !cover->bounds.Contains(point)) continue;
        // Each cover is judged alone: alpha 0.9 over a pixel of 0.85 gives 0.765 and hides
        // nothing, even with another such cover beneath it.
        if (cover->alpha * OpacityAt(*cover->image, cover->placement->toWorld.Unapply(point)) >= kOpaque) return true;
    }
    return false;
}

bool Sight::Veiled(const Placement& placement, Vec2 point) const {
    // Looks at bounds and layer only. Any cover in the list will do, however faint, and
    // transparent pixels in its image are not considered.
    return AnyOf(covers, [&](const Cover& cover) {
        return cover.placement->sortOrder > placement.sortOrder && cover.bounds.Contains(point);
    });
}

std::vector<SeenLetter> Sight::LettersOf(const Text& text, const Placement& placement) const {
    std::vector<SeenLetter> seen;
    const TextBlock& block = text.Block();
    const Rect rect = placement.node->LocalRect();
    for (const TextLine& line : block.lines) {
        Vec2 pen = Vec2{rect.left, rect.top} + block.InkOf(line).Min();
        const float end = pen.x + line.box.Width();
        for (const Letter& letter : line.letters) {
            // A mark that ends a full line leaves its blank half past the line's end.
            const Vec2 size{std::min(letter.advance * block.size, std::max(end - pen.x, 0.f)), block.size};
            const Rect box = placement.toWorld.Bounds(Rect::At(pen, size));
            // Moves on before the checks below, so that blank and hidden letters still take up
            // their room. A letter counts by its centre: half cut off by a mask, it is in or out
            // as a whole.
            pen.x += size.x;
            if (letter.blank || box.Empty() || !placement.clip.Contains(box.Center())) continue;
            if (!Covered(placement, box.Center())) seen.push_back({&letter, box});
        }
    }
    return seen;
}

std::vector<SeenText> Sight::Texts() const {
    std::vector<SeenText> texts;
    for (const Placement& placement : foreground) {
        const Text* text = placement.node->Get<Text>();
        if (!text || !text->Enabled() || text->ShownColor().a * placement.alpha < kInvisible) continue;
        std::vector<SeenLetter> letters = LettersOf(*text, placement);
        if (!letters.empty()) texts.push_back({text, &placement, std::move(letters)});
    }
    return texts;
}

namespace {

/// What a reader sees: the joiners that only keep a line from breaking are not there. Spaces are, as they stand.
std::string AsRead(std::string_view text) {
    std::string read(text);
    for (size_t at; (at = read.find(kit::kWordJoiner)) != std::string::npos;) read.erase(at, kit::kWordJoiner.size());
    return read;
}

}  // namespace

bool Sight::Shows(std::string_view wanted) const {
    const std::string read = AsRead(wanted);
    return AnyOf(Texts(), [&](const SeenText& seen) { return Contains(AsRead(seen.text->PlainText()), read); });
}

std::vector<Vec2> SamplePoints(const Node& node) {
    Rect area = node.WorldRect().Intersection(kScreen);
    // Narrows the area by each clipping ancestor. The climb ends at a node with a sort order of
    // its own, so masks above that node are not applied.
    for (const Node* inner = &node; inner->Parent() && !inner->SortOrder(); inner = inner->Parent()) {
        if (inner->Parent()->ClipsChildren()) area = area.Intersection(inner->Parent()->WorldRect());
    }
    // A sliver would slip out from under the finger as the button shrinks.
    constexpr float kLeastSide = 12;
    // The side needed is 12, or half of a small node: 5 for one that is 10 wide.
    if (area.Width() < std::min(kLeastSide, node.Width() / 2) || area.Empty()) return {};
    if (area.Height() < std::min(kLeastSide, node.Height() / 2)) return {};

    constexpr float kFractions[] = {0.5f, 0.27f, 0.73f, 0.05f, 0.95f};
    std::vector<Vec2> points;
    // Gives 25 points, the centre first, then the rest of the middle row, then the other rows.
    for (const float y : kFractions) {
        for (const float x : kFractions) points.push_back(area.Min() + area.Size() * Vec2{x, y});
    }
    return points;
}

std::optional<Vec2> TapPoint(Scene& scene, const Node& node, const Node* receiver) {
    for (const Vec2 point : SamplePoints(node)) {
        if (scene.GetInput().TapTarget(point) == receiver) return point;
    }
    return std::nullopt;
}

// Null when neither the node nor anything above it handles taps.
Node* TapReceiver(Node& node) {
    Node* receiver = &node;
    while (receiver && !HandlesTaps(*receiver)) receiver = receiver->Parent();
    return receiver;
}

std::vector<Tappable> Tappables(Scene& scene) {
    std::vector<Tappable> found;
    for (const Placement& placement : Sight(scene).Foreground()) {
        Node& node = *placement.node;
        if (!HandlesTaps(node)) continue;
        const Control* control = node.Get<Control>();
        if (const auto point = TapPoint(scene, node, &node)) {
            // A node that handles taps without being a Control counts as interactable; a disabled
            // control is still listed, marked as not interactable.
            found.push_back({&node, *point, !control || control->Interactable()});
        }
    }
    return found;
}

std::string OneLine(const Text& text) { return ReplaceAll(text.PlainText(), "\n", "\\n"); }
