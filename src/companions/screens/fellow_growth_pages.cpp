/*
 * Shows a fellow's growth and carries out the steps that the player presses. `Show` stores the
 * fellow's id, fills the previews and then refreshes the buttons and the partner row. `Press`
 * looks the fellow up again by that id and either takes the step through `Game::Act` or, for a
 * star step at full stars, opens the refinement window. `IsRefinement` makes that distinction for
 * the label, the availability check and the press alike, so the three agree.
 */
#include "companions/screens/fellow_growth_pages.h"

#include "base/lists.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/fellow_progression_service.h"
#include "companions/rules/fellow_texts.h"
#include "companions/rules/formation_service.h"
#include "companions/rules/soul_stars.h"
#include "companions/screens/fellow_growth_texts.h"
#include "companions/screens/soul_star_refine_window.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/pill_service.h"
#include "ui/guide/guide_action_service.h"
#include "ui/red_dots/red_dot_badge.h"
#include "ui/shell/missing_widget.h"

namespace {

using FellowGrowth::Step;

// The star button has two lives: it raises stars until `kMaxStars`, and from then on it refines.
bool IsRefinement(const ShownFellow& fellow, Step step) {
    return step == Step::Star && fellow.saved.stars >= CompanionService::kMaxStars;
}

bool CanPress(const ShownFellow& fellow, Step step) {
    const auto& [config, saved] = fellow;
    if (!IsRefinement(fellow, step)) return FellowGrowth::CanTake(Game::State(), Game::Configs(), config, saved, step);
    // A refinement that still awaits an answer keeps the button open even when another one can't
    // be paid for, since the player must be able to return to the result.
    return CompanionService::HasPendingSoulStarRefine(saved) || CompanionService::CanRefineSoulStars(config, saved);
}

const Sprite* CostIcon(const FellowConfig& config, Step step) {
    if (step == Step::Star || step == Step::Transmutation) return LoadSprite(kit::Picture("Kit/star_on"));
    if (step == Step::Breakthrough) return ItemIconService::Item("naji_jade", "IconTreasure");
    // Only the level step differs for beasts, which are fed pills; their skill step still shows
    // the essence icon, as for any other fellow.
    const bool fed = step == Step::Level && CompanionService::IsBeast(config);
    return ItemIconService::Item(fed ? PillService::kBeastPillId : "naji_essence", "IconPill");
}

}  // namespace

FellowGrowthPages::FellowGrowthPages(FellowGrowthView pagesView, std::vector<Ref<Button>> growthTabs)
    : view(std::move(pagesView)), tabs(std::move(growthTabs)) {
    // The step is copied into the handler, so it doesn't depend on the loop's variable; the fellow
    // is read only when the button is pressed.
    for (const auto& action : view.actions) action.button->OnClick([this, step = action.step] { Press(step); });
}

void FellowGrowthPages::Show(const ShownFellow& fellow) {
    const GameState& state = Game::State();
    const GameConfigs& configs = Game::Configs();
    const auto& [config, saved] = fellow;
    fellowId = config.id;
    ShowKeepingPlace(view.levelPreview, FellowGrowthTexts::LevelPreview(state, configs, fellow));
    ShowKeepingPlace(view.starPreview, FellowGrowthTexts::StarPreview(configs, fellow));
    ShowKeepingPlace(view.skillPreview,
                     FellowProgressionService::SkillUpgradePreview(configs.FellowSkill(config.id), saved.skillLevel));
    ShowKeepingPlace(view.bondPreview, FellowProgressionService::FormationBondDescription(state, configs, config));
    view.stars.Show(saved.stars);
    view.starSourceText->SetText(FellowGrowthTexts::StarSource(configs, fellow));
    view.transmutationPreviewText->SetText(FellowGrowthTexts::TransmutationPreview(saved));
    RefreshActions(fellow);
    RefreshPartners();
}

void FellowGrowthPages::RefreshActions(const ShownFellow& fellow) {
    Action(Step::Level).button->SetLabel(CompanionService::IsBeast(fellow.config) ? "一键喂养" : "提升等级");
    Action(Step::Star).button->SetLabel(IsRefinement(fellow, Step::Star) ? "命星洗炼" : "命魂升星");
    // Hiding the node takes the button, its cost and the preview line above it away together.
    Action(Step::Transmutation).node->SetActive(fellow.saved.level >= CompanionService::kSoulTransmutationLevel);
    std::vector<int> waitingTabs;
    for (const auto& action : view.actions) {
        const bool possible = CanPress(fellow, action.step);
        action.button->SetInteractable(possible);
        action.costIcon->SetSprite(CostIcon(fellow.config, action.step));
        action.costText->SetText(FellowGrowthTexts::Cost(Game::State(), Game::Configs(), fellow, action.step));
        // Transmutation gets no dot on its own button, yet it still counts towards the dot of its
        // tab below.
        if (action.step != Step::Transmutation) RedDotBadge::Attach(*action.button).SetVisible(possible);
        if (possible) waitingTabs.push_back(action.tab);
    }
    // A tab is lit when at least one of its steps is possible, so the level tab answers for three
    // buttons. The dot of the equipment tab is set by the equipment page, and the bond tab has no
    // step to announce.
    for (const int tab : {kLevelTab, kStarTab, kSkillTab}) {
        RedDotBadge::Attach(*tabs[tab]).SetVisible(Has(waitingTabs, tab));
    }
}

void FellowGrowthPages::RefreshPartners() {
    constexpr int kMostFaces = 7;
    std::vector<std::string> members;
    for (const auto* bond : Game::Configs().FellowFormationBondNodes(fellowId)) {
        // Two bonds may name the same fellow, who should get only one face.
        for (const auto& id : FellowProgressionService::FormationBondMembers(*bond)) AddUnique(members, id);
    }
    // The old faces have to go first, because the limit below is checked against the row's
    // children.
    view.partners->DestroyChildren();
    for (const auto& id : members) {
        const FellowConfig* config = Game::Configs().Fellow(id);
        // An id without a config is skipped without using up a place: with nine members and one
        // unknown, the first seven known ones are shown.
        if (!config || view.partners->ChildCount() == kMostFaces) continue;
        AddPartnerFace(*view.partners, *config, FormationService::IsDeployed(Game::State(), id));
    }
}

void FellowGrowthPages::Press(Step step) {
    // A fresh lookup means that the choice between refining and raising stars rests on the present
    // record, not on the one last drawn.
    const auto fellow = FindShownFellow(fellowId);
    if (!fellow) return;
    // Opening the window is no growth step in itself, so nothing is reported to the guide on this
    // path.
    if (IsRefinement(*fellow, step)) {
        auto* window = Scene::Current().First<SoulStarRefineWindow>();
        if (MissingWidget::PresentOrToast(window, "命星洗炼界面尚未绑定")) window->Open(fellowId);
    } else if (Game::Act(
                   [&](GameState& state) { return FellowGrowth::Take(state, Game::Configs(), fellowId, step); })) {
        GuideActionService::Report("fellow_growth");
    }
}
