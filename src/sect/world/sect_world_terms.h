#pragma once

// Words of the sect world that the saves keep.

/// Where an intent, an event or a response stands.
namespace SectStatus {
inline constexpr char kResolved[] = "resolved";
inline constexpr char kApplied[] = "applied";
inline constexpr char kCancelled[] = "cancelled";
inline constexpr char kFailed[] = "failed";
}  // namespace SectStatus

namespace SectIntentType {
inline constexpr char kBuild[] = "build";
inline constexpr char kExpand[] = "expand";
inline constexpr char kRaid[] = "raid";
inline constexpr char kProbe[] = "probe";
inline constexpr char kBlockade[] = "blockade";
inline constexpr char kSiege[] = "siege";
}  // namespace SectIntentType

namespace SectTreaty {
inline constexpr char kNone[] = "neutral";
inline constexpr char kAlliance[] = "alliance";
inline constexpr char kWar[] = "war";
}  // namespace SectTreaty

/// Categories of the chronicle.
namespace SectCategory {
inline constexpr char kWorld[] = "天下";
inline constexpr char kBattle[] = "战斗";
inline constexpr char kResponse[] = "应对";
}  // namespace SectCategory
