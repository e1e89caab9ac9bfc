/*
 * Drives the page on which one fellow is inspected and grown. Build lays out the widgets, puts the
 * growth and equipment controllers on their tab pages and hands all of it to the window. Open
 * checks and stores a fellow's id, and Refresh looks the fellow up again by that id and passes the
 * same result to the header and both controllers. No fellow data is kept between calls, just the
 * id. Changes to the saved game go through Game::Change or ActOnFellow.
 */
#include "companions/screens/companion_detail_window.h"

#include <fmt/format.h>

#include "base/lists.h"
#include "base/log.h"
#include "battle/ally_units.h"
#include "battle_screen/enemy_art_service.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/fellow_codex_service.h"
#include "companions/rules/fellow_dan_service.h"
#include "companions/rules/fellow_texts.h"
#include "companions/screens/dao_seal_window.h"
#include "companions/screens/fellow_dan_window.h"
#include "companions/screens/fellow_equipment_page.h"
#include "companions/screens/fellow_growth_pages.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/pill_service.h"
#include "ui/guide/guide_action_service.h"
#include "ui/red_dots/red_dot_badge.h"
#include "ui/shell/common_confirm_window.h"
#include "ui/shell/missing_widget.h"
#include "ui/shell/toast_ui.h"

namespace {

/// A deployed fellow shows what it brings into battle.
FellowGrowthStats ShownStats(const ShownFellow& fellow) {
    // Without a battle snapshot the figures come from growth alone. Both paths give health,
    // attack, defense and speed in that order, which RefreshHeader relies on when it unpacks them.
    const auto unit = AutoBattleEngine::BuildAllySnapshot(Game::State(), Game::Configs(), fellow.config.id);
    if (!unit) return CompanionService::GrowthStats(fellow.config, fellow.saved);
    return {unit->maxHp, unit->attack, unit->defense, unit->speed};
}

// Decides the red dot on the inner core entry: true when an unlocked slot has no core, or when
// something is still in the queue. Empty slots that are locked do not count.
bool InnerCoresWait(const FellowState& fellow) {
    for (int i = 0; i < Count(fellow.danSlots); ++i) {
        if (FellowDanService::IsSlotUnlocked(fellow, i) && fellow.danSlots[i].coreId.empty()) return true;
    }
    return !fellow.danQueue.empty();
}

// Moves the old shared beast experience over to this fellow. The saved fellow is dereferenced
// unchecked, so `id` must belong to one; Open calls this after its own lookup. The message is
// carried out of the change and shown once the change is done.
void TakeLegacyExperience(const std::string& id) {
    std::string message;
    Game::Change([&](GameState& state) {
        message = PillService::MigrateLegacyBeastExperience(state, *CompanionService::Saved(state, id));
    });
    if (!message.empty()) Toast(message);
}

// Looks the window up in the current scene and opens it for the fellow. If the scene has none,
// `whenMissing` is passed on to be shown and nothing opens.
template <class Window>
void OpenFor(const std::string& fellowId, std::string_view whenMissing) {
    auto* window = Scene::Current().First<Window>();
    if (MissingWidget::PresentOrToast(window, whenMissing)) window->Open(fellowId);
}

}  // namespace

// The order matters: both controllers take their pages and tabs out of `view`, so it may be moved
// into the window only after they are built.
CompanionDetailWindow& CompanionDetailWindow::Build(Node& canvas) {
    Node& root = canvas.AddChild("契灵详情");
    CompanionDetailView view = BuildCompanionDetail(root);
    auto& growth = root.Add<FellowGrowthPages>(BuildFellowGrowth(view.pages), view.tabs);
    auto& equipment = FellowEquipmentPage::Build(*view.pages[kEquipmentTab], *view.tabs[kEquipmentTab], root);
    return root.Add<CompanionDetailWindow>(std::move(view), growth, equipment);
}

CompanionDetailWindow::CompanionDetailWindow(CompanionDetailView view, FellowGrowthPages& growth,
                                             FellowEquipmentPage& equipment)
    : view(std::move(view)), growth(growth), equipment(equipment) {}

void CompanionDetailWindow::Bind() {
    view.page.close->OnClick([this] { Close(); });
    view.resetButton->OnClick([this] { AskToReset(); });
    // The handlers read `fellowId` at the moment of the click, so binding them once serves
    // whichever fellow is open by then.
    view.danEntryButton->OnClick([this] { OpenFor<FellowDanWindow>(fellowId, "丹窍界面尚未正确绑定"); });
    view.daoSealEntryButton->OnClick([this] { OpenFor<DaoSealWindow>(fellowId, "道印界面尚未正确绑定"); });
}

