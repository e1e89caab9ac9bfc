/*
 * Keeps the relations and treaties between the factions, the player's included, as one record for
 * each pair in `sect.diplomacy`. Synchronize brings the records in line with the configured
 * factions and runs before a player's action or the turn's pass uses them. Gifts, alliances and
 * declarations of war change the player's pairs; ResolveTurn ends treaties that ran out and then
 * lets the rivals' relations drift into new ones. CanAttack and AlliedAttackBonusPercent turn the
 * same records into rules for warfare.
 */
#include "sect/world/sect_society_service.h"

#include "base/lists.h"
#include "base/text.h"
#include "sect/rules/sect_guards.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_world_conflict_service.h"
#include "sect/world/sect_world_terms.h"

using SectOwner::kPlayer;

namespace SectSocietyService {
namespace {

// The messages spell out the six turns, the gift's price and the alliance's prestige, so those
// texts have to change along with these values.
constexpr int kAllianceTurns = 6;
constexpr int kWarTurns = 5;
constexpr int kGiftFunds = 300;
constexpr int kGiftMaterials = 120;
constexpr int kAlliancePrestige = 200;
constexpr char kLocked[] = "控制第2域至少一处疆域后开放宗门外交。";

// A pair is stored once, so it is matched in either order and callers need not know which side is
// factionA.
auto* FindRelation(auto& sect, std::string_view left, std::string_view right) {
    return FindIf(sect.diplomacy, [&](const auto& pair) {
        return (pair.factionA == left && pair.factionB == right) || (pair.factionA == right && pair.factionB == left);
    });
}

std::string Name(const SectConfigs& configs, std::string_view factionId) {
    return factionId == kPlayer ? "我方宗门" : SectWorldConflictService::FactionName(configs, factionId);
}

// The same personality comes first, so two alike expansionists also start at 42. At a drift of +1
// a turn such a start takes 13 turns to reach the 55 that makes an alliance.
int InitialRelation(const SectFactionConfig& left, const SectFactionConfig& right) {
    if (left.id == kPlayer || right.id == kPlayer) return 0;
    if (left.personality == right.personality) return 42;
    return left.Expansionist() || right.Expansionist() ? -18 : 12;
}

// An end turn of 0 means the treaty has no end, and ExpireTreaty passes over it.
void SetTreaty(SectDiplomacyState& pair, std::string_view treaty, int turn, int duration) {
    pair.treaty = treaty;
    pair.treatyUntilTurn = duration > 0 ? turn + duration : 0;
    pair.lastChangedTurn = turn;
}

/// The line for a treaty that ran out; empty when none did.
std::string ExpireTreaty(SectDiplomacyState& pair, const SectConfigs& configs, int turn) {
    // The end turn itself no longer counts: a six-turn treaty made on turn 10 holds through 15 and
    // ends in the pass for turn 16. The relation is left as it stands.
    if (pair.treaty == SectTreaty::kNone || pair.treatyUntilTurn < 1 || pair.treatyUntilTurn > turn) return "";
    const char* ending = pair.treaty == SectTreaty::kAlliance ? "盟约期满，转为观望。" : "停战，边境暂归平静。";
    SetTreaty(pair, SectTreaty::kNone, turn, 0);
    return fmt::format("{}与{}{}", Name(configs, pair.factionA), Name(configs, pair.factionB), ending);
}

/// Neighbours and expansionists fall out; others slowly warm. Returns the line of a new treaty, if any.
std::string Drift(const SectState& sect, SectDiplomacyState& pair, const SectConfigs& configs, int turn) {
    const auto border = SectWorldConflictService::BorderNodes(sect, configs, pair.factionA);
    const bool neighbours = FindBy(border, &SectWorldNodeState::ownerId, pair.factionB);
    // The lookups are not checked for null. They rely on Synchronize having dropped pairs whose
    // faction is not configured.
    const auto& left = *configs.Faction(pair.factionA);
    const auto& right = *configs.Faction(pair.factionB);
    // Neighbours lose 4, or 6 when either side is expansionist. Others gain 1, or lose 1 when
    // either side is.
    const int change = (neighbours ? -4 : 1) - (left.Expansionist() || right.Expansionist() ? 2 : 0);
    pair.relation = Clamp(pair.relation + change, -100, 100);
    // The relation drifts under a treaty too, but a running treaty is neither ended nor replaced
    // by it.
    if (pair.treaty != SectTreaty::kNone) return "";
    // From 55 up even neighbours ally. War needs both a shared border and a relation of -45 or
    // less.
    if (pair.relation > 54) {
        SetTreaty(pair, SectTreaty::kAlliance, turn, kAllianceTurns);
        return fmt::format("{}与{}缔结六回合盟约。", left.name, right.name);
    }
    if (!neighbours || pair.relation >= -44) return "";
    SetTreaty(pair, SectTreaty::kWar, turn, kWarTurns);
    return fmt::format("{}向{}宣战。", left.name, right.name);
}

// Null for the neutral owner, an unknown faction or the player itself. The pointer is taken after
// Synchronize, which may move the records when it adds or drops some.
SectDiplomacyState* PlayerRelation(SectState& sect, const SectConfigs& configs, std::string_view factionId) {
    const std::string other(factionId);  // It may point into the list that is about to change.
    Synchronize(sect, configs);
    return FindRelation(sect, kPlayer, other);
}

Outcome Logged(SectState& sect, std::string message) {
    return SectService::LoggedSuccess(sect, std::move(message), SectCategory::kWorld);
}

}  // namespace

// Without nodes this is 0, the same as for a sect that holds only the first region.
int MaxReachedRegion(const SectState& sect, const SectConfigs& configs) {
    int region = 0;
    for (const auto* row : SectService::OwnedNodeRows(sect, configs)) region = std::max(region, row->regionIndex);
    return region;
}

bool DiplomacyUnlocked(const SectState& sect, const SectConfigs& configs) {
    return MaxReachedRegion(sect, configs) > 0;
}

// Returns whether the list changed. Sorting by id makes the order of new records independent of
// the config's order, and starting `right` after `left` visits each pair once: four powers give
// six records.
bool Synchronize(SectState& sect, const SectConfigs& configs) {
    auto powers = Select(configs.Factions, [](const auto& row) { return row.id != SectOwner::kNeutral; });
    SortBy(powers, &SectFactionConfig::id);
    bool added = false;
    for (auto left = powers.begin(); left != powers.end(); ++left) {
        for (auto right = left + 1; right != powers.end(); ++right) {
            if (Relation(sect, (*left)->id, (*right)->id)) continue;
            sect.diplomacy.push_back(
                {.factionA = (*left)->id, .factionB = (*right)->id, .relation = InitialRelation(**left, **right)});
            added = true;
        }
    }
    const auto known = [&](const std::string& id) { return FindBy(powers, &SectFactionConfig::id, id) != nullptr; };
    // Neutral is not among the powers, so a record that names it is dropped as well.
    const size_t dropped = std::erase_if(sect.diplomacy, [&](const auto& pair) {
        return pair.factionA == pair.factionB || !known(pair.factionA) || !known(pair.factionB);
    });
    return added || dropped > 0;
}

const SectDiplomacyState* Relation(const SectState& sect, std::string_view left, std::string_view right) {
    return FindRelation(sect, left, right);
}

bool Allied(const SectState& sect, std::string_view left, std::string_view right) {
    const auto* pair = Relation(sect, left, right);
    return pair && pair->treaty == SectTreaty::kAlliance;
}

// Unowned and neutral land is open to all. Otherwise war or a relation of 0 or less allows the
// attack, so a pair at 1 without a war is at peace even with no treaty. A missing record does not
// forbid it.
bool CanAttack(const SectState& sect, std::string_view attacker, std::string_view owner) {
    if (owner.empty() || owner == SectOwner::kNeutral) return true;
    if (attacker == owner || Allied(sect, attacker, owner)) return false;
    const auto* pair = Relation(sect, attacker, owner);
    return !pair || pair->treaty == SectTreaty::kWar || pair->relation <= 0;
}

// An ally counts only if it could attack the target itself. One gives 15 percent and two give 30,
// while three are held at 40 instead of 45.
int AlliedAttackBonusPercent(const SectState& sect, std::string_view factionId, std::string_view targetOwner) {
    const int allies = CountIf(sect.factions, [&](const auto& other) {
        return SectService::IsRival(other.id) && other.id != factionId && Allied(sect, factionId, other.id) &&
               CanAttack(sect, other.id, targetOwner);
    });
    return std::min(40, 15 * allies);
}

Outcome SendGift(SectState& sect, const SectConfigs& configs, std::string_view factionId) {
    if (!DiplomacyUnlocked(sect, configs)) return Failure(kLocked);
    // Taken before PlayerRelation, which may change the list that factionId points into.
    const std::string name = Name(configs, factionId);
    auto* pair = PlayerRelation(sect, configs, factionId);
    if (!pair) return Failure("该势力暂不接受往来。");
    if (pair->lastGiftTurn == sect.turnNumber) return Failure("本回合已经向该宗门示好。");
    if (sect.funds < kGiftFunds || sect.materials < kGiftMaterials) return Failure("示好需要灵资300、灵材120。");

    sect.funds -= kGiftFunds;
    sect.materials -= kGiftMaterials;
    pair->relation = std::min(100, pair->relation + 20);
    pair->lastChangedTurn = pair->lastGiftTurn = sect.turnNumber;
    // A gift can end a war early: from -100, four gifts on separate turns lead to -20, and the
    // fourth brings peace.
    if (pair->treaty == SectTreaty::kWar && pair->relation >= -24)
        SetTreaty(*pair, SectTreaty::kNone, sect.turnNumber, 0);
    return Logged(sect, fmt::format("已向{}示好，关系提升至{}。", name, pair->relation));
}

Outcome FormAlliance(SectState& sect, const SectConfigs& configs, std::string_view factionId) {
    if (!DiplomacyUnlocked(sect, configs)) return Failure(kLocked);
    const std::string name = Name(configs, factionId);
    auto* pair = PlayerRelation(sect, configs, factionId);
    if (!pair) return Failure("该势力不可结盟。");
    if (pair->treaty == SectTreaty::kAlliance) return Failure("双方已经结盟。");
    // From an untouched 0 this takes three gifts. The alliance spends prestige but no relation, so
    // it can be made anew after it lapses if the relation still holds.
    if (pair->relation < 60) return Failure(fmt::format("关系达到60后才能缔盟，当前{}。", pair->relation));
    if (sect.prestige < kAlliancePrestige) return Failure("缔盟需要声望200。");

    sect.prestige -= kAlliancePrestige;
    SetTreaty(*pair, SectTreaty::kAlliance, sect.turnNumber, kAllianceTurns);
    return Logged(sect, fmt::format("已与{}缔结六回合盟约。", name));
}

Outcome DeclareWar(SectState& sect, const SectConfigs& configs, std::string_view factionId) {
    if (!DiplomacyUnlocked(sect, configs)) return Failure(kLocked);
    const std::string name = Name(configs, factionId);
    auto* pair = PlayerRelation(sect, configs, factionId);
    if (!pair) return Failure("该势力不可宣战。");
    if (pair->treaty == SectTreaty::kWar) return Failure("双方已处于交战状态。");

    // An alliance does not prevent this and is overwritten. The relation outlasts the war: after
    // the treaty lapses it stays at -100, and CanAttack allows attacks until gifts lift it above
    // 0, which takes six.
    pair->relation = -100;
    SetTreaty(*pair, SectTreaty::kWar, sect.turnNumber, kWarTurns);
    return Logged(sect, fmt::format("已向{}宣战，边境将进入交战状态。", name));
}

void ResolveTurn(SectState& sect, const SectConfigs& configs, int turn, SectReport& report) {
    if (!DiplomacyUnlocked(sect, configs)) return;
    // Has to come before the loop, which holds references into the list and needs every faction to
    // be configured.
    Synchronize(sect, configs);
    const auto record = [&](std::string line) {
        if (!line.empty()) SectService::LogAndReport(sect, SectCategory::kWorld, std::move(line), report);
    };
    for (auto& pair : sect.diplomacy) {
        // A copy, since ExpireTreaty overwrites the treaty that the comparison below needs.
        const std::string held = pair.treaty;
        std::string lapsed = ExpireTreaty(pair, configs, turn);
        // Runs after the expiry, so a pair whose treaty just ended can make a new one in the same
        // pass. The player's pairs do not drift and change only through expiry here.
        std::string made = pair.factionA != kPlayer && pair.factionB != kPlayer ? Drift(sect, pair, configs, turn) : "";
        // A treaty that runs out and is made again in the same pass goes on as it stood: it is no news, and told as
        // an end and a new start it filled every sixth day of a long game with each old pair of friends twice over.
        if (!made.empty() && pair.treaty == held) continue;
        record(std::move(lapsed));
        record(std::move(made));
    }
}

}  // namespace SectSocietyService
