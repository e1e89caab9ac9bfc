#include "drive/audit.h"

#include <array>
#include <map>

#include "base/lists.h"
#include "base/text.h"
#include "drive/game_session.h"
#include "drive/sight.h"
#include "engine/render/sprite.h"
#include "engine/text/shaping.h"
#include "engine/text/text_block.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace {

/// How far, in design units, a thing may reach past a mask or the screen's edge.
constexpr float kTextTolerance = 4;
constexpr float kButtonTolerance = 12;
/// A background fainter than this is not seen as a frame.
constexpr float kSeenAlpha = 0.05f;
/// Text that is fainter than this is fading in or out.
constexpr float kSettledAlpha = 0.95f;
/// Luminance ratios as they are measured on thin strokes, which is well below those of the pure colours.
constexpr float kLeastContrast = 1.7f;
constexpr float kLeastDisabledContrast = 1.25f;

/// The mask that cuts `bounds` off for good, or the root for the screen's edge. Scrolling can bring back what is cut
/// along a scroll view's axis.
const Node* CuttingMask(const Node& node, const Rect& bounds, float tolerance) {
    bool scrollsX = false, scrollsY = false, masked = true;
    for (const Node* inner = &node; inner->Parent(); inner = inner->Parent()) {
        const Node& outer = *inner->Parent();
        masked = masked && !inner->SortOrder();
        if (const auto* scroll = outer.FirstAbove<ScrollView>(); scroll && &scroll->Content() == inner) {
            scrollsX |= scroll->Scrolls(Axis::X);
            scrollsY |= scroll->Scrolls(Axis::Y);
        }
        if (outer.Parent() && !(masked && outer.ClipsChildren())) continue;
        const Rect room = outer.WorldRect().Grown(tolerance);
        if (!scrollsX && (bounds.left < room.left || bounds.right > room.right)) return &outer;
        if (!scrollsY && (bounds.bottom < room.bottom || bounds.top > room.top)) return &outer;
    }
    return nullptr;
}

/// Whether `node` draws a box that its texts are meant to keep within: a control, or a panel with a background of
/// its own. A backdrop that fills the screen only leaves the screen's edge, and a picture that keeps its proportions is
/// an illustration rather than a frame.
bool IsFrame(const Node& node) {
    if (const Control* control = node.Get<Control>(); control && control->Enabled()) return true;
    const Image* image = node.Get<Image>();
    if (!image || !image->Enabled() || image->KeepsAspect() || image->ShownColor().a < kSeenAlpha) return false;
    const Rect screen = Rect::At({}, kScreenSize);
    return node.WorldRect().Grown(1).Intersection(screen) != screen;
}

/// Where a frame's texts belong: inside the rim that its picture draws, if it says so, or else inside the frame; and
/// clear of the ornaments in its corners.
struct Room {
    Rect inside;
    std::vector<Rect> ornaments;
};

Room RoomOf(const Node& frame) {
    const Image* image = frame.Get<Image>();
    const Sprite* sprite = image && image->Enabled() && image->Sliced() ? image->GetSprite() : nullptr;
    if (!sprite || (sprite->Rim() == Insets{} && sprite->Corners() <= 0)) return {frame.WorldRect()};
    const Rect painted = image->PaintedRect();
    const Insets &border = sprite->Border(), &rim = sprite->Rim();
    // As it is painted, a border that does not fit shrinks by one factor on both axes.
    float scale = 1;
    for (const Axis axis : {Axis::X, Axis::Y}) {
        if (border.Sum(axis) > painted.Size()[axis]) scale = std::min(scale, painted.Size()[axis] / border.Sum(axis));
    }
    const Affine toWorld = frame.LocalToWorld();
    Room room{toWorld.Bounds({painted.left + rim.left * scale, painted.bottom + rim.bottom * scale,
                              painted.right - rim.right * scale, painted.top - rim.top * scale})};
    if (const float side = sprite->Corners() * scale; side > 0) {
        for (const Vec2 corner :
             {painted.Min(), Vec2{painted.right, painted.bottom}, Vec2{painted.left, painted.top}, painted.Max()}) {
            const Vec2 inward{corner.x == painted.left ? side : -side, corner.y == painted.bottom ? side : -side};
            const Vec2 far = corner + inward;
            room.ornaments.push_back(toWorld.Bounds({std::min(corner.x, far.x), std::min(corner.y, far.y),
                                                     std::max(corner.x, far.x), std::max(corner.y, far.y)}));
        }
    }
    return room;
}

