/*
 * Builds a scrolling list with one row for each configured building, plus a single detail popup
 * shared by all of them. Clicks send a change through Mutate or open the member selector, while
 * Refresh and RefreshDetail recompute texts and button states from the saved sect. The rows run
 * parallel to Configs().Buildings, and selected names the building in the popup, so it must be set
 * before RefreshDetail or a popup handler runs. Row and popup share ShowActions and so agree on
 * price and buttons.
 */
#include "sect/screens/sect_buildings_page.h"

#include "base/lists.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/rules/sect_service.h"
#include "sect/screens/sect_member_selector.h"

using namespace SectScreen;

namespace {

// Indexed by office slot, so it needs a name for each of the SectService::kOfficeCount slots. Slot
// 0 is the head, the others are assistants.
constexpr const char* kSeatNames[] = {"主持", "协理1", "协理2"};

std::string PictureOf(const SectBuildingConfig& building) { return "Art/SectRelease/building_" + building.id; }

// Returns a copy, and a default state for a building the sect has no record of, so callers need no
// null check.
SectBuildingState Progress(const SectBuildingConfig& building) {
    const SectBuildingState* saved = Sect().Building(building.id);
    return saved ? *saved : SectBuildingState{};
}

// Work in progress is tested first, so it wins over the level. Level 0 with 2 turns left reads as
// being built, level 2 with 2 turns left as being upgraded.
std::string BuildingActionText(int level, int remainingTurns, int maxLevel) {
    if (remainingTurns > 0) return level > 0 ? "升级中…" : "建造中…";
    if (level >= maxLevel) return "已满级";
    return level > 0 ? "升级" : "建造";
}

std::string UpgradeCostText(const SectBuildingConfig& building) {
    const auto saved = Progress(building);
    if (saved.remainingTurns > 0)
        return fmt::format("还剩 {} 回合\n{}", saved.remainingTurns, saved.level > 0 ? "升级完成" : "建造完成");
    if (saved.level >= building.maxLevel) return "已达最高等级";
    // Reached only when no work is running and a level is left to buy, so there is a next step to
    // price.
    const auto cost = SectService::BuildingCost(Sect(), Configs(), building);
    return CostText("灵资", Sect().funds, cost.funds) + "\n" + CostText("灵材", Sect().materials, cost.materials);
}

void ShowActions(const SectBuildingConfig& building, Text& cost, Button& upgrade, Button& assign) {
    const auto saved = Progress(building);
    // An unlockHall of 0 or less counts as 1, so such a building is open from hall level 1.
    const bool unlocked = SectService::HallLevel(Sect()) >= std::max(1, building.unlockHall);
    cost.SetText(UpgradeCostText(building));
    upgrade.SetLabel(unlocked ? BuildingActionText(saved.level, saved.remainingTurns, building.maxLevel)
                              : fmt::format("大殿{}级解锁", building.unlockHall));
    // Funds and materials are not tested here. The button stays usable when they run short, and
    // the outcome of UpgradeBuilding decides.
    upgrade.SetInteractable(unlocked && saved.level < building.maxLevel && saved.remainingTurns <= 0);
    // Looks at the level alone, so a standing building can still be staffed during an upgrade.
    assign.SetInteractable(saved.level > 0);
}

void Upgrade(const SectBuildingConfig& building) {
    Mutate([&](GameState& state) { return SectService::UpgradeBuilding(state.sect, Configs(), building.id); },
           SectGuideService::kBuilding);
}

void Appoint(const SectBuildingConfig& building, int slot) {
    // The selector calls this after a member is picked, when Appoint may have returned; the
    // building id and the slot are therefore copied.
    const auto appoint = [buildingId = building.id, slot](const std::string& kind, const std::string& id) {
        Mutate([&](GameState& state) {
            return SectService::AssignBuildingMember(state, Game::Configs(), Configs(), buildingId, slot, kind, id);
        });
    };
    Find<SectMemberSelector>().Open({.title = "选择驻阁门人", .chosen = appoint});
}

}  // namespace

