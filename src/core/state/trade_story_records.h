#pragma once

#include <cstdint>
#include <string>
#include <vector>

/// One lot of the running auction.
struct AuctionLotState {
    std::string templateId;
    int currentBid = 0;
    std::string highestBidder;  ///< A display name.
    bool highestIsPlayer = false;
    int playerBidCap = 0;       ///< The most the player's proxy will bid.
    int playerEscrow = 0;       ///< Spirit stones held for this lot.
    int overpayWarningBid = 0;  ///< The bid last warned about; 0 for none.
    int npcActionIndex = 0;
    int64_t nextNpcBidUtcTicks = 0;
    bool inspected = false;
    bool bargain = false;
    bool bargainRevealed = false;
    bool settled = false;
    bool deliveryConfirmed = false;
    std::string settlement;

    /// Floors the amounts and drops the proxy bid of a player who has no stake in the lot.
    void Normalize();

    static void Fields(auto& self, auto& field) {
        field("templateId", self.templateId);
        field("currentBid", self.currentBid);
        field("highestBidder", self.highestBidder);
        field("highestIsPlayer", self.highestIsPlayer);
        field("playerBidCap", self.playerBidCap);
        field("playerEscrow", self.playerEscrow);
        field("overpayWarningBid", self.overpayWarningBid);
        field("npcActionIndex", self.npcActionIndex);
        field("nextNpcBidUtcTicks", self.nextNpcBidUtcTicks);
        field("inspected", self.inspected);
        field("bargain", self.bargain);
        field("bargainRevealed", self.bargainRevealed);
        field("settled", self.settled);
        field("deliveryConfirmed", self.deliveryConfirmed);
        field("settlement", self.settlement);
    }
};

/// Today's purchases of one market offer.
struct MarketDailyPurchaseState {
    std::string offerId;
    int count = 0;

    static void Fields(auto& self, auto& field) {
        field("offerId", self.offerId);
        field("count", self.count);
    }
};

/// One story choice that was made.
struct StoryHistoryEntry {
    std::string storyId;
    std::string title;
    std::string choice;
    std::string result;
    std::string reward;
    std::string flag;
    int64_t utcTicks = 0;

    static void Fields(auto& self, auto& field) {
        field("storyId", self.storyId);
        field("title", self.title);
        field("choice", self.choice);
        field("result", self.result);
        field("reward", self.reward);
        field("flag", self.flag);
        field("utcTicks", self.utcTicks);
    }
};

/// One step of a mortal life.
struct MortalJourneyHistoryEntry {
    std::string eventId;
    std::string title;
    std::string choice;
    std::string result;

    static void Fields(auto& self, auto& field) {
        field("eventId", self.eventId);
        field("title", self.title);
        field("choice", self.choice);
        field("result", self.result);
    }
};

/// The mortal life being lived.
struct MortalJourneyRunState {
    bool active = false;
    bool complete = false;
    int seed = 0;  ///< The generator state, carried from run to run.
    int step = 0;
    int runNumber = 0;  ///< 0 until the run finishes.
    int physique = 0;
    int wisdom = 0;
    int reputation = 0;
    int wealth = 0;
    int karma = 0;  ///< -20 to 20.
    int mind = 0;
    int affinity = 0;
    std::string identityId;
    std::string currentEventId;
    std::string queuedEventId;
    std::string endingId;
    std::vector<std::string> offeredIdentities;
    std::vector<std::string> flags;
    std::vector<std::string> usedEvents;
    std::vector<MortalJourneyHistoryEntry> history;

    void Normalize();
    /// Forgets everything but the seed.
    void ClearForNewRun();

    static void Fields(auto& self, auto& field) {
        field("active", self.active);
        field("complete", self.complete);
        field("seed", self.seed);
        field("step", self.step);
        field("runNumber", self.runNumber);
        field("physique", self.physique);
        field("wisdom", self.wisdom);
        field("reputation", self.reputation);
        field("wealth", self.wealth);
        field("karma", self.karma);
        field("mind", self.mind);
        field("affinity", self.affinity);
        field("identityId", self.identityId);
        field("currentEventId", self.currentEventId);
        field("queuedEventId", self.queuedEventId);
        field("endingId", self.endingId);
        field("offeredIdentities", self.offeredIdentities);
        field("flags", self.flags);
        field("usedEvents", self.usedEvents);
        field("history", self.history);
    }
};
