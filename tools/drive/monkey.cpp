#include "drive/monkey.h"

#include <deque>
#include <map>
#include <set>

#include "base/lists.h"
#include "base/text.h"
#include "core/root/game_bootstrap.h"
#include "drive/audit.h"
#include "drive/drive_failure.h"
#include "drive/enter.h"
#include "drive/game_session.h"
#include "drive/hands.h"
#include "drive/sight.h"
#include "engine/scene/input.h"
#include "engine/widgets/control.h"
#include "engine/widgets/image.h"
#include "engine/widgets/scroll_view.h"

namespace {

constexpr size_t kStepsRemembered = 12;
/// How long a screen may offer nothing to tap, as during an animation.
constexpr int kPatienceSeconds = 120;
/// A screen is a trap once each of its controls has been tried this often.
constexpr int kTriesPerControl = 4;
/// A screen with more to try than this is given the benefit of the doubt.
constexpr int kMostEscapeTaps = 80;
/// How long a screen that is new to the run is left to come in before it is audited.
constexpr double kArrivalSeconds = 1;
/// How long the texts of a screen that is audited must stay where they are.
constexpr double kStillSeconds = 0.25;
/// How much of the screen a backdrop covers.
constexpr float kBackdropShare = 0.6f;

constexpr std::string_view kTypedTexts[] = {"青云", "0", " ", "<b>x", "一二三四五六七八九十一二三四五六七八九十"};
constexpr double kAbsences[] = {1, 90, 3600, 30 * 3600, 8 * 24 * 3600};

/// What the player and the sect hold, which no rule may take below nothing.
constexpr std::string_view kHeldAmounts[] = {"cultivation",
                                             "spiritStones",
                                             "stamina",
                                             "herbs",
                                             "ore",
                                             "artifactSand",

                                             "fateTokens",
                                             "companionEssence",
                                             "breakthroughJade",
                                             "storyClues",
                                             "sectContribution",
                                             "mapFragments",
                                             "funds",
                                             "materials",
                                             "prestige",
                                             "supplies",
                                             "contribution",
                                             "actionPoints",
                                             "actionReserve"};

/// The first amount held below nothing, as "stamina -3"; empty when there is none.
std::string NegativeHolding(const GameState& state) {
    std::string found;
    const auto look = [&found](std::string_view name, const auto& value) {
        using Value = std::remove_cvref_t<decltype(value)>;
        if constexpr (std::is_arithmetic_v<Value> && !std::is_same_v<Value, bool>) {
            if (found.empty() && value < 0 && Has(kHeldAmounts, name)) found = fmt::format("{} {}", name, value);
        }
    };
    GameState::Fields(state, look);
    SectState::Fields(state.sect, look);
    for (const InventoryEntry& entry : state.inventory) {
        if (found.empty() && entry.amount < 0) found = fmt::format("{} {}", entry.id, entry.amount);
    }
    return found;
}

class Monkey {
public:
    Monkey(GameSession& played, int seed) : session(played), random(seed) {}

    void Play(int steps) {
        CheckLog();
        for (step = 1; step <= steps; ++step) {
            (this->*PickMove())();
            CheckLog();
            if (!session.Running()) Restart();
            AuditNewScreen();
        }
        step = steps;
        FindWayOut();
        CheckLog();
        AuditNewScreen();
    }

private:
    using Move = void (Monkey::*)();

    Move PickMove() {
        static constexpr std::pair<int, Move> kShares[] = {
            {74, &Monkey::TapControl}, {4, &Monkey::TapAnywhere}, {8, &Monkey::Drag},   {8, &Monkey::Linger},
            {2, &Monkey::Away},        {3, &Monkey::FindWayOut},  {1, &Monkey::Restart}};
        int roll = random.Next(100);
        return FindIf(kShares, [&](const auto& share) { return (roll -= share.first) < 0; })->second;
    }

    const auto& PickFrom(const auto& list) { return AtClamped(list, random.Next(Count(list))); }

    Vec2 PickPoint() {
        return kScreenSize * Vec2{static_cast<float>(random.NextDouble()), static_cast<float>(random.NextDouble())};
    }

    void Note(std::string what) {
        recent.push_back(std::move(what));
        if (recent.size() > kStepsRemembered) recent.pop_front();
    }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw DriveFailure(fmt::format("step {}: {}\nthe last steps were:\n  {}", step, reason,
                                       Join({recent.begin(), recent.end()}, "\n  ")));
    }

    void CheckLog() {
        const std::vector<std::string> errors = session.TakeErrors();
        if (!errors.empty()) Fail("logged error: " + Join(errors, "\n"));
        const GameBootstrap* game = GameBootstrap::Instance();
        if (!game || !game->Initialized()) return;
        if (const std::string negative = NegativeHolding(game->State()); !negative.empty()) {
            Fail("held below nothing: " + negative);
        }
    }

    /// The working controls, once there are any; none if the game quit meanwhile.
    std::vector<Tappable> AwaitControls() {
        for (int waited = 0; session.Running(); ++waited) {
            std::vector<Tappable> controls = Tappables(session.GetScene());
            std::erase_if(controls, [](const Tappable& control) { return !control.interactable; });
            if (!controls.empty()) return controls;
            if (waited == kPatienceSeconds) Fail("no way out: nothing can be tapped");
            session.RunSeconds(1);
        }
        return {};
    }

