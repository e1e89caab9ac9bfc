/*
 * Turns battle records into the sentences of the battle log and the short texts that float over a
 * card. The functions keep no state and change nothing they are given, so they can be called in
 * any order. A raw skill name may hold a critical prefix, a main name and a status suffix; the
 * name helpers cut it apart and the sentence builders put the pieces back as prose. Status passes
 * heals and shields on to their own builders, while SkillGroup folds many records into one line.
 */
#include "battle_screen/battle_narration.h"

#include "base/lists.h"
#include "base/text.h"

namespace BattleNarration {
namespace {

// The spaces belong to the separator: they tell a status suffix from the bare dot that may stand
// inside a skill name.
constexpr std::string_view kStatusSeparator = " · ";

// "火球术 · 灼烧" gives "，并附加灼烧", and a name without the separator gives nothing. The leading comma
// lets Spell append the result to a finished clause.
std::string SpellStatusSuffix(std::string_view raw) {
    const size_t at = raw.find(kStatusSeparator);
    return at == raw.npos ? "" : fmt::format("，并附加{}", raw.substr(at + kStatusSeparator.size()));
}

std::string TargetName(const BattleAction& action) {
    return action.actorName == action.targetName ? "自身" : action.targetName;
}

std::string Casts(const BattleAction& action, std::string_view skillName) {
    return fmt::format("{}施展《{}》", action.actorName, skillName);
}

// The first matching flag wins, so a counter that is also part of a combo reads as a counter. A
// combo index below 2 is shown as 2.
std::string PhysicalVerb(const BattleAction& action) {
    if (action.counter) return "抓住破绽发动反击";
    if (action.assault) return "应号令协同强袭";
    if (action.combo) return fmt::format("打出第{}段连击", std::max(2, action.comboIndex));
    return "发动近身物理攻击";
}

std::string ShieldAbsorb(const BattleAction& action) {
    return action.absorbed > 0 ? fmt::format("，其护体灵盾抵消了 {} 点伤害", action.absorbed) : "";
}

// With prefix "会心 ", amount 120 and absorbed 30 this gives "会心 -120  护盾抵消30". The minus is literal
// text, so the amount is expected to be positive.
std::string DamageFloat(std::string_view prefix, const BattleAction& action) {
    return fmt::format("{}-{}{}", prefix, action.amount,
                       action.absorbed > 0 ? fmt::format("  护盾抵消{}", action.absorbed) : "");
}

}  // namespace

// "法术会心·火球术 · 灼烧" loses its prefix, then everything from the spaced dot on, leaving "火球术". At most
// one prefix is removed. Without a separator, find returns npos and substr keeps the whole rest.
std::string MainSkillName(std::string_view raw) {
    if (raw.empty()) return "无名术式";
    for (const std::string_view prefix : {"法术会心·", "会心·"}) {
        if (!raw.starts_with(prefix)) continue;
        raw.remove_prefix(prefix.size());
        break;
    }
    return std::string(raw.substr(0, raw.find(kStatusSeparator)));
}

// "剑诀·第二式 · 灼烧" becomes "剑诀·第二式" and then "剑诀". The critical prefix has to go first, because it
// ends in the same dot and would otherwise be all that is left.
std::string GroupSkillName(std::string_view raw) {
    const std::string name = MainSkillName(raw);
    return Trim(name.substr(0, name.find("·")));
}

std::string Physical(const BattleAction& action) {
    const std::string attack = action.actorName + PhysicalVerb(action);
    if (action.dodge) return fmt::format("{}，{}踏罡移形，身化残影避开锋芒", attack, action.targetName);
    const std::string harm = action.critical ? fmt::format("劲力直透护体灵光，造成 {} 点会心物理伤害", action.amount)
                                             : fmt::format("造成 {} 点物理伤害", action.amount);
    return fmt::format("{}命中{}，{}{}", attack, action.targetName, harm, ShieldAbsorb(action));
}

// A resisted spell returns early, so its damage, status suffix and absorbed amount are not told.
// Otherwise the suffix is read from the raw name, since MainSkillName has already dropped it from
// the cast.
std::string Spell(const BattleAction& action) {
    const std::string cast = Casts(action, MainSkillName(action.skillName));
    if (action.resisted) return fmt::format("{}，{}运转护体真元，将法术消弭于身前三尺", cast, action.targetName);
    const std::string harm =
        action.critical ? fmt::format("灵光贯穿{}经脉，造成 {} 点会心法术伤害", action.targetName, action.amount)
                        : fmt::format("灵光轰击{}，造成 {} 点法术伤害", action.targetName, action.amount);
    return fmt::format("{}，{}{}{}", cast, harm, SpellStatusSuffix(action.skillName), ShieldAbsorb(action));
}

std::string Heal(const BattleAction& action) {
    // A heal that restores nothing is told as a cleanse; SkillFloat makes the same choice for the
    // floating text.
    if (action.amount <= 0) return Casts(action, GroupSkillName(action.skillName)) + "，清除经脉中的负面状态";
    return fmt::format("{}，以温润灵息护住{}经脉，恢复 {} 点生命", Casts(action, MainSkillName(action.skillName)),
                       TargetName(action), action.amount);
}

std::string Shield(const BattleAction& action) {
    return fmt::format("{}，为{}凝聚 {} 点护盾", Casts(action, MainSkillName(action.skillName)), TargetName(action),
                       action.amount);
}

std::string Buff(const BattleAction& action) {
    return Casts(action, GroupSkillName(action.skillName)) + "，周身道韵流转，增益生效";
}

// Both conditions are needed: an entry that deals damage is told as damage even if its name holds
// the phrase. The playback uses the same test to choose its floating text.
bool IsLostTurn(const BattleAction& action) { return action.amount <= 0 && Contains(action.skillName, "无法行动"); }

std::string Status(const BattleAction& action) {
    if (action.heal) return Heal(action);
    if (action.shield) return Shield(action);
    // Has to come before the plain test of the amount, which each lost turn also meets and which
    // would print the raw name instead.
    if (IsLostTurn(action)) return action.targetName + "神魂受震，气机一滞，本回合无法出手";
    if (action.amount <= 0) return action.targetName + "：" + action.skillName;
    return fmt::format("{}体内受《{}》侵蚀，气血损失 {} 点", action.targetName, MainSkillName(action.skillName),
                       action.amount);
}

std::string Phase(const BattleAction& action) {
    // A boss's mechanic comes from a table as a sentence with its own full stop, and the line goes on after it.
    const std::string_view what = WithoutClosingMarks(action.skillName);
    return action.revive ? fmt::format("{}引动后手：{}，重新返回战阵", action.actorName, what)
                         : fmt::format("{}引动天地异象：{}，敌阵威压骤然攀升", action.actorName, what);
}

// A fall stands on a line of its own, so it opens with the name rather than with the mark that would join it on.
std::string Defeat(std::string_view targetName) {
    return fmt::format("{}护体灵光破碎，气息溃散，退出战阵", targetName);
}

// Needs at least one action, because the cast is named after the first. Sums are kept in 64 bits,
// so many large int amounts do not overflow.
std::string SkillGroup(std::span<const BattleAction> actions) {
    int64_t damage = 0, healing = 0, shield = 0, absorbed = 0, resisted = 0;
    std::vector<std::pair<bool, int>> struck;
    for (const BattleAction& action : actions) {
        if (action.heal || action.shield) {
            (action.heal ? healing : shield) += action.amount;
            continue;
        }
        // Side and index together name a target, so one struck twice counts once. It is added
        // before the resistance test: with hits of 50 and 60 and a third target resisting, the
        // line tells of 3 targets, 110 damage and 1 resisting.
        AddUnique(struck, std::pair(action.targetPlayerSide, action.targetIndex));
        if (action.resisted) {
            ++resisted;
        } else {
            damage += action.amount;
            absorbed += action.absorbed;
        }
    }
    std::string line = Casts(actions.front(), GroupSkillName(actions.front().skillName));
    // Each clause brings its own leading comma and is left out when its total is zero, so a fully
    // resisted cast mentions no damage.
    if (damage > 0) line += fmt::format("，灵光席卷{}个目标，共造成 {} 点法术伤害", struck.size(), damage);
    if (healing > 0) line += fmt::format("，为己方恢复 {} 点生命", healing);
    if (shield > 0) line += fmt::format("，凝聚 {} 点护盾", shield);
    if (absorbed > 0) line += fmt::format("，护体灵盾抵消 {} 点伤害", absorbed);
    if (resisted > 0) line += fmt::format("，其中 {} 个目标运转真元抵抗", resisted);
    return line;
}

std::string Ending(const AutoBattleResult& result, bool replay) {
    // A replay hides the outcome texts, and a battle stopped by the round limit gives its own
    // reason whether or not it counts as won.
    if (replay) return "历史战报播放完毕，战斗结果已在当时结算。";
    if (result.roundLimitReached) return result.outcomeReason;
    return result.win ? "敌阵已破，正在整理此战收获" : "阵势溃散，众人以遁符暂退";
}

// The order of the flags follows PhysicalVerb. The critical mark appears only when none of them is
// set.
std::string PhysicalFloat(const BattleAction& action) {
    if (action.counter) return DamageFloat("反击 ", action);
    if (action.assault) return DamageFloat("协击 ", action);
    if (action.combo) return DamageFloat(fmt::format("连击{} ", action.comboIndex), action);
    return DamageFloat(action.critical ? "会心 " : "", action);
}

std::string SkillFloat(const BattleAction& action) {
    if (action.heal) return action.amount > 0 ? fmt::format("+{}", action.amount) : "净化";
    if (action.shield) return fmt::format("护盾 +{}", action.amount);
    if (action.resisted) return "法术抵抗";
    return DamageFloat(action.critical ? "法术会心 " : "", action);
}

}  // namespace BattleNarration
