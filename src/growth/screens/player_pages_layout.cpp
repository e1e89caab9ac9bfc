/*
 * Builds the widgets of the three pages and returns them as views for the page classes to fill.
 * Shared helpers make the titled blocks, stat rows, text areas and loadout cards, and the page
 * builders only place them. Positions are worked out by running offsets or by fractions of the
 * page, so changing one height shifts what follows on the equipment and technique pages, while the
 * overview blocks must be rebalanced by hand.
 */
#include "growth/screens/player_pages_layout.h"

#include <span>

#include "base/lists.h"
#include "base/text.h"
#include "ui/kit/kit.h"

namespace {

// The header starts at 12 and is 60 high, so content from 74 on clears it by 2.
constexpr float kBlockHeader = 74;
constexpr int kDetailSize = 30;

struct Stat {
    std::string_view name;
    std::string_view picture;
};

// The rows of both tables must keep the order of PlayerOverview's core and combat arrays, because
// the texts are assigned by index.
constexpr Stat kCoreStats[] = {
    {"气血", "Icons/health"}, {"攻击", "Icons/attack"}, {"防御", "Icons/defense"}, {"速度", "Icons/speed"}};
constexpr Stat kCombatStats[] = {{"真元", "Icons/stamina"},
                                 {"会心", "Icons/growth_luck"},
                                 {"命中", "Icons/growth_soul"},
                                 {"闪避", "Icons/growth_meridian"}};

// Returns the block itself and not its header, so callers add their content beside the header and
// have to start below kBlockHeader.
Node& Block(Node& node, std::string_view title) {
    kit::SectionHeader(kit::Card(node).AddChild("Header").DockTop(60, {14, 0, 14, 12}), title);
    return node;
}

std::vector<Ref<Text>> BuildStats(Node& block, std::span<const Stat> stats) {
    constexpr float kRowHeight = 52;
    std::vector<Ref<Text>> values;
    for (int i = 0; i < Count(stats); ++i) {
        const float top = kBlockHeader + i * kRowHeight;
        const auto cell = [&](std::string_view name, float left) -> Node& {
            // Label and value share the same right edge and overlap; their opposite alignment
            // keeps the texts apart, provided that both are short.
            return block.AddChild(fmt::format("{}{}", name, i)).DockTop(kRowHeight, {left, 0, 28, top});
        };
        // PlaceAt replaces the docking with a fixed square. Offsets from the top anchor run
        // downwards as negatives: row 2 starts at 74 + 2 * 52 = 178, so its icon sits at -181,
        // centred in the row with 3 above and below.
        kit::Icon(cell("Icon", 0).PlaceAt(Anchor::TopLeft, {24, -top - 3}, {46, 46}), stats[i].picture);
        kit::Label(cell("Label", 80), stats[i].name, kDetailSize, kit::kFadedInk, Align::Left);
        values.emplace_back(kit::Label(cell("Value", 156), "", kit::kBodySize, kit::kInk, Align::Right));
    }
    return values;
}

Text& BuildLines(Node& block, float roomAtRight) {
    return kit::Label(block.AddChild("Content").Fill({36, 14, roomAtRight, kBlockHeader}), "", kDetailSize, kit::kInk,
                      Align::Left)
        .SetLineSpacing(1.12f);
}

Text& BuildIllustratedLines(Node& block, std::string_view picture) {
    Node& disc = block.AddChild("Disc").PlaceAt(Anchor::Right, {-44, -20}, {160, 160});
    kit::Icon(kit::Icon(disc, "Kit/round_button").GetNode().AddChild("Icon").Fill(Insets::All(24)), picture);
    // The disc reaches 44 + 160 = 204 from the right edge, so 220 leaves a gap of 16 beside the
    // text.
    return BuildLines(block, 220);
}

LoadoutCard BuildLoadoutCard(Node& node) {
    kit::Card(node);
    LoadoutCard card;
    card.slot = kit::ItemSlot(node.AddChild("ItemIcon").PlaceAt(Anchor::Left, {24, 0}, {156, 156}));
    card.text = kit::Label(node.AddChild("Label").Fill({202, 14, 24, 14}), "", kDetailSize, kit::kInk, Align::Left);
    card.text->SetLineSpacing(1.08f);
    // The button goes on the card's own node, so a tap anywhere on the card counts.
    card.button = node.Add<Button>();
    return card;
}

}  // namespace

