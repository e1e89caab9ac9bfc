/*
 * Assigns the units of a resolved battle to the prebuilt cards and places them on the field.
 * LineUp first checks that both sides fit, then runs LineUpSide for each with a spacing chosen by
 * the larger side, so that both are drawn at the same scale. Stations computes positions for one
 * side facing one way, and the player's side is mirrored afterwards.
 */
#include "battle_screen/battle_lineup.h"

#include "base/lists.h"
#include "base/log.h"
#include "battle/battle_records.h"
#include "battle_screen/battle_layout.h"
#include "battle_screen/battle_unit_view.h"
#include "battle_screen/enemy_art_service.h"
#include "companions/screens/companion_card_view.h"
#include "core/tables/game_configs.h"
#include "sect/screens/sect_disciple_portraits.h"

namespace {

/// Distances are from the middle of the field, and leave the back row room to dodge.
struct Spacing {
    float scale;
    float frontX;
    float backX;
    float rowStep;
};

/// By the size of the larger side.
constexpr Spacing kSpacings[kCardsPerSide] = {
    {1.75f, 256, 272, 0}, {1.45f, 220, 300, 600}, {1.1f, 180, 330, 430}, {1, 126, 354, 420}, {1, 126, 354, 420}};
// Also the limit up to which a side keeps to a single file.
constexpr int kLongestColumn = 3;

/// Up to three stand in one file, with the front row a step ahead. More stand in two.
std::vector<Vec2> Stations(const BattleUnits& units, const Spacing& spacing) {
    std::vector<bool> front;
    for (const auto& unit : units) front.push_back(unit.row == "前排");
    const bool oneFile = Count(units) <= kLongestColumn;
    const auto fileLength = [&](bool file) { return oneFile ? Count(units) : std::ranges::count(front, file); };
    // Moves units out of a file that is too long, from the end of the list, so earlier units keep
    // their row. Five in front become three in front and two behind: the fifth and fourth move,
    // then the length is 3 and the loop changes nothing more.
    for (size_t i = front.size(); i-- > 0;) {
        if (fileLength(front[i]) > kLongestColumn) front[i] = !front[i];
    }

    std::vector<Vec2> stations;
    int placed[2] = {};
    for (const bool ahead : front) {
        // Centers the file around zero. Three units get 1, 0 and -1, which at a row step of 430
        // gives 430, 0 and -430. In a single file both rows share counter 0, so they never take
        // the same height.
        const float fromMiddle =
            static_cast<float>(fileLength(ahead) - 1) / 2 - static_cast<float>(placed[!oneFile && ahead]++);
        stations.push_back({ahead ? spacing.frontX : spacing.backX, fromMiddle * spacing.rowStep});
    }
    return stations;
}

const Sprite* AllyPortrait(const BattleUnitSnapshot& unit) {
    if (unit.type == "主角") return CompanionCardView::LoadPlayerPortrait();
    if (unit.type == "弟子") return SectDisciplePortraits::Load(unit.id, unit.name);
    return CompanionCardView::LoadPortrait(unit.id, unit.type);
}

const Sprite* EnemyPortrait(const BattleUnitSnapshot& unit, const GameConfigs& configs) {
    const FellowConfig* fellow = configs.Fellow(unit.id);
    // The art id is a second chance to find a fellow; the enemy art is used after both lookups
    // miss.
    if (!fellow) fellow = configs.Fellow(unit.artId);
    return fellow ? CompanionCardView::LoadPortrait(*fellow) : EnemyArtService::Portrait(unit.artId, unit.enemyRole);
}

void LineUpSide(const BattleScreenView::Cards& cards, const BattleUnits& units, bool playerSide, int largerSide,
                const GameConfigs& configs) {
    const Spacing& spacing = AtClamped(kSpacings, largerSide - 1);
    const std::vector<Vec2> stations = Stations(units, spacing);
    for (size_t i = 0; i < cards.size(); ++i) {
        BattleUnitView& card = *cards[i];
        // Cards left over from a larger battle are switched off here.
        card.SetActive(i < units.size());
        if (i >= units.size()) continue;
        card.Station(stations[i] * Vec2{playerSide ? -1.f : 1.f, 1}, spacing.scale);
        card.ShowTraits(largerSide == 1);
        if (playerSide) {
            card.Bind(units[i], AllyPortrait(units[i]));
        } else {
            card.Bind(units[i], EnemyPortrait(units[i], configs), EnemyArtService::Role(units[i].enemyRole));
        }
    }
}

}  // namespace

bool LineUp(const BattleScreenView& view, const AutoBattleResult& result, const GameConfigs& configs) {
    const int largerSide = std::max(Count(result.allies), Count(result.enemies));
    // Checked before any card is touched, so a refused lineup leaves the cards as they were.
    if (largerSide > kCardsPerSide) {
        Log::Error(fmt::format("[战斗] 单位视图数量不足：我方需要 {}，敌方需要 {}。", result.allies.size(),
                               result.enemies.size()));
        return false;
    }
    LineUpSide(view.allies, result.allies, true, largerSide, configs);
    LineUpSide(view.enemies, result.enemies, false, largerSide, configs);
    return true;
}
