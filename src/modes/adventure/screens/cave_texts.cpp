/*
 * Words the cave's summary and each facility's figures, next level and cost from the game state,
 * without changing it. The current and the preview text share Figures, which takes the level as an
 * argument, so both list the same items in the same order. The maximum level is checked before
 * anything is computed for a further level.
 */
#include "modes/adventure/screens/cave_texts.h"

#include <fmt/format.h>

#include "base/number_format.h"
#include "core/rewards/resource_cost_formatter.h"
#include "core/state/game_state.h"
#include "growth/rules/cultivation_economy.h"
#include "modes/adventure/rules/cave_economy.h"
#include "modes/adventure/rules/cave_facility_service.h"

namespace CaveTexts {
namespace {

using namespace CaveEconomy;
using namespace CaveFacilityService;

std::string Figures(const GameState& state, int facility, int level) {
    switch (facility) {
        case kSpiritVein:
            // The rate and the store follow from `level` alone, but maxStamina already includes
            // the present level, so only the difference is added. At level 3 the current text adds
            // nothing, and the preview for level 4 adds kStaminaPerVeinLevel once.
            return fmt::format("灵石/时：{}\n储量：{}\n真元上限：{}\n恢复：{}秒/点", FormatNumber(StonePerHour(level)),
                               FormatNumber(StoneCapacity(level)),
                               state.maxStamina + kStaminaPerVeinLevel * (level - FacilityLevel(state, facility)),
                               CultivationEconomy::StaminaRecoverySeconds(state, level));
        case kHerbField:
            return fmt::format("成熟：{}\n储量：{}株\n效率：{}株/时", FormatInterval(FieldIntervalSeconds(level)),
                               FieldCapacity(level), FieldPerHour(level));
        case kAlchemyRoom:
            return fmt::format("炼丹造诣：{}\n每炉成丹：{}", AlchemyMastery(state, level), AlchemyYield(level));
        // Takes the forge and also any index without a case of its own.
        default: return fmt::format("炼器造诣：{}\n可打造品阶随炼器造诣提升", ForgeMastery(state, level));
    }
}

}  // namespace

std::string FormatInterval(int seconds) {
    // Zero counts as whole minutes and gives "0分". There is no unit for hours, so 3600 gives
    // "60分".
    return seconds % 60 == 0 ? fmt::format("{}分", seconds / 60) : fmt::format("{}秒", seconds);
}

std::string Summary(const GameState& state) {
    const int rating = CaveTotalRating(state);
    const int tokens = FateTokenPerHour(rating);
    // Below the cap the line looks ahead to a rating one higher. At the cap a note takes its
    // place, as a higher rating would promise nothing more.
    const std::string outlook = tokens < kMaxFateTokensPerHour
                                    ? fmt::format(" → 升阶后 {}枚/时", FateTokenPerHour(rating + 1))
                                    : "（已达产量上限）";
    return fmt::format("<b>洞府总评 · {}阶</b>\n契缘符 {}枚/时{}\n灵气浓度 {}% · 真元恢复 {}秒/点", rating, tokens,
                       outlook, SpiritConcentrationPercent(state.caveLevel),
                       CultivationEconomy::StaminaRecoverySeconds(state));
}

std::string FacilityCurrentInfo(const GameState& state, int facility) {
    const int level = FacilityLevel(state, facility);
    return fmt::format("<b>当前等级：{}阶</b>\n{}", level, Figures(state, facility, level));
}

std::string FacilityPreviewInfo(const GameState& state, int facility) {
    const int level = FacilityLevel(state, facility);
    // Returning here keeps `level + 1` below from going past the highest level.
    if (IsFacilityMaxed(level)) return "已达满级，无升级预览。";
    const char* promise = facility == kAlchemyRoom ? "\n更高造诣可参悟新丹方"
                          : facility == kForgeRoom ? "\n更高造诣可参悟灵兵、护具与法宝图纸"
                                                   : "";
    return fmt::format("<b>升级后：{}阶</b>\n{}{}", level + 1, Figures(state, facility, level + 1), promise);
}

std::string FacilityCostInfo(const GameState& state, int facility) {
    const int level = FacilityLevel(state, facility);
    // No price is asked for at the highest level. The popup puts its own prefix in front, so the
    // player reads "升级消耗：已达满级".
    if (IsFacilityMaxed(level)) return "已达满级";
    // Each price is passed with the amount owned, stones with stones and ore with ore.
    return ResourceCostFormatter::Many(
        {ResourceCostFormatter::One("灵石", StoneCost(facility, level), state.spiritStones),
         ResourceCostFormatter::One("玄铁", OreCost(facility, level), state.ore)});
}

}  // namespace CaveTexts
