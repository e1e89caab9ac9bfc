/*
 * Paints the pill room from the game state and turns its three action buttons into rule calls.
 * Bind makes one row for each configured pill, and from then on a row, its pill and the value of
 * selected share one index. A tap on a row goes through Select to Refresh, which repaints the rows
 * and then the detail of the chosen pill. The action buttons go through Act, which runs a rule on
 * the state and reports the outcome as result text and toast.
 */
#include "growth/screens/alchemy_module.h"

#include "base/lists.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/item_quality_service.h"
#include "growth/rules/alchemy_service.h"
#include "growth/rules/pill_service.h"
#include "growth/screens/growth_texts.h"
#include "modes/adventure/rules/cave_economy.h"
#include "platform/analytics/tap_db_analytics.h"
#include "ui/kit/kit.h"
#include "ui/red_dots/red_dot_badge.h"
#include "ui/shell/toast_ui.h"

namespace {

constexpr Color kUnmasteredTint{0.45f, 0.45f, 0.45f};

const Sprite* PillIcon(const PillConfig& pill) { return ItemIconService::Item(pill.id, "IconPill"); }

// The unlockDay of a pill is measured against the alchemy mastery, not against a count of days.
// The bound is inclusive: with unlockDay 30, a mastery of 30 is enough and 29 is not.
bool Mastered(const PillConfig& pill) { return AlchemyService::AlchemyMastery(Game::State()) >= pill.unlockDay; }

void ShowRecipe(const RecipeRow& row, const PillConfig& pill, bool selected) {
    row.icon->SetSprite(PillIcon(pill)).SetColor(Mastered(pill) ? kWhite : kUnmasteredTint);
    row.label->SetText(pill.name);
    row.note->SetText(Mastered(pill) ? fmt::format("存丹 {}", PillService::Amount(Game::State(), pill.id))
                                     : fmt::format("需造诣 {}", pill.unlockDay));
    kit::SetSelected(*row.button, selected);
    // The badge follows what can be brewed and not what is selected, so several rows may carry one
    // at once.
    RedDotBadge::Attach(*row.button).SetVisible(AlchemyService::CanBrewPill(Game::State(), pill));
}

}  // namespace

AlchemyModule& AlchemyModule::Build(Node& page) { return page.Add<AlchemyModule>(BuildAlchemy(page)); }

void AlchemyModule::Bind() {
    for (int i = 0; i < Count(Game::Configs().Pills); ++i) {
        recipes.push_back(BuildRecipeRow(view.recipeList->AddChild(fmt::format("Recipe{}", i))));
        recipes.back().button->OnClick([this, i] { Select(i); });
    }
    view.brewButton->OnClick([this] { Act(AlchemyService::Brew, "brew"); });
    view.batchBrewButton->OnClick([this] { Act(AlchemyService::BatchBrew, "batch_brew"); });
    view.useButton->OnClick([this] { Act(AlchemyService::Use, "use"); });
}

const PillConfig* AlchemyModule::Current() const { return At(Game::Configs().Pills, selected); }

void AlchemyModule::Select(int index) {
    selected = index;
    // The old result speaks of the pill that was chosen before. Refresh leaves this text alone, so
    // that the message of an action outlasts a repaint; a change of pill therefore has to clear it
    // here.
    view.resultText->SetText("");
    Refresh();
}

void AlchemyModule::Refresh() {
    view.masteryText->SetText(fmt::format("丹道造诣 {}", AlchemyService::AlchemyMastery(Game::State())));
    // Each row reads the pill at its own index, so the table must not be shorter than it was when
    // Bind made the rows.
    for (int i = 0; i < Count(recipes); ++i) ShowRecipe(recipes[i], Game::Configs().Pills[i], i == selected);
    if (const PillConfig* pill = Current()) ShowDetail(*pill);
}

void AlchemyModule::ShowDetail(const PillConfig& pill) const {
    const GameState& state = Game::State();
    const int rank = ItemQualityService::Rank(pill);
    view.showcase->Show(PillIcon(pill), rank);
    ItemQualityService::ApplyName(view.nameText->SetText(pill.name), rank);
    view.statusText->SetText(Mastered(pill) ? "已参悟" : "未参悟");
    view.descriptionText->SetText(
        fmt::format("{}\n{}", AlchemyTexts::Characteristic(pill), PillService::EffectDescription(pill)));
    // Only the stock is coloured, not the cost. Stock equal to the cost is enough: 10 herbs for a
    // cost of 10 show green, 9 show red.
    const auto herbs = Colored(std::to_string(state.herbs), state.herbs < pill.herbCost ? "#a32d2d" : "#3b6d11");
    view.costText->SetText(fmt::format("炼制消耗\n灵草（{}/{}）", herbs, pill.herbCost));
    // The herbCost is also the last figure of this text, the gain per pill: a pill that costs 12
    // herbs shows +12. A change of the cost in the table thus changes both texts.
    view.effectText->SetText(
        fmt::format("炼制产出\n{} ×{}\n丹室 {}阶 · 温养丹蕴 +{}/枚", ItemQualityService::RichName(pill),
                    CaveEconomy::AlchemyYield(state.furnaceLevel), state.furnaceLevel, pill.herbCost));
    view.inventoryText->SetText(AlchemyTexts::UsageStatus(state, pill));

    const bool brewable = AlchemyService::CanBrewPill(state, pill);
    const bool usable = PillService::CanUse(state, pill).ok;
    view.brewButton->SetInteractable(brewable);
    view.batchBrewButton->SetInteractable(brewable);
    view.useButton->SetInteractable(usable && Mastered(pill));
    // The category is tested first, so a beast pill keeps its feeding label whether or not it can
    // be used.
    view.useButton->SetLabel(pill.category == "beast" ? "前往灵兽喂养" : usable ? "服用" : "当前不可服用");
}

void AlchemyModule::Act(Outcome (*rule)(GameState&, const PillConfig&), std::string_view trackedAs) {
    const PillConfig* pill = Current();
    if (!pill) return;
    // The stock has to be read before the rule runs, since afterwards the state holds only the new
    // amount.
    const int stockBefore = PillService::Amount(Game::State(), pill->id);
    const Outcome outcome = Game::Apply([&](GameState& state) { return rule(state, *pill); });
    if (outcome) {
        // The absolute difference lets one line serve rules that add pills and rules that take
        // them: from 3 to 8 is tracked as 5, from 8 to 7 as 1.
        const int moved = std::abs(PillService::Amount(Game::State(), pill->id) - stockBefore);
        TapDBAnalytics::TrackGrowth("alchemy", trackedAs, pill->id, moved);
        view.showcase->Flash();
    }
    // The fallback depends on the message alone, so an outcome without words still gives the
    // player a text.
    const std::string message = IsBlank(outcome.message) ? "操作未完成" : outcome.message;
    view.resultText->SetText(message);
    Toast(message);
}