// An unknown id is logged and leaves the window and its stored id as they were. Leftover beast
// experience is handed over before the window is shown, so its level and bar can already count it.
void CompanionDetailWindow::Open(std::string_view id) {
    const auto fellow = FindShownFellow(id);
    if (!fellow) return Log::Error(fmt::format("[契灵详情] 找不到契灵：{}", id));
    fellowId = id;
    if (CompanionService::IsBeast(fellow->config) && Game::State().beastExp > 0) TakeLegacyExperience(fellowId);
    // A selector left open for the previous fellow must not carry over to this one.
    equipment->CloseSelector();
    kit::Open(*this);
    Game::ReportPopupOpened("companion_detail");
}

void CompanionDetailWindow::Close() {
    equipment->CloseSelector();
    SetActive(false);
}

// Does nothing when the stored id finds no fellow, as before the first Open, so the widgets keep
// what they showed.
void CompanionDetailWindow::Refresh() {
    const auto fellow = FindShownFellow(fellowId);
    if (!fellow) return;
    RefreshHeader(*fellow);
    growth->Show(*fellow);
    equipment->Show(*fellow);
    RedDotBadge::Attach(*view.danEntryButton).SetVisible(InnerCoresWait(fellow->saved));
}

// Fills in the header and skill text from one lookup of the fellow. The level cap is worked out
// once, for both the identity text and the level bar.
void CompanionDetailWindow::RefreshHeader(const ShownFellow& fellow) {
    const GameConfigs& configs = Game::Configs();
    const auto& [config, saved] = fellow;
    const std::string role = FellowCodexService::Role(configs, config);
    const int cap = CompanionService::LevelCap(Game::State(), saved);
    view.picture.Show(CompanionCardView::LoadPortrait(config), CompanionCardView::QualityColor(config.quality));
    const Sprite* badge = EnemyArtService::Role(role);
    // A role without a picture hides the badge instead of leaving an empty image.
    view.roleBadge->SetSprite(badge).SetActive(badge != nullptr);
    view.nameText->SetText(config.name).SetColor(CompanionCardView::QualityInk(config.quality));
    view.identityText->SetText(fmt::format("{} · {} · {} · 五行「{}」\n{}   Lv.{}/{}\n{}", config.quality,
                                           CompanionCardView::DisplayType(config.type), role, config.element,
                                           Colored(StarLine(saved.stars), kit::kGoldInk), saved.level, cap,
                                           Colored(config.description, kit::kFadedInk)));
    view.powerText->SetText(fmt::format("战力 {}", CompanionService::DetailPower(Game::State(), configs, config.id)));
    const auto [hp, attack, defense, speed] = ShownStats(fellow);
    view.statsText->SetText(fmt::format("气血  {}    攻击  {}\n防御  {}     速度  {}", hp, attack, defense, speed));

    // A fellow may have no skill entry in the tables; the title then falls back to the skill name
    // in its own config.
    const FellowSkillConfig* skill = configs.FellowSkill(config.id);
    const std::string skillTitle =
        fmt::format("【本命绝技】{} · {}级", skill ? skill->name : config.skill, saved.skillLevel);
    ShowKeepingPlace(view.skillText, Colored(skillTitle, kit::kPaleGold) + "\n" +
                                         FellowProgressionService::SkillDetail(skill, saved.skillLevel));

    // A beast below its cap shows experience toward the next level. Others, and a beast at its
    // cap, show level against cap: level 12 of 40 fills 30% of the bar.
    if (CompanionService::IsBeast(config) && saved.level < cap) {
        view.levelBar.Show(saved.exp, CompanionService::ExperienceNeed(saved));
    } else {
        view.levelBar.Show(saved.level, cap);
    }
}

// Asks first and resets only from the confirm callback. If the fellow is gone it stops silently;
// if the confirm window is missing, the player is told that nothing was reset.
void CompanionDetailWindow::AskToReset() {
    const auto fellow = FindShownFellow(fellowId);
    auto* confirm = CommonConfirmWindow::Find();
    if (!fellow || !MissingWidget::PresentOrToast(confirm, "重置确认窗口尚未绑定，未执行重置")) return;
    confirm->Show(
        "确认重置契灵",
        fmt::format("将「{}」恢复为1级、1星并卸下装备。已消耗养成资源仅返还80%，确认后不可撤回。", fellow->config.name),
        "确认重置", "取消", [id = fellowId] {
            // `id` is a copy taken when the question was asked, so the reset hits the fellow named
            // in the prompt even if the window has since turned to another.
            ActOnFellow(id, [](GameState& state, FellowState& saved) {
                return CompanionService::ResetRefund(state, Game::Configs(), saved);
            });
            GuideActionService::Report("fellow_reset");
        });
}
