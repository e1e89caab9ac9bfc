/*
 * Spends a player's stones, clues and battles on town activities, each a free function that reads
 * the live player.state, picks an action by a simple rule and hands it to a rules service.
 * Outcomes that count as progress go through player.Did. The activities share stones and the story
 * chapter: Shop and AppraiseLots hold back clues until ReadStory has brought storyChapter to the
 * number of configured stories. BidAtAuction belongs before AppraiseLots in a visit.
 */
#include "base/lists.h"
#include "battle/auto_battle_engine.h"
#include "core/time/game_clock.h"
#include "modes/adventure/rules/adventure_entry_unlock_service.h"
#include "modes/trade_story/rules/auction_lots.h"
#include "modes/trade_story/rules/auction_service.h"
#include "modes/trade_story/rules/market_service.h"
#include "modes/trade_story/rules/mortal_journey_service.h"
#include "modes/trade_story/rules/story_service.h"
#include "modes/trade_story/rules/tianji_session.h"
#include "playthrough/features.h"
#include "playthrough/player.h"

namespace {

/// Whether the goods are a material that is running short. Equipment and pills are made at home.
bool IsShort(const GameState& state, std::string_view reward) {
    // One-based, so the limits below are not zero at realmIndex 0. At realmIndex 2 realm is 3, and
    // jade is short below 15, sand below 9, herbs below 60.
    const int realm = state.realmIndex + 1;
    // Ore and tokens have no stock limit and count as short whatever is held; a reward with an
    // unlisted prefix never does.
    return reward.starts_with("ore:") || reward.starts_with("token:") ||
           (reward.starts_with("jade:") && state.breakthroughJade < 5 * realm) ||
           (reward.starts_with("sand:") && state.artifactSand < 3 * realm) ||
           (reward.starts_with("herb:") && state.herbs < 20 * realm) ||
           (reward.starts_with("essence:") && state.companionEssence < 100 * realm);
}

/// Clues open the story, so they are spent only once it is read.
bool HasCluesToSpare(const Player& player) { return player.state.storyChapter >= Count(player.configs.Stories); }

/// Answers the open chapter by one of its choices, with its battle, and says whether the story moved on.
bool Answer(Player& player, bool first) {
    using namespace StoryService;
    // CurrentChapter is dereferenced unchecked below, so the CanChoose test has to stay ahead of
    // it.
    GameState& state = player.state;
    const GameConfigs& configs = player.configs;
    if (!CanChoose(state, configs, first)) return false;
    const EncounterConfig* battle = ChoiceBattle(configs, *CurrentChapter(state, configs), first);
    if (!battle) return player.Did(CompleteChoice(state, configs, first));
    return SettleBattle(state, configs, first, *battle, player.Fight(*battle).win).ok;
}

}  // namespace

void Shop(Player& player) {
    using namespace MarketService;
    GameState& state = player.state;
    for (const std::string_view shop : {kNormalShop, kGhostShop}) {
        const auto offers = Offers(state, player.configs, shop);
        // Stones and shortages are tested again for each slot, so one purchase can rule out the
        // next.
        for (int slot = 0; slot < Count(offers) && player.HasStonesToSpare(); ++slot) {
            if (offers[slot]->currency == "clue" && !HasCluesToSpare(player)) continue;
            if (IsShort(state, offers[slot]->reward)) player.Did(Buy(state, player.configs, shop, slot));
        }
    }
    // Refreshes only when the cost is under a twentieth of the stones: a cost of 100 needs more
    // than 2000. The new offers wait for a later call, as the buying loop is over.
    if (RefreshCost(state, player.configs) * int64_t{20} < state.spiritStones) Refresh(state, player.configs);
}