void LoadoutCard::Show(const Sprite* picture, int rank, bool filled, std::string_view lines) const {
    slot.Show(picture, rank);
    slot.icon->SetAlpha(filled ? 1 : 0.3f);
    text->SetText(lines).SetColor(filled ? kit::kInk : kit::kFadedInk);
}

PlayerOverviewView BuildPlayerOverview(Node& page) {
    PlayerOverviewView view;
    // The fractions run from the bottom of the page, so the blocks starting at 0.75 are the top
    // row and the mind block at 0 is the lowest.
    view.coreStats = BuildStats(Block(page.AddChild("CoreBlock").Place(0, 0.75f, 0.41f, 1), "基础属性"), kCoreStats);
    view.combatStats =
        BuildStats(Block(page.AddChild("CombatBlock").Place(0.42f, 0.75f, 1, 1), "战斗属性"), kCombatStats);
    view.progressText = BuildIllustratedLines(
        Block(page.AddChild("ProgressBlock").Place(0, 0.515f, 1, 0.742f), "修行进度"), "Icons/growth_root");

    Node& foundation = Block(page.AddChild("FoundationBlock").Place(0, 0.272f, 1, 0.507f), "道基");
    // The switches take up 28 + 240 = 268 at the right, which the text must stay clear of. They
    // get no label here; the page sets it on refresh, since it depends on the active branch.
    view.foundationText = BuildLines(foundation, 290);
    const auto addSwitch = [&](std::string_view name, float bottom) -> Button& {
        return kit::SmallButton(
            foundation.AddChild(name).PlaceAt(Anchor::BottomRight, {-28, bottom}, {240, kit::kSmallButtonHeight}));
    };
    view.bodySwitchButton = addSwitch("BodySwitch", 116);
    view.meridianSwitchButton = addSwitch("MeridianSwitch", 28);

    view.mindText = BuildIllustratedLines(Block(page.AddChild("MindBlock").Place(0, 0, 1, 0.264f), "神魂道心"),
                                          "Icons/growth_heart");
    return view;
}

PlayerEquipmentView BuildPlayerEquipment(Node& page) {
    constexpr float kRowHeight = 216;
    constexpr float kGrowthWidth = 232;
    PlayerEquipmentView view;
    float top = 0;
    // The names are std::string so that a suffix can be appended with +.
    for (const std::string name : {"Weapon", "Armor", "Artifact"}) {
        view.slots.push_back(BuildLoadoutCard(
            page.AddChild(name + "Slot").DockTop(kRowHeight, {.right = kGrowthWidth + 10, .top = top})));
        // A button of 120 in a row of 216 is centred by an offset of 48. The rows start at 0, 228
        // and 456, which leaves the summary header at 684.
        view.growthButtons.emplace_back(kit::SmallButton(
            page.AddChild(name + "Growth").PlaceAt(Anchor::TopRight, {0, -top - 48}, {kGrowthWidth, 120})));
        top += kRowHeight + 12;
    }
    kit::SectionHeader(page.AddChild("Header").DockTop(64, {.top = top}), "装备总览");
    Node& well = kit::Well(page.AddChild("Summary").Fill({.top = top + 72}));
    view.summaryText = kit::ScrollingBody(well.AddChild("人物装备总览滚动区").Fill(Insets::Symmetric(28, 18))).text;
    view.summaryText->SetFontSize(kDetailSize);
    return view;
}

PlayerTechniqueView BuildPlayerTechniques(Node& page) {
    PlayerTechniqueView view;
    float top = 0;
    for (const float height : {340.f, 220.f, 220.f}) {
        // The name takes the count before the card is added, giving TechniqueSlot0 to
        // TechniqueSlot2. The cards start at 0, 352 and 584, and the summary at 816.
        Node& card = page.AddChild(fmt::format("TechniqueSlot{}", view.slots.size())).DockTop(height, {.top = top});
        view.slots.push_back(BuildLoadoutCard(card));
        top += height + 12;
    }
    // The bottom inset keeps room for the growth button, which sits 6 above the edge, so 22
    // remains between them.
    Node& well = kit::Well(page.AddChild("Summary").Fill({.bottom = kit::kButtonHeight + 28, .top = top}));
    view.summaryText = kit::Body(well.AddChild("Text").Fill(Insets::Symmetric(40, 12)), "", Align::Left);
    view.growthButton = kit::PrimaryButton(
        page.AddChild("TechniqueGrowth").PlaceAt(Anchor::Bottom, {0, 6}, {440, kit::kButtonHeight}), "功法提升");
    return view;
}
