/*
 * Answers, for each red dot key, whether the player has something to do or collect there. IsActive
 * maps a key to one of the small tests above it, and these read the game state and the tables or
 * ask the rule service that owns the matter. Keys for whole screens combine the answers of their
 * child keys, so a dot on a menu button follows the dots inside. Nothing is remembered between
 * calls: each answer is worked out anew from the state passed in, and for some keys from the clock
 * as well.
 */
#include "ui/red_dots/red_dot_rule_service.h"

#include "base/lists.h"
#include "battle/combat_power_rating_service.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/fellow_progression_service.h"
#include "companions/rules/formation_service.h"
#include "companions/rules/recruitment_service.h"
#include "companions/rules/soul_stars.h"
#include "core/rewards/event_rule_service.h"
#include "core/rewards/offline_reward_service.h"
#include "core/state/game_state.h"
#include "core/tables/csv_table.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"
#include "equipment/rules/forge_service.h"
#include "growth/rules/alchemy_service.h"
#include "growth/rules/cultivation_growth_service.h"
#include "growth/rules/pill_service.h"
#include "growth/rules/realm_progression_service.h"
#include "modes/adventure/rules/adventure_map_service.h"
#include "modes/adventure/rules/cave_economy.h"
#include "modes/adventure/rules/cave_facility_service.h"
#include "modes/adventure/rules/daily_task_service.h"
#include "modes/adventure/rules/progression_service.h"
#include "modes/adventure/rules/sign_in_service.h"
#include "modes/adventure/rules/tower_service.h"
#include "modes/trade_story/rules/auction_service.h"
#include "modes/trade_story/rules/market_service.h"
#include "modes/trade_story/rules/mortal_journey_service.h"
#include "modes/trade_story/rules/story_service.h"
#include "sect/rules/sect_configs.h"
#include "sect/rules/sect_guide_service.h"
#include "sect/rules/sect_progression_service.h"
#include "sect/rules/sect_turns.h"
#include "sect/world/sect_battle_encounters.h"

