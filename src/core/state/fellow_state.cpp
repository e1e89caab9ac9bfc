/*
 * Brings a companion's saved record back within its limits in place: plain numbers are clamped
 * here, while soul stars, equipment slots and dan data go through helpers.
 */
#include "core/state/fellow_state.h"

#include "companions/rules/fellow_dan_service.h"
#include "companions/rules/soul_stars.h"
#include "core/state/repairs.h"

using namespace repairs;

namespace {

constexpr size_t kSoulStarSlots = 2;

void RepairSoulStars(FellowState& fellow) {
    ClampTo(fellow.pendingSoulStarEffectCount, 0, kSoulStarSlots);
    FloorAt(0, fellow.soulStarRefineCount);
    if (fellow.soulStarEffects.size() > kSoulStarSlots) fellow.soulStarEffects.resize(kSoulStarSlots);
    // The count is already clamped to 0..2, and any count above 0 opens both slots: a count of 1
    // with one saved effect gives two entries, the second blank. A count of 0 drops leftovers.
    fellow.pendingSoulStarEffects.resize(fellow.pendingSoulStarEffectCount > 0 ? kSoulStarSlots : 0);
    for (auto& effect : fellow.soulStarEffects) effect.Normalize();
    for (auto& effect : fellow.pendingSoulStarEffects) effect.Normalize();
}

}  // namespace

void FellowSoulStarEffect::Normalize() {
    const auto known = CompanionService::FindSoulStar(effect);
    if (!known) {
        *this = {};
        return;
    }
    ClampTo(value, 0, known->max);
}

void FellowState::Normalize() {
    FloorAt(1, level, skillLevel);
    FloorAt(0, exp, bond, breakthrough, shards);
    ClampTo(stars, 1, 8);
    ClampTo(soulResonanceLevel, 0, 30);
    ClampTo(soulTransmutationLevel, 0, 50);
    RepairSoulStars(*this);
    RepairEquipmentSlots(slotGrowth, 120);
    ClampTo(daoSealPoints, 0, 200);
    ClampTo(daoSealRank, 0, 20);
    ClampTo(daoSealWeekPoints, 0, 30);
    FellowDanService::Normalize(*this);
}
