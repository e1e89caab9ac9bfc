/*
 * Turns game state and configuration into the wording of the growth screens, in three groups:
 * cultivation progress, growth actions and alchemy. The functions only read what they are given
 * and keep nothing between calls. Bonuses and usage counts come from the rule services, so those
 * figures follow the rules without a change here. Some texts hold line breaks, so the widgets that
 * show them need room for several lines.
 */
#include "growth/screens/growth_texts.h"

#include <algorithm>
#include <utility>

#include "base/number_format.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "growth/rules/character_attribute_service.h"
#include "growth/rules/cultivation_economy.h"
#include "growth/rules/pill_service.h"
#include "growth/rules/realm_progression_service.h"

namespace CultivationProgressDisplay {

std::string RealmTitle(const GameState& state, const GameConfigs& configs) {
    return configs.Realm(state.realmIndex).name + " · " +
           RealmProgressionService::StageName(state.realmIndex, state.realmStage);
}

std::string RealmLabel(int64_t cultivation, int64_t need) {
    return fmt::format("修为 {} / {}", FormatNumber(cultivation), FormatNumber(need));
}

// Time outside the cycle is clamped, so the result stays between 0 and the full cycle. For a cycle
// of 10 seconds, 3 remaining give 7, 12 give 0 and -1 gives 10.
float CycleElapsed(float secondsRemaining) {
    using CultivationEconomy::kCycleSeconds;
    return kCycleSeconds - std::clamp<float>(secondsRemaining, 0, kCycleSeconds);
}

std::string CycleLabel(const GameState& state, float secondsRemaining) {
    using CultivationEconomy::kCycleSeconds;
    // The cycle length appears twice, hence the numbered arguments. The fmt library does not allow
    // numbered and unnumbered ones in the same string, so a further field needs a number too.
    return fmt::format("打坐中 · {0:.1f} / {1} 秒 · 每{1}秒修为 +{2}", CycleElapsed(secondsRemaining), kCycleSeconds,
                       CultivationEconomy::GainPerCycle(state));
}

std::string BranchLabel(const GameState& state) {
    // The second half names the pair a tap leads to, not the present one: a state on the blood
    // foundation is offered the other.
    return fmt::format("当前：{} · {}    点击转为 {}", state.bodyBranch, state.meridianBranch,
                       CharacterAttributeService::UsesBloodFoundation(state) ? "金刚道 · 周天脉" : "血炼道 · 灵涌脉");
}

std::string AttributeSummary(const GameState& state) {
    using namespace CharacterAttributeService;
    // Each entry becomes one line. The critical damage of 150% is part of the wording, whereas the
    // chance before it is computed, so a change of that rule has to be repeated here.
    return Join(
        {fmt::format("已吐纳 {} 周天   灵根 {}：功法威力 +{}", FormatNumber(state.breathingCycles), state.insight,
                     InsightTechniquePowerBonus(state)),
         fmt::format("肉身 {}：战斗气血 +{}，防御 +{}", state.body, BodyHpBonus(state), BodyDefenseBonus(state)),
         fmt::format("经脉 {}重：速度 +{}，吐纳 +{}/周天", state.meridian, MeridianSpeedBonus(state),
                     MeridianCultivationBonus(state)),
         fmt::format("神魂 {}：法术威力 +{}%，法术穿透 +{}", state.soul, SoulSpellPowerPercent(state),
                     SoulSpellPenetration(state)),
         fmt::format("道心 {}：法术抗性 +{}，{}", state.daoHeart, DaoHeartSpellResistance(state),
                     RecoveryReductionText(state)),
         fmt::format("气运 {}：会心率 {}%，会心伤害 150%", state.luck, LuckCriticalChancePercent(state)),
         "道基效果：" + FoundationSummary(state)},
        "\n");
}

std::string RealmGains(const RealmConfig& realm) {
    return fmt::format("突破修为 {} · 气血 +{} 攻击 +{} 防御 +{}", FormatNumber(realm.need), realm.hp, realm.attack,
                       realm.defense);
}

}  // namespace CultivationProgressDisplay

namespace GrowthTexts {

// A run of four spaces is taken as the gap between two effects: "A +1    B +2" becomes two lines.
// Shorter gaps stay as they are.
std::string FormatEffect(std::string_view effect) { return effect.empty() ? "暂无" : ReplaceAll(effect, "    ", "\n"); }

// Shortens a reason to fit on the button by looking for a known phrase inside it. A reason such as
// 灵草不足，还需 5 gives 材料不足. The phrases must match the wording of the rules, since a reworded reason
// falls through to the general label at the end.
std::string_view BlockedActionLabel(std::string_view reason) {
    constexpr std::pair<std::string_view, std::string_view> kLabels[] = {{"境界上限", "已达境界上限"},
                                                                         {"灵石不足", "灵石不足"},
                                                                         {"修为不足", "修为不足"},
                                                                         {"灵草不足", "材料不足"},
                                                                         {"暂无可参悟功法", "暂无可参悟功法"}};
    if (IsBlank(reason)) return "暂不可提升";
    // The first match wins, so if a reason names two causes, the earlier entry decides. The
    // returned label points at a literal and outlives the local table.
    for (const auto& [cause, label] : kLabels) {
        if (Contains(reason, cause)) return label;
    }
    return "条件不足，点击查看";
}

}  // namespace GrowthTexts

namespace AlchemyTexts {

std::string_view Characteristic(const PillConfig& pill) {
    if (pill.category == "beast") return "灵兽饲灵 · 喂养增长灵兽经验";
    if (pill.category == "permanent") return "永久属性 · 突破前永久提升，受境界上限约束";
    if (pill.category == "recovery") return "恢复真元 · 真元已满时不消耗";
    // This is also the answer for a category that none of the tests above names, so a new category
    // needs its own line.
    return "修为丹 · 服之增进修为，同境界前若干枚药性最足";
}

// The parts are added independently, each on a new line. A cultivation pill with 3 held, 5 taken,
// fullUses 10 and no daily cap reads 持有 3 枚, then 当前境界已服 5（前 10 枚药性满）.
std::string UsageStatus(const GameState& state, const PillConfig& pill) {
    std::string status = fmt::format("持有 {} 枚", PillService::Amount(state, pill.id));
    // A realmLimit of 0 leaves this part out, even for a permanent pill.
    if (pill.category == "permanent" && pill.realmLimit > 0) {
        status += fmt::format("\n累计已服 {} 枚　当前还可服 {} 枚", PillService::CumulativeUsageCount(state, pill.id),
                              PillService::RemainingPermanentUses(state, pill));
    }
    if (pill.category == "cultivation") {
        status += fmt::format("\n当前境界已服 {}", PillService::UsageCount(state, pill.id));
        if (pill.fullUses > 0) status += fmt::format("（前 {} 枚药性满）", pill.fullUses);
    }
    // The daily cap is tested for every category, so this line may follow either of the parts
    // above; a cap of 0 leaves it out.
    if (pill.dailyCap > 0) {
        status += fmt::format("\n今日已服 {}/{} 枚", PillService::DailyUsageCount(state, pill.id), pill.dailyCap);
    }
    return status;
}

}  // namespace AlchemyTexts
