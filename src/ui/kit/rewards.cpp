/*
 * Turns reward expressions into rows of item slots, and resource names into a picture and a rank.
 * Both lookups share the kLooks table, by key for expressions and by display name for
 * ResourceNamed. Rewards::Show reuses the slots that the row already holds, so one row can be
 * shown again with other rewards.
 */
#include "ui/kit/rewards.h"

#include "base/lists.h"
#include "base/number_format.h"
#include "base/text.h"
#include "core/rewards/reward_utility.h"
#include "engine/widgets/layouts.h"
#include "ui/kit/widgets.h"

namespace kit {
namespace {

struct RewardLook {
    std::string_view key;
    std::string_view picture;
    int rank;
};

// A key missing from this table is still shown, with the look that LookOf keeps for any other.
constexpr RewardLook kLooks[] = {
    {"cultivation", "Icons/cultivation", 2},
    {"stone", "Icons/stone", 1},
    {"stamina", "Icons/stamina", 2},
    {"herb", "Icons/herb", 1},
    {"ore", "Icons/ore", 1},
    {"sand", "Art/Items/naji_artifact_sand", 3},
    {"token", "Icons/token", 4},
    {"essence", "Art/Items/naji_essence", 2},
    {"jade", "Art/Items/naji_jade", 3},
    {"clue", "Icons/clue", 2},
    {"contribution", "Icons/reputation", 2},
    {"pill", "Art/Items/pill_gather_qi", 1},
    {"meridian", "Icons/speed", 3},
    {"heart", "Icons/nav_cultivate", 3},
    {"body", "Icons/health", 3},
    {"soul", "Icons/power", 3},
    {"luck", "Icons/divination", 3},
};

struct NamedLook {
    std::string_view name;
    std::string_view picture;
    int rank;
};

/// What settlements name that no reward key pays: the sect's stores and a fellow's gains.
constexpr NamedLook kSettlementLooks[] = {
    {"宗门资金", "Icons/funds", 1},    {"宗门材料", "Icons/materials", 1}, {"宗门声望", "Icons/prestige", 2},
    {"宗门灵粮", "Icons/supplies", 1}, {"气血上限", "Icons/health", 3},    {"攻击", "Icons/attack", 3},
    {"防御", "Icons/defense", 3},
};

const RewardLook& LookOf(std::string_view key) {
    // Static because a reference to it is returned, which has to outlive the call.
    static constexpr RewardLook kAnyOther{"", "Art/IconTreasure", 1};
    const auto* look = FindBy(kLooks, &RewardLook::key, key);
    return look ? *look : kAnyOther;
}

/// The slot at `index` of the row, added if the row is not that long yet.
Slot SlotAt(const Rewards& rewards, int index) {
    // `index` may be at most one past the last slot. Show keeps to this by counting up from 0 and
    // asking for each slot in turn.
    if (index == rewards.row->ChildCount()) {
        return ItemSlot(
            rewards.row->AddChild(fmt::format("Reward{}", index)).SetSize({rewards.slotSize, rewards.slotSize}));
    }
    // An earlier, shorter expression may have hidden this slot, so it is switched on again before
    // its parts are looked up by name.
    Node& node = rewards.row->Child(index).SetActive(true);
    return {node, node.Find<Image>("Quality"), node.Find<Image>("Icon"), node.Find<Text>("Count")};
}

}  // namespace

const Sprite* RewardIcon(std::string_view key) { return LoadSprite(Picture(LookOf(key).picture)); }

ResourceLook ResourceNamed(std::string_view name) {
    // Reward names are tried first, so a name found in both tables takes its look from kLooks.
    for (const RewardLook& look : kLooks) {
        if (RewardUtility::DisplayName(look.key) == name) return {LoadSprite(Picture(look.picture)), look.rank};
    }
    const auto* look = FindBy(kSettlementLooks, &NamedLook::name, name);
    return look ? ResourceLook{LoadSprite(Picture(look->picture)), look->rank} : ResourceLook{};
}

// For "stone:100|herb:0|ore" only the first pair gets a slot: herb has no positive amount and ore
// has no amount at all. `shown` advances only for pairs that are drawn, so skipped ones leave no
// gap in the row.
void Rewards::Show(std::string_view expression) const {
    int shown = 0;
    for (const auto& pair : SplitNonEmpty(expression, "|")) {
        const auto cells = Split(pair, ":");
        // A pair without exactly two cells, or whose amount does not parse, counts as 0 and is
        // dropped below.
        const int64_t amount = cells.size() == 2 ? ParseInt64(cells[1]).value_or(0) : 0;
        if (amount > 0) SlotAt(*this, shown++).Show(RewardIcon(cells[0]), LookOf(cells[0]).rank, FormatNumber(amount));
    }
    // Left-over slots are hidden, not removed: going from three rewards to one hides slots 1 and
    // 2, ready for the next call. The row must hold nothing but slots, since its children are
    // addressed by index.
    for (int spare = shown; spare < row->ChildCount(); ++spare) row->Child(spare).SetActive(false);
}

Rewards RewardRow(Node& node, float slotSize, Align align) {
    node.SetMinSize({0, slotSize}).Add<RowLayout>(StackOptions{.spacing = 10, .align = align});
    return {node, slotSize};
}

}  // namespace kit
