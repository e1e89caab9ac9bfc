/*
 * Builds the widgets of the mortal journey: the life page with its three panels, and the list page
 * used by both the codex and the achievements. The private builders each fill one panel and return
 * a struct of references, which BuildMortalLife gathers into one view. Positions are largely fixed
 * offsets counted from the panel's edges, so the bands of a panel stay clear of each other only
 * while their heights and insets agree.
 */
#include "modes/trade_story/screens/mortal_journey_layout.h"

#include "base/text.h"
#include "ui/kit/kit.h"

namespace {

constexpr int kIdentityCards = 3;
constexpr int kChoices = 3;
constexpr int kEntriesPerPage = 7;

// From the bottom up, the detail box covers 136 to 136 + 320 = 456 and the identity row starts at
// 480. A taller detail box needs a higher row.
MortalOfferView BuildOffer(Node& panel) {
    MortalOfferView view{.identityPanel = panel};
    Node& row = panel.AddChild("Identities").DockBottom(300, {.bottom = 480});
    row.Add<RowLayout>(StackOptions{.spacing = 22, .equal = true});
    for (int i = 0; i < kIdentityCards; ++i) {
        Node& card = kit::Panel(row.AddChild(fmt::format("Identity{}", i)));
        Image& emblem = kit::Icon(card.AddChild("Icon").PlaceAt(Anchor::Top, {0, -26}, {140, 140}));
        Text& label = kit::Label(card.AddChild("Label").Fill({20, 22, 20, 170}), "", 35);
        view.identities.push_back({kit::Selectable(card), emblem, label});
    }
    Node& detail = kit::Panel(panel.AddChild("Detail").DockBottom(320, {.bottom = 136}));
    view.identityDetail = kit::Body(detail.AddChild("Text").Fill(Insets::Symmetric(48, 30)), "", Align::Left);
    view.startButton = kit::PrimaryButton(
        panel.AddChild("Start").PlaceAt(Anchor::Bottom, {0, 10}, {480, kit::kButtonHeight}), "入世历练");
    return view;
}

// The event box takes what the fixed bands leave. Above it the echo ends at 240 + 130 = 370 and
// the box starts at 384; below it the choices end at 290 + 400 = 690 and the box stops at 706.
// Changing either band means changing the matching inset of the box.
MortalEventView BuildEvent(Node& panel) {
    MortalEventView view{.eventPanel = panel};
    Node& life = kit::DarkCard(panel.AddChild("Life").DockTop(226));
    view.runIdentity =
        kit::Label(life.AddChild("Identity").Place(0.03f, 0.68f, 0.52f, 0.93f), "", 35, kit::kPaleGold, Align::Left);
    view.progress = kit::ProgressBar(life.AddChild("Progress").Place(0.54f, 0.71f, 0.97f, 0.89f));
    Node& stats = life.AddChild("Stats").DockBottom(124, Insets::All(18)).Add<RowLayout>(StackOptions{.equal = true});
    // One cell is made per attribute picture, and the page later fills the cells by position, so
    // the attribute values must come in the order of the pictures.
    for (const auto picture : kMortalAttributePictures) {
        Node& cell = stats.AddChild(fmt::format("Stat{}", view.statsTexts.size()));
        kit::Icon(cell.AddChild("Icon").DockTop(76), picture);
        view.statsTexts.emplace_back(kit::Label(cell.AddChild("Value").DockBottom(44), "", 30, kit::kIvory));
    }

    Node& echo = kit::Card(panel.AddChild("Echo").DockTop(130, {.top = 240}));
    view.eventResult =
        kit::Label(echo.AddChild("Text").Fill(Insets::Symmetric(30, 12)), "", 30, kit::kJadeInk, Align::Left);

    Node& page = kit::Panel(panel.AddChild("Event").Fill({.bottom = 706, .top = 384}));
    Node& plate = page.AddChild("Plate").DockTop(210, Insets::All(22));
    kit::Scenery(plate.AddChild("Scenery"), "Backdrops/mortal_journey", {0.5f, 0.6f});
    kit::Ornament(plate.AddChild("Fade"), "Kit/fade", kit::kNight.WithAlpha(0.8f));
    view.eventTitle =
        kit::SceneryLabel(plate.AddChild("Title").DockBottom(76, Insets::All(12)), "", kit::kTitleSize).SetBold();
    view.eventBody =
        kit::Label(page.AddChild("Body").Fill({52, 24, 52, 244}), "", 38, kit::kInk, Align::Left).SetLineSpacing(1.15f);

    Node& choices = panel.AddChild("Choices").DockBottom(400, {.bottom = 290}).Add<ColumnLayout>(12);
    // Three buttons of 124 with two gaps of 12 take 396 of the 400 units.
    for (int i = 0; i < kChoices; ++i) {
        view.choiceButtons.emplace_back(
            kit::SecondaryButton(choices.AddChild(fmt::format("Choice{}", i)).SetHeight(124)));
    }
    Node& history = kit::Card(panel.AddChild("History").DockBottom(276));
    view.historyText = kit::ScrollingBody(history.AddChild("Scroll").Fill(Insets::Symmetric(30, 18))).text;
    view.historyText->SetFontSize(28).SetColor(kit::kFadedInk);
    return view;
}

MortalEndingView BuildEnding(Node& panel) {
    MortalEndingView view{.resultPanel = panel};
    // The top inset of 190 leaves room for the seal, which is raised 130 units over the box's
    // edge.
    Node& page = kit::Panel(panel.AddChild("Verdict").Fill({.bottom = 136, .top = 190}));
    kit::Icon(page.AddChild("Seal").PlaceAt(Anchor::Top, {0, 130}, {220, 220}), "Icons/mortal_journey");
    view.endingTitle = kit::Title(page.AddChild("Title").DockTop(76, {40, 0, 40, 96}));
    kit::Divider(page.AddChild("Divider").DockTop(36, {.top = 174}));
    // The description fills the space between the divider, which ends at 174 + 36 = 210 from the
    // top, and the history, which ends at 216 + 390 = 606 from the bottom.
    view.endingDescription =
        kit::Label(page.AddChild("Description").Fill({56, 620, 56, 222}), "", 40, kit::kInk, Align::Center)
            .SetLineSpacing(1.15f);
    Node& history = kit::Well(page.AddChild("History").DockBottom(390, {40, 216, 40, 0}));
    view.endingHistory = kit::ScrollingBody(history.AddChild("Scroll").Fill(Insets::All(22))).text;
    view.endingHistory->SetFontSize(28);
    kit::Icon(page.AddChild("Chest").PlaceAt(Anchor::BottomLeft, {44, 50}, {140, 140}), "Icons/chest");
    view.rewardPreview =
        kit::Label(page.AddChild("Reward").DockBottom(166, {200, 36, 44, 0}), "", 30, kit::kGoldInk, Align::Left);

    Node& actions = panel.AddChild("Actions").DockBottom(kit::kButtonHeight, {20, 10, 20, 0});
    actions.Add<RowLayout>(StackOptions{.spacing = 30, .equal = true});
    view.replayButton = kit::SecondaryButton(actions.AddChild("Replay"), "再次历练");
    view.claimRewardButton = kit::PrimaryButton(actions.AddChild("ClaimReward"));
    return view;
}

}  // namespace

