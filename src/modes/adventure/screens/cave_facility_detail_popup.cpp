/*
 * Shows one facility in a window and upgrades it on request. Show stores the facility's index, and
 * Refresh, UpgradeSelected and the texts all work from that index. An upgrade goes through
 * Game::Act, and only a successful one is tracked and animated.
 */
#include "modes/adventure/screens/cave_facility_detail_popup.h"

#include "modes/adventure/rules/cave_economy.h"
#include "modes/adventure/rules/cave_facility_service.h"
#include "modes/adventure/screens/cave_texts.h"
#include "platform/analytics/tap_db_analytics.h"

CaveFacilityDetailPopup& CaveFacilityDetailPopup::Build(Node& canvas) {
    Node& root = canvas.AddChild("FacilityDetailPopup");
    return root.Add<CaveFacilityDetailPopup>(BuildFacilityDetail(root));
}

void CaveFacilityDetailPopup::Bind() {
    view.upgradeButton->OnClick([this] { UpgradeSelected(); });
    view.closeButton->OnClick([this] { SetActive(false); });
}

void CaveFacilityDetailPopup::Show(int facility) {
    selectedType = facility;
    // Celebrate scales this same icon, whichever facility is shown, so each opening starts again
    // from the normal size.
    view.iconImage->SetScale(1);
    kit::Open(*this);
}

void CaveFacilityDetailPopup::Refresh() {
    const GameState& state = Game::State();
    const int level = CaveFacilityService::FacilityLevel(state, selectedType);
    view.titleText->SetText(fmt::format("{}详情", CaveFacilityService::FacilityName(selectedType)));
    view.iconImage->SetPicture(kit::Picture(FacilityPicture(selectedType)));
    view.levelBar.Show(level, CaveEconomy::kMaxLevel, fmt::format("{} / {}阶", level, CaveEconomy::kMaxLevel));
    view.currentText->SetText(CaveTexts::FacilityCurrentInfo(state, selectedType));
    view.previewText->SetText(CaveTexts::FacilityPreviewInfo(state, selectedType));
    view.costText->SetText("升级消耗：" + CaveTexts::FacilityCostInfo(state, selectedType));
    view.upgradeButton->SetInteractable(CaveFacilityService::CanUpgrade(state, selectedType).ok);
    view.upgradeButton->SetLabel(CaveEconomy::IsFacilityMaxed(level) ? "已达满级" : "升级");
}

void CaveFacilityDetailPopup::UpgradeSelected() {
    if (!Game::Act([this](GameState& state) { return CaveFacilityService::Upgrade(state, selectedType); })) return;
    // The level is read after the upgrade has gone through, so the event carries the new level.
    TapDBAnalytics::TrackGrowth("cave", "upgrade", CaveFacilityService::FacilityAnalyticsKey(selectedType),
                                CaveFacilityService::FacilityLevel(Game::State(), selectedType));
    Start(Celebrate());
}

Routine CaveFacilityDetailPopup::Celebrate() {
    // The icon jumps to 1.3 at t = 0 and returns to 1 at t = 1. OutBack overshoots its end value,
    // so the scale dips a little below 1 before it settles.
    co_await Tween(0.3f, [this](float t) { view.iconImage->SetScale(1.3f - 0.3f * Ease::OutBack(t)); });
}
