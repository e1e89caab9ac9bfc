#include "battle_screen/loot_pictures.h"

#include "base/lists.h"
#include "battle_screen/result_card.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/item_quality_service.h"
#include "ui/kit/item_display.h"
#include "ui/kit/theme.h"

namespace {

struct ResourceLook {
    std::string_view name;
    std::string_view picture;
    int rank;
};

constexpr ResourceLook kResources[] = {
    {"灵石", "Icons/stone", 1},
    {"修为", "Icons/cultivation", 2},
    {"真元", "Icons/stamina", 2},
    {"灵草", "Icons/herb", 1},
    {"玄铁", "Icons/ore", 1},
    {"太初灵砂", "Art/Items/naji_artifact_sand", 3},
    {"四海声望", "Icons/reputation", 2},
    {"契灵精魄", "Art/Items/naji_essence", 2},
    {"破境玉", "Art/Items/naji_jade", 3},
    {"契缘符", "Icons/token", 4},
    {"尘缘线索", "Icons/clue", 2},
    {"宗门资金", "Icons/funds", 1},
    {"宗门材料", "Icons/materials", 1},
    {"宗门声望", "Icons/prestige", 2},
    {"宗门灵粮", "Icons/supplies", 1},
    {"气血上限", "Icons/health", 3},
    {"攻击", "Icons/attack", 3},
    {"防御", "Icons/defense", 3},
};

LootPicture PictureOf(const GameConfigs& configs, std::string_view name) {
    constexpr std::string_view kTemporary = "临时";
    if (name.starts_with(kTemporary)) name.remove_prefix(kTemporary.size());
    if (const auto* look = FindBy(kResources, &ResourceLook::name, name)) {
        return {LoadSprite(kit::Picture(look->picture)), look->rank};
    }
    if (const auto* item = FindBy(configs.Items, &ItemConfig::name, name)) {
        return {ItemIconService::Item(item->id, "IconTreasure"), ItemQualityService::Rank(*item)};
    }
    if (const auto* pill = FindBy(configs.Pills, &PillConfig::name, name)) {
        return {ItemIconService::Item(pill->id, "IconPill"), ItemQualityService::Rank(*pill)};
    }
    return {};
}

}  // namespace

std::vector<LootPicture> LootPictures(const GameConfigs& configs, std::string_view rewardText) {
    std::vector<LootPicture> pictures;
    for (const std::string& entry : RewardItems(WithoutColorTags(rewardText))) {
        const size_t space = entry.rfind(' ');
        if (space == entry.npos) continue;
        LootPicture picture = PictureOf(configs, entry.substr(0, space));
        picture.amount = entry.substr(space + 1);
        if (picture.sprite) pictures.push_back(std::move(picture));
    }
    return pictures;
}