MortalLifeView BuildMortalLife(Node& page) {
    // The three panels share one area below the status line, so the page must show only one at a
    // time.
    constexpr Insets kBelowStatus{.top = 84};
    return {.dailyStatus = kit::Banner(page.AddChild("DailyStatus").DockTop(72, Insets::Symmetric(-kit::kMargin, 0))),
            .offer = BuildOffer(page.AddChild("IdentityPanel").Fill(kBelowStatus)),
            .event = BuildEvent(page.AddChild("EventPanel").Fill(kBelowStatus)),
            .ending = BuildEnding(page.AddChild("ResultPanel").Fill(kBelowStatus))};
}

MortalListView BuildMortalList(Node& page, bool claimable) {
    MortalListView view{.summary = kit::Banner(page.AddChild("Summary").DockTop(72))};
    Node& list = page.AddChild("Entries").Fill({.bottom = 100, .top = 88}).Add<ColumnLayout>(12);
    for (int i = 0; i < kEntriesPerPage; ++i) {
        Node& card = kit::Card(list.AddChild(fmt::format("Entry{}", i)).SetHeight(196));
        // The reference points into the vector, and the next emplace_back may move the elements,
        // so each entry is filled before the loop goes on.
        MortalRecordView& entry = view.entries.emplace_back(card);
        entry.icon = kit::Icon(card.AddChild("Icon").PlaceAt(Anchor::Left, {26, 0}, {120, 120}));
        // With a claim button the text stops 226 from the right, clear of the button's 24 + 190 =
        // 214.
        entry.text = kit::Body(card.AddChild("Text").Fill({168, 14, claimable ? 226.f : 30.f, 14}), "", Align::Left);
        if (claimable)
            entry.claim = kit::PrimaryButton(card.AddChild("Claim").PlaceAt(Anchor::Right, {-24, 0}, {190, 84}));
    }
    view.pager = kit::PagerRow(kit::Card(page.AddChild("Pages").PlaceAt(Anchor::Bottom, {}, {460, 84})));
    return view;
}
