/*
 * Lays out the codex page, with its progress bar, category tabs and card grid, and a detail window
 * for a single fellow. The detail has its own node under the root, so it can be opened and closed
 * while the page stays up.
 */
#include "companions/screens/fellow_codex_layout.h"

FellowCodexView BuildFellowCodex(Node& root) {
    FellowCodexView view{.page = kit::Page(root, "灵契录", "recruitment", "灵契")};
    Node& panel = kit::Panel(view.page.body->AddChild("Panel"));
    view.hintText = kit::Heading(panel.AddChild("Hint").PlaceAt(Anchor::TopLeft, {44, -30}, {380, 60}));
    view.progress =
        kit::ProgressBar(panel.AddChild("Progress").PlaceAt(Anchor::TopRight, {-44, -38}, {500, 46}), kit::kJade);
    view.progress.label->SetBold();
    view.categoryButtons = BuildCategoryTabs(panel, {28, 0, 28, 104});
    view.list.scroll = kit::ScrollGrid(panel.AddChild("CardScroll").Fill({20, 24, 20, 204}), 3, 428, 18);

    view.detailRoot = root.AddChild("Detail");
    view.detail = kit::Window(*view.detailRoot, "", {980, 1680});
    Node& body = *view.detail.body;
    // The halo is 800 high in a stage of 570, so clipping trims 115 from its top and bottom and
    // keeps it off the text below. The 560 high portrait fits whole.
    Node& stage = body.AddChild("Stage").DockTop(570).SetClipsChildren(true);
    TurningOrnament(stage.AddChild("Halo").PlaceAt(Anchor::Center, {}, {800, 800}), "Kit/halo",
                    kit::kGold.WithAlpha(0.5f), -3);
    view.detailPortrait = BuildFramedPortrait(stage.AddChild("Picture").PlaceAt(Anchor::Center, {}, {398, 560}));
    view.detailText = BuildTextWell(body.AddChild("Well").Fill({.top = 586}), 30);
    return view;
}
