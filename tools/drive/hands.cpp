/*
 * Turns a target, given as a label or the end of a path, into a point on the screen and plays the
 * gesture there. `Aim` lists the shown nodes from front to back, picks those that match and tests
 * sample points on them; `Hands` then feeds `Input` and runs frames so that the game can react. An
 * `Aim` is a snapshot of the scene, so it has to be used before any frame runs. Gestures that find
 * no point throw a DriveFailure with the reason, except `TryTap`, which returns false.
 */
#include "drive/hands.h"

#include "base/lists.h"
#include "base/text.h"
#include "drive/drive_failure.h"
#include "drive/game_session.h"
#include "drive/sight.h"
#include "engine/scene/input.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"
#include "engine/widgets/text.h"

namespace {

/// Long enough for a window to pop in and a button to spring back.
constexpr int kFramesAfterGesture = 11;
constexpr int kDragFrames = 10;
// With the pointer still down, so that the release does not fling the list.
constexpr int kRestingFrames = 24;

enum class Match { Label, Path, PartOfLabel };

/// What a tap on the target must reach, from the most wanted to the least.
enum class Reach { WorkingControl, AnyControl, Surface };

bool Matches(const Node& node, std::string_view target, Match match) {
    if (match == Match::Path) {
        // The added slashes make the match begin at a whole name: "Card/Close" fits
        // "Window/Card/Close" but not "BigCard/Close". The test on the name comes first and spares
        // most nodes the building of a path.
        return target.ends_with(node.Name()) && ('/' + node.Path()).ends_with('/' + std::string(target));
    }
    const Text* text = node.Get<Text>();
    if (!text || !text->Enabled()) return false;
    // White space is dropped on both sides, so a label that wraps or is spaced out still matches.
    const std::string label = RemoveWhiteSpace(text->PlainText());
    return match == Match::Label ? label == RemoveWhiteSpace(target) : Contains(label, RemoveWhiteSpace(target));
}

// Lists a parent before its children and leaves out everything below a hidden node. A node without
// a sort order of its own takes the one above it.
void CollectShown(Node& node, int sortOrder, std::vector<std::pair<int, Node*>>& nodes) {
    for (Node* child : node.Children()) {
        if (!child->IsShown()) continue;
        const int childOrder = child->SortOrder().value_or(sortOrder);
        nodes.emplace_back(childOrder, child);
        CollectShown(*child, childOrder, nodes);
    }
}

/// Finds the point at which to touch a target.
class Aim {
public:
    Aim(Scene& inScene, std::string_view wanted) : scene(inScene), target(wanted) {
        std::vector<std::pair<int, Node*>> layered;
        // Sample points and hit tests need the positions as they are now.
        scene.Root().LayoutNow();
        CollectShown(scene.Root(), 0, layered);
        // Nodes of equal order must stay as collected. If A, B and C have orders 0, 5 and 0, they
        // sort to A, C, B and are then reversed to B, C, A.
        SortBy(layered, [](const auto& entry) { return entry.first; });
        for (auto entry = layered.rbegin(); entry != layered.rend(); ++entry) frontToBack.push_back(entry->second);
    }

    std::optional<Vec2> ForTap() {
        // Part of a label comes last: it must not win over the disabled button that was meant.
        for (const Reach reach : {Reach::WorkingControl, Reach::AnyControl}) {
            for (const Match match : {Match::Label, Match::Path}) {
                if (const auto point = Find(match, reach)) return point;
            }
        }
        for (const Reach reach : {Reach::WorkingControl, Reach::AnyControl}) {
            if (const auto point = Find(Match::PartOfLabel, reach)) return point;
        }
        // Last resort: a target without any control can still be touched where it shows.
        const auto point = Find(Match::Label, Reach::Surface);
        return point ? point : Find(Match::Path, Reach::Surface);
    }

    // A drag or a turn of the wheel needs no control under it, only a visible spot.
    std::optional<Vec2> ForDrag() {
        for (const Match match : {Match::Label, Match::Path, Match::PartOfLabel}) {
            if (const auto point = Find(match, Reach::Surface)) return point;
        }
        return std::nullopt;
    }

    // Explains the first match, trying whole labels, then paths, then parts of labels. Call it
    // only after the search for a point has failed.
    [[noreturn]] void Fail() const {
        for (const Match match : {Match::Label, Match::Path, Match::PartOfLabel}) {
            for (Node* node : frontToBack) {
                if (Matches(*node, target, match)) throw DriveFailure(node->Path() + ' ' + Obstacle(*node));
            }
        }
        throw DriveFailure(fmt::format("nothing that is shown has the label or path \"{}\"", target));
    }

private:
    std::string Obstacle(const Node& node) const {
        const std::vector<Vec2> points = SamplePoints(node);
        if (points.empty()) return "is out of view";
        if (Uncovered(node, points.front())) return "has that in its text, but takes no taps";
        // The hit cannot be null here, because `Uncovered` is true when nothing is hit.
        return "is covered by " + scene.View().HitTest(points.front())->Path();
    }

    // Tries every candidate where it stands before it scrolls for one, so a visible match wins
    // over one that is scrolled away.
    std::optional<Vec2> Find(Match match, Reach reach) {
        std::vector<Node*> candidates = frontToBack;
        std::erase_if(candidates, [&](const Node* node) { return !Matches(*node, target, match); });
        for (Node* node : candidates) {
            if (const auto point = PointOn(*node, reach)) return point;
        }
        for (Node* node : candidates) {
            if (const auto point = PointAfterScrolling(*node, reach)) return point;
        }
        return std::nullopt;
    }

