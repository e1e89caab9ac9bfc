/*
 * Lays out the reward window as two equal pool columns under a picture and two lines of text.
 * BuildOfflineReward creates each claim button first and passes it to AddPool, which places it
 * over the foot of that pool's card. Texts that depend on the state start empty and are filled by
 * the popup.
 */
#include "core/screens/offline_reward_layout.h"

#include "ui/kit/kit.h"

namespace {

constexpr float kColumnWidth = 412;
constexpr float kButtonInset = 16;
constexpr float kColumnFoot = 50;

/// Each pool is a card that holds its button at its foot, so that what a button takes is framed with it.
OfflinePoolView AddPool(Node& card, std::string_view name, float x, Button& claim) {
    // Centred at -216 and 216 and 412 wide, the columns leave a gap of 20 between them.
    Node& column =
        kit::Card(card.AddChild(name).PlaceAt(Anchor::Bottom, {x, kColumnFoot}, {kColumnWidth, 620 - kColumnFoot}));
    // The button is a sibling of the column and was added before it, so it has to be brought to
    // the front or the card would cover it.
    claim.GetNode()
        .PlaceAt(Anchor::Bottom, {x, kColumnFoot + kButtonInset}, {kColumnWidth - 2 * kButtonInset, kit::kButtonHeight})
        .BringToFront();
    constexpr float kLinesFoot = kButtonInset + kit::kButtonHeight + 12;
    return {.icons = kit::RewardRow(column.AddChild("Icons").DockTop(68, Insets::All(14)), 68, Align::Center),
            .lines = kit::Label(column.AddChild("Lines").Fill({20, kLinesFoot, 20, 100}), "", 35, kit::kInk, Align::Top)
                         .SetLineSpacing(1.12f),
            .claim = claim};
}

}  // namespace

OfflineRewardView BuildOfflineReward(Node& popup) {
    Node& root = popup.AddChild("Window");
    const auto window = kit::Window(root, "洞府收益", {960, 1280});
    Node& card = *window.card;
    Node& art = card.AddChild("RewardArt").PlaceAt(Anchor::Top, {0, -76}, {420, 340});
    kit::Icon(art.AddChild("Rays").Fill(Insets::All(-20)), "Kit/rays").SetColor(kit::kBrightGold);
    kit::Icon(art.AddChild("Chest").Fill(Insets::All(20)), "Art/RewardChest");
    // The window is a child of the popup's node, so it can be hidden while the popup itself stays
    // active.
    return {.windowRoot = root,
            .durationText =
                kit::Label(card.AddChild("Duration").DockTop(60, {60, 0, 60, 420}), "", 35, kit::kJadeInk).SetBold(),
            .rateText = kit::Label(card.AddChild("Rates").DockTop(150, {60, 0, 60, 490}), "", 30, kit::kFadedInk)
                            .SetLineSpacing(1.12f),
            .base = AddPool(card, "Rewards", -216, kit::PrimaryButton(card.AddChild("Claim"), "一键领取")),
            .video = AddPool(card, "Bonus", 216, kit::SecondaryButton(card.AddChild("Double"))),
            .closeButton = window.close};
}
