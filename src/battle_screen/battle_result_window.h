#pragma once

#include <functional>
#include <string_view>

#include "battle_screen/battle_result_layout.h"
#include "engine/scene/behaviour.h"

struct AutoBattleResult;
struct BattleSettlementPresentation;
struct EncounterConfig;
struct ResultCard;

/// The card that ends a battle, a sweep or a treasure hunt. Confirming hides it and then runs the caller's action.
class BattleResultWindow final : public Behaviour {
public:
    using Action = std::function<void()>;

    /// Adds a hidden "BattleResultPanel" that covers `parent`. The battle screen has its own; a screen that shows
    /// summaries builds one under the canvas and keeps it.
    static BattleResultWindow& Build(Node& parent);

    explicit BattleResultWindow(BattleResultView view) : view(std::move(view)) {}

    void Show(const EncounterConfig& encounter, const AutoBattleResult& result,
              const BattleSettlementPresentation& presentation, Action confirm, bool replay);
    /// `rewards` holds items between line feeds or ideographic spaces, without a heading.
    void ShowRewardSummary(std::string_view title, std::string_view subtitle, std::string_view rewards,
                           std::string_view tip, int completed, int staminaCost, Action confirm = {});
    void ShowTreasureSummary(std::string_view subtitle, std::string_view rewards, std::string_view tip, int chests,
                             int beastLoot, int fragments, bool coreObtained, Action confirm = {});

    /// Closes the card without running the action.
    void Hide();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Present(const ResultCard& card, Action confirm);
    static bool IsBrief(std::string_view rewardText);
    void ShowLoot(std::string_view rewardText, bool brief, float room);
    void Confirm();
    Routine Enter();

    BattleResultView view;
    Action confirmed;
    RoutineHandle showRoutine;
};