void HuntBounties(Player& player) {
    using namespace MarketService;
    GameState& state = player.state;
    const GameConfigs& configs = player.configs;
    if (player.VisitOfDay() != 0) return;
    for (int slot = 0; slot < Count(configs.MarketBounties); ++slot) {
        const auto encounter = BuildBountyEncounter(state, configs, slot);
        if (!encounter || !StartBounty(state, configs, slot)) continue;
        // A loss ends the hunt, leaving later slots untried.
        if (!player.Fight(*encounter).win) return;
        SettleBountyVictory(state, configs, slot);
    }
}

void AppraiseLots(Player& player) {
    GameState& state = player.state;
    // After the bids, whose Advance has settled what was due: what an appraisal learns serves the next visit's.
    if (!HasCluesToSpare(player)) return;
    for (int slot = 0; slot < Count(state.auctionLots); ++slot) {
        const AuctionLotState& lot = state.auctionLots[slot];
        if (!lot.inspected && !lot.settled)
            player.Did(AuctionService::Inspect(state, player.configs, slot, player.Now()));
    }
}

void BidAtAuction(Player& player) {
    using namespace AuctionService;
    GameState& state = player.state;
    Advance(state, player.configs, player.Now());
    for (int slot = 0; slot < Count(state.auctionLots); ++slot) {
        const AuctionLotState& lot = state.auctionLots[slot];
        // A lot known to be underrated is worth a larger share of the stones.
        const int64_t share = lot.bargainRevealed ? 3 : 5;
        // Skips lots the player already leads. With 3000 stones, a standing bid of up to 1000
        // passes for a revealed bargain and up to 600 otherwise.
        if (lot.highestIsPlayer || lot.currentBid * share > state.spiritStones) continue;
        player.Did(Bid(state, player.configs, slot, true, player.Now()));
    }
}

void LiveMortalLife(Player& player) {
    using namespace MortalJourneyService;
    GameState& state = player.state;
    const GameConfigs& configs = player.configs;
    // A reference, so the loop below sees what Choose changes; a copy would keep testing old
    // values.
    const MortalJourneyRunState& run = state.mortalJourneyRun;
    // Read once, so the limit check and the claim use the same day even if midnight passes during
    // the run.
    const std::string today = GameClock::CurrentDateKey();
    if (!AdventureEntryUnlockService::IsUnlocked(AdventureEntry::MortalJourney, state, configs)) return;
    if (ClaimsToday(state, today) >= kDailyRewardLimit) return;

    SeededRandom whim(AutoBattleEngine::CreateBattleSeed());
    PrepareIdentityOffers(state, configs, whim.Next(kIntMax));
    if (run.offeredIdentities.empty() || !StartRun(state, configs, std::string(run.offeredIdentities.front()))) return;
    while (run.active && !run.complete) {
        const auto choices = Choices(state, configs);
        const auto open = Select(choices, &MortalJourneyChoiceView::available);
        // The draw is a position among the available choices, while Choose takes the view's own
        // index: if views 0 and 2 are open, drawing 1 passes 2. Testing for empty first avoids
        // drawing from nothing.
        if (open.empty() || !Choose(state, configs, open[whim.Next(Count(open))]->index)) return;
    }
    player.Did(ClaimDailyReward(state, configs, today));
    for (const auto& achievement : configs.MortalAchievements) ClaimAchievement(state, configs, achievement.id);
}

void Divine(Player& player) {
    GameState& state = player.state;
    auto session = TianjiSession::Start(state, AutoBattleEngine::CreateBattleSeed());
    while (session && session->Active()) {
        session->SpiritStrikes(state);
        // A strike that lands ends the session before NextRound is called; without an ending, the
        // loop goes round again.
        const auto ending = session->StrikeLands() ? TianjiEnding::Struck : session->NextRound(state);
        if (ending) player.Did(session->Finish(state, *ending).rewarded);
    }
}

void ReadStory(Player& player) {
    // Evaluated afresh on each pass: chapter 4 tries the first choice before the other, chapter 5
    // the reverse. Reading stops when neither moves the story on.
    const auto prefersFirst = [&] { return player.state.storyChapter % 2 == 0; };
    while (Answer(player, prefersFirst()) || Answer(player, !prefersFirst())) {
    }
}
