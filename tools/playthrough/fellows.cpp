/*
 * Recruits fellows, picks the strongest for the formation and spends essence, jade, shards and
 * pills on them. ArrangeFormation decides who is deployed, and RaiseFellows and WarmInnerCores
 * then look that up through Deployed, so PlayRound runs them after it. Each growth step is a
 * single attempt that returns whether it succeeded, and the loops stop at the first refusal or
 * after a pass without progress. The bench is served last, from what is left above fixed reserves.
 */
#include "base/lists.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/fellow_dan_service.h"
#include "companions/rules/fellow_growth.h"
#include "companions/rules/formation_service.h"
#include "companions/rules/recruitment_service.h"
#include "companions/rules/soul_stars.h"
#include "growth/rules/alchemy_service.h"
#include "growth/rules/pill_service.h"
#include "playthrough/features.h"
#include "playthrough/player.h"

namespace {

using FellowGrowth::Step;

// One slot is not for fellows: ArrangeFormation deploys from slot 1 up and leaves slot 0 alone.
constexpr int kFellowSeats = GameState::kFormationSlots - 1;

// The pointers lead into state.fellows, so they hold only until that list grows or shrinks. Their
// order is that of state.fellows and not of the formation.
std::vector<FellowState*> Deployed(GameState& state) {
    return Select(state.fellows, [&](const FellowState& fellow) { return Has(state.formation, fellow.id); });
}

/// The fellow's power at the level that the realm allows. One who is deployed gives way only to a clearly better one.
double Promise(const GameState& state, const FellowConfig& config) {
    // A copy, so that the comparison does not change the real fellow. The fellow must be owned, as
    // the lookup is dereferenced. With the factor of 1.2, one deployed at 1000 is replaced only by
    // a power above 1200.
    FellowState grown = *state.FindFellow(config.id);
    grown.level = CompanionService::RealmLevelCap(state);
    grown.breakthrough = 0;
    return CompanionService::FellowPower(config, grown) * (Has(state.formation, config.id) ? 1.2 : 1.0);
}

/// Brews until the stock holds `count` of a pill, as far as the herbs go.
void StockUp(GameState& state, const PillConfig* pill, int count) {
    // A missing pill brews nothing, and a refused brew ends the loop early, so callers cannot
    // count on the full number being there.
    while (pill && PillService::Amount(state, pill->id) < count && AlchemyService::Brew(state, *pill)) {
    }
}

bool Grow(Player& player, std::string_view fellowId, Step step) {
    return player.Did(FellowGrowth::Take(player.state, player.configs, fellowId, step));
}

bool RaiseLevel(Player& player, FellowState& fellow) {
    GameState& state = player.state;
    // At the cap only a breakthrough is tried; the next call then goes on with levels. A refusal
    // of either returns false, which ends the callers' loops.
    if (fellow.level >= CompanionService::LevelCap(state, fellow)) return Grow(player, fellow.id, Step::Breakthrough);
    if (CompanionService::IsBeast(*player.configs.Fellow(fellow.id))) {
        StockUp(state, player.configs.Pill(PillService::kBeastPillId),
                PillService::BeastFeedCountToNextLevel(player.configs, fellow));
    }
    return Grow(player, fellow.id, Step::Level);
}

/// What the formation has no use for goes to the best of the rest, who are the sect's reserve.
void RaiseBench(Player& player) {
    constexpr int kEssenceKept = 3000;
    constexpr int kJadeKept = 100;
    GameState& state = player.state;
    const auto hasPlenty = [&] { return state.companionEssence > kEssenceKept && state.breakthroughJade > kJadeKept; };
    if (!hasPlenty()) return;
    auto bench = FormationService::AvailableCards(state, player.configs, FormationService::kCategories.front());
    // The smaller of the two sizes is needed because resizing a short list upwards would add null
    // pointers, which the loop below dereferences.
    bench.resize(std::min(Count(bench), GameState::kFormationSlots));
    for (const FellowConfig* config : bench) {
        while (hasPlenty() && RaiseLevel(player, *state.FindFellow(config->id))) {
        }
    }
}

void WarmSlot(Player& player, FellowState& fellow, int index) {
    using namespace FellowDanService;
    constexpr int kPillsPerVisit = 5;
    GameState& state = player.state;
    const GameConfigs& configs = player.configs;
    const FellowDanSlotState& slot = fellow.danSlots[index];
    for (const std::string& id : state.unlockedInnerCores) {
        if (slot.coreId.empty()) player.Did(Equip(state, configs, fellow, index, id));
    }
    const InnerCoreConfig* core = configs.InnerCore(slot.coreId);
    if (!core || !player.HasStonesToSpare()) return;
    if (slot.branch.empty()) SetBranch(fellow, index, "a");
    if (Level(slot) < SlotLevelCap(state, fellow, slot)) {
        // The queue belongs to the fellow and not to the slot. The first slot below its cap fills
        // it, and the later ones wait until it has run empty.
        if (!fellow.danQueue.empty()) return;
        StockUp(state, configs.Pill(core->pillId), kPillsPerVisit);
        player.Did(QueuePills(state, configs, fellow, index, core->pillId, kPillsPerVisit));
    } else if (slot.breakthrough < kMaxBreakthrough && Level(slot) >= BreakthroughLevelCap(slot)) {
        StockUp(state, configs.Pill(core->pillId), BreakthroughPillCost(slot));
        player.Did(Breakthrough(state, configs, fellow, index));
    }
}

/// Rolls the soul stars of an eight-star fellow with the shards that the next soul transmutation leaves over, and keeps
/// the stronger pair.
void ReforgeSoulStars(Player& player, FellowState& fellow) {
    using namespace CompanionService;
    GameState& state = player.state;
    const FellowConfig& config = *player.configs.Fellow(fellow.id);
    const auto power = [&] { return FellowPower(config, fellow, state, player.configs); };
    // With 100 shards, a cost of 30 and a need of 60, one roll is made and leaves 70; a second
    // would leave 40 and is not tried.
    const auto spare = [&] {
        return fellow.shards - SoulStarRefineCost(config) >= SoulTransmutationNeed(config, fellow);
    };
    while (spare() && player.Did(RefineSoulStars(player.configs, config, fellow))) {
        const int before = power();
        // The pending pair is swapped in just to measure it and must be swapped back before the
        // choice is resolved, or the flag would speak of the wrong pair. Equal power keeps the old
        // stars.
        std::swap(fellow.soulStarEffects, fellow.pendingSoulStarEffects);
        const int after = power();
        std::swap(fellow.soulStarEffects, fellow.pendingSoulStarEffects);
        ResolveSoulStarRefine(fellow, after > before);
    }
}

}  // namespace

