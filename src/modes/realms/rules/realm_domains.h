#pragma once

struct GameConfigs;
struct GameState;

/// The twelve domains that the expedition, the rogue trial, the endless realm and the weekly guard share.
namespace RealmDomains {

inline constexpr int kCount = 12;

/// The most that any scaled battle value may reach, so that four of them still add up in 32 bits.
inline constexpr int kMaxBattleValue = 536'870'911;

constexpr bool Exists(int domain) { return domain >= 0 && domain < kCount; }
constexpr int Nearest(int domain) { return domain < 0 ? 0 : domain >= kCount ? kCount - 1 : domain; }

/// Whether the domain has a secret realm and the mainline has come far enough for it.
bool IsOpen(const GameState& state, const GameConfigs& configs, int domain);

}  // namespace RealmDomains
