/*
 * Turns the text of a settlement into pictures with amounts. The text loses its colour tags, is
 * cut into entries by RewardItems, and each entry's name is looked up among resources, then items,
 * then pills.
 */
#include "battle_screen/loot_pictures.h"

#include "base/lists.h"
#include "battle_screen/result_card.h"
#include "core/tables/game_configs.h"
#include "equipment/rules/item_quality_service.h"
#include "ui/kit/item_display.h"
#include "ui/kit/rewards.h"

namespace {

LootPicture PictureOf(const GameConfigs& configs, std::string_view name) {
    constexpr std::string_view kTemporary = "临时";
    // A temporary reward shows the picture of the thing it is named after, so the prefix goes
    // before any lookup.
    if (name.starts_with(kTemporary)) name.remove_prefix(kTemporary.size());
    if (const kit::ResourceLook look = kit::ResourceNamed(name); look.sprite) return {look.sprite, look.rank};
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
        // The last space parts name from amount, so a name may itself hold spaces: "灵石 +120" gives
        // "灵石" and "+120". An entry without a space is skipped.
        const size_t space = entry.rfind(' ');
        if (space == entry.npos) continue;
        LootPicture picture = PictureOf(configs, entry.substr(0, space));
        picture.amount = entry.substr(space + 1);
        if (picture.sprite) pictures.push_back(std::move(picture));
    }
    return pictures;
}
