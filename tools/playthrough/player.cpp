#include "playthrough/player.h"

#include "base/crypto.h"
#include "base/process_wide.h"
#include "battle/auto_battle_engine.h"
#include "playthrough/features.h"

namespace {

/// Eight in the morning in China, so that a day's visits fall on one date.
constexpr Ticks kFirstMorning = TestHost::kDefaultUtc - Hours(4);
constexpr Ticks kVisitLength = Minutes(10);
constexpr int kRoundsPerVisit = 2;
/// From the start of the visit before to the start of each of a day's.
constexpr Ticks kGaps[Player::kVisitsPerDay] = {Hours(9), Hours(5), Hours(5), Hours(5)};

struct Feature {
    std::string_view name;
    void (*play)(Player&);
};

/// The order is the player's priority for stones and for stamina.
constexpr Feature kRound[] = {
    {"time away", CollectTimeAway},
    {"daily", ClaimDailyRewards},
    {"breakthrough", BreakThrough},
    {"recruitment", RecruitFellows},
    {"formation", ArrangeFormation},
    {"fellows", RaiseFellows},
    {"forge", ForgeAndWear},
    {"cave", UpgradeCave},
    {"growth", GrowAttributes},
    {"techniques", StudyTechniques},
    {"market", Shop},
    {"refining", RefineSlots},
    {"recasting", RecastWornPieces},
    {"pills", BrewAndTakePills},
    {"stamina pills", RestoreStamina},
    {"inner cores", WarmInnerCores},
    {"auction", BidAtAuction},
    {"appraisals", AppraiseLots},
    {"mainline", PushMainline},
    {"tower", ClimbTower},
    {"story", ReadStory},
    {"bounties", HuntBounties},
    {"rogue trial", TakeRogueTrial},
    {"endless realm", DescendEndlessRealm},
    {"treasure map", HuntTreasure},
    {"weekly guard", HoldWeeklyGuard},
    {"expedition", GoOnExpedition},
    {"sweeps", SweepStages},
    {"mortal journey", LiveMortalLife},
    {"divination", Divine},
    {"sect", LeadSect},
};

Purse PurseOf(const GameState& state) {
    Purse purse;
    std::ranges::transform(kCurrencies, purse.begin(), [&](const Currency& currency) { return currency.held(state); });
    return purse;
}

/// Sets the clocks to the first visit: a night after the save, if there is one. The save is only read, as repairing it
/// and telling of what was repaired are for the game's own start. The run is a boot of its own, named from the seed
/// and the boot that the save was played on, so that two runs of one seed from one save write the same bytes, and a run
/// that goes on from a save is never taken for the boot before it.
void SetClocks(TestHost& host, std::optional<Ticks> utc, int seed) {
    const std::optional<GameState> saved = SaveService().Peek();
    const Ticks left = saved ? saved->lastTrustedUtcTicks : 0;
    host.utc = utc.value_or(left > 0 ? left + kGaps[0] - kVisitLength : kFirstMorning);
    if (left > 0) host.uptime = Milliseconds(saved->timeGuardUptimeMilliseconds) + std::max<Ticks>(0, host.utc - left);
    const std::string before = saved ? saved->timeGuardBootId : "";
    host.bootId = ToHex(Sha256(fmt::format("playthrough {} after {}", seed, before))).substr(0, 32);
}

}  // namespace

Player::Player(const PlayerOptions& options) : host(options.dataFolder, options.seed), videos(options.videos) {
    // Two writers of one save would each save over what the other played.
    if (!host.LockDataFolder()) throw std::runtime_error("the game is already running in " + host.DataFolder());
    ResetProcessWide();
    SetClocks(host, options.utc, options.seed);
    if (!root.Start()) throw std::runtime_error(root.StartupError());
}

void Player::Visit() {
    if (visits > 0) {
        host.Advance(kGaps[VisitOfDay()] - kVisitLength);
        Book("time away", [&] { root.OnResume(); });
    }
    for (int round = 0; round < kRoundsPerVisit; ++round) {
        PlayRound();
        host.Advance(kVisitLength / kRoundsPerVisit);
        Book("time away", [&] { root.Update(0); });
    }
    root.OnPause();
    ++visits;
}

void Player::PlayRound() {
    for (const Feature& feature : kRound) {
        stonesKept = state.spiritStones / 2;
        Book(feature.name, [&] { root.Change([&](GameState&) { feature.play(*this); }, false); });
    }
}

void Player::Book(std::string_view feature, const std::function<void()>& play) {
    account = &accounts[feature];
    const Purse before = PurseOf(state);
    play();
    const Purse after = PurseOf(state);
    for (size_t i = 0; i < before.size(); ++i) {
        (after[i] > before[i] ? account->earned : account->spent)[i] += std::abs(after[i] - before[i]);
    }
}

bool Player::Did(bool succeeded) {
    account->deeds += succeeded;
    return succeeded;
}

AutoBattleResult Player::Fight(const EncounterConfig& encounter) {
    AutoBattleResult result =
        AutoBattleEngine::Resolve(state, configs, encounter, AutoBattleEngine::CreateBattleSeed());
    Fought(result.win);
    return result;
}

bool Player::Fought(bool won) {
    ++account->battles;
    account->wins += won;
    return Did(won);
}
