/*
 * Builds the contents of result cards for battles, sweeps and treasure hunts, and lays out their
 * text. The three factories fill the same fields, with eight figures each, from results and reward
 * texts. The text helpers break long subtitles in two, cut rewards into entries and set them in
 * two columns, measuring width without colour tags because those tags take up no room on screen.
 */
#include "battle_screen/result_card.h"

#include "base/lists.h"
#include "base/number_format.h"
#include "base/numbers.h"
#include "base/text.h"
#include "battle/battle_records.h"
#include "battle_screen/battle_settlement_snapshot.h"
#include "core/tables/encounter_config.h"

namespace {

constexpr int kLongestSubtitleLine = 16;

/// In columns: one for an ASCII character, two for any other.
int DisplayWidth(std::string_view text) {
    int width = 0;
    // Counts UTF-16 units, so "灵石 +120" is 4 + 1 + 4 = 9 columns, and a character that needs a
    // surrogate pair counts as four.
    for (const char16_t unit : ToUtf16(WithoutColorTags(text))) width += unit < 128 ? 1 : 2;
    return width;
}

std::string PadDisplayWidth(const std::string& text, int target) {
    // The filler is a full-width space of two columns, so an odd remainder is dropped: from 9 to a
    // target of 12 it adds one space and reaches 11.
    return text + Repeat("　", (target - DisplayWidth(text)) / 2);
}

std::vector<std::string> TrimmedPieces(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (const std::string& piece : SplitAny(text, separators)) {
        if (!IsBlank(piece)) pieces.push_back(Trim(piece));
    }
    return pieces;
}

// A negative count shows as 0.
std::string Tally(int count) { return std::to_string(std::max(count, 0)); }

std::string Survivors(const BattleUnits& units) {
    return fmt::format("{}/{}", CountIf(units, &BattleUnitSnapshot::Stands), units.size());
}

int RemainingPercent(const BattleUnits& units) {
    int64_t hp = 0, maxHp = 0;
    for (const auto& unit : units) {
        // Negative health counts as none, so one unit cannot lower the sum of the others. The
        // 64-bit sums also leave room for the factor of 100 below.
        hp += std::max(unit.hp, 0);
        maxHp += std::max(unit.maxHp, 0);
    }
    // Rounds up, so an enemy side with any health left never shows 0%: 1 of 1000 gives (100 + 999)
    // / 1000 = 1. Without any maximum health the result is 0, which also avoids a division by
    // zero.
    return maxHp > 0 ? static_cast<int>((100 * hp + maxHp - 1) / maxHp) : 0;
}

/// Where the settlement has already said how the rewards were paid, the tip does not say it again.
std::string WinTip(const EncounterConfig& encounter, bool settled) {
    // Tested before the boss case, so a boss whose id starts with "secret_" still gets the secret
    // realm's tip.
    if (encounter.id.starts_with("secret_")) return "继续深入会获得更好的战利品，也会提高战败损失。";
    if (encounter.isBoss != 0 || encounter.id.ends_with("_boss")) return "首领已伏诛，此域的重要因果已经推进。";
    return settled ? "道心未乱，阵势运转顺畅。" : "道心未乱，阵势运转顺畅。本场奖励已经实时入账。";
}

std::string_view Advice(const EncounterConfig& encounter) {
    if (encounter.id.starts_with("secret_")) return "秘境只会按当前境界结算临时行囊损失，已有纳戒与养成不受影响。";
    if (encounter.id == "tribulation_core") return "渡劫失败不会扣除修为，可调整契灵、装备与功法后再次尝试。";
    return "建议调整前后排、属性克制与契灵绝技，或提升等级、星级和装备后再战。";
}

std::string BattleTip(const EncounterConfig& encounter, const AutoBattleResult& result, const std::string& settled) {
    std::vector<std::string> lines;
    if (!settled.empty()) lines.push_back(settled);
    // A line of its own, between the settlement's text and the closing tip, says why a battle
    // ended at the round limit.
    if (result.roundLimitReached) lines.push_back(result.outcomeReason + "。");
    lines.push_back(
        result.win ? WinTip(encounter, !settled.empty())
                   : fmt::format("敌方仍剩约 {}% 生命。{}", RemainingPercent(result.finalEnemies), Advice(encounter)));
    return Join(lines, "\n");
}

std::string SummaryRewards(std::string_view rewards) {
    return fmt::format("本次获得\n{}", IsBlank(rewards) ? "暂无额外收获" : rewards);
}

}  // namespace

ResultCard ResultCard::OfBattle(const EncounterConfig& encounter, const AutoBattleResult& result,
                                const BattleSettlementPresentation& presentation, bool replay) {
    const bool win = result.win;
    return {.victory = win,
            .title = replay ? (win ? "回放 · 守城胜利" : "回放 · 守城失利") : (win ? "战斗胜利" : "战斗失败"),
            .subtitle = FormatSubtitle(encounter.name, encounter.difficulty),
            .stats = {{{"战斗回合", fmt::format("{}{}", result.rounds, result.roundLimitReached ? "（回合判定）" : "")},
                       {"己方存活", Survivors(result.finalAllies)},
                       {"造成伤害", FormatNumber(result.allyDamage)},
                       {"承受伤害", FormatNumber(result.enemyDamage)},
                       {"治疗总量", FormatNumber(result.allyHealing)},
                       {"会心次数", Tally(result.criticalCount)},
                       {"闪避次数", Tally(result.dodgeCount)},
                       {"敌方存活", Survivors(result.finalEnemies)}}},
            .rewardText = presentation.rewardText,
            .tip = BattleTip(encounter, result, presentation.tipText),
            .confirmLabel = replay ? "关闭回放" : (win ? "确认并继续" : "返回整备")};
}

