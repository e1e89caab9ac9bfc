/*
 * Turns plain values and configured text into the map's strings, keeping nothing between calls.
 * Descriptions and reward texts are cut by matching exact Chinese words and punctuation, so a
 * change of wording in those texts has to be matched here.
 */
#include "modes/adventure/screens/adventure_texts.h"

#include <fmt/format.h>

#include <map>

#include "base/lists.h"
#include "base/text.h"

namespace AdventureTexts {

std::string ExplorationDescription(std::string_view description) {
    constexpr std::string_view kMechanics[] = {"拒蛊阵势", "镇阶阵眼", "强敌技能", "镇域天威",
                                               "破阵重击", "境界震荡", "蚀命咒"};
    constexpr std::string_view kLooseEnds[] = {" ", "；", "。", "\n", "\r"};
    // A missing marker gives npos, and substr then keeps the whole text. After the loop the text
    // ends before whichever marker came first.
    for (const auto marker : kMechanics) description = description.substr(0, description.find(marker));
    while (const auto* end = FindIf(kLooseEnds, [&](auto piece) { return description.ends_with(piece); })) {
        description.remove_suffix(end->size());
    }
    return std::string(description);
}

std::string Elements(const std::vector<std::string>& elements) {
    // The map sorts by key, so the order of the input does not show: 火, 木, 木 gives "木×2 火×1".
    std::map<std::string, int> counts;
    for (const auto& element : elements) ++counts[element];
    std::vector<std::string> groups;
    for (const auto& [element, count] : counts) groups.push_back(fmt::format("{}×{}", element, count));
    return groups.empty() ? "—" : Join(groups, " ");
}

std::string RecommendedPower(int recommended, int power) {
    return Colored(fmt::format("推荐阵力 {}", recommended), power < recommended ? "#a32d2d" : "#3b6d11");
}

std::string RewardLines(std::string_view rewardText) {
    if (const size_t headingEnd = rewardText.find('\n'); headingEnd != rewardText.npos) {
        rewardText.remove_prefix(headingEnd + 1);
    }
    if (IsBlank(rewardText) || Contains(rewardText, "暂无直接资源奖励")) return {};
    return ReplaceAll(rewardText, "、", "\n");
}

}  // namespace AdventureTexts
