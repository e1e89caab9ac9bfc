/*
 * Judges whether a guide step's condition is met and tops up what the player needs to carry the
 * step out. Conditions are read from the game state itself or from guideActions, which holds both
 * reported actions and the flags of gifts already given. Report goes through Game::Change, while
 * PrepareStep edits the state it is handed and only returns whether it did, so saving and
 * notifying fall to its caller. One-off gifts are guarded by a flag, but floors such as stamina
 * are checked anew at each preparation.
 */
#include "ui/guide/guide_action_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/recruitment_service.h"
#include "core/state/economy_value_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/cultivation_growth_service.h"
#include "growth/rules/pill_service.h"
#include "modes/adventure/rules/cave_economy.h"
#include "ui/shell/game_screen.h"

namespace GuideActionService {
namespace {

bool HasGrown(const FellowState& fellow) {
    return fellow.level > 1 || fellow.exp > 0 || fellow.stars > 1 || fellow.skillLevel > 1 || fellow.breakthrough > 0;
}

// Only ever raises: stamina 1 with a need of 2 becomes 2, and 5 stays 5. The type comes from
// `owned` alone, so a plain int may be passed for another numeric type.
template <class Amount>
bool RaiseTo(Amount& owned, std::type_identity_t<Amount> need) {
    if (owned >= need) return false;
    owned = need;
    return true;
}

bool GrantStarterStones(GameState& state, std::string_view flag, int amount) {
    // The flag is recorded before the stones are added, and a flag already in the list means no
    // second gift.
    if (!AddUnique(state.guideActions, flag)) return false;
    state.spiritStones = EconomyValueService::Add(state.spiritStones, amount);
    return true;
}

bool PrepareBattle(GameState& state) {
    // Kept apart from the return, where a first grant of stones would short-circuit the `||` and
    // leave the stamina unraised.
    const bool rested = RaiseTo(state.stamina, 2);
    return GrantStarterStones(state, "starter_stones_battle", 300) || rested;
}

const FellowState* BestFellow(const GameState& state, const GameConfigs& configs) {
    auto acquired = Select(state.fellows, &FellowState::acquired);
    SortByDescending(acquired, [&](const FellowState* fellow) {
        const FellowConfig* config = configs.Fellow(fellow->id);
        // Quality decides first and power only breaks ties. A fellow without a config is ranked by
        // an empty quality.
        return std::tuple(CompanionService::QualityRank(config ? config->quality : ""),
                          CompanionService::Power(state, configs, fellow->id));
    });
    return acquired.empty() ? nullptr : acquired.front();
}

bool PrepareFellowGrowth(GameState& state, const GameConfigs& configs) {
    const bool granted = GrantStarterStones(state, "starter_stones_fellow", 300);
    const FellowState* fellow = BestFellow(state, configs);
    if (!fellow) return granted;
    const FellowConfig* config = configs.Fellow(fellow->id);
    if (!config || !CompanionService::IsBeast(*config)) {
        return RaiseTo(state.companionEssence, CompanionService::LevelCost(*fellow)) || granted;
    }
    // Beasts grow by pill rather than essence, and one pill in stock is enough.
    if (PillService::Amount(state, "pill_beast") > 0) return granted;
    PillService::Add(state, "pill_beast", 1);
    return true;
}

bool PrepareCharacterGrowth(GameState& state, const GameConfigs& configs) {
    const bool granted = GrantStarterStones(state, "starter_stones_cultivation", 400);
    const SkillConfig* next = CultivationGrowthService::NextTechnique(state, configs);
    // The floor comes after the gift: with no stones and a cost of 500, the gift makes 400 and
    // this lifts it to 500.
    return (next && RaiseTo(state.spiritStones, CultivationGrowthService::ComprehensionCost(*next))) || granted;
}

bool PrepareCaveIncome(GameState& state, Ticks utcNow) {
    if (!AddUnique(state.guideActions, "starter_cave_prefill")) return false;
    // Moves the last collection back to an hour ago only if less than an hour's yield is ready, so
    // a larger store is not cut down.
    if (CaveEconomy::StoneReady(state, utcNow) < CaveEconomy::StonePerHour(state)) {
        state.stoneLastCollectUtcTicks = utcNow - Hours(1);
    }
    if (CaveEconomy::FieldReady(state, utcNow) < CaveEconomy::FieldPerHour(state.spiritFieldLevel)) {
        state.fieldLastCollectUtcTicks = utcNow - Hours(1);
    }
    return true;
}

bool PrepareCondition(GameState& state, const GameConfigs& configs, const GuideConfig& step, Ticks utcNow) {
    if (IsComplete(state, step.condition)) return false;
    if (step.condition == "fellow_acquired") return RaiseTo(state.fateTokens, RecruitmentService::SingleCost(configs));
    if (step.condition == "fellow_growth") return PrepareFellowGrowth(state, configs);
    if (step.condition == "growth_applied") return PrepareCharacterGrowth(state, configs);
    const bool claimsIncome = step.condition == "cave_collected" || Contains(step.targetPath, "OfflineRewards");
    return claimsIncome && PrepareCaveIncome(state, utcNow);
}

}  // namespace

void Report(std::string_view action) {
    if (IsBlank(action) || Has(Game::State(), action)) return;
    Game::Change([&](GameState& state) { state.guideActions.emplace_back(action); });
}

// Qualified, because the bare name would find this function and not the list helper.
bool Has(const GameState& state, std::string_view action) { return ::Has(state.guideActions, action); }

bool IsComplete(const GameState& state, std::string_view condition) {
    if (IsBlank(condition)) return false;
    if (condition == "battle_win") return state.adventureWins > 0;
    if (condition == "fellow_acquired") return AnyOf(state.fellows, &FellowState::acquired);
    if (condition == "formation_ready") return CountIf(state.formation, [](auto& id) { return !id.empty(); }) >= 2;
    if (condition == "fellow_growth") return AnyOf(state.fellows, HasGrown);
    if (condition == "story_choice") return state.storyChapter > 0;
    // The first breakthrough is told by the realm itself, so that a refused tap on the button does not count.
    if (condition == "realm_breakthrough") return state.realmIndex > 0 || state.realmStage > 0;
    // Other conditions are names of reported actions. A cleared secret realm also proves that one
    // was entered, even with no report.
    return Has(state, condition) || (condition == "secret_entered" && state.secretRealmClears > 0);
}

bool PrepareStep(GameState& state, const GameConfigs& configs, const GuideConfig& step, Ticks utcNow) {
    const bool startsBattle = step.targetPath == "Challenge" || step.targetPath.ends_with("/Challenge");
    // Worked out first, so that a step with both a battle and a condition gets both preparations.
    const bool preparedBattle = startsBattle && PrepareBattle(state);
    return PrepareCondition(state, configs, step, utcNow) || preparedBattle;
}

}  // namespace GuideActionService