/// The frame nearest above `node`, or its own. A layer of its own lies over whatever holds it, so the search ends
/// there.
const Node* FrameOf(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent()) {
        if (IsFrame(*at)) return at;
        if (at->SortOrder()) break;
    }
    return nullptr;
}

std::string NameOfMask(const Node& mask) { return mask.Parent() ? "the mask " + mask.Path() : "the screen's edge"; }

std::string Describe(const SeenText& seen) {
    constexpr int kQuoted = 24;
    return fmt::format("{} \"{}\"", seen.placement->node->Path(), GraphemePrefix(OneLine(*seen.text), kQuoted));
}

std::string LineText(std::span<const Letter> letters) {
    std::string text;
    for (const Letter& letter : letters) AppendCodePoint(text, letter.codePoint);
    return Trim(text);
}

/// The middle of a letter's box: punctuation and the corners of most characters leave the rest empty.
Rect CoreOf(const SeenLetter& seen) {
    return Rect::At(seen.box.Min() + seen.box.Size() * 0.18f, seen.box.Size() * 0.64f);
}

Rect Union(const Rect& a, const Rect& b) {
    return {std::min(a.left, b.left), std::min(a.bottom, b.bottom), std::max(a.right, b.right), std::max(a.top, b.top)};
}

Rect BoundsOf(const SeenText& seen) {
    Rect bounds = seen.letters.front().box;
    for (const SeenLetter& letter : seen.letters) bounds = Union(bounds, letter.box);
    return bounds;
}

/// Where the ink of one of its lines lies on the screen.
Rect WorldInk(const SeenText& seen, const TextLine& line) {
    const Node& node = *seen.placement->node;
    const Rect ink = seen.text->Block().InkOf(line);
    if (ink.Empty()) return ink;
    return seen.placement->toWorld.Bounds(
        Rect::At(Vec2{node.LocalRect().left, node.LocalRect().top} + ink.Min(), ink.Size()));
}

bool Collide(const SeenText& a, const SeenText& b) {
    // A higher layer is meant to lie over the others, and the same words twice are a shadow.
    if (a.placement->sortOrder != b.placement->sortOrder || a.text->GetText() == b.text->GetText()) return false;
    return AnyOf(a.letters, [&](const SeenLetter& first) {
        return AnyOf(b.letters,
                     [core = CoreOf(first)](const SeenLetter& second) { return core.Overlaps(CoreOf(second)); });
    });
}

float Luminance(Rgba pixel) {
    static const std::array<float, 256> linear = [] {
        std::array<float, 256> table{};
        for (size_t i = 0; i < table.size(); ++i) table[i] = std::pow(static_cast<float>(i) / 255, 2.2f);
        return table;
    }();
    return 0.2126f * linear[pixel.r] + 0.7152f * linear[pixel.g] + 0.0722f * linear[pixel.b];
}

/// The largest contrast between the two pictures inside `area`.
float StrongestContrast(const Bitmap& with, const Bitmap& without, PixelRect area) {
    float strongest = 1;
    for (int y = std::max(area.y, 0); y < std::min(area.y + area.height, with.height); ++y) {
        for (int x = std::max(area.x, 0); x < std::min(area.x + area.width, with.width); ++x) {
            const float ratio = (Luminance(with.At(x, y)) + 0.05f) / (Luminance(without.At(x, y)) + 0.05f);
            strongest = std::max({strongest, ratio, 1 / ratio});
        }
    }
    return strongest;
}

class Auditor {
public:
    explicit Auditor(GameSession& audited)
        : session(audited),
          withText(audited.Display().Capture(audited.GetScene())),
          withoutText(audited.Display().CaptureWithoutText(audited.GetScene())),
          sight(audited.GetScene()) {}

    std::vector<std::string> Run() {
        std::vector<SeenText> texts = sight.Texts();
        std::erase_if(texts, [](const SeenText& seen) { return seen.placement->alpha < kSettledAlpha; });
        for (const SeenText& seen : texts) {
            const size_t before = findings.size();
            CheckClipping(seen);
            CheckRestingCut(seen);
            CheckLineEnds(seen);
            CheckFrame(seen);
            if (findings.size() == before) CheckLoneLastLetter(seen);
            CheckGlyphs(seen);
            CheckContrast(seen);
        }
        CheckOverlaps(texts);
        for (const Placement& placement : sight.Foreground()) {
            CheckPicture(placement);
            CheckControl(*placement.node);
        }
        for (const std::string& error : session.TakeErrors()) findings.push_back("logged error: " + error);
        return findings;
    }

private:
    void CheckClipping(const SeenText& seen) {
        const Node& node = *seen.placement->node;
        if (node.FirstAbove<InputField>()) return;
        const TextBlock& block = seen.text->Block();
        if (block.droppedLines > 0) {
            findings.push_back(
                fmt::format("clipped text: {} loses {} line(s); it needs a height of {:.0f} and has {:.0f}",
                            Describe(seen), block.droppedLines, block.extent.y, node.Height()));
            return;
        }
        for (const TextLine& line : block.lines) {
            const Rect ink = WorldInk(seen, line);
            if (ink.Empty()) continue;
            if (const Node* mask = CuttingMask(node, ink, kTextTolerance)) {
                findings.push_back(fmt::format("clipped text: {} is cut by {}", Describe(seen), NameOfMask(*mask)));
                return;
            }
        }
    }