void RecruitFellows(Player& player) {
    const auto draw = [&](int count) {
        return player.Did(!RecruitmentService::Draw(player.state, player.configs, count).empty());
    };
    while (draw(10)) {
    }
    // Single draws are made only while the formation has free seats; otherwise what is left is
    // saved towards the next ten.
    while (Count(Deployed(player.state)) < kFellowSeats && draw(1)) {
    }
}

void ArrangeFormation(Player& player) {
    GameState& state = player.state;
    const GameConfigs& configs = player.configs;
    auto team = CompanionService::Acquired(state, configs);
    SortByDescending(team, [&](const FellowConfig* config) { return Promise(state, *config); });
    team.resize(std::min(Count(team), kFellowSeats));
    // Without a newcomer the formation stays untouched, so nobody is removed and deployed again
    // for nothing.
    if (!AnyOf(team, [&](const FellowConfig* config) { return !Has(state.formation, config->id); })) return;

    // Deployed is evaluated once, before the loop starts to empty the formation that it reads.
    for (FellowState* fellow : Deployed(state)) {
        FormationService::RemoveAt(state, configs, IndexOf(state.formation, fellow->id));
        if (!FindBy(team, &FellowConfig::id, fellow->id)) CompanionService::ResetRefund(state, configs, *fellow);
    }
    // The sturdiest take the front row.
    SortByDescending(team, [](const FellowConfig* config) {
        return CompanionService::GrowthStats(*config, FellowState(config->id, true)).hp;
    });
    for (int i = 0; i < Count(team); ++i) player.Did(FormationService::Deploy(state, configs, i + 1, team[i]->id));
}

void RaiseFellows(Player& player) {
    GameState& state = player.state;
    const GameConfigs& configs = player.configs;
    for (const FellowConfig* config : CompanionService::Acquired(state, configs)) {
        while (Grow(player, config->id, Step::Star) || Grow(player, config->id, Step::Transmutation)) {
        }
    }
    for (bool raised = true; raised;) {
        raised = false;
        // One step for each fellow per pass spreads the levels over the team, where finishing one
        // fellow first could use up the essence.
        for (FellowState* fellow : Deployed(state)) raised |= RaiseLevel(player, *fellow);
    }
    for (FellowState* fellow : Deployed(state)) {
        while (Grow(player, fellow->id, Step::Skill)) {
        }
        ReforgeSoulStars(player, *fellow);
    }
    RaiseBench(player);
}

void WarmInnerCores(Player& player) {
    GameState& state = player.state;
    for (const auto& core : player.configs.InnerCores) {
        if (Has(state.unlockedInnerCores, core.id) || state.furnaceLevel < core.unlockFurnace) continue;
        // Spare stones are asked for only before brewing. The unlock is tried either way, as the
        // stock may already be enough, and it comes before the slots so that WarmSlot can equip
        // the new core at once.
        if (player.HasStonesToSpare()) StockUp(state, player.configs.Pill(core.pillId), core.unlockCount);
        player.Did(FellowDanService::UnlockCore(state, player.configs, core.id));
    }
    for (FellowState* fellow : Deployed(state)) {
        for (int slot = 0; slot < FellowDanService::kSlotCount; ++slot) {
            if (FellowDanService::IsSlotUnlocked(*fellow, slot)) WarmSlot(player, *fellow, slot);
        }
    }
}
