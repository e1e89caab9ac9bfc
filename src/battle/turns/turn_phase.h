#pragma once

class Battle;
struct GameConfigs;

namespace AutoBattleEngine {

/// Gives each standing unit its turn, fastest first; on equal speed allies go before enemies, then by position.
void PlayTurns(Battle& battle, const GameConfigs& configs);

}  // namespace AutoBattleEngine
