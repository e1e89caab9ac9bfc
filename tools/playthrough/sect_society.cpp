#include "base/lists.h"
#include "core/state/game_state.h"
#include "playthrough/sect_play.h"
#include "sect/rules/sect_world_map.h"
#include "sect/world/sect_conflict_response_service.h"
#include "sect/world/sect_society_service.h"
#include "sect/world/sect_supply_line_service.h"
#include "sect/world/sect_world_terms.h"

namespace {

using namespace SectIntentType;

/// Sieges take nodes, so they come first; an expansion only takes land the sect has yet to win.
constexpr std::string_view kUrgency[] = {kSiege, kRaid, kBlockade, kProbe, kExpand};

bool AgainstTheSect(const SectState& sect, const SectFactionIntentState& intent) {
    return intent.Announced() && intent.type != kExpand && SectService::Owns(sect, intent.targetNodeId);
}

}  // namespace

void AnswerThreats(GameState& state, const GameConfigs& configs, const SectConfigs& tables) {
    using namespace SectConflictResponseService;
    SectState& sect = state.sect;
    const auto preview = [&](std::string_view kind, const std::string& id, std::string_view type) {
        return PreviewResponse(state, configs, tables, kind, id, type);
    };
    const auto commit = [&](std::string_view kind, const std::string& id, std::string_view type) {
        CommitResponse(state, configs, tables, kind, id, type);
    };
    // A rival on good terms does not strike, so a gift turns away what the formation cannot fully stop.
    const auto appease = [&](const SectFactionIntentState& intent) {
        return SectSocietyService::CanAttack(sect, intent.factionId, SectOwner::kPlayer) &&
               SectSocietyService::SendGift(sect, tables, intent.factionId);
    };

    auto queue = sect.factionIntents;
    std::erase_if(queue, [](const auto& intent) { return !intent.Announced(); });
    SortBy(queue, [](const auto& intent) { return IndexOf(kUrgency, intent.type); });
    for (const auto& intent : queue) {
        if (AgainstTheSect(sect, intent)) {
            const auto fortify = preview("intent", intent.intentId, "fortify");
            // Half a fortification only when a gift does not settle it.
            const bool fortifies = fortify.valid && fortify.fullEffect;
            if (fortifies || (!appease(intent) && fortify.valid && fortify.partialEffect)) {
                commit("intent", intent.intentId, "fortify");
            }
        } else if (intent.type == kExpand &&
                   SectSupplyLineService::IsFrontierReachable(sect, tables, intent.targetNodeId)) {
            const auto disrupt = preview("intent", intent.intentId, "disrupt");
            if (disrupt.valid && (disrupt.fullEffect || disrupt.partialEffect)) {
                commit("intent", intent.intentId, "disrupt");
            }
        }
    }
    for (const auto& event : std::vector(sect.nodeEvents)) {
        const auto patrol = preview("event", event.eventId, "patrol");
        if (patrol.valid && (patrol.fullEffect || patrol.partialEffect)) commit("event", event.eventId, "patrol");
    }
}

void CompeteAndShop(GameState& state, const GameConfigs& configs, const SectConfigs& tables) {
    SectSocietyService::RegisterTournament(state, configs, tables);
    // The sect's own goods first, since battles and buildings wait on them; then the leader's growth.
    for (const char* item : {"supplies", "materials", "jade", "sand", "cultivation", "essence", "fate_token", "pill"}) {
        while (SectSocietyService::Buy(state, tables, item)) {
        }
    }
}
