#pragma once

class Player;

// Each does what a sensible player would do on one screen, and nothing when there is nothing to do.

// home.cpp
void CollectTimeAway(Player& player);
void ClaimDailyRewards(Player& player);
void UpgradeCave(Player& player);

// cultivation.cpp
void BreakThrough(Player& player);
void GrowAttributes(Player& player);
void StudyTechniques(Player& player);
/// Brews and takes every pill but those that restore stamina.
void BrewAndTakePills(Player& player);
/// Takes, brews or buys stamina pills while stamina is short and they are cheap.
void RestoreStamina(Player& player);

// fellows.cpp
void RecruitFellows(Player& player);
void ArrangeFormation(Player& player);
void RaiseFellows(Player& player);
void WarmInnerCores(Player& player);

// equipment.cpp
void ForgeAndWear(Player& player);
void RefineSlots(Player& player);
/// Recasts worn pieces toward the highest rarity while nothing better can be forged for their slots.
void RecastWornPieces(Player& player);

// adventure.cpp
void PushMainline(Player& player);
void SweepStages(Player& player);
void ClimbTower(Player& player);
void HuntTreasure(Player& player);

// secret_realms.cpp
void GoOnExpedition(Player& player);
void TakeRogueTrial(Player& player);
void DescendEndlessRealm(Player& player);
void HoldWeeklyGuard(Player& player);

// town.cpp
void Shop(Player& player);
void HuntBounties(Player& player);
/// Spends clues that the story no longer needs on learning which lots are bargains.
void AppraiseLots(Player& player);
void BidAtAuction(Player& player);
void LiveMortalLife(Player& player);
void Divine(Player& player);
void ReadStory(Player& player);

// sect.cpp
void LeadSect(Player& player);
