/*
 * Builds the nodes of the cave page and of the facility window, and returns views that point at
 * the parts which change later. Many texts start empty here, because CaveModule and
 * CaveFacilityDetailPopup fill them on refresh. Facilities are added in index order, and that
 * index alone ties a site to its name, picture, level and taps. Positions are offsets from an
 * anchor with y pointing up, so places below a top anchor are negative.
 */
#include "modes/adventure/screens/cave_layout.h"

#include "modes/adventure/rules/cave_facility_service.h"
#include "modes/adventure/screens/bobbing.h"

namespace {

constexpr float kSide = 24;
constexpr float kSupplyHeight = 140;

/// Each facility stands by its own landmark in the backdrop: the spring, the beds, the hut and the gate.
constexpr Vec2 kSites[CaveFacilityService::kFacilityCount] = {{640, -300}, {110, -730}, {716, -680}, {24, -390}};

FacilityView AddFacility(Node& grid, int index) {
    Node& node = grid.AddChild(fmt::format("Facility{}", index)).PlaceAt(Anchor::TopLeft, kSites[index], {340, 280});
    // The button goes on this node while Bobbing moves only the icon inside it, so the button's
    // own node stays still.
    Node& site = node.AddChild("Site").PlaceAt(Anchor::Top, {}, {190, 190});
    // Negative insets let the glow reach 50 past each edge, making it 290 across on a site of 190.
    kit::Ornament(site.AddChild("Glow").Fill(Insets::All(-50)), "Kit/glow", kit::kIvory);
    // The phase grows by 1.7 per facility (0, 1.7, 3.4, 5.1), which keeps the four icons out of
    // step.
    kit::Icon(site.AddChild("Icon"), FacilityPicture(index)).GetNode().Add<Bobbing>(4.f, 1.7f * index);

    Node& sign = kit::DarkCard(node.AddChild("Sign").DockBottom(104));
    // Insets run left, bottom, right, top. On a sign 104 high the name gets the upper 46 (104 - 48
    // - 10) and the level the 36 below it (104 - 12 - 56).
    kit::Label(sign.AddChild("Name").Fill({24, 48, 140, 10}), CaveFacilityService::FacilityName(index), 33,
               kit::kPaleGold, Align::Left)
        .SetBold();
    return {.levelText = kit::Label(sign.AddChild("Level").Fill({24, 12, 140, 56}), "", 27, kit::kIvory, Align::Left),
            .site = site.Add<Button>(),
            .detailButton =
                kit::SmallButton(node.AddChild("Detail").PlaceAt(Anchor::BottomRight, {-14, 17}, {130, 70}), "详情")};
}

kit::Bar AddStore(Node& list, std::string_view name, std::string_view picture, Color color) {
    Node& row = list.AddChild(name).SetHeight(58);
    kit::Icon(row.AddChild("Icon").DockLeft(58), picture);
    return kit::ProgressBar(row.AddChild("Bar").Fill({68, 7, 0, 7}), color);
}

void BuildProduction(Node& box, CaveView& view) {
    kit::Panel(box);
    // The right inset of 300 keeps the bars clear of the buttons, which take 36 + 244 = 280 from
    // that edge. Three rows of 58 and the caption of 36 need 210 of the 216 left in height, before
    // any spacing.
    Node& list = box.AddChild("Text").Fill({40, 22, 300, 22});
    list.Add<ColumnLayout>(StackOptions{.align = Align::Left});
    view.stones = AddStore(list, "Stones", "Icons/stone", kit::kAzure);
    view.rateText = kit::Caption(list.AddChild("Rate").SetHeight(36), "", Align::Center);
    view.herbs = AddStore(list, "Herbs", "Icons/herb", kit::kBrightJade);
    view.tokens = AddStore(list, "Tokens", "Icons/token", kit::kGold);
    view.collectButton =
        kit::PrimaryButton(box.AddChild("Collect").PlaceAt(Anchor::Right, {-36, 52}, {244, 100}), "收取");
    // Has no label yet: CaveModule::RefreshProduction words it according to whether a reward is
    // waiting.
    view.offlineRewardButton =
        kit::SecondaryButton(box.AddChild("OfflineRewards").PlaceAt(Anchor::Right, {-36, -56}, {244, 88}));
}

Text& AddFigures(Node& well, Color color) {
    return kit::Body(kit::Well(well).AddChild("Text").Fill(Insets::All(26))).SetColor(color).SetLineSpacing(1.25f);
}

}  // namespace

