/*
 * Moves the player up the realm ladder and switches the foundation branches. Breakthrough checks
 * before it climbs, while PassTribulation sets the flag and climbs directly. Both end in Climb,
 * which pays the cultivation, advances the position and grants the stats in that order, because
 * the steps depend on where the player stands. Power is measured before and after a change so that
 * the message can show both.
 */
#include "growth/rules/breakthrough_service.h"

#include <fmt/format.h>

#include "base/number_format.h"
#include "companions/rules/companion_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/character_attribute_service.h"
#include "growth/rules/realm_progression_service.h"

namespace BreakthroughService {
namespace {

namespace Attributes = CharacterAttributeService;
namespace Realms = RealmProgressionService;

int PlayerPower(const GameState& state, const GameConfigs& configs) {
    return CompanionService::Power(state, configs, "player");
}

// Goes to the next stage, or from a realm's final stage to stage 0 of the next realm. At the top
// of the ladder it changes nothing.
void AdvanceStage(GameState& state, const GameConfigs& configs) {
    if (!Realms::IsFinalStage(state)) {
        ++state.realmStage;
    } else if (!Realms::IsAtMaximum(state, configs)) {
        ++state.realmIndex;
        state.realmStage = 0;
    }
}

void GrantStageGrowth(GameState& state, const RealmConfig& realm) {
    // The share is worked out for the position already reached, so AdvanceStage has to run first.
    const auto share = [&](int value) { return Realms::IncrementalGrowth(value, state.realmIndex, state.realmStage); };
    state.maxHp += share(realm.hp);
    // Health is refilled to the new maximum, whatever was left of it.
    state.hp = state.maxHp;
    state.attack += share(realm.attack);
    state.defense += share(realm.defense);
}

Outcome Climb(GameState& state, const GameConfigs& configs) {
    const int powerBefore = PlayerPower(state, configs);
    const int realmBefore = state.realmIndex;
    // The need belongs to the stage being left, so it is paid before AdvanceStage moves the
    // position.
    state.cultivation -= Realms::Need(state, configs);
    AdvanceStage(state, configs);
    GrantStageGrowth(state, configs.Realm(state.realmIndex));

    auto message = fmt::format("破境成功，道基更进一步\n战力 {} → {}", powerBefore, PlayerPower(state, configs));
    if (state.realmIndex > realmBefore) {
        message += fmt::format("    新淬炼比例 +{}%", Attributes::RealmTemperPercent(state));
    }
    return Success(message);
}

}  // namespace

Outcome CanBreakthrough(const GameState& state, const GameConfigs& configs) {
    if (Realms::IsAtMaximum(state, configs)) return Failure("当前境界已修至圆满");
    // A need of 1000 with 940 held leaves 60 missing; a surplus makes this negative and passes.
    const int64_t missing = Realms::Need(state, configs) - state.cultivation;
    if (missing > 0) return Failure("修为尚浅，还需 " + FormatNumber(missing));
    return Success();
}

Outcome Breakthrough(GameState& state, const GameConfigs& configs) {
    if (auto allowed = CanBreakthrough(state, configs); !allowed) return allowed;
    // Comes after CanBreakthrough, so a player who is also short of cultivation hears about the
    // shortage first.
    if (Realms::AwaitsTribulation(state)) return Failure("需先渡过金丹天劫");
    return Climb(state, configs);
}

EncounterConfig TribulationEncounter() {
    EncounterConfig encounter;
    encounter.id = Realms::kTribulationId;
    encounter.name = "金丹天劫 · 三重雷关";
    encounter.description = "天劫会施加雷蚀与震慑，渡过后方可凝结金丹。";
    encounter.difficulty = "首领";
    encounter.formation = "首领|守卫|输出|治疗|控制";
    encounter.bossMechanic = "三重雷关开场压制全队，需以守御和净化稳住阵线。";
    encounter.day = 7;
    encounter.power = 3300;
    encounter.hp = 640;
    encounter.attack = 58;
    encounter.defense = 20;
    encounter.isBoss = 1;
    return encounter;
}

Outcome PassTribulation(GameState& state, const GameConfigs& configs) {
    // Cultivation is not tested on this path, so the caller must bring a state that meets
    // CanBreakthrough.
    state.AddFlag(Realms::kTribulationId);
    return Climb(state, configs);
}

Outcome CycleBranches(GameState& state, const GameConfigs& configs) {
    const int powerBefore = PlayerPower(state, configs);
    // The body branch alone sets the direction and both branches are then written, so a mixed pair
    // is brought back into step: 血炼道 with 周天脉 becomes 金刚道 with 周天脉.
    const bool toDiamond = Attributes::UsesBloodFoundation(state);
    state.bodyBranch = toDiamond ? Attributes::kDiamondPath : Attributes::kBloodPath;
    state.meridianBranch = toDiamond ? Attributes::kCirculationPath : Attributes::kSurgingPath;
    return Success(fmt::format("道基已转为「{} · {}」\n战力 {} → {}", state.bodyBranch, state.meridianBranch,
                               powerBefore, PlayerPower(state, configs)));
}

void ToggleFoundationBody(GameState& state) {
    state.bodyBranch = Attributes::UsesBloodFoundation(state) ? Attributes::kDiamondPath : Attributes::kBloodPath;
}

void ToggleFoundationMeridian(GameState& state) {
    state.meridianBranch =
        Attributes::UsesSurgingMeridian(state) ? Attributes::kCirculationPath : Attributes::kSurgingPath;
}

}  // namespace BreakthroughService