ResultCard ResultCard::OfSweep(std::string_view title, std::string_view subtitle, std::string_view rewards,
                               std::string_view tip, int completed, int staminaCost) {
    return {.title = std::string(IsBlank(title) ? "奖励结算" : title),
            .subtitle = std::string(subtitle),
            .stats = {{{"扫荡次数", Tally(completed)},
                       {"真元消耗", Tally(staminaCost)},
                       {"奖励种类", Tally(Count(RewardItems(rewards)))},
                       {"发放状态", "已入账"},
                       {"关卡状态", "已通关"},
                       {"结算方式", "即时结算"},
                       {"后续操作", "继续游历"},
                       {"存放位置", "纳戒/角色"}}},
            .rewardText = SummaryRewards(rewards),
            .tip = std::string(tip.empty() ? "奖励已经实时收入纳戒与角色资源。" : tip),
            .confirmLabel = "确定并继续"};
}

ResultCard ResultCard::OfTreasure(std::string_view subtitle, std::string_view rewards, std::string_view tip, int chests,
                                  int beastLoot, int fragments, bool coreObtained) {
    return {.title = "探宝结算",
            .subtitle = std::string(subtitle),
            .stats = {{{"宝匣", Tally(chests)},
                       {"凶兽战利品", Tally(beastLoot)},
                       {"残图碎片", fmt::format("+{}", Tally(fragments))},
                       {"核心宝藏", coreObtained ? "已取得" : "未取得"},
                       {"奖励状态", "已入账"},
                       {"结算方式", "安全撤离"},
                       {"后续操作", "返回游历"},
                       {"存放位置", "纳戒/角色"}}},
            .rewardText = SummaryRewards(rewards),
            .tip = std::string(IsBlank(tip) ? "奖励已经全部入账。" : tip),
            .confirmLabel = "确定"};
}

std::string FormatSubtitle(std::string_view name, std::string_view difficulty) {
    const std::string grade = IsBlank(difficulty) ? "普通" : Trim(difficulty);
    std::string text = IsBlank(name) ? grade : Trim(name) + " · " + grade;
    // The grade is always the last piece, so a name with one dot of its own already makes three.
    // "甲 · 乙" at "普通" becomes "甲 · 乙" above "普通".
    if (const auto parts = TrimmedPieces(text, "·"); parts.size() >= 3) {
        return fmt::format("{} · {}\n{}", parts[0], parts[1], Join({parts.begin() + 2, parts.end()}, " · "));
    }
    const int length = Utf16Length(text);
    if (length <= kLongestSubtitleLine) return text;

    // Looks for the last dot at or before the middle: for 20 units the search runs back from index
    // 10. A dot before index 3 is ignored, as it would leave hardly anything on the first line.
    const size_t dot = ToUtf16(text).rfind(u'·', static_cast<size_t>(length / 2));
    const bool atDot = dot != std::u16string::npos && dot >= 3;
    const std::string head = Utf16Prefix(text, atDot ? static_cast<int>(dot) : length / 2);
    // Without a usable dot the text is cut at half its units. The rest starts at the head's size
    // in bytes, since the string itself is UTF-8.
    if (!atDot) return head + "\n" + text.substr(head.size());
    // The dot gives way to the line break. It takes more than one byte, so its encoded size is
    // skipped, not a single character.
    return Trim(head) + "\n" + Trim(text.substr(head.size() + std::string_view("·").size()));
}

// The full-width space is a separator as well, so rows that FormatRewardText has set in columns
// come apart into entries again.
std::vector<std::string> RewardItems(std::string_view text) { return TrimmedPieces(text, "\r\n　"); }

std::string FormatRewardText(std::string_view raw) {
    if (IsBlank(raw)) return "暂无额外收获";
    const auto lines = SplitAny(raw, "\r\n");
    // A heading with a single entry, or less, is not worth columns and keeps its lines.
    if (lines.size() < 3) return Join(lines, "\n");

    // The first line is the heading and stays out of the columns.
    const auto items = RewardItems(Join({lines.begin() + 1, lines.end()}, "\n"));
    int widest = 0;
    // Only even entries stand in the left column, so only they set its width.
    for (size_t i = 0; i < items.size(); i += 2) widest = std::max(widest, DisplayWidth(items[i]));
    std::string text = Trim(lines.front());
    for (size_t i = 0; i < items.size(); i += 2) {
        // Three extra columns guarantee at least one full-width space after even the widest entry.
        // With an odd number of entries the last stands alone and unpadded.
        text.append("\n").append(i + 1 < items.size() ? PadDisplayWidth(items[i], widest + 3) + items[i + 1]
                                                      : items[i]);
    }
    return text;
}

std::string WithoutColorTags(std::string_view text) {
    std::string plain = ReplaceAll(text, "</color>", "");
    for (size_t start; (start = plain.find("<color=")) != plain.npos;) {
        const size_t end = plain.find('>', start);
        // An opening tag that never ends stays in the text. Without this exit the search would
        // find it again forever.
        if (end == plain.npos) break;
        plain.erase(start, end + 1 - start);
    }
    return plain;
}
