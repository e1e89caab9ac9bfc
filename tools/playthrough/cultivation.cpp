/*
 * Spends the player's stones, herbs and cultivation on realms, attributes, techniques and pills.
 * PlayRound calls the public functions in turn, and each changes player.state through rule
 * services that report whether an action went through. Player::Did counts that answer and hands it
 * back, so the loops here repeat an action until a service refuses it or a limit on spending is
 * met. Did writes to the account that Book selects, so these functions must run inside Book.
 */
#include "base/lists.h"
#include "growth/rules/alchemy_service.h"
#include "growth/rules/breakthrough_service.h"
#include "growth/rules/cultivation_growth_service.h"
#include "growth/rules/pill_service.h"
#include "growth/rules/realm_progression_service.h"
#include "growth/rules/technique_loadout_service.h"
#include "growth/rules/technique_progression_service.h"
#include "modes/trade_story/rules/market_service.h"
#include "playthrough/features.h"
#include "playthrough/player.h"

namespace {

namespace Techniques = TechniqueProgressionService;

/// The strongest attack leads; the two other slots keep what they were first given, and so their levels.
void EquipTechniques(Player& player) {
    GameState& state = player.state;
    auto learned = TechniqueLoadoutService::Learned(state, player.configs);
    SortByDescending(learned, [](const SkillConfig* skill) {
        return Techniques::IsOffensive(skill->id) ? Techniques::DamageRate(skill, nullptr) : 0;
    });
    player.Did(TechniqueLoadoutService::Equip(state, *learned.front(), 0));
    for (int slot = 1; slot < GameState::kTechniqueSlots; ++slot) {
        for (const SkillConfig* skill : learned) {
            // The slot is looked at again for each technique, so one that Equip refuses leaves it
            // open for the next in the list, and one that fills it ends the tries.
            if (state.equippedTechniques[slot].empty()) player.Did(TechniqueLoadoutService::Equip(state, *skill, slot));
        }
    }
}

bool IsRecovery(const PillConfig& pill) { return pill.category == "recovery"; }

/// Below half its maximum, stamina no longer covers the day's modes.
bool StaminaIsShort(const GameState& state) { return state.stamina < state.maxStamina / 2; }

/// Brews a recovery pill from a tenth of the herbs at most, or buys one for a twentieth of its currency.
bool BrewOrBuy(Player& player, const PillConfig& pill) {
    using namespace MarketService;
    GameState& state = player.state;
    if (pill.herbCost * 10 <= state.herbs && AlchemyService::Brew(state, pill)) return true;
    for (const std::string_view shop : {kNormalShop, kGhostShop}) {
        const auto offers = Offers(state, player.configs, shop);
        for (int slot = 0; slot < Count(offers); ++slot) {
            const MarketOfferConfig& offer = *offers[slot];
            // The 64-bit factor widens the product, so a high price does not overflow an int. A
            // price of 100 passes with 2000 of the currency and fails with 1999.
            if (offer.itemId != pill.id ||
                Price(state, player.configs, offer) * int64_t{20} > CurrencyAmount(state, offer.currency))
                continue;
            if (Buy(state, player.configs, shop, slot)) return true;
        }
    }
    return false;
}

// Decides about brewing only; pills in stock are used without asking it. Permanent pills are
// judged by their remaining uses, before the daily cap is looked at. A cap of 0 or less means no
// cap, and of the other categories only cultivation pills at a rate of 50 or more pass.
bool IsWorthTaking(const GameState& state, const PillConfig& pill) {
    constexpr int kWeakestRate = 50;
    if (pill.category == "permanent") return PillService::RemainingPermanentUses(state, pill) > 0;
    if (pill.dailyCap > 0 && PillService::DailyUsageCount(state, pill.id) >= pill.dailyCap) return false;
    return pill.category == "cultivation" && PillService::CultivationRate(state, pill) >= kWeakestRate;
}

}  // namespace

void BreakThrough(Player& player) {
    using namespace BreakthroughService;
    GameState& state = player.state;
    while (CanBreakthrough(state, player.configs)) {
        if (RealmProgressionService::AwaitsTribulation(state)) {
            // PassTribulation runs only after a won fight, and a loss ends the attempts for this
            // call. Fight has already counted the win through Did, so wrapping this call as well
            // would count one tribulation twice.
            if (!player.Fight(TribulationEncounter()).win || !PassTribulation(state, player.configs)) return;
        } else if (!player.Did(Breakthrough(state, player.configs))) {
            return;
        }
    }
}

void GrowAttributes(Player& player) {
    for (bool grew = true; grew && player.HasStonesToSpare();) {
        grew = false;
        for (const auto type : CultivationGrowthService::Types) {
            // The |= makes the call whatever grew holds, so each type gets one try per pass and
            // the stones are spread over them. The loop ends after a pass in which no type grew.
            grew |= player.Did(CultivationGrowthService::TryApply(player.state, player.configs, type));
        }
    }
}

void StudyTechniques(Player& player) {
    GameState& state = player.state;
    EquipTechniques(player);
    // A level may take only a small part of the cultivation, which is saved for the realm.
    const auto isCheap = [&](const std::string& id) {
        return Techniques::UpgradeCost(Techniques::Level(state, id)).cultivation * 20 <= state.cultivation;
    };
    for (const std::string& id : std::vector(state.equippedTechniques)) {
        if (id.empty()) continue;
        while (player.HasStonesToSpare() && isCheap(id) &&
               player.Did(Techniques::TryUpgrade(state, id) || Techniques::TryBreakthrough(state, id))) {
        }
        if (Techniques::Ensure(state, id).branch.empty()) Techniques::TryChooseBranch(state, id, "A");
        if (Techniques::Ensure(state, id).advancedBranch.empty()) Techniques::TryChooseAdvancedBranch(state, id, "A");
    }
}

void BrewAndTakePills(Player& player) {
    GameState& state = player.state;
    auto pills = Select(player.configs.Pills,
                        [](const PillConfig& pill) { return !PillService::IsBeastFeed(pill) && !IsRecovery(pill); });
    SortByDescending(pills, &PillConfig::unlockDay);
    for (const PillConfig* pill : pills) {
        do {
            // The stock is used up first, then one pill is brewed and the outer loop takes it. If
            // Use refuses while some are left, the amount is not 0 and brewing stops, so pills
            // that cannot be taken do not pile up.
            while (PillService::Amount(state, pill->id) > 0 && player.Did(PillService::Use(state, *pill))) {
            }
        } while (PillService::Amount(state, pill->id) == 0 && IsWorthTaking(state, *pill) &&
                 player.Did(AlchemyService::Brew(state, *pill)));
    }
}

void RestoreStamina(Player& player) {
    GameState& state = player.state;
    auto pills = Select(player.configs.Pills, IsRecovery);
    // The smaller pill first, so that the one that fills up is kept for a deeper drop.
    SortBy(pills, &PillConfig::unlockDay);
    const auto mayTake = [&](const PillConfig& pill) {
        return StaminaIsShort(state) &&
               (pill.dailyCap <= 0 || PillService::DailyUsageCount(state, pill.id) < pill.dailyCap);
    };
    for (const PillConfig* pill : pills) {
        while (mayTake(*pill) && (PillService::Amount(state, pill->id) > 0 || BrewOrBuy(player, *pill)) &&
               player.Did(PillService::Use(state, *pill))) {
        }
    }
}