// The overview and the detail window both take their picture from here, so a facility looks the
// same in each.
std::string FacilityPicture(int facility) {
    return std::string("Art/System/").append(CaveFacilityService::FacilityIconName(facility));
}

CaveView BuildCaveOverview(Node& page) {
    kit::Backdrop(page, "cave").GetNode().SetPivot({0.5f, 0.2f});
    CaveView view;
    Node& summary = page.AddChild("Summary").PlaceAt(Anchor::Top, {0, -kit::kHeaderHeight}, {820, 150});
    kit::DarkCard(summary);
    kit::Icon(summary.AddChild("Icon").PlaceAt(Anchor::Left, {30, 0}, {112, 112}), "Icons/nav_cave");
    view.summaryText = kit::Label(summary.AddChild("Text").Fill({168, 12, 24, 12}), "", 31, kit::kIvory, Align::Left);

    Node& grid = page.AddChild("FacilityGrid");
    // The position in `facilities` must stay the facility's index, since CaveModule uses it for
    // levels and taps.
    for (int i = 0; i < CaveFacilityService::kFacilityCount; ++i) view.facilities.push_back(AddFacility(grid, i));
    // The supply strip reaches from 22 to 162 above the foot and this box starts at 172, so
    // changing one height means checking the other.
    BuildProduction(page.AddChild("Production").DockBottom(260, {kSide, kSupplyHeight + 32, kSide, 0}), view);
    page.AddChild("SupplyHost").DockBottom(kSupplyHeight, {kSide, 22, kSide, 0});
    return view;
}

FacilityDetailView BuildFacilityDetail(Node& root) {
    const kit::Frame window = kit::Window(root, "设施详情", {960, 1160});
    Node& body = *window.body;
    // The window's own title and close button are handed out in the view, so the popup can replace
    // the title with the facility's name.
    FacilityDetailView view{.titleText = window.title, .closeButton = window.close};
    kit::Ornament(body.AddChild("Halo").PlaceAt(Anchor::Top, {}, {300, 300}), "Kit/halo", kit::kGold.WithAlpha(0.5f));
    view.iconImage = kit::Icon(body.AddChild("Icon").PlaceAt(Anchor::Top, {0, -36}, {228, 228}));
    view.levelBar = kit::ProgressBar(body.AddChild("Level").PlaceAt(Anchor::Top, {0, -312}, {520, 40}));

    // The columns take 46% of the width each, leaving 8% in the middle for the arrow.
    Node& compare = body.AddChild("Compare").DockTop(350, {.top = 380});
    view.currentText = AddFigures(compare.AddChild("Current").Place(0, 0, 0.46f, 1), kit::kInk);
    view.previewText = AddFigures(compare.AddChild("UpgradePreview").Place(0.54f, 0, 1, 1), kit::kJadeInk);
    kit::Icon(compare.AddChild("Arrow").PlaceAt(Anchor::Center, {}, {60, 60}), "Kit/arrow_right");

    view.costText = kit::Body(body.AddChild("UpgradeCost").DockBottom(150, {.bottom = 120}), "", Align::Center);
    // Hangs on the card rather than on the body, so its offset counts from the card's bottom edge.
    view.upgradeButton = kit::PrimaryButton(
        window.card->AddChild("Upgrade").PlaceAt(Anchor::Bottom, {0, 62}, {480, kit::kButtonHeight}));
    return view;
}
