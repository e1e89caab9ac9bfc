#include "core/state/fellow_state.h"

#include "base/lists.h"
#include "companions/rules/fellow_dan_service.h"
#include "core/state/repairs.h"

using namespace repairs;

namespace {

constexpr size_t kSoulStarSlots = 2;

struct EffectCap {
    std::string_view effect;
    int cap;
};

constexpr EffectCap kEffectCaps[] = {
    {"speed", 4},
    {"hit", 5},
    {"dodge", 5},
    {"crit", 5},
    {"counter", 5},
    {"spell_crit", 5},
    {"spell_penetration", 5},
    {"spell_res", 5},
    {"attack_pct", 6},
    {"defense_pct", 6},
    {"hp_pct", 6},
    {"spell_pct", 6},
    {"skill_damage", 8},
    {"shield_power", 8},
    {"heal_power", 8},
};

void RepairSoulStars(FellowState& fellow) {
    ClampTo(fellow.pendingSoulStarEffectCount, 0, kSoulStarSlots);
    FloorAt(0, fellow.soulStarRefineCount);
    if (fellow.soulStarEffects.size() > kSoulStarSlots) fellow.soulStarEffects.resize(kSoulStarSlots);
    fellow.pendingSoulStarEffects.resize(fellow.pendingSoulStarEffectCount > 0 ? kSoulStarSlots : 0);
    for (auto& effect : fellow.soulStarEffects) effect.Normalize();
    for (auto& effect : fellow.pendingSoulStarEffects) effect.Normalize();
}

}  // namespace

void FellowSoulStarEffect::Normalize() {
    const auto* known = FindBy(kEffectCaps, &EffectCap::effect, effect);
    if (!known) {
        *this = {};
        return;
    }
    ClampTo(value, 0, known->cap);
}

void FellowState::Normalize() {
    ClampTo(stars, 1, 8);
    ClampTo(soulResonanceLevel, 0, 30);
    ClampTo(soulTransmutationLevel, 0, 50);
    RepairSoulStars(*this);
    RepairEquipmentSlots(*this, 120);
    ClampTo(daoSealPoints, 0, 200);
    ClampTo(daoSealRank, 0, 20);
    ClampTo(daoSealWeekPoints, 0, 30);
    FellowDanService::Normalize(*this);
    FloorAt(0, danAbsorbedToday);
}