    /// A scrolling text is read from its top, so a line that its view cuts across there is lost to a reader at rest,
    /// though scrolling would bring it back.
    void CheckRestingCut(const SeenText& seen) {
        const Node& node = *seen.placement->node;
        const ScrollView* scroll = node.FirstAbove<ScrollView>();
        if (!scroll || &scroll->Content() != &node || !scroll->Scrolls(Axis::Y)) return;
        const Rect view = scroll->GetNode().WorldRect();
        if (node.WorldRect().top > view.top + kTextTolerance) return;
        for (const TextLine& line : seen.text->Block().lines) {
            const Rect ink = WorldInk(seen, line);
            if (ink.Empty() || ink.top < view.bottom + kTextTolerance || ink.bottom > view.bottom - kTextTolerance)
                continue;
            findings.push_back(fmt::format("cut line: {} has a line cut across by the foot of {}", Describe(seen),
                                           scroll->GetNode().Path()));
            return;
        }
    }

    /// A line that wraps between a label and its figure, or inside a figure, leaves the reader a word with no number
    /// or a number with no word; one that wraps after a separator leaves it hanging, and one that opens with it a stray
    /// dot. A line feed that the text asks for is meant.
    void CheckLineEnds(const SeenText& seen) {
        const auto& lines = seen.text->Block().lines;
        for (size_t i = 0; i + 1 < lines.size(); ++i) {
            const auto ending = lines[i].letters;
            if (ending.empty() || ending.back().codePoint == '\n') continue;
            const auto last = std::ranges::find_if(ending.rbegin(), ending.rend(),
                                                   [](const Letter& letter) { return !letter.blank; });
            if (last == ending.rend()) continue;
            const auto next = lines[i + 1].letters;
            if (IsSeparator(last->codePoint)) {
                findings.push_back(
                    fmt::format("hanging separator: {} ends a line with \"{}\"", Describe(seen), LineText(ending)));
                return;
            }
            // What a player typed is shown as it stands, and so may open a line with a separator.
            if (!next.empty() && GivesWayToABreak(next.front().codePoint) && !next.front().typed &&
                seen.text->ReadsMarkup()) {
                findings.push_back(
                    fmt::format("stray separator: {} opens a line with \"{}\"", Describe(seen), LineText(next)));
                return;
            }
            // The break stands for a separator that it took away: it parts two entries.
            if (next.data() != ending.data() + ending.size()) continue;
            const bool figure = StartsFigure(next, 0) || (!next.empty() && IsMagnitude(next.front().codePoint) &&
                                                          StartsFigure(std::span(&*last, 1), 0));
            if (!figure || !LeadsToFigure(last->codePoint)) continue;
            findings.push_back(fmt::format("split figure: {} breaks a line between \"{}\" and its figure",
                                           Describe(seen), LineText(ending)));
            return;
        }
    }

    /// A paragraph that ends on one letter, where the line before had no unit to spare, reads as a word that has lost
    /// its way. A text whose lines are already at fault otherwise is judged by that alone.
    void CheckLoneLastLetter(const SeenText& seen) {
        const TextBlock& block = seen.text->Block();
        for (size_t i = 1; i < block.lines.size(); ++i) {
            const auto line = block.lines[i].letters;
            if (!EndsParagraphOnOneLetter(block.lines[i - 1].letters, line, i + 1 == block.lines.size())) continue;
            findings.push_back(
                fmt::format("lone last letter: {} ends a paragraph on \"{}\"", Describe(seen), LineText(line)));
            return;
        }
    }

