/*
 * Repairs auction lots and mortal journeys by bounding their numbers and settling dependent
 * fields, and restarts a journey from its seed.
 */
#include "core/state/trade_story_records.h"

#include "core/state/repairs.h"

using namespace repairs;

void AuctionLotState::Normalize() {
    FloorAt(0, currentBid, playerBidCap, playerEscrow, overpayWarningBid, npcActionIndex);
    // A leading player keeps the cap even with zero escrow.
    if (!highestIsPlayer && playerEscrow == 0) playerBidCap = 0;
}

void MortalJourneyRunState::Normalize() {
    FloorAt(0, step, runNumber, physique, wisdom, reputation, wealth, mind, affinity);
    ClampTo(karma, -20, 20);
    if (complete) active = false;
}

void MortalJourneyRunState::ClearForNewRun() {
    MortalJourneyRunState next;
    next.seed = seed;
    *this = std::move(next);
}
