/*
 * Answers questions about the formation and changes it on the player's behalf. The formation is a
 * list of ids in which an empty string marks a vacant slot, and a separate field holds the row of
 * slot 0. Roster lists start from the acquired fellows, are filtered by category and sorted, and
 * can then lose those already deployed. The three changing functions test the secret-realm lock
 * and their arguments before they write, so a refusal leaves the state as it was.
 */
#include "companions/rules/formation_service.h"

#include <fmt/format.h>

#include <utility>

#include "base/lists.h"
#include "companions/rules/companion_service.h"
#include "core/state/game_state.h"
#include "core/tables/game_configs.h"
#include "modes/realms/rules/secret_realm_service.h"

namespace FormationService {
namespace {

constexpr char kFrontRow[] = "前排";
constexpr char kBackRow[] = "后排";

// The id "player" has no fellow row to look up, so it is tested first. The last label stands in
// for an id without a row.
std::string UnitName(const GameConfigs& configs, std::string_view id, std::string_view playerLabel = "主角",
                     std::string_view unknownLabel = "契灵") {
    if (id == "player") return std::string(playerLabel);
    const FellowConfig* config = configs.Fellow(id);
    return config ? config->name : std::string(unknownLabel);
}

}  // namespace

bool IsLocked(const GameState& state) { return SecretRealmService::IsFormationLocked(state); }

// Vacant slots hold an empty string, so without the first test an empty id would count as deployed
// whenever a slot is free.
bool IsDeployed(const GameState& state, std::string_view id) { return !id.empty() && Has(state.formation, id); }

bool IsFrontRow(const GameState& state, int slot) {
    // For slot 0, any stored text other than "前排" means the back row.
    return slot == 0 ? state.playerBattleRow == kFrontRow : slot == 1 || slot == 2;
}

bool InCategory(const FellowConfig& config, std::string_view category) {
    if (category == "全部" || category == config.type) return true;
    return category == "异人" && (config.type == "契灵" || config.type == "同行");
}

std::vector<const FellowConfig*> RosterCards(const GameState& state, const GameConfigs& configs,
                                             std::string_view category) {
    // Rating a deployed fellow builds the whole formation, so each is rated once, ahead of the sort.
    struct Card {
        const FellowConfig* config;
        // Pairs compare by their first member and then by the second: rank 3 with power 100 comes
        // before rank 2 with power 9000.
        std::pair<int, int> standing;
    };
    std::vector<Card> cards;
    for (const FellowConfig* config : CompanionService::Acquired(state, configs)) {
        if (!InCategory(*config, category)) continue;
        const int rank = CompanionService::QualityRank(config->quality);
        cards.push_back({config, {rank, CompanionService::Power(state, configs, config->id)}});
    }
    SortByDescending(cards, &Card::standing);

    std::vector<const FellowConfig*> roster;
    for (const auto& card : cards) roster.push_back(card.config);
    return roster;
}

std::vector<const FellowConfig*> AvailableCards(const GameState& state, const GameConfigs& configs,
                                                std::string_view category) {
    auto cards = RosterCards(state, configs, category);
    // Removing entries keeps the order of the rest, so the list needs no second sort.
    std::erase_if(cards, [&](const FellowConfig* config) { return IsDeployed(state, config->id); });
    return cards;
}

Outcome Deploy(GameState& state, const GameConfigs& configs, int slot, std::string_view id) {
    std::string* entry = At(state.formation, slot);
    // A slot outside the formation is refused without a message, and before the lock is mentioned.
    if (!entry) return Failure();
    if (IsLocked(state)) return Failure("秘境探索期间阵容已经锁定，不能更换契灵");
    if (id.empty()) return Failure();
    // An id may stand in one slot at a time, so moving a unit means removing it first. A different
    // unit already in the target slot is simply replaced.
    if (IsDeployed(state, id)) return Failure("该契灵已经上阵");
    *entry = id;
    // Slots count from 0 in code and from 1 in the message.
    return Success(fmt::format("{}已上阵至{}号阵位", UnitName(configs, id), slot + 1));
}

Outcome RemoveAt(GameState& state, const GameConfigs& configs, int slot) {
    std::string* entry = At(state.formation, slot);
    if (!entry) return Failure();
    if (IsLocked(state)) return Failure("秘境探索期间阵容已经锁定，不能卸下契灵");
    if (entry->empty()) return Failure();
    // The exchange empties the slot and hands over the old id in one step; the name could not be
    // looked up after a plain clear.
    return Success(UnitName(configs, std::exchange(*entry, {})) + "已卸下");
}

Outcome ToggleFirstSlotRow(GameState& state, const GameConfigs& configs, std::string_view playerLabel) {
    if (IsLocked(state)) return Failure("秘境探索期间不能调整阵位前后排");
    const std::string* first = At(state.formation, 0);
    if (!first || first->empty()) return Failure();
    // The row belongs to slot 0, not to the player, so it applies to whichever unit stands there.
    // The old row is read before the new one is stored.
    state.playerBattleRow = IsFrontRow(state, 0) ? kBackRow : kFrontRow;
    return Success(UnitName(configs, *first, playerLabel, "当前单位") + "已调整至" + state.playerBattleRow);
}

}  // namespace FormationService