SectBuildingsPage& SectBuildingsPage::Build(Node& page, Node& sectRoot) {
    SectBuildingsPage& self = page.Add<SectBuildingsPage>();
    Node& viewport = page.AddChild("BuildingViewport").Fill(Insets::Symmetric(18, 6));
    kit::ScrollColumn(viewport, 10);
    // Dereferenced without a check, so ScrollColumn has to provide a descendant named "Content".
    Node& content = *viewport.FindDeep("Content");
    // Bound by reference because the row handlers keep the address; the configured list must stay
    // in place as long as the page. Each BuildRow adds one entry to rows, which numbers the nodes
    // 0, 1, 2.
    for (const auto& building : Configs().Buildings)
        self.BuildRow(content.AddChild(fmt::format("Building{}", self.rows.size())).SetHeight(200), building);
    self.BuildDetail(sectRoot.AddChild("BuildingDetailPopup"));
    return self;
}

void SectBuildingsPage::BuildRow(Node& row, const SectBuildingConfig& building) {
    kit::Panel(row);
    kit::Icon(row.AddChild("BuildingPlaceholder").Place(0.02f, 0.08f, 0.2f, 0.92f), PictureOf(building));
    // This reference may dangle once another row is added, so it is used only within this call and
    // no handler captures it.
    const Row& parts = rows.emplace_back(
        Row{kit::Label(row.AddChild("Info").Place(0.21f, 0.14f, 0.5f, 0.86f), "", 30, kit::kInk, Align::Left),
            kit::Label(row.AddChild("UpgradeCost").Place(0.5f, 0.5f, 0.8f, 0.9f), "", 24),
            kit::SmallButton(row.AddChild("Upgrade").Place(0.52f, 0.12f, 0.78f, 0.48f)),
            kit::SmallButton(row.AddChild("Assign").Place(0.81f, 0.27f, 0.96f, 0.58f), "主持")});
    // Appointing a head costs the sect no orders, unlike upgrading. The note stands above the panel's gilt rule.
    kit::Label(row.AddChild("AssignCost").Place(0.81f, 0.08f, 0.96f, 0.26f), "无需宗令", 22);
    parts.upgrade->OnClick([&building] { Upgrade(building); });
    parts.assign->OnClick([&building] { Appoint(building, 0); });
    // Sets selected and fills the popup before opening it, since Refresh skips the popup while it
    // is hidden.
    kit::SmallButton(row.AddChild("Detail").Place(0.81f, 0.62f, 0.96f, 0.92f), "详情").OnClick([this, &building] {
        selected = &building;
        RefreshDetail();
        kit::Open(*detailPopup);
    });
}

void SectBuildingsPage::BuildDetail(Node& root) {
    detailPopup = root;
    const auto window = kit::Window(root, "建筑详情", {980, 1320});
    Node& card = *window.card;
    detailPicture = kit::Icon(card.AddChild("Picture").Place(0.05f, 0.6f, 0.3f, 0.9f));
    // Reuses Row, so that ShowActions can drive the popup's controls too.
    detail = {kit::Body(card.AddChild("Detail").Place(0.32f, 0.55f, 0.94f, 0.92f)),
              kit::Label(card.AddChild("Cost").Place(0.1f, 0.14f, 0.9f, 0.22f), "", 28),
              kit::PrimaryButton(card.AddChild("Upgrade").Place(0.52f, 0.05f, 0.92f, 0.13f)),
              kit::SecondaryButton(card.AddChild("Assign").Place(0.08f, 0.05f, 0.48f, 0.13f), "主持")};
    for (int slot = 0; slot < SectService::kOfficeCount; ++slot) {
        // Slots 0, 1 and 2 start at 0.065, 0.36 and 0.655. Each is 0.28 wide, which leaves gaps of
        // 0.015 and ends the last at 0.935.
        const float x = 0.065f + 0.295f * static_cast<float>(slot);
        BuildSeat(card.AddChild(fmt::format("StaffSlot{}", slot)).Place(x, 0.235f, x + 0.28f, 0.535f), slot);
    }
    window.close->OnClick([this] { detailPopup->SetActive(false); });
    // Reads selected at click time, so one handler serves whichever building is shown.
    detail.upgrade->OnClick([this] { Upgrade(*selected); });
    detail.assign->OnClick([this] { Appoint(*selected, 0); });
}

