/*
 * Builds the node tree of one unit card and returns references to the parts that change later.
 * Texts start empty, and the status icons, traits and defeat marks start hidden, until the card's
 * view fills or shows them. The vertical layout hangs on the name and bar heights, so a change to
 * either moves several parts.
 */
#include "battle_screen/battle_unit_layout.h"

#include "base/text.h"
#include "ui/kit/kit.h"

namespace {

constexpr float kNameHeight = 76;
constexpr float kHpHeight = 34;

// The bar spans 72 to 106 from the card's bottom edge, and the status icons start at 110.
void AddHpBar(Node& card, BattleUnitParts& parts) {
    const Insets margins{6, kNameHeight - 4, 6, 0};
    Node& bar = card.AddChild("Hp").DockBottom(kHpHeight, margins);
    parts.hp = kit::ProgressBar(bar);
    // ProgressBar must come first, as it makes the FillArea looked up here. The trail goes behind
    // the fill, so only the part just lost shows.
    Node& trail = bar.Find("FillArea")->AddChild("Trail").SendToBack();
    parts.hpTrail = trail.Add<Slider>(kit::Ornament(trail.AddChild("Fill"), "Kit/bar_fill", kit::kPaleGold).GetNode());
    parts.hpText = kit::SceneryLabel(card.AddChild("HpText").DockBottom(kHpHeight, margins), "", 23)
                       .SetBestFit(16, 23)
                       .SetOutline(kit::kNight, 2);
}

void AddStatusIcons(Node& card, BattleUnitParts& parts) {
    parts.statusRoot = card.AddChild("StatusIcons").DockBottom(48, {8, kNameHeight + kHpHeight, 8, 0});
    parts.statusRoot->Add<RowLayout>();
    // The icons keep the order of kShownStatuses, so an index into one serves the other. The key
    // "burn" gives the node "Status_Burn" and the sprite "Icons/status_burn"; a key must not be
    // empty.
    for (size_t i = 0; i < kShownStatuses.size(); ++i) {
        const std::string_view key = kShownStatuses[i];
        Node& icon = parts.statusRoot->AddChild(fmt::format("Status_{}{}", ToUpper(key.substr(0, 1)), key.substr(1)));
        kit::Icon(icon.SetSize({48, 48}).SetActive(false), fmt::format("Icons/status_{}", key));
        parts.statusIcons[i] = icon;
    }
}

}  // namespace

BattleUnitParts BuildBattleUnit(Node& card) {
    BattleUnitParts parts;
    // Negative insets let the glow reach 110 beyond the card on every side.
    parts.aura = kit::Ornament(card.AddChild("Aura").Fill(Insets::Symmetric(-110, -110)), "Kit/glow");
    parts.plate = kit::Ornament(card.AddChild("Plate"), "Kit/rounded", kit::kNight);
    parts.portrait =
        kit::Scenery(card.AddChild("Portrait").Fill({6, kNameHeight + 8, 6, 6}), "Kit/clear", {0.5f, 0.7f});
    parts.frame = kit::Ornament(card.AddChild("Frame").Fill(Insets::All(-3)), "Kit/portrait_frame");
    parts.roleIcon = kit::Icon(card.AddChild("RoleIcon").PlaceAt(Anchor::TopRight, {10, 12}, {60, 60}));
    parts.name = kit::Label(card.AddChild("Name").DockBottom(kNameHeight - 12, {8, 9, 8, 0}), "", 23, kit::kIvory)
                     .SetBestFit(16, 23);
    AddHpBar(card, parts);
    AddStatusIcons(card, parts);

    Node& trait = card.AddChild("Trait").PlaceAt(Anchor::Bottom, {0, -76}, {kUnitCardSize.x, 66}).SetActive(false);
    kit::Ornament(trait, "Kit/rounded", kit::kNight.WithAlpha(0.75f));
    parts.trait = kit::Label(trait, "", 15, kit::kMist);

    parts.defeatShade = kit::Ornament(card.AddChild("DefeatShade").SetActive(false), "Kit/rounded", kClear);
    parts.defeatLabel = kit::SceneryLabel(card.AddChild("DefeatLabel").SetActive(false), "", 64).SetBold();
    Node& floating = card.AddChild("Floating").PlaceAt(Anchor::Center, {0, 60}, {330, 190});
    // A float reads as one stroke: it shrinks to the width rather than break where it happens to reach the edge.
    parts.floating = kit::SceneryLabel(floating, "", 56).SetBold().SetWrap(false).SetOutline(Color::Hex(0x160d08), 5);
    return parts;
}
