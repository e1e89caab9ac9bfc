#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/cloud/cloud_records.h"

struct GameConfigs;
struct GameState;

/// A player's progress as the cloud keeps it and as its window words it.
namespace CloudProgress {

CloudProgressSummary BuildSummary(const GameState& state, const GameConfigs& configs);

/// Nothing unless the payload is a saved state: any other JSON object would read as a blank game.
std::optional<GameState> ReadState(std::string_view payload);

/// Also for a realm that this version of the game does not know.
std::string RealmLabel(const GameConfigs& configs, int realmIndex, int realmStage);

/// Four lines that set this device's progress against the cloud's.
std::string ComparisonText(const GameState& state, const GameConfigs& configs,
                           const std::optional<CloudSaveData>& cloudSave);

}  // namespace CloudProgress
