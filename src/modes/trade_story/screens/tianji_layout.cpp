/*
 * Builds the widgets of the divination window: introduction, battle page and result window.
 * BuildTianji creates the shared page frame, puts the introduction and the battle into its body,
 * and hangs the result on the root instead, so that it does not depend on the frame's body. The
 * views returned hold the handles that the module and the duel work with. No game state is read
 * here, and texts that depend on a session start out empty.
 */
#include "modes/trade_story/screens/tianji_layout.h"

#include "battle_screen/battle_unit_view.h"
#include "battle_screen/battle_vfx_system.h"
#include "ui/kit/kit.h"

namespace {

constexpr float kCardScale = 1.45f;

TianjiBattleView BuildBattle(Node& page, const GameConfigs& configs) {
    // The page itself is kept as the battle root, which the module hides and attaches the duel to.
    TianjiBattleView view{.battleRoot = page};
    view.roundText = kit::SceneryLabel(page.AddChild("Round").DockTop(80), "", 56).SetBold();
    // The negative side margins cancel the page's own, so the banner runs past the body's edges.
    view.stealText = kit::Banner(page.AddChild("Steal").DockTop(84, {-kit::kMargin, 0, -kit::kMargin, 90}))
                         .SetColor(kWhite)
                         .SetOutline(kBlack, 1.5f);

    // Heights are fixed from the top: the banner ends at 90 + 84 = 174, the field runs from 190 to
    // 990 and the log starts at 1060.
    Node& field = page.AddChild("Battlefield").DockTop(800, {.top = 190});
    // The cards stand 540 apart, mirrored around the middle. The duel's lunge works from their
    // origins, so moving them here also moves the point of impact.
    view.playerView = BattleUnitView::Build(field.AddChild("Player"), {-270, 0}, kCardScale);
    view.spiritView = BattleUnitView::Build(field.AddChild("Spirit"), {270, 0}, kCardScale);
    view.vfx = BattleVfxSystem::Build(field, configs);

    Node& log = kit::Panel(page.AddChild("Log").Fill({.bottom = 140, .top = 1060}));
    view.log = kit::ScrollingBody(log.AddChild("Scroll").Fill(Insets::Symmetric(46, 32)));
    Node& actions = page.AddChild("Actions").DockBottom(kit::kButtonHeight, {40, 10, 40, 0});
    actions.Add<RowLayout>(StackOptions{.spacing = 40, .equal = true});
    view.observeButton = kit::SecondaryButton(actions.AddChild("Observe"), "观卦");
    view.attackButton = kit::PrimaryButton(actions.AddChild("Attack"), "镇卦");
    return view;
}

TianjiResultView BuildResult(Node& root) {
    const auto window = kit::Window(root, "", {940, 1400});
    Node& body = *window.body;
    // Title and close button come from the window frame; the title is blank until a result is
    // shown.
    TianjiResultView view{.resultRoot = root, .resultTitleText = window.title, .close = window.close};
    view.resultSubtitleText = kit::Caption(body.AddChild("Subtitle").DockTop(44), "", Align::Center);
    view.seal = kit::Icon(body.AddChild("Seal").PlaceAt(Anchor::TopLeft, {10, -54}, {230, 230}));
    view.resultVerseText =
        kit::Label(body.AddChild("Verse").DockTop(230, {256, 0, 0, 54}), "", 44, kit::kJadeInk).SetLineSpacing(1.3f);
    kit::Divider(body.AddChild("Divider").DockTop(36, {.top = 290}));
    // The lower blocks follow each other by top offset: stats from 334 to 484, the reward from 496
    // to 646, and the record from 662 down to the space kept for the button.
    view.resultStatsText = kit::Body(body.AddChild("Stats").DockTop(150, {230, 0, 20, 334}), "", Align::Left);
    Node& reward = kit::DarkCard(body.AddChild("Reward").DockTop(150, {.top = 496}));
    view.resultRewardText = kit::Label(reward.AddChild("Text").Fill(Insets::All(18)), "", 35, kit::kPaleGold);
    Node& record = kit::Well(body.AddChild("Record").Fill({.bottom = 126, .top = 662}));
    view.record = kit::ScrollingBody(record.AddChild("Scroll").Fill(Insets::All(22)));
    view.record.text->SetFontSize(28);
    view.resultConfirmButton =
        kit::PrimaryButton(body.AddChild("Confirm").PlaceAt(Anchor::Bottom, {}, {400, kit::kButtonHeight}), "收卦");
    return view;
}

}  // namespace

TianjiView BuildTianji(Node& root, const GameConfigs& configs) {
    const auto frame = kit::Page(root, "天机卜卦", "divination", "天机卜卦");
    Node& intro = frame.body->AddChild("Intro");
    Node& card = kit::DarkCard(intro.AddChild("Rules").DockTop(520, {30, 0, 30, 300}));
    // Braced initializers run in the order written, so the introduction's widgets are added first,
    // then the battle page and finally the result. Reordering the fields would change the order of
    // the nodes.
    return {.closeButton = frame.close,
            .introRoot = intro,
            .remainingText = kit::Banner(intro.AddChild("Remaining").DockBottom(76, {160, 150, 160, 0})),
            .descriptionText =
                kit::Body(card.AddChild("Text").Fill(Insets::All(40)), "", Align::Left).SetColor(kit::kIvory),
            .startButton =
                kit::PrimaryButton(intro.AddChild("Start").PlaceAt(Anchor::Bottom, {0, 24}, {480, kit::kButtonHeight})),
            .battle = BuildBattle(frame.body->AddChild("Battle"), configs),
            .result = BuildResult(root.AddChild("Result"))};
}
