#pragma once

#include <string>
#include <string_view>

struct BattleUnitSnapshot;
struct GameState;

/// The player's six growth attributes and two foundation branches, and the battle values that follow from them.
namespace CharacterAttributeService {

inline constexpr char kDiamondPath[] = "金刚道";
inline constexpr char kBloodPath[] = "血炼道";
inline constexpr char kCirculationPath[] = "周天脉";
inline constexpr char kSurgingPath[] = "灵涌脉";

/// The cap of insight, body, soul, dao heart and luck.
int MinorGrowthRealmCap(const GameState& state);
int MeridianRealmCap(const GameState& state);

/// The minor attribute that "insight", "body", "soul", "heart" or "luck" names; null for any other key.
const int* MinorAttribute(const GameState& state, std::string_view key);

/// Raise an attribute toward its cap and return the gain. One that stands at or above the cap is left alone.
int IncreaseMinorGrowth(GameState& state, std::string_view key, int amount);
/// Every fourth meridian level also adds a point to the stamina maximum.
int IncreaseMeridian(GameState& state, int amount);

int BodyHpBonus(const GameState& state);
int BodyDefenseBonus(const GameState& state);
int MeridianSpeedBonus(const GameState& state);
int MeridianCultivationBonus(const GameState& state);
int InsightTechniquePowerBonus(const GameState& state);
int LuckCriticalChancePercent(const GameState& state);
int SoulSpellPowerPercent(const GameState& state);
int SoulSpellPenetration(const GameState& state);
int DaoHeartSpellResistance(const GameState& state);
/// Seconds taken off the stamina recovery interval.
int DaoHeartRecoveryReduction(const GameState& state);

bool UsesDiamondFoundation(const GameState& state);
bool UsesBloodFoundation(const GameState& state);
bool UsesCirculationMeridian(const GameState& state);
bool UsesSurgingMeridian(const GameState& state);

/// Each branch bonus is 0 while the player follows the other branch.
int DiamondHpPercent(const GameState& state);
int DiamondDefenseBonus(const GameState& state);
int BloodAttackPercent(const GameState& state);
int BloodCounterBonus(const GameState& state);
int CirculationSpeedBonus(const GameState& state);
int CirculationHitBonus(const GameState& state);
int CirculationDodgeBonus(const GameState& state);
int SurgingSpellPowerPercent(const GameState& state);
int SurgingSpellPenetration(const GameState& state);

/// The percent by which the realm raises health, attack and defence in battle: 6 to 18.
int RealmTemperPercent(const GameState& state);

int PlayerBattleHp(const GameState& state);
int PlayerBattleAttack(const GameState& state);
int PlayerBattleDefense(const GameState& state);
int PlayerBattleSpeed(const GameState& state);

/// Adds the branch bonuses that the four battle values above do not already hold.
void ApplyFoundationCombatBonuses(const GameState& state, BattleUnitSnapshot& unit);

/// "真元恢复 -12秒": what the dao heart takes off the stamina's recovery; before it takes anything, that there is
/// nothing yet, rather than a minus before nought.
std::string RecoveryReductionText(const GameState& state);

/// One line naming the two branches that the player follows, with their bonuses.
std::string FoundationSummary(const GameState& state);

}  // namespace CharacterAttributeService