    /// Whatever takes the pointer there is part of `node` or lies behind it.
    bool Uncovered(const Node& node, Vec2 point) const {
        const Node* hit = scene.View().HitTest(point);
        // Index 0 is the frontmost node, so a larger index lies further back.
        return !hit || hit->IsWithin(node) || IndexOf(frontToBack, hit) > IndexOf(frontToBack, &node);
    }

    std::optional<Vec2> PointOn(Node& node, Reach reach) const {
        // Several points are tried, so a node that is partly covered can still be reached.
        for (const Vec2 point : SamplePoints(node)) {
            if (reach == Reach::Surface ? Uncovered(node, point) : ReachesControl(node, point, reach)) return point;
        }
        return std::nullopt;
    }

    bool ReachesControl(Node& node, Vec2 point, Reach reach) const {
        const Node* receiver = scene.GetInput().TapTarget(point);
        if (!receiver) return false;
        const Control* control = receiver->Get<Control>();
        // A receiver without a Control counts as working; only a disabled Control is turned down,
        // and only for `WorkingControl`.
        if (reach == Reach::WorkingControl && control && !control->Interactable()) return false;
        if (receiver == TapReceiver(node)) return true;
        // A label may also lie over its button, or under a hit area beside it, without being its child.
        const bool underHitArea = receiver->Parent() == node.Parent() && receiver->Size() != kScreenSize;
        return node.Get<Text>() && (underHitArea || Uncovered(node, point));
    }

    /// Leaves the scroll views as they were unless it succeeds.
    std::optional<Vec2> PointAfterScrolling(Node& node, Reach reach) const {
        std::vector<std::pair<Node*, Vec2>> before;
        for (Node* above = node.Parent(); above; above = above->Parent()) {
            ScrollView* scroll = above->Get<ScrollView>();
            // A part of the scroll view outside its content does not move with it, so scrolling
            // could not help.
            if (!scroll || !node.IsWithin(scroll->Content())) continue;
            // Saved before `CenterOn` moves it.
            before.emplace_back(&scroll->Content(), scroll->Content().Position());
            scroll->CenterOn(node);
        }
        if (before.empty()) return std::nullopt;
        if (const auto point = PointOn(node, reach)) return point;
        // A failed candidate must not leave the lists shifted for the next one.
        for (const auto& [content, position] : before) content->SetPosition(position);
        return std::nullopt;
    }

    Scene& scene;
    std::string_view target;
    std::vector<Node*> frontToBack;
};

}  // namespace

void Hands::Tap(GameSession& session, std::string_view target) {
    // `TryTap` runs no frames when it fails, so the second `Aim` explains the same scene.
    if (!TryTap(session, target)) Aim(session.GetScene(), target).Fail();
}

bool Hands::TryTap(GameSession& session, std::string_view target) {
    const std::optional<Vec2> point = Aim(session.GetScene(), target).ForTap();
    if (point) TapAt(session, *point);
    return point.has_value();
}

void Hands::TapAt(GameSession& session, Vec2 point) {
    // Within one frame, so that a list that happens to be redrawn cannot swallow the tap.
    session.GetScene().GetInput().PointerDown(point);
    session.GetScene().GetInput().PointerUp(point);
    session.RunFrames(kFramesAfterGesture);
}

void Hands::Drag(GameSession& session, std::string_view target, Vec2 distance) {
    Aim aim(session.GetScene(), target);
    const std::optional<Vec2> point = aim.ForDrag();
    if (!point) aim.Fail();
    DragFrom(session, *point, distance, false);
}

void Hands::DragFrom(GameSession& session, Vec2 point, Vec2 distance, bool fling) {
    session.GetScene().GetInput().PointerDown(point);
    // The game may quit in the middle of the drag, and `GetScene` would then throw.
    for (int frame = 1; frame <= kDragFrames && session.Running(); ++frame) {
        // Moves in ten equal steps: for a distance of 200, the third frame is at 60.
        session.GetScene().GetInput().PointerMove(point + distance * static_cast<float>(frame) / kDragFrames);
        session.RunFrames(1);
    }
    if (!fling) session.RunFrames(kRestingFrames);
    if (session.Running()) session.GetScene().GetInput().PointerUp(point + distance);
    session.RunFrames(kFramesAfterGesture);
}

void Hands::Wheel(GameSession& session, std::string_view target, float notches) {
    Aim aim(session.GetScene(), target);
    const std::optional<Vec2> point = aim.ForDrag();
    if (!point) aim.Fail();
    session.GetScene().GetInput().Wheel(*point, {0, notches});
    session.RunFrames(kFramesAfterGesture);
}

void Hands::Type(GameSession& session, std::string_view text) {
    if (!session.GetScene().GetInput().Focus()) {
        // With nothing in focus, a field is chosen only if it is the single one that can be
        // edited; with two, the choice would be a guess.
        std::vector<Tappable> fields = Tappables(session.GetScene());
        std::erase_if(fields, [](const Tappable& tappable) {
            const InputField* field = tappable.node->Get<InputField>();
            return !field || field->ReadOnly() || !tappable.interactable;
        });
        if (fields.size() != 1) throw DriveFailure("no input field is being edited; tap one first");
        // The tap gives the field the focus that `Type` on the input relies on.
        TapAt(session, fields.front().point);
    }
    session.GetScene().GetInput().Type(text);
    session.RunFrames(1);
}