    /// What a mask leaves of the letters is judged, so that a list scrolled through its frame is not at fault. A text
    /// placed outside its frame is a caption beside it.
    void CheckFrame(const SeenText& seen) {
        const Node& node = *seen.placement->node;
        if (node.FirstAbove<InputField>()) return;
        const Node* frame = FrameOf(node);
        if (!frame || !frame->WorldRect().Contains(node.WorldRect().Center())) return;
        const auto [room, ornaments] = RoomOf(*frame);
        float past = 0;
        bool onOrnament = false;
        for (const SeenLetter& letter : seen.letters) {
            const Rect shown = letter.box.Intersection(seen.placement->clip);
            past = std::max({past, room.left - shown.left, shown.right - room.right, room.bottom - shown.bottom,
                             shown.top - room.top});
            const Rect core = CoreOf(letter).Intersection(seen.placement->clip);
            onOrnament |=
                !core.Empty() && AnyOf(ornaments, [&](const Rect& ornament) { return core.Overlaps(ornament); });
        }
        if (past > kTextTolerance) {
            findings.push_back(fmt::format("spilling text: {} reaches {:.0f} past the frame of {}", Describe(seen),
                                           past, frame->Path()));
        } else if (onOrnament) {
            findings.push_back(
                fmt::format("text on an ornament: {} lies on a corner of {}", Describe(seen), frame->Path()));
        }
    }

    void CheckGlyphs(const SeenText& seen) {
        const SeenLetter* missing = FindIf(seen.letters, [this](const SeenLetter& letter) {
            return !session.Display().font.Has(letter.letter->codePoint);
        });
        if (!missing) return;
        findings.push_back(fmt::format("missing glyph: U+{:04X} in {}",
                                       static_cast<uint32_t>(missing->letter->codePoint), Describe(seen)));
    }

    /// Each colour of a text is judged by its median letter, so that one thin stroke does not decide.
    void CheckContrast(const SeenText& seen) {
        if (seen.text->ShownColor().a < 0.5f) return;
        std::map<std::string, std::vector<float>> byColor;
        for (const auto& [letter, box] : seen.letters) {
            if (!IsLetterOrDigit(letter->codePoint) || sight.Veiled(*seen.placement, box.Center())) continue;
            const PixelRect area = session.Display().ToPixels(box.Intersection(seen.placement->clip));
            byColor[letter->color.value_or(seen.text->ShownColor()).ToHex()].push_back(
                StrongestContrast(withText, withoutText, area));
        }
        const Control* control = seen.placement->node->FirstAbove<Control>();
        const float least = control && !control->Interactable() ? kLeastDisabledContrast : kLeastContrast;
        for (auto& [color, contrasts] : byColor) {
            std::ranges::sort(contrasts);
            const float median = contrasts[contrasts.size() / 2];
            if (median >= least) continue;
            findings.push_back(fmt::format("low contrast: {} in #{} has {:.2f}:1", Describe(seen), color, median));
        }
    }

    void CheckOverlaps(const std::vector<SeenText>& texts) {
        std::vector<Rect> bounds;
        for (const SeenText& seen : texts) bounds.push_back(BoundsOf(seen));
        for (size_t a = 0; a < texts.size(); ++a) {
            for (size_t b = a + 1; b < texts.size(); ++b) {
                if (!bounds[a].Overlaps(bounds[b]) || !Collide(texts[a], texts[b])) continue;
                findings.push_back(fmt::format("overlapping text: {} and {}", Describe(texts[a]), Describe(texts[b])));
            }
        }
    }

    void CheckPicture(const Placement& placement) {
        const Image* image = placement.node->Get<Image>();
        if (!image || !image->Enabled() || image->GetSprite() || image->ShownColor().a * placement.alpha <= 0) return;
        // An image that keeps its proportions was meant to have a picture; any other may be a plain colour.
        if (image->MissingPicture().empty() && !image->KeepsAspect()) return;
        const Rect area = placement.node->WorldRect().Intersection(placement.clip);
        if (area.Empty() || sight.Covered(placement, area.Center())) return;
        findings.push_back(
            Trim(fmt::format("missing picture: {} {}", placement.node->Path(), image->MissingPicture())));
    }

    void CheckControl(const Node& node) {
        const Control* control = node.Get<Control>();
        if (!control || !control->Enabled()) return;
        if (const Node* mask = CuttingMask(node, node.WorldRect(), kButtonTolerance)) {
            findings.push_back(fmt::format("button off screen: {} is cut by {}", node.Path(), NameOfMask(*mask)));
        }
    }

    GameSession& session;
    Bitmap withText;
    Bitmap withoutText;
    Sight sight;
    std::vector<std::string> findings;
};

}  // namespace

std::vector<std::string> Audit(GameSession& session) { return Auditor(session).Run(); }
