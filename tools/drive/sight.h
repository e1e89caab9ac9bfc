#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_view.h"

class Control;
class Image;
class Scene;
class Text;
struct Letter;

struct SeenLetter {
    const Letter* letter;
    /// On the screen.
    Rect box;
};

struct SeenText {
    const Text* text;
    const Placement* placement;
    /// Those that are neither masked out nor covered; never empty.
    std::vector<SeenLetter> letters;
};

/// What a player would make out on the screen at one moment. Whatever lies under a page or under the shade of a modal
/// window does not count. Valid until the scene next changes.
class Sight {
public:
    explicit Sight(Scene& scene);

    /// Back to front, from the topmost thing that covers the whole screen.
    std::span<const Placement> Foreground() const { return foreground; }
    std::vector<SeenText> Texts() const;
    /// Whether a text on the screen contains `wanted`, spaces and line breaks as they stand.
    bool Shows(std::string_view wanted) const;
    /// Whether something opaque is drawn over `placement` at that point.
    bool Covered(const Placement& placement, Vec2 point) const;
    /// Whether a higher layer, such as a toast or the guide, tints that point.
    bool Veiled(const Placement& placement, Vec2 point) const;

private:
    struct Cover {
        const Placement* placement;
        const Image* image;
        Rect bounds;
        float alpha;
    };

    std::vector<SeenLetter> LettersOf(const Text& text, const Placement& placement) const;

    std::span<const Placement> foreground;
    std::vector<Cover> covers;
};

/// A point of `node` at which a tap reaches the handlers of `receiver`, if there is one.
std::optional<Vec2> TapPoint(Scene& scene, const Node& node, const Node* receiver);
/// Points spread over the part of `node` that its masks leave, the middle first.
std::vector<Vec2> SamplePoints(const Node& node);
/// The nearest node at or above `node` that handles taps.
Node* TapReceiver(Node& node);

struct Tappable {
    Node* node;
    Vec2 point;
    bool interactable;
};

/// Everything that a tap can reach without scrolling, back to front.
std::vector<Tappable> Tappables(Scene& scene);

/// A text on one line, for messages.
std::string OneLine(const Text& text);