    void Tap(const Tappable& control) {
        Note("tap " + control.node->Path());
        Hands::TapAt(session, control.point);
        if (!session.Running() || !session.GetScene().GetInput().Focus()) return;
        const std::string_view text = PickFrom(kTypedTexts);
        Note(fmt::format("type \"{}\"", text));
        Hands::Type(session, text);
    }

    void TapControl() {
        const std::vector<Tappable> controls = AwaitControls();
        if (!controls.empty()) Tap(PickFrom(controls));
    }

    void TapAnywhere() {
        const Vec2 point = PickPoint();
        Note(fmt::format("tap at {:.0f} {:.0f}", point.x, point.y));
        Hands::TapAt(session, point);
    }

    void Drag() {
        const Vec2 from = PickPoint();
        const Vec2 distance = PickPoint() - from;
        Note(fmt::format("drag from {:.0f} {:.0f} by {:.0f} {:.0f}", from.x, from.y, distance.x, distance.y));
        Hands::DragFrom(session, from, distance, true);
    }

    void Linger() {
        const int seconds = random.Next(1, 6);
        Note(fmt::format("wait {}", seconds));
        session.RunSeconds(seconds);
    }

    void Away() {
        const double seconds = PickFrom(kAbsences);
        Note(fmt::format("away {}", seconds));
        session.Away(seconds);
    }

    void Restart() {
        const double seconds = PickFrom(kAbsences);
        Note(fmt::format("restart {}", seconds));
        session.Restart(seconds);
        Enter(session);
    }

    /// What is before the player: the backdrops and shades that cover most of the screen, and the window that holds
    /// the controls. A picture drawn large, such as one on a zoomed map, does not make another screen.
    std::string ScreenShown() {
        const std::vector<Tappable> controls = Tappables(session.GetScene());
        if (controls.empty()) return {};
        std::string screen;
        for (const Placement& placement : Sight(session.GetScene()).Foreground()) {
            const Rect area = placement.node->WorldRect().Intersection(Rect::At({}, kScreenSize));
            const bool covers = area.Width() * area.Height() >= kBackdropShare * kScreenSize.x * kScreenSize.y;
            const Image* image = placement.node->Get<Image>();
            const bool scrolls = placement.node->FirstAbove<ScrollView>();
            if (covers && image && !image->KeepsAspect() && !scrolls) screen += placement.node->Path() + " | ";
        }
        return screen + Enclosing(controls).Path();
    }

    /// Where each text is drawn.
    std::map<std::string, Rect> TextPlaces() {
        std::map<std::string, Rect> places;
        for (const SeenText& seen : Sight(session.GetScene()).Texts()) {
            places[seen.placement->node->Path()] = seen.placement->toWorld.Bounds(seen.placement->node->LocalRect());
        }
        return places;
    }

    /// Audits a screen or popup the first time that the run comes to it, once it has come in. A screen whose texts
    /// are still moving, as in a battle, waits for another visit.
    void AuditNewScreen() {
        if (!session.Running()) return;
        if (const std::string screen = ScreenShown(); screen.empty() || audited.contains(screen)) return;
        session.RunSeconds(kArrivalSeconds);
        const std::map<std::string, Rect> places = TextPlaces();
        session.RunSeconds(kStillSeconds);
        CheckLog();
        if (!session.Running() || TextPlaces() != places) return;
        const std::string screen = ScreenShown();
        if (screen.empty() || !audited.insert(screen).second) return;
        const std::vector<std::string> findings = Audit(session);
        if (!findings.empty()) Fail(fmt::format("the audit of {} found\n  {}", screen, Join(findings, "\n  ")));
    }

    /// The smallest node that holds all of `controls`.
    static Node& Enclosing(const std::vector<Tappable>& controls) {
        Node* holder = controls.front().node;
        for (const Tappable& control : controls) {
            while (!control.node->IsWithin(*holder)) holder = holder->Parent();
        }
        return *holder;
    }

    /// Whether `window` keeps the pointer from controls that are shown outside it.
    bool ShutsOutOthers(const Node& window) const {
        return AnyOf(session.GetScene().Root().AllBelow<Control>(), [&](const Control* control) {
            const Node& node = *control;
            const std::vector<Vec2> points = control->IsLive() ? SamplePoints(node) : std::vector<Vec2>{};
            return !node.IsWithin(window) && control->Interactable() && !points.empty();
        });
    }

    /// If all that can be tapped lies in one window, taps until something outside it can be.
    void FindWayOut() {
        std::vector<Tappable> controls = AwaitControls();
        if (controls.empty()) return;
        const Ref<Node> window = Enclosing(controls);
        if (!ShutsOutOthers(*window)) return;
        std::map<std::string, int> tries;
        for (int taps = 0; taps < kMostEscapeTaps; ++taps) {
            const auto leastTried = std::ranges::min_element(
                controls, {}, [&](const Tappable& control) { return tries[control.node->Path()]; });
            const int round = tries[leastTried->node->Path()]++;
            if (round == kTriesPerControl) Fail("no way out of " + window->Path());
            Tap(*leastTried);
            // Later rounds allow for a window that only lets go when something has played out.
            session.RunSeconds(round * round * 2);
            CheckLog();
            controls = AwaitControls();
            if (controls.empty() || !window || !window->IsShown()) return;
            if (!Enclosing(controls).IsWithin(*window)) return;
        }
    }

    GameSession& session;
    SeededRandom random;
    std::deque<std::string> recent;
    std::set<std::string> audited;
    int step = 0;
};

}  // namespace

void RunMonkey(GameSession& session, int seed, int steps) { Monkey(session, seed).Play(steps); }