void SectBuildingsPage::BuildSeat(Node& seat, int slot) {
    kit::DarkCard(seat).Add<Button>([this, slot] { Appoint(*selected, slot); });
    // Seats are appended in slot order, which lets RefreshSeat use the slot as the index.
    const Seat& parts = seats.emplace_back(Seat{
        kit::Icon(seat.AddChild("Portrait").Place(0.1f, 0.38f, 0.9f, 0.95f)),
        kit::Label(seat.AddChild("Label").Place(0.04f, 0.04f, 0.96f, 0.37f), "", 26, kit::kIvory),
        kit::IconButton(seat.AddChild("Unassign").PlaceAt(Anchor::TopRight, {0, 0}, {72, 72}), "Art/IconCloseCircle")});
    parts.remove->OnClick([this, slot] {
        Mutate([&](GameState& state) {
            return SectService::UnassignBuildingMember(state.sect, Configs(), selected->id, slot);
        });
    });
}

void SectBuildingsPage::Refresh() {
    for (size_t i = 0; i < rows.size(); ++i) {
        const SectBuildingConfig& building = Configs().Buildings[i];
        const auto saved = Progress(building);
        rows[i].text->SetText(
            saved.remainingTurns > 0
                ? fmt::format("{}\n建设中，剩余{}回合", building.name, saved.remainingTurns)
                : fmt::format("{}\n当前{}级 / 上限{}级", building.name, saved.level, building.maxLevel));
        ShowActions(building, *rows[i].cost, *rows[i].upgrade, *rows[i].assign);
    }
    // The check also guards selected, which stays null until a row's detail button has been
    // clicked.
    if (detailPopup->IsActive()) RefreshDetail();
}

void SectBuildingsPage::RefreshDetail() {
    const int level = Progress(*selected).level;
    const auto benefit = [&](int at) {
        return SectService::BuildingBenefitText(Game::State(), Game::Configs(), Configs(), selected->id, at);
    };
    detailPicture->SetPicture(kit::Picture(PictureOf(*selected)));
    // The next level's benefit is computed only below the maximum, so the service is not asked for
    // a level beyond it.
    detail.text->SetText(fmt::format(
        "{}　{}级\n\n{}\n\n当前效果：{}\n下级预览：{}\n任职收益已计入；养伤、修行或事务中的成员不提供收益。",
        selected->name, level, selected->description, benefit(level),
        level < selected->maxLevel ? benefit(level + 1) : "已达最高等级"));
    ShowActions(*selected, *detail.cost, *detail.upgrade, *detail.assign);
    for (int slot = 0; slot < Count(seats); ++slot) RefreshSeat(slot);
}

void SectBuildingsPage::RefreshSeat(int slot) {
    const auto& offices = Sect().assignments;
    const auto office = std::ranges::find_if(
        offices, [&](const auto& held) { return held.buildingId == selected->id && held.slotIndex == slot; });
    const bool held = office != offices.end();
    const auto member =
        held ? SectService::Member(Game::State(), Game::Configs(), Configs(), office->memberKind, office->memberId)
             : std::nullopt;
    const Seat& seat = seats[slot];
    // Follows the stored office, not the member found. If the office names a member who cannot be
    // found, the seat looks vacant but can still be cleared.
    seat.remove->SetActive(held);
    seat.remove->SetInteractable(SectService::CanManage(Sect()).ok);
    if (!member) {
        seat.portrait->SetPicture(kit::Picture("Art/SectRelease/nav_members")).SetColor({1, 1, 1, 0.38f});
        seat.label->SetText(fmt::format("{}\n点击派遣", kSeatNames[slot]));
        return;
    }
    // Restores full colour, as the vacant state leaves the portrait at 0.38 opacity.
    seat.portrait->SetSprite(SectMemberCardView::Portrait(*member)).SetColor(kWhite);
    seat.label->SetText(fmt::format("{}\n<color=#{}>{}</color>\n<color=#D69B16>战力 {}</color>", kSeatNames[slot],
                                    SectMemberCardView::QualityHex(member->detail), member->name, member->power));
}
