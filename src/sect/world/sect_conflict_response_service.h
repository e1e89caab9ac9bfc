#pragma once

#include "battle/battle_records.h"
#include "sect/rules/sect_common.h"

/// The active formation's answer to an announced threat: "patrol" an "event"; "fortify" against, or "disrupt", an
/// "intent".
namespace SectConflictResponseService {

struct ResponsePreview {
    bool valid = false;  ///< It may be committed, even when it will have no effect. The costs are not checked.
    std::string reason;
    std::string targetKind;
    std::string targetId;
    std::string responseType;
    int actionCost = 0;
    int supplyCost = 0;
    int fundsCost = 0;
    int responsePower = 0;
    int turnNumber = 0;
    bool fullEffect = false;
    bool partialEffect = false;
};

ResponsePreview PreviewResponse(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                                std::string_view targetKind, std::string_view targetId, std::string_view responseType);
/// Pays and appends a prepared response to `worldResponses`.
Outcome CommitResponse(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                       std::string_view targetKind, std::string_view targetId, std::string_view responseType);

/// Whether a prepared or applied response already answers the target.
bool HasExistingResponse(const SectState& sect, std::string_view targetKind, std::string_view targetId);
/// The units' summed power scaled by the current policy's share for the type, at most the int maximum.
int ResponsePower(const BattleUnits& units, const SectState& sect, const SectConfigs& configs,
                  std::string_view responseType);
/// The power needed for the full effect, or for the partial one.
int RequiredPower(const SectState& sect, const SectConfigs& configs, std::string_view targetKind,
                  std::string_view targetId, std::string_view responseType, bool partial);

/// End of turn, before the threats are carried out.
void ResolvePrepared(SectState& sect, const SectConfigs& configs, int turn, SectReport& report);

}  // namespace SectConflictResponseService
