/*
 * Words two pieces of market text: the status lines and a compact form of a bounty's reward.
 */
#include "modes/trade_story/screens/market_texts.h"

#include <bit>

#include "base/lists.h"
#include "base/number_format.h"
#include "base/text.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/trade_story/rules/market_service.h"

namespace MarketTexts {

std::string Summary(const GameState& state, const GameConfigs& configs) {
    // Each set bit is a finished bounty, so a mask of 5 counts 2; a negative mask counts as none.
    const int bountiesDone = std::popcount(static_cast<unsigned>(std::max(0, state.marketBountyMask)));
    return fmt::format("四海声望 {}   尘缘线索 {}   灵石 {}\n今日悬赏 {}/{}   百宝阁刷新 {}/{}", state.sectContribution,
                       state.storyClues, FormatNumber(state.spiritStones), bountiesDone, Count(configs.MarketBounties),
                       state.marketRefreshCount, MarketService::kMaxDailyRefreshes);
}

std::string CompactBountyRewardText(std::string_view reward) {
    const auto gains = SplitNonEmpty(reward, "、");
    std::string text = gains.empty() ? "酬劳：暂无" : "酬劳：";
    for (int i = 0; i < Count(gains); ++i) {
        // Gains 1 and 3 join their row and gain 2 starts a new one: 灵石 +100、四海声望 +5、契灵精魄 +2
        // becomes 灵石+100 · 声望+5, then 精魄+2 below.
        if (i > 0) text += i % 2 == 0 ? "\n" : " · ";
        text +=
            ReplaceAll(ReplaceAll(ReplaceAll(TrimView(gains[i]), "契灵精魄", "精魄"), "四海声望", "声望"), " +", "+");
    }
    return text;
}

}  // namespace MarketTexts
