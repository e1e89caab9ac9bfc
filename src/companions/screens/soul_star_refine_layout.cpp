/*
 * Builds the refining window: two cards side by side, each with text below turning rays and a pair
 * of stars, then a notice, a cost line and three buttons. The nodes are made once, and references
 * to those whose content or visibility changes go back to the caller. Texts that start empty are
 * filled by the window that owns the view.
 */
#include "companions/screens/soul_star_refine_layout.h"

#include "companions/screens/fellow_widgets.h"

namespace {

Text& BuildPair(Node& card, Color light, Color ink) {
    TurningOrnament(card.AddChild("Rays").PlaceAt(Anchor::Center, {0, 110}, {190, 190}), "Kit/rays", light, 10);
    for (const float x : {-40.f, 40.f}) {
        kit::Icon(card.AddChild("Star").PlaceAt(Anchor::Center, {x, 110}, {84, 84}), "Kit/star_on");
    }
    return kit::Label(card.AddChild("Text").Fill({20, 20, 20, 190}), "", 34, ink).SetLineSpacing(1.25f);
}

}  // namespace

SoulStarRefineView BuildSoulStarRefine(Node& root) {
    SoulStarRefineView view{.window = kit::Window(root, "", {980, 920})};
    Node& body = *view.window.body;
    Node& pairs = body.AddChild("Pairs").DockTop(420);
    pairs.Add<RowLayout>(StackOptions{.spacing = 24, .equal = true});
    view.currentText = BuildPair(kit::Well(pairs.AddChild("Current")), kit::kGold, kit::kInk);
    view.candidateCard = kit::DarkCard(pairs.AddChild("Candidate"));
    view.candidateText = BuildPair(*view.candidateCard, kit::kBrightGold, kit::kPaleGold);
    view.noticeText = kit::Caption(body.AddChild("Notice").DockTop(110, {.top = 436}), "", Align::Center);
    view.costText = kit::Label(body.AddChild("Cost").DockBottom(60, {.bottom = 124}));

    const auto place = [&](std::string_view name, float x) -> Node& {
        return body.AddChild(name).PlaceAt(Anchor::Bottom, {x, 0}, {380, kit::kButtonHeight});
    };
    // This button shares its place with the other two: it spans -190 to 190, while KeepOld spans
    // -415 to -35 and KeepNew 35 to 415. Show either it or the pair.
    view.refineButton = kit::PrimaryButton(place("Refine", 0));
    view.keepOldButton = kit::SecondaryButton(place("KeepOld", -225), "保留原词条");
    view.keepNewButton = kit::PrimaryButton(place("KeepNew", 225), "保留新词条");
    return view;
}
