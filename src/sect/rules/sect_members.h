#pragma once

#include <optional>

#include "sect/rules/sect_common.h"

/// A member as the screens and the staffing rules see it; built on demand.
struct SectMemberView {
    std::string kind;
    std::string id;
    std::string name;
    std::string type;  ///< The role: "宗主", a fellow's type or a disciple's rank.
    std::string trait;
    std::string detail;
    std::string location = "山门待命";
    int level = 0;
    int power = 0;  ///< After fatigue, injury and poison.
    int rawPersonalPower = 0;
    int foundationPower = 0;
    int transactionFatigue = 0;  ///< A disciple's own fatigue.
    int combatFatigue = 0;
    int combatInjuryTurns = 0;
    bool injured = false;
    bool onMission = false;  ///< `Member` also sets it for a disciple on leave.

    bool Fit() const { return !injured && !onMission; }
};

/// The leader, the fellows and the disciples, and which of them is selected.
namespace SectService {

std::optional<SectMemberView> Member(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                                     std::string_view kind, std::string_view id);
/// Whether `Member` would find one, without rating it.
bool MemberExists(const GameState& state, const GameConfigs& gameConfigs, std::string_view kind, std::string_view id);
/// `SectMemberView::Fit` of an existing member, without rating it.
bool IsFit(const GameState& state, const GameConfigs& gameConfigs, std::string_view kind, std::string_view id);

/// Fellows, then disciples, each from the strongest down. The leader is not listed.
std::vector<SectMemberView> Members(const GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs);

/// What the member is doing, as one line.
std::string MemberLocation(const SectState& sect, const SectConfigs& configs, std::string_view kind,
                           std::string_view id);
/// A disciple's name; for any other kind the id itself.
std::string MemberName(const SectState& sect, std::string_view kind, std::string_view id);

/// Reconciles the sect with the tables, keeps the selected member and node valid, and leaves every member at most
/// one formation seat. Returns `Members`.
std::vector<SectMemberView> NormalizeSelection(GameState& state, const GameConfigs& gameConfigs,
                                               const SectConfigs& configs);
/// Repairs the selection, then gives the selected member; none only when nobody is listed.
std::optional<SectMemberView> SelectedMember(GameState& state, const GameConfigs& gameConfigs,
                                             const SectConfigs& configs);
/// Steps through `Members`, wrapping around.
std::optional<SectMemberView> CycleSelectedMember(GameState& state, const GameConfigs& gameConfigs,
                                                  const SectConfigs& configs, int direction);
Outcome SelectMember(GameState& state, const GameConfigs& gameConfigs, const SectConfigs& configs,
                     std::string_view kind, std::string_view id);

}  // namespace SectService