namespace RedDotRuleService {
namespace {

constexpr int kStaminaForAStage = 2;
// A floor counts as worth trying from 85 percent of its recommended power: with 1000 recommended,
// a formation of 850 lights the dot.
constexpr float kTowerPowerShare = 0.85f;

// Stops at the first index that passes; a count of 0 gives false.
bool AnyIndex(int count, auto test) {
    for (int index = 0; index < count; ++index) {
        if (test(index)) return true;
    }
    return false;
}

/// The test for one member of a group, or for any of them.
bool OneOrAny(int argument, int count, auto test) {
    // A single index goes to the test as it is, without being compared with `count`.
    return argument == kWholeGroup ? AnyIndex(count, test) : test(argument);
}

bool CanChallengeMainline(const GameState& state, const GameConfigs& configs) {
    // The region is checked before its stages are looked up.
    if (state.stamina < kStaminaForAStage || !InRange(configs.Regions, state.currentRegion)) return false;
    const auto stages = AdventureMapService::Stages(configs, state.currentRegion);
    return AdventureMapService::ClearedCount(state, stages) < Count(stages);
}

bool CanEnterNextRegion(const GameState& state, const GameConfigs& configs) {
    return state.currentRegion < AdventureMapService::LastRegion(configs) &&
           AdventureMapService::IsRegionCleared(state, configs, state.currentRegion);
}

bool CanOperateSecretRealm(const GameState& state, const GameConfigs& configs) {
    // A run already under way needs only some stamina to go on. The wins and the entry cost below
    // matter for starting a new one, and a region without a secret realm never offers one.
    if (state.secretRealmRun.active) return state.stamina > 0;
    const auto* realm = configs.SecretRealm(state.currentRegion);
    return realm && state.mainStageClears >= realm->unlockWins && state.stamina >= realm->entryCost;
}

bool CanOperateTower(const GameState& state, const GameConfigs& configs) {
    // The daily reward comes first because it can wait even when no floor is left or the next one
    // is out of reach.
    if (TowerService::CanClaimDailyReward(state, TowerService::DailyRewardKey(state))) return true;
    const auto* floor = TowerService::NextFloor(state, configs);
    if (!floor || !TowerService::CanChallenge(state, configs, floor)) return false;
    const auto recommended = static_cast<float>(CombatPowerRatingService::RecommendedPower(*floor, configs));
    return CompanionService::FormationPower(state, configs) >= RoundToInt(recommended * kTowerPowerShare);
}

bool CanClaimMortalJourney(const GameState& state, const GameConfigs& configs) {
    return MortalJourneyService::CanClaimDailyReward(state, GameClock::CurrentDateKey()) ||
           MortalJourneyService::HasClaimableAchievement(state, configs);
}

// The try covers the whole body, so a table error from loading or from any later lookup gives
// false instead of reaching the caller.
bool HasSectAction(const GameState& state) try {
    const SectConfigs& configs = SectConfigs::Load();
    const SectState& sect = state.sect;
    // Before the sect is founded, the dot only announces that it can be unlocked, and goes out
    // once "sect_unlock_seen" is recorded. None of the checks below apply until then.
    if (!sect.founded)
        return SectService::CanUnlock(state, configs) && !SectGuideService::Has(state, "sect_unlock_seen");
    // A founded sect keeps its dot until its entry has been seen, and again whenever a battle
    // waits for a decision.
    if (!SectGuideService::Has(state, "sect_entry_seen") || SectBattleService::HasPendingDecision(sect)) return true;

    const auto announced = [](const auto& entry) { return entry.status == "announced"; };
    if (AnyOf(sect.nodeEvents, announced) || AnyOf(sect.factionIntents, announced)) return true;
    // Unspent action points count once the reserve holds a full turn's worth, and not while a turn
    // is being played out.
    if (!sect.turnInProgress && sect.actionReserve >= configs.Setting("actionPointsPerTurn", 6)) return true;
    return SectProgressionService::HasAnyClaimablePersonalReward(sect, configs, GameClock::CurrentUtc());
} catch (const TableError&) {
    // The sect's own screen reports a broken table; the rest of the game plays on.
    return false;
}

bool CanBreakthrough(const GameState& state, const GameConfigs& configs) {
    // The maximum is checked first, so the need is not asked for when no further realm exists.
    return !RealmProgressionService::IsAtMaximum(state, configs) &&
           state.cultivation >= RealmProgressionService::Need(state, configs);
}

bool CanComprehendTechnique(const GameState& state, const GameConfigs& configs) {
    const auto* next = CultivationGrowthService::NextTechnique(state, configs);
    // With no technique left to learn, `next` is null and the dot stays off.
    return next && state.spiritStones >= CultivationGrowthService::ComprehensionCost(*next);
}

bool CanFillFormationSlot(const GameState& state, const GameConfigs& configs, int slot) {
    // The range check has to come before the slot is read. A slot that is already filled gives no
    // dot, even if a stronger fellow is free.
    if (FormationService::IsLocked(state) || !InRange(state.formation, slot) || !state.formation[slot].empty())
        return false;
    // Someone must be free to take the slot: with three fellows acquired and all three in the
    // formation, an empty fourth slot stays dark.
    return AnyOf(CompanionService::Acquired(state, configs),
                 [&](auto* fellow) { return !Has(state.formation, fellow->id); });
}

bool HasFillableFormationSlot(const GameState& state, const GameConfigs& configs) {
    return AnyIndex(FormationService::FormationSize,
                    [&](int slot) { return CanFillFormationSlot(state, configs, slot); });
}

bool CanGrowAnyFellow(const GameState& state, const GameConfigs& configs) {
    return AnyOf(state.fellows, [&](const auto& fellow) { return CanGrowFellow(state, configs, fellow); });
}

// Shards have up to three uses, tried in order: soul transmutation, then stars, then the refining
// of soul stars. A fellow who cannot pay for transmutation may still pass on one of the others.
bool CanSpendShards(const FellowConfig& config, const FellowState& fellow) {
    using namespace CompanionService;
    if (fellow.level >= kSoulTransmutationLevel && fellow.soulTransmutationLevel < SoulTransmutationCap(fellow) &&
        fellow.shards >= SoulTransmutationNeed(config, fellow)) {
        return true;
    }
    // Below the star cap this answer is final, so refining is considered only for a fellow with
    // all the stars.
    if (fellow.stars < kMaxStars) return fellow.shards >= StarNeed(config, fellow);
    // A refinement that is still pending needs an answer from the player, whatever the number of
    // shards.
    return HasPendingSoulStarRefine(fellow) || fellow.shards >= SoulStarRefineCost(config);
}

bool CanCollectFromCave(const GameState& state) {
    // One reading of the clock serves all three checks, so they judge the same moment.
    const Ticks now = GameClock::CurrentUtc();
    return CaveEconomy::StoneReady(state, now) > 0 || CaveEconomy::FieldReady(state, now) > 0 ||
           CaveEconomy::FateTokenReady(state, now) > 0;
}

bool CanUpgradeCaveFacility(const GameState& state, int facility) {
    // `facility` can come straight from IsActive's argument, so it is checked before the service
    // sees it. There is no whole-group form here; CanUpgradeAnyCaveFacility does that.
    return facility >= 0 && facility < CaveFacilityService::kFacilityCount &&
           CaveFacilityService::CanUpgrade(state, facility);
}

bool CanUpgradeAnyCaveFacility(const GameState& state) {
    return AnyIndex(CaveFacilityService::kFacilityCount,
                    [&](int facility) { return CanUpgradeCaveFacility(state, facility); });
}

bool CanBrewAnyPill(const GameState& state, const GameConfigs& configs) {
    return AnyOf(configs.Pills, [&](const auto& pill) { return AlchemyService::CanBrewPill(state, pill); });
}

bool CanForgeAnyEquipment(const GameState& state, const GameConfigs& configs) {
    return AnyOf(configs.Items, [&](const auto& item) { return ForgeService::CanForgeEquipment(state, item).ok; });
}

bool CanBuyMarketOffer(const GameState& state, const GameConfigs& configs, std::string_view shop, int argument) {
    // Any shop name other than "ghost" takes the normal number of slots. The count matters only
    // when the whole shop is asked about.
    const int slots = shop == "ghost" ? configs.MarketSettings.ghostSlots : configs.MarketSettings.normalSlots;
    return OneOrAny(argument, slots,
                    [&](int slot) { return MarketService::CanBuySlot(state, configs, shop, slot).ok; });
}

bool CanChallengeBounty(const GameState& state, const GameConfigs& configs, int argument) {
    return OneOrAny(argument, Count(configs.MarketBounties),
                    [&](int slot) { return MarketService::CanChallengeBounty(state, configs, slot); });
}

bool CanAdvanceStory(const GameState& state, const GameConfigs& configs) {
    // `storyChapter` is the index of the chapter to read next. At 3 with 5 readable, the chapter
    // at index 3 is looked at; at 5 there is nothing left to read.
    if (state.storyChapter >= StoryService::ReadableChapters(state, configs)) return false;
    const auto* event = configs.StoryEvent(AtClamped(configs.Stories, state.storyChapter).id);
    // A chapter without an event has no condition to meet and can be read at once.
    return !event || EventRuleService::Meets(state, event->condition);
}

bool CanClaimDaily(const GameState& state, const GameConfigs& configs, int index) {
    const auto tasks = DailyTaskService::Tasks(state, configs.Daily(state.loginDay));
    // An index past the day's tasks gives false, so a view with more rows than tasks can ask about
    // each row.
    return InRange(tasks, index) && tasks[index].Ready();
}

bool CanClaimAnyDaily(const GameState& state, const GameConfigs& configs) {
    return AnyOf(DailyTaskService::Tasks(state, configs.Daily(state.loginDay)), &DailyTask::Ready);
}

bool CanClaimChest(const GameState& state, const GameConfigs& configs, int argument) {
    // The whole group is left to the service; a single chest is looked up by its index, and one
    // that does not exist gives false.
    if (argument == kWholeGroup) return ProgressionService::HasDailyActivityClaimable(state, configs);
    const auto* chest = At(configs.DailyActivities, argument);
    return chest && ProgressionService::CanClaimDailyActivity(state, configs.Daily(state.loginDay), *chest);
}

bool CanClaimWeeklyGoal(const GameState& state, const GameConfigs& configs, int index) {
    const auto goals = ProgressionService::Entries(configs, ProgressionService::kWeekly);
    // `index` counts within the weekly entries alone, not within the whole progression table.
    return InRange(goals, index) && ProgressionService::Ready(state, *goals[index]);
}

bool HasUsablePill(const GameState& state, const GameConfigs& configs) {
    return AnyOf(configs.Pills, [&](const auto& pill) { return PillService::CanUse(state, pill).ok; });
}

}  // namespace

// Tells whether at least one kind of growth is open to a fellow the player has. Levelling and
// breakthrough exclude each other: below the level cap only the levelling cost counts, and at the
// cap only the breakthrough. At level 20 with a cap of 20, plenty of essence does nothing, but
// enough jade lights the dot if the realm allows it. Shards and skills are tried whenever that
// first step finds nothing.
bool CanGrowFellow(const GameState& state, const GameConfigs& configs, const FellowState& fellow) {
    using namespace CompanionService;
    if (!fellow.acquired) return false;
    const FellowConfig* config = configs.Fellow(fellow.id);
    if (fellow.level < LevelCap(state, fellow)) {
        // A beast is fed with pills and the others with essence. A fellow missing from the table
        // is treated as no beast, and its shards are passed over further down.
        const bool beast = config && IsBeast(*config);
        if (beast ? PillService::Amount(state, "pill_beast") > 0 : state.companionEssence >= LevelCost(fellow))
            return true;
    } else if (CanBreakthroughByRealm(state, fellow) && state.breakthroughJade >= BreakthroughNeed(fellow)) {
        return true;
    }
    if (config && CanSpendShards(*config, fellow)) return true;
    // A fellow without a skill in the table has nothing to upgrade.
    return configs.FellowSkill(fellow.id) && CanUpgradeSkill(state, configs, fellow);
}

// `argument` picks one member, such as a slot or a task, for the keys that have members; the other
// keys ignore it.
bool IsActive(RedDotKey key, const GameState& state, const GameConfigs& configs, int argument) {
    using enum RedDotKey;
    const auto anyOf = [&](std::initializer_list<RedDotKey> children) {
        // Children are asked without an argument, so the caller's index never reaches them. This
        // calls IsActive again, so a key must not be listed, even indirectly, among its own
        // children, or the calls would not end.
        return AnyOf(children, [&](RedDotKey child) { return IsActive(child, state, configs); });
    };
    switch (key) {
        case Adventure: return anyOf({AdventureChallenge, AdventureNextRegion, SecretRealm, Tower, MortalJourney});
        case AdventureChallenge: return CanChallengeMainline(state, configs);
        case AdventureNextRegion: return CanEnterNextRegion(state, configs);
        case SecretRealm: return CanOperateSecretRealm(state, configs);
        case Tower: return CanOperateTower(state, configs);
        case MortalJourney: return CanClaimMortalJourney(state, configs);
        case Sect: return HasSectAction(state);

        case Cultivation: return anyOf({CultivationBreakthrough, CultivationGrowth});
        case CultivationBreakthrough: return CanBreakthrough(state, configs);
        case CultivationGrowth: return CultivationGrowthService::AnyAvailable(state, configs);
        case CultivationTechnique: return CanComprehendTechnique(state, configs);

        case Formation:
            // FormationSlot judges one slot only, so the group asks about all the slots through
            // the helper. Of the two recruitments, only the single one lights this dot.
            return HasFillableFormationSlot(state, configs) || CanGrowAnyFellow(state, configs) ||
                   anyOf({RecruitSingle});
        case FormationSlot: return CanFillFormationSlot(state, configs, argument);
        case RecruitSingle: return state.fateTokens >= RecruitmentService::SingleCost(configs);
        case RecruitTen: return state.fateTokens >= RecruitmentService::TenCost(configs);

        // CaveUpgrade is absent from the lists because it judges a single facility; the helper
        // between them covers every one.
        case Cave: return anyOf({CaveOverview}) || CanUpgradeAnyCaveFacility(state) || anyOf({Alchemy, Forge});
        case CaveOverview: return anyOf({CaveOffline, CaveCollect});
        case CaveOffline: return OfflineRewardService::HasAnyReward(state);
        case CaveCollect: return CanCollectFromCave(state);
        case CaveUpgrade: return CanUpgradeCaveFacility(state, argument);
        case Alchemy: return CanBrewAnyPill(state, configs);
        case Forge: return CanForgeAnyEquipment(state, configs);

        case Market: return MarketService::HasMarketAction(state, configs);
        case MarketShop: return CanBuyMarketOffer(state, configs, "normal", argument);
        case MarketBounty: return CanChallengeBounty(state, configs, argument);
        case MarketGhost: return CanBuyMarketOffer(state, configs, "ghost", argument);
        case MarketAuction: return AuctionService::HasAction(state, configs, GameClock::CurrentUtc(), argument);

        case Story: return CanAdvanceStory(state, configs);

        // DailyTask needs an index, so the group goes through the day's tasks itself and takes
        // only the other three as children.
        case Daily: return CanClaimAnyDaily(state, configs) || anyOf({DailyActivity, DailyProgression, SignIn});
        case DailyTask: return CanClaimDaily(state, configs, argument);
        case DailyActivity: return CanClaimChest(state, configs, argument);
        case DailyWeekly: return ProgressionService::HasClaimable(state, configs, ProgressionService::kWeekly);
        case DailyWeeklyTask: return CanClaimWeeklyGoal(state, configs, argument);
        case DailyAchievement:
            return ProgressionService::HasClaimable(state, configs, ProgressionService::kAchievement);
        case DailyProgression: return ProgressionService::HasClaimable(state, configs);
        case SignIn: return SignInService::CanClaim(state);

        case Naji: return HasUsablePill(state, configs);
    }
    // Reached only by a key that has no case above. A new key therefore stays dark until it gets
    // one, and lights its screen's dot only once that group takes it in too.
    return false;
}

}  // namespace RedDotRuleService
