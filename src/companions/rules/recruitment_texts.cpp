/*
 * Turns the fate pool, the day's recommendations and the current odds into Chinese text for the
 * player. Nothing here draws or changes the save: the state and the tables come in as const
 * references, and the numbers come from the pool's rule functions. The texts by quality share one
 * walk from rank 5 down to rank 1, and each caller supplies a lambda for what follows the
 * quality's name. The disclosure embeds the odds texts and then adds the pity counts.
 */
#include "companions/rules/recruitment_texts.h"

#include <algorithm>

#include "base/lists.h"
#include "base/number_format.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "core/time/game_clock.h"

namespace RecruitmentService {
namespace {

/// One piece of text per rank, highest first.
std::string ByQuality(std::string_view separator, auto textOfRank) {
    std::vector<std::string> texts;
    for (int rank = 5; rank >= 1; --rank) texts.push_back(QualityName(rank) + textOfRank(rank));
    return Join(texts, separator);
}

// Takes the list by value, so the erasing leaves the caller's pool whole for the next rank.
Fellows OfQuality(Fellows fellows, int rank) {
    std::erase_if(fellows, [&](const FellowConfig* fellow) { return fellow->quality != QualityName(rank); });
    return fellows;
}

std::string Names(const Fellows& fellows) {
    std::vector<std::string> names;
    for (const FellowConfig* fellow : fellows) names.push_back(fellow->name);
    return Join(names, "、");
}

/// One fellow's odds, in a group that shares its quality's odds evenly with the other group, if there is one.
std::string ShareOf(double qualityOdds, int groupSize, int otherGroupSize) {
    // With odds of 40, two recommended fellows and eight others, each recommended one shows 40 / 2
    // / 2 = 10.00 and each other one 40 / 2 / 8 = 2.50. Without others, the two share the full 40
    // and show 20.00.
    const double groupOdds = otherGroupSize > 0 ? qualityOdds / 2 : qualityOdds;
    // An empty group shows 0.00 instead of dividing by zero.
    return FormatFixed(groupSize > 0 ? groupOdds / groupSize : 0.0, 2);
}

std::string PityRule(const char* rule, int limit, int counter) {
    // `rule` must end in the condition that resets the count, because the sentence runs on from
    // it. A limit of 30 with a counter of 12 leaves 18 draws.
    return fmt::format("\n\n{}会重置。当前还需 {} 抽。", rule, std::max(0, limit - counter));
}

}  // namespace

std::string OddsLine(const Odds& odds) {
    return ByQuality("   ", [&](int rank) { return fmt::format(" {}%", FormatFixed(odds[rank - 1], 2)); });
}

std::string CurrentPerCardOdds(const GameState& state, const GameConfigs& configs) {
    const Fellows pool = Pool(state, configs);
    const Fellows today = DailyRecommendations(state, configs);
    const Odds odds = QualityOdds(state, configs);
    return ByQuality("\n", [&](int rank) {
        const int total = Count(OfQuality(pool, rank));
        const int recommended = Count(OfQuality(today, rank));
        // The subtraction relies on today's fellows being members of the pool.
        const int ordinary = total - recommended;
        return fmt::format("共{}名，推荐{}名，推荐卡每名 {}%，普通卡每名 {}%", total, recommended,
                           ShareOf(odds[rank - 1], recommended, ordinary),
                           ShareOf(odds[rank - 1], ordinary, recommended));
    });
}

std::string PoolSummary(const GameState& state, const GameConfigs& configs) {
    const Fellows pool = Pool(state, configs);
    // One key serves the heading and both lists, so they agree even if midnight passes during the
    // call.
    const std::string today = GameClock::CurrentDateKey();
    const std::string members = ByQuality("\n", [&](int rank) {
        const Fellows fellows = OfQuality(pool, rank);
        return fmt::format("（{}） {}", fellows.size(), Names(fellows));
    });
    return fmt::format(
        "今日推荐（{}）：{}\n明日主题：{}\n推荐仅提高同品质内权重，未推荐契灵仍可正常获得，保底跨日继承。\n\n{}", today,
        Names(DailyRecommendations(state, configs, today)),
        Names(DailyRecommendations(state, configs, NextDateKey(today))), members);
}

std::string ProbabilityDisclosure(const GameState& state, const GameConfigs& configs) {
    std::string text = fmt::format(
        "契缘概率公示\n\n普通抽取\n{}\n\n当前开放池\n{}\n\n"
        "首次单次契缘\n必得地阶契灵，并优先获得尚未拥有的角色；仅首次单抽生效。\n\n"
        "十次契缘\n本次十连若前九次均为玄阶，第十次必得地阶；优先获得尚未拥有的地阶契灵。",
        OddsLine(QualityOdds(state, configs)), CurrentPerCardOdds(state, configs));
    // The draws and percentages in the wording are literals, while the remaining count follows the
    // tables; change them together.
    text += PityRule("30抽高阶保底\n天阶 80.00%   仙阶 20.00%；提前获得天阶或仙阶", HighPityLimit(configs),
                     state.recruitPity);
    text += PityRule("80抽仙阶保底\n仙阶 100.00%；提前获得仙阶", ImmortalPityLimit(configs), state.recruitImmortalPity);
    if (IsDivinePool(state, configs)) {
        text +=
            PityRule("240抽神阶保底\n神阶 100.00%；提前获得神阶", DivinePityLimit(configs), state.recruitDivinePity);
    }
    return text + fmt::format(
                      "\n\n重复转化\n神阶重复转命魂16，仙阶10，天阶6，地阶4，玄阶2。"
                      "剧情结缘与契缘池允许重叠，重复获得转为命魂。\n\n"
                      "因缘池说明\n品质概率固定，不随池内人数改变；同品质内今日推荐与普通候选均存在时各占50%权重，"
                      "仅有一组时由该组承接全部概率。推荐轮换不下架任何已解锁契灵，保底次数跨日继承。"
                      "新契灵随主线逐步加入，但四个品质始终至少各有一名候选。十次契缘消耗{}枚契缘符；"
                      "千次契缘消耗{}枚，按一百个十连分别结算保底并只展示文字汇总。游戏没有付费抽取。",
                      TenCost(configs), ThousandCost(configs));
}

}  // namespace RecruitmentService
