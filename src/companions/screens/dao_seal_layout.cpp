/*
 * Lays out the dao seal window and returns handles to what changes with the fellow. Portrait and
 * figures stand side by side, the card with the present effect comes below them, and the milestone
 * list takes the remaining height. Texts start empty.
 */
#include "companions/screens/dao_seal_layout.h"

DaoSealView BuildDaoSeal(Node& root) {
    DaoSealView view{.window = kit::Window(root, "道印", {980, 1130})};
    Node& body = *view.window.body;
    view.picture = BuildFramedPortrait(body.AddChild("Picture").PlaceAt(Anchor::TopLeft, {}, {220, 310}));
    // The left inset of 248 clears the 220 wide portrait by 28, and the height of 310 matches it.
    Node& figures = body.AddChild("Figures").DockTop(310, {.left = 248});
    const auto line = [&](std::string_view name, float top) -> Text& {
        return kit::Label(figures.AddChild(name).DockTop(50, {.top = top}), "", 29, kit::kInk, Align::Left);
    };
    view.rankText = kit::Title(figures.AddChild("Rank").DockTop(76), "", Align::Left).SetColor(kit::kGoldInk);
    view.progressText = line("Progress", 92);
    view.progress = kit::ProgressBar(figures.AddChild("ProgressBar").DockTop(32, {.top = 146}), kit::kBrightGold);
    view.weeklyText = line("Weekly", 204);
    view.weekly = kit::ProgressBar(figures.AddChild("WeeklyBar").DockTop(32, {.top = 258}));

    Node& seal = kit::DarkCard(body.AddChild("Mechanic").DockTop(230, {.top = 332}));
    // Halo and emblem share one centre, so the 180 wide halo shows 34 around the 112 wide emblem.
    // The text below starts at 220 to stay clear of both.
    TurningOrnament(seal.AddChild("Halo").PlaceAt(Anchor::Center, {-330, 0}, {180, 180}), "Kit/halo", kit::kBrightGold,
                    -8);
    kit::Icon(seal.AddChild("Emblem").PlaceAt(Anchor::Center, {-330, 0}, {112, 112}), "Icons/divination");
    view.mechanicText = kit::Label(seal.AddChild("Text").Fill({220, 14, 26, 14}), "", 31, kit::kIvory, Align::Left);
    // The card above ends at 332 + 230 = 562, which leaves a gap of 18.
    view.milestones = BuildTextWell(body.AddChild("Milestones").Fill({.top = 580}), 30);
    return view;
}
