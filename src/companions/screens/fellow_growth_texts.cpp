/*
 * Turns a fellow's record into the text of the growth pages: previews, sources and costs. The
 * previews copy the record, advance the copy by one step and print both sets of figures through
 * `Stats`. `Cost` sends each step to its own helper, which checks the reasons for a closed step
 * before it names a price. The level cost and the level preview both take the cap from `LevelCap`,
 * so they agree on when a fellow has reached it.
 */
#include "companions/screens/fellow_growth_texts.h"

#include <fmt/format.h>

#include "base/lists.h"
#include "base/text.h"
#include "companions/rules/companion_service.h"
#include "companions/rules/fellow_codex_service.h"
#include "companions/rules/fellow_progression_service.h"
#include "companions/rules/fellow_texts.h"
#include "companions/rules/soul_stars.h"
#include "core/rewards/resource_cost_formatter.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/pill_service.h"
#include "growth/rules/realm_progression_service.h"

namespace FellowGrowthTexts {
namespace {

using namespace CompanionService;
using ResourceCostFormatter::One;

/// 圆满, the last of a realm's four phases.
constexpr int kLastPhase = 3;

std::string SoulStarLines(const FellowState& fellow) {
    if (!HasSoulStarEffects(fellow)) return "尚未洗炼额外命星词条";
    std::vector<std::string> lines;
    for (const auto& entry : fellow.soulStarEffects) {
        // An entry may exist without an effect, and it would otherwise leave a blank line.
        if (!entry.effect.empty()) lines.push_back(SoulStarEffectDescription(entry));
    }
    return Join(lines, "\n");
}

std::string LevelCostText(const GameState& state, const GameConfigs& configs, const ShownFellow& fellow) {
    // The cap comes first, because no price applies once the level can't rise.
    if (fellow.saved.level >= LevelCap(state, fellow.saved)) return "已达当前上限";
    if (!IsBeast(fellow.config)) return One("契灵精魄", LevelCost(fellow.saved), state.companionEssence);
    return One("饲灵丸", PillService::BeastFeedCountToNextLevel(configs, fellow.saved),
               PillService::Amount(state, PillService::kBeastPillId));
}

std::string StarCostText(const ShownFellow& fellow) {
    const auto& [config, saved] = fellow;
    if (saved.stars < kMaxStars) return One("命魂", StarNeed(config, saved), saved.shards);
    // While a result awaits an answer, the text points to it instead of the price of another
    // refinement.
    return HasPendingSoulStarRefine(saved) ? "待确认洗炼结果" : One("命魂", SoulStarRefineCost(config), saved.shards);
}

std::string TransmutationCostText(const ShownFellow& fellow) {
    const auto& [config, saved] = fellow;
    const int cap = SoulTransmutationCap(saved);
    // This has to come before the comparison with the level: a new fellow at level 0 with a cap of
    // 0 would otherwise be told that the cap is reached, when more stars are what is missing.
    if (cap < 1) return "提升星级后开放";
    if (saved.soulTransmutationLevel >= cap) return "已达当前上限";
    return One("命魂", SoulTransmutationNeed(config, saved), saved.shards);
}

std::string SkillCostText(const GameState& state, const GameConfigs& configs, const FellowState& fellow) {
    const FellowSkillConfig* skill = configs.FellowSkill(fellow.id);
    // The checks below read the skill's config, so a missing one must end here.
    if (!skill) return "绝技配置缺失";
    const int level = FellowProgressionService::SkillLevel(fellow, skill);
    // The final maximum is tested before the present cap. A skill at its last level would
    // otherwise ask for levels or stars that could no longer help.
    if (level >= skill->maxLevel) return "已达最高境界";
    if (level >= FellowProgressionService::SkillLevelCap(fellow, skill)) return "等级或星级不足";
    return One("契灵精魄", FellowProgressionService::SkillCost(fellow, skill), state.companionEssence);
}

/// The realm's cap on fellows rises with each phase of the player's realm, and last in the final phase of the last
/// realm. Without a table of realms there is no last one to know of.
bool RealmCapIsFinal(const GameState& state, const GameConfigs& configs) {
    // For an empty table this gives -1, which the test below rejects. With five realms it gives 4,
    // and only the last phase of realm 4 counts as final.
    const int last = Count(configs.Realms) - 1;
    return last >= 0 && state.realmIndex >= last &&
           RealmProgressionService::MinorRealmIndex(state.realmIndex, state.realmStage) == kLastPhase;
}

/// At the cap there is no next level to show, only the way on: a breakthrough, a higher realm, or both; at the top of
/// the last realm, none.
std::string CapNote(const GameState& state, const GameConfigs& configs, const FellowState& fellow, int cap) {
    // This is asked before the last realm is considered, so a fellow who can still break through
    // is told so even when the player's realm can rise no further.
    const bool breaksThrough = cap >= BreakthroughLevelCap(fellow) && CanBreakthroughByRealm(state, fellow);
    if (breaksThrough) return "已达上限，突破后可继续升级";
    if (RealmCapIsFinal(state, configs)) return "已达最高等级";
    // The realm is the limit when the cap lies below what breakthroughs allow. With a cap of 40
    // and a breakthrough cap of 60, a higher realm is enough for more levels; with both at 40, the
    // realm must rise before the breakthrough.
    return cap < BreakthroughLevelCap(fellow) ? "已达上限，提升境界后可升级" : "已达上限，提升境界后可突破";
}

/// Where there is no next step, the stats stand alone: an arrow to the same figure promises a change that never comes.
std::string Stats(const FellowGrowthStats& now, const FellowGrowthStats& then, bool grows, std::string_view sign,
                  std::string_view arrow, std::string_view gap) {
    // With sign " " and arrow " → ", an attack of 120 that grows to 135 reads "攻击 120 → 135", and
    // without growth just "攻击 120".
    const auto one = [&](std::string_view label, int before, int after) {
        return grows ? fmt::format("{}{}{}{}{}", label, sign, before, arrow, after)
                     : fmt::format("{}{}{}", label, sign, before);
    };
    return fmt::format("{}{}{}\n{}{}{}", one("气血", now.hp, then.hp), gap, one("攻击", now.attack, then.attack),
                       one("防御", now.defense, then.defense), gap, one("速度", now.speed, then.speed));
}

}  // namespace

std::string LevelPreview(const GameState& state, const GameConfigs& configs, const ShownFellow& fellow) {
    const auto& [config, saved] = fellow;
    const int cap = LevelCap(state, saved);
    const bool capped = saved.level >= cap;
    // A copy, so that the trial step below leaves the real record untouched.
    FellowState next = saved;
    std::string head;
    if (IsBeast(config)) {
        const PillConfig* feed = configs.Pill(PillService::kBeastPillId);
        // The preview spends no more than the player owns and no more than the next level needs:
        // with 3 pills in hand and 8 needed, it shows the effect of 3.
        const int pills = std::min(PillService::Amount(state, PillService::kBeastPillId),
                                   PillService::BeastFeedCountToNextLevel(configs, saved));
        // Without a config for the pill the copy stays as it is, and the line shows the present
        // experience.
        if (feed) AddExperience(state, next, pills * feed->effectValue);
        // Each need is worked out from its own record, so when the feeding brings a new level the
        // second figure is that level's need.
        head = fmt::format("经验 {} / {}\n{}", saved.exp, ExperienceNeed(saved),
                           capped ? CapNote(state, configs, saved, cap)
                                  : fmt::format("喂养后 {} / {}", next.exp, ExperienceNeed(next)));
    } else {
        if (!capped) ++next.level;
        head = fmt::format("等级 LV.{} / {}\n{}", saved.level, cap,
                           capped ? CapNote(state, configs, saved, cap) : fmt::format("下级 LV.{}", next.level));
    }
    return fmt::format("{}\n契灵上限 LV.{}\n\n{}", head, ReachableLevelCap(state, saved),
                       Stats(GrowthStats(config, saved), GrowthStats(config, next), !capped, " ", " → ", "\n"));
}

std::string StarPreview(const GameConfigs& configs, const ShownFellow& fellow) {
    const auto& [config, saved] = fellow;
    FellowState next = saved;
    // This is the heading for full stars; below that it is replaced. At full stars `next` stays
    // equal to the record and `Stats` prints no arrows.
    std::string head = "八星·命星洗炼\n八星当前属性";
    if (saved.stars < kMaxStars) {
        ++next.stars;
        head = fmt::format("升星：{}星→{}星\n属性预览（当前→升星后）", saved.stars, next.stars);
    }
    const std::string destiny = FellowProgressionService::CompactDestinyDescription(configs, config, saved);
    const std::string resonance = HistoricalSoulResonanceText(saved);
    return fmt::format(
        "{}\n{}\n命星效果：{}/{}已激活\n{}{}\n额外命星：\n{}", head,
        Stats(GrowthStats(config, saved), GrowthStats(config, next), saved.stars < kMaxStars, "：", "→", "　"),
        Count(Split(destiny, "●")) - 1, destiny.empty() ? 0 : Count(Split(destiny, "\n")), destiny,
        resonance.empty() ? "" : "\n" + resonance, SoulStarLines(saved));
}

std::string StarSource(const GameConfigs& configs, const ShownFellow& fellow) {
    const FellowRoleConfig* role = configs.FellowRole(fellow.config.id);
    // At full stars the role gives way to a note on refinement. The source after it comes from the
    // role's config, or from a general phrase when there is none.
    return fmt::format("{}｜命魂来源：{}",
                       fellow.saved.stars < kMaxStars ? "定位：" + FellowCodexService::Role(configs, fellow.config)
                                                      : "命星洗炼：八星开放，整组替换两条额外命星词条",
                       role ? role->shardSource : "契缘池、剧情与秘境");
}

std::string TransmutationPreview(const FellowState& fellow) {
    // Each level adds half a percent, and `{:g}` drops needless zeros: level 3 reads "+1.5%" and
    // level 4 reads "+2%".
    return fmt::format("归真 {}/{}重 · 三维 +{:g}%", fellow.soulTransmutationLevel, SoulTransmutationCap(fellow),
                       fellow.soulTransmutationLevel * 0.5);
}

std::string Cost(const GameState& state, const GameConfigs& configs, const ShownFellow& fellow,
                 FellowGrowth::Step step) {
    using enum FellowGrowth::Step;
    switch (step) {
        case Level: return LevelCostText(state, configs, fellow);
        case Breakthrough:
            // At the top of the last realm no higher realm will ever raise the cap.
            if (!CanBreakthroughByRealm(state, fellow.saved))
                return RealmCapIsFinal(state, configs) ? "已达最高上限" : "境界不足";
            return One("破境玉", BreakthroughNeed(fellow.saved), state.breakthroughJade);
        case Star: return StarCostText(fellow);
        case Transmutation: return TransmutationCostText(fellow);
        case Skill: return SkillCostText(state, configs, fellow.saved);
    }
    // Reached only by a value outside the enum, since each case returns.
    return {};
}

}  // namespace FellowGrowthTexts
